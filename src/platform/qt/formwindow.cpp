// SPDX-License-Identifier: GPL-3.0-or-later
#include "formwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenuBar>
#include <QMoveEvent>
#include <QTimer>
#include <algorithm>

#include "accessibility.h"
#include "fonts.h"
#include "frame.h"
#include "keyboard.h"
#include "pictures.h"
#include "twips.h"

namespace platform::qt {
namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

WindowState ToWindowState(Qt::WindowStates states) {
    if (states & Qt::WindowMinimized) return WindowState::Minimized;
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) return WindowState::Maximized;
    return WindowState::Normal;
}

// Stacking from bottom to top: buttons are drawn above labels, MR buttons above input boxes.
int Layer(Kind kind) {
    switch (kind) {
        case Kind::Label:
        case Kind::Image:
            return 0;
        case Kind::TextBox:
        case Kind::Frame:
            return 1;
        case Kind::CommandButton:
        case Kind::OptionButton:
            return 2;
    }
    return 0;
}

// How much of a label's height no control drawn above it covers from below: the controls of
// higher layers, and labels described after it.
int UncoveredHeight(const Control& label, const Form& form) {
    int height = label.Height();
    bool describedAfter = false;
    for (const auto& other : form.Controls()) {
        if (other.get() == &label) describedAfter = true;
        const bool above = Layer(other->GetKind()) > 0 || (describedAfter && other.get() != &label);
        if (!above || other->Container() != label.Container()) continue;
        const bool beside = other->Left() >= label.Left() + label.Width() ||
                            other->Left() + other->Width() <= label.Left();
        if (!beside && other->Top() > label.Top() && other->Top() < label.Top() + height) {
            height = other->Top() - label.Top();
        }
    }
    return height;
}

// How much of a label's width its text may use on the lines it shows (`height` from its top)
// before a neighbour begins, as the "=" of a store row within the cell before it; -1 where no
// neighbour does, so the text follows the label's width.
int UncoveredWidth(const Control& label, int height, const Form& form) {
    int width = -1;
    for (const auto& other : form.Controls()) {
        if (other.get() == &label || other->Container() != label.Container()) continue;
        const bool band =
            other->Top() < label.Top() + height && other->Top() + other->Height() > label.Top();
        const int right = width < 0 ? label.Left() + label.Width() : label.Left() + width;
        if (band && other->Left() > label.Left() && other->Left() < right) {
            width = other->Left() - label.Left();
        }
    }
    return width;
}

}  // namespace

FormWindow::FormWindow(Form& form, Dispatch dispatch)
    : form_(form), dispatch_(std::move(dispatch)) {
    setObjectName(ToQString(form.Name()));
    setWindowTitle(ToQString(form.Caption()));
    setFont(ToQFont(form.font));
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (form.Border() == BorderStyle::FixedToolWindow) {
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
        setFixedSize(ToPixels(form.ClientDesign().width), ToPixels(form.ClientDesign().height));
    } else {
        move(ToPixels(form.ClientDesign().left), ToPixels(form.ClientDesign().top));
    }
    setWindowIcon(BundledIcon(form.icon));

    setCentralWidget(new QWidget(this));
    BuildMenus();
    BuildControls();
    const auto& controls = form_.Controls();
    if (std::any_of(controls.begin(), controls.end(),
                    [](const auto& control) { return control->look.announced; })) {
        announcer_ = std::make_unique<Announcer>(form_, centralWidget());
    }
    InstallWindowKeys(*this);
    Sync();
}

void FormWindow::BuildMenus() {
    QString menuKeys;
    for (const auto& menu : form_.Menus()) {
        QMenu* shown = menuBar()->addMenu(WithMnemonic(ToQString(menu->Caption()), menuKeys));
        QString itemKeys;
        for (const auto& item : menu->Items()) {
            QAction* action = shown->addAction(WithMnemonic(ToQString(item->Caption()), itemKeys));
            action->setObjectName(ToQString(item->Name()));
            action->setCheckable(item->checkable);
            if (!item->shortcut.empty()) {
                action->setShortcut(QKeySequence(ToQString(item->shortcut)));
                action->setShortcutContext(Qt::WindowShortcut);
            }
            MenuItem* model = item.get();
            connect(action, &QAction::triggered, this,
                    [this, model] { dispatch_([model] { model->UserClick(); }); });
            actions_[model] = action;
        }
    }
}

void FormWindow::BuildControls() {
    std::map<const Control*, QWidget*> containers;
    for (const auto& control : form_.Controls()) {
        QWidget* parent =
            control->Container() ? containers.at(control->Container()) : ParentOnClient(*control);
        views_.push_back(std::make_unique<ControlView>(*control, parent, font(), dispatch_));
        if (parent == windowGroup_) views_.back()->SetOrigin(windowGroup_->pos());
        if (control->GetKind() == Kind::Label) {
            const int height = UncoveredHeight(*control, form_);
            views_.back()->SetTextHeight(height);
            if (control->look.value) {
                views_.back()->SetTextWidth(UncoveredWidth(*control, height, form_));
            }
        }
        containers[control.get()] = views_.back()->Widget();
    }
    Stack();
    QWidget* previous = nullptr;
    for (const Control* control : form_.tabOrder) {
        QWidget* widget = WidgetOf(*control);
        widget->setFocusPolicy(Qt::StrongFocus);
        if (previous != nullptr) setTabOrder(previous, widget);
        previous = widget;
    }
    for (const auto& view : views_) {
        const Kind kind = view->Model().GetKind();
        const bool takesFocus = std::find(form_.tabOrder.begin(), form_.tabOrder.end(),
                                          &view->Model()) != form_.tabOrder.end();
        if (!takesFocus && (kind == Kind::CommandButton || kind == Kind::OptionButton)) {
            view->Widget()->setFocusPolicy(Qt::NoFocus);
        }
    }
    if (!form_.tabOrder.empty()) WidgetOf(*form_.tabOrder.front())->setFocus();
}

// The option buttons on the window itself form a group; to assistive technology they are one,
// so they share a container over the place they take. (None of them moves.)
QWidget* FormWindow::ParentOnClient(const Control& control) {
    if (control.GetKind() != Kind::OptionButton) return centralWidget();
    if (windowGroup_ == nullptr) {
        QRect area;
        for (const auto& other : form_.Controls()) {
            if (other->GetKind() == Kind::OptionButton && other->Container() == nullptr) {
                area |= ToPixels(other->Bounds());
            }
        }
        windowGroup_ = new QWidget(centralWidget());
        MarkAsGroup(windowGroup_);
        windowGroup_->setGeometry(area);
        windowGroup_->setAccessibleName(ToQString(form_.windowGroupName));
    }
    return windowGroup_;
}

// Stacks the client's widgets bottom to top in reading order, which is also the order in which
// assistive technology reads them. Without one, buttons lie above boxes, which lie above labels.
void FormWindow::Stack() {
    if (form_.readingOrder.empty()) {
        for (int layer = 0; layer < 3; ++layer) {
            for (const auto& view : views_) {
                if (Layer(view->Model().GetKind()) == layer) view->Widget()->raise();
            }
        }
        return;
    }
    for (const Control* control : form_.readingOrder) {
        QWidget* widget = WidgetOf(*control);
        if (widget->parentWidget() == windowGroup_) widget = windowGroup_;
        widget->raise();
    }
}

QWidget* FormWindow::WidgetOf(const Control& control) const {
    for (const auto& view : views_) {
        if (&view->Model() == &control) return view->Widget();
    }
    return nullptr;
}

const Control* FormWindow::ControlOf(const QWidget* widget) const {
    for (const auto& view : views_) {
        if (view->Widget() == widget) return &view->Model();
    }
    return nullptr;
}

QAction* FormWindow::ActionOf(const MenuItem& item) const {
    const auto found = actions_.find(&item);
    return found == actions_.end() ? nullptr : found->second;
}

void FormWindow::Sync() {
    for (const auto& view : views_) view->Sync();
    for (const auto& [item, action] : actions_) {
        if (action->isChecked() != item->Checked()) action->setChecked(item->Checked());
    }
    SyncSize();
    UpdateFocusReach(*this);
    if (announcer_) announcer_->Update();
}

// The frame counts as it is where it scales with the window: Qt's own decorations (Wayland)
// or a window manager's frame at 1x. A frame drawn in device pixels at another scale, or none
// known (not yet shown, or a compositor that decorates the window itself and says nothing),
// would give the client more or less room than the design: a nominal frame stands in. A frame
// smaller than that one (no title bar) would show more than the design too, so it counts as
// at least the nominal frame.
QSize FormWindow::FrameMargins() const {
    static const QSize kNominalFrame(2, 25);  // a common window manager's frame at 1x
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    const bool known = frame.width() > 0 || frame.height() > 0;
    const bool scales =
        devicePixelRatioF() == 1.0 || QGuiApplication::platformName().startsWith("wayland");
    return known && scales ? frame.expandedTo(kNominalFrame) : kNominalFrame;
}

QSize FormWindow::OuterSize() const { return size() + FrameMargins(); }

void FormWindow::SyncSize() {
    if (form_.Border() != BorderStyle::Sizable) return;
    if (ToWindowState(windowState()) != WindowState::Normal) return;
    appliedMargins_ = FrameMargins();
    const QSize client = QSize(ToPixels(form_.Width()), ToPixels(form_.Height())) - appliedMargins_;
    if (size() == client) return;
    syncing_ = true;
    resize(client);
    syncing_ = false;
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    UpdateFocusReach(*this);
    if (syncing_ || form_.Border() != BorderStyle::Sizable || !form_.Loaded()) return;
    // The form keeps the exact twips that a handler set: only a size that differs from it in
    // pixels is the user's.
    const QSize outer = OuterSize();
    if (outer == QSize(ToPixels(form_.Width()), ToPixels(form_.Height()))) return;
    dispatch_([this, outer] { form_.UserResize(ToTwips(outer.width()), ToTwips(outer.height())); });
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FitFrame();
}

void FormWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FitFrameSoon();
    if (!themeIconAsked_ && !form_.icon.empty()) {
        themeIconAsked_ = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(WindowIcon(form_.icon)); });
    }
}

// The window manager's frame arrives after the window is shown or restored, and differs
// between states; the outer size includes it, so the client is sized again when it changes.
void FormWindow::FitFrame() {
    if (FrameMargins() != appliedMargins_) SyncSize();
}

void FormWindow::FitFrameSoon() {
    constexpr int kFrameDelayMs = 150;
    QTimer::singleShot(kFrameDelayMs, this, &FormWindow::FitFrame);
}

void FormWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !form_.Loaded()) return;
    const WindowState state = ToWindowState(windowState());
    if (state == form_.GetWindowState()) return;
    dispatch_([this, state] { form_.UserSetWindowState(state); });
    FitFrameSoon();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // Closing by the title bar unloads the form; the renderer then hides this window.
    event->ignore();
    dispatch_([this] { form_.Unload(); });
}

}  // namespace platform::qt
