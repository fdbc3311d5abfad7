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
#include "coverage.h"
#include "fonts.h"
#include "frame.h"
#include "keyboard.h"
#include "pictures.h"
#include "qtstrings.h"
#include "reach.h"
#include "twips.h"
#include "viewfactory.h"
#include "windowframe.h"

namespace platform::qt {
namespace {

WindowState ToWindowState(Qt::WindowStates states) {
    if (states & Qt::WindowMinimized) return WindowState::Minimized;
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) return WindowState::Maximized;
    return WindowState::Normal;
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
    SetReadingOrder(centralWidget(), {});  // filled in once its controls are built
    BuildMenus();
    BuildControls();
    const auto& controls = form_.Controls();
    if (std::any_of(controls.begin(), controls.end(),
                    [](const auto& control) { return control->meaning.changesAreNews; })) {
        announcer_ = std::make_unique<Announcer>(form_, centralWidget(), [this](const Control& c) {
            const ControlView* view = ViewOf(c);
            return view != nullptr && view->InReach();
        });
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
    const ViewContext context{font(), dispatch_};
    for (const auto& control : form_.Controls()) {
        QWidget* parent =
            control->Container() ? containers.at(control->Container()) : ParentOnClient(*control);
        views_.push_back(MakeView(*control, parent, context));
        if (parent == windowGroup_) views_.back()->SetOrigin(windowGroup_->pos());
        const int height = UncoveredHeight(*control, form_);
        views_.back()->SetTextRoom(height, UncoveredWidth(*control, height, form_));
        containers[control.get()] = views_.back()->Widget();
    }
    Stack();
    SetReadingOrder(centralWidget(), ReadingOrder());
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

// Stacks the client's widgets bottom to top, each under every control drawn over it. The
// group of the window's option buttons stands where its first button would.
void FormWindow::Stack() {
    std::vector<const Control*> onClient;
    for (const auto& control : form_.Controls()) {
        if (control->Container() == nullptr) onClient.push_back(control.get());
    }
    std::stable_sort(onClient.begin(), onClient.end(), [this](const Control* a, const Control* b) {
        return Layer(a->GetKind()) < Layer(b->GetKind());
    });
    for (const Control* control : onClient) {
        QWidget* widget = WidgetOf(*control);
        if (widget->parentWidget() == windowGroup_) {
            if (control != FirstOnWindowGroup()) continue;
            widget = windowGroup_;
        }
        widget->raise();
    }
}

const Control* FormWindow::FirstOnWindowGroup() const {
    for (const auto& view : views_) {
        if (view->Widget()->parentWidget() == windowGroup_) return &view->Model();
    }
    return nullptr;
}

// The client's widgets as a screen reader reads them: the form's reading order, where one is
// given, else the order of description; the window's option buttons as their group.
QWidgetList FormWindow::ReadingOrder() const {
    std::vector<const Control*> order(form_.readingOrder.begin(), form_.readingOrder.end());
    if (order.empty()) {
        for (const auto& control : form_.Controls()) {
            if (control->Container() == nullptr) order.push_back(control.get());
        }
    }
    QWidgetList widgets;
    for (const Control* control : order) {
        QWidget* widget = WidgetOf(*control);
        if (widget->parentWidget() == windowGroup_) widget = windowGroup_;
        if (!widgets.contains(widget)) widgets.append(widget);
    }
    return widgets;
}

std::vector<ControlView*> FormWindow::Views() const {
    std::vector<ControlView*> views;
    for (const auto& view : views_) views.push_back(view.get());
    return views;
}

ControlView* FormWindow::ViewOf(const Control& control) const {
    for (const auto& view : views_) {
        if (&view->Model() == &control) return view.get();
    }
    return nullptr;
}

ControlView* FormWindow::ViewOf(const QWidget* widget) const {
    for (const auto& view : views_) {
        if (view->Widget() == widget) return view.get();
    }
    return nullptr;
}

void FormWindow::UpdateWindowGroup() {
    if (windowGroup_ == nullptr) return;
    const QObjectList& buttons = windowGroup_->children();
    const bool shown = std::any_of(buttons.begin(), buttons.end(), [](const QObject* button) {
        return button->isWidgetType() && !static_cast<const QWidget*>(button)->isHidden();
    });
    if (windowGroup_->isHidden() == shown) windowGroup_->setVisible(shown);
}

QWidget* FormWindow::WidgetOf(const Control& control) const {
    const ControlView* view = ViewOf(control);
    return view == nullptr ? nullptr : view->Widget();
}

const Control* FormWindow::ControlOf(const QWidget* widget) const {
    const ControlView* view = ViewOf(widget);
    return view == nullptr ? nullptr : &view->Model();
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
    UpdateReach(*this);
    if (announcer_) announcer_->Update();
}

QSize FormWindow::FrameMargins() const {
    std::optional<QSize> real;
    if (isVisible()) real = frameGeometry().size() - geometry().size();
    return CountedFrame(real, devicePixelRatioF(),
                        QGuiApplication::platformName().startsWith("wayland"));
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
    UpdateReach(*this);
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
