// SPDX-License-Identifier: GPL-3.0-or-later
#include "formwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMoveEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

#include "accessiblemarks.h"
#include "clientarea.h"
#include "fonts.h"
#include "label.h"
#include "menubar.h"
#include "pictures.h"
#include "placement.h"
#include "qtstrings.h"
#include "translation.h"
#include "twips.h"
#include "valuelabel.h"
#include "windowframe.h"
#include "windowkeys.h"

namespace platform::qt {
namespace {

WindowState ToWindowState(Qt::WindowStates states) {
    if (states & Qt::WindowMinimized) return WindowState::Minimized;
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) return WindowState::Maximized;
    return WindowState::Normal;
}

}  // namespace

FormWindow::FormWindow(Form& form, Dispatch dispatch, const ClientArea::ViewMaker& makeView)
    : form_(form), dispatch_(std::move(dispatch)) {
    setObjectName(ToQString(form.Name()));
    setWindowTitle(Translated(form.Name(), form.Caption()));
    setFont(ToQFont(form.font));
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (form.Border() == BorderStyle::FixedToolWindow) {
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
        setFixedSize(ToPixels(form.ClientDesign().width), ToPixels(form.ClientDesign().height));
        MarkAsDialog(this);
    } else {
        move(ToPixels(form.ClientDesign().left), ToPixels(form.ClientDesign().top));
    }

    setCentralWidget(new QWidget(this));
    // A window without menus has no menu bar, not an empty one that a screen reader meets.
    if (!form_.Menus().empty()) actions_ = BuildMenuBar(*menuBar(), form_, dispatch_);
    for (const KeyCommand& command : form_.keyCommands) {
        auto* shortcut = new QShortcut(QKeySequence(ToQString(command.keys)), this);
        connect(shortcut, &QShortcut::activated, this,
                [this, action = command.action] { dispatch_(action); });
    }
    client_ = std::make_unique<ClientArea>(form_, centralWidget(),
                                           ViewContext{font(), dispatch_, form_.Name()}, makeView);
    const auto& controls = form_.Controls();
    if (std::any_of(controls.begin(), controls.end(),
                    [](const auto& control) { return control->meaning.changesAreNews; })) {
        announcer_ = std::make_unique<Announcer>(form_, centralWidget());
    }
    InstallWindowKeys(*this, [this] {
        const Control* focused = client_->ControlOf(focusWidget());
        if (focused == nullptr || focused->meaning.copiedValue == nullptr) return;
        const Label& copied = *focused->meaning.copiedValue;
        const auto* label = qobject_cast<const ValueLabel*>(client_->WidgetOf(copied));
        if (label == nullptr) return;
        label->CopyWhole();
        dispatch_([this, &copied] { form_.UserCopied(copied); });
    });
    InstallCommandKeys(*this, form_, dispatch_,
                       [this](const QWidget* widget) { return client_->ControlOf(widget); });
    Sync();
}

QAction* FormWindow::ActionOf(const MenuItem& item) const {
    const auto found = actions_.find(&item);
    return found == actions_.end() ? nullptr : found->second;
}

void FormWindow::Sync() {
    client_->Sync();
    for (const auto& [item, action] : actions_) {
        if (action->isChecked() != item->Checked()) action->setChecked(item->Checked());
    }
    SyncSize();
    client_->UpdateReach();
    if (const Control* asked = form_.TakeFocusRequest()) {
        if (QWidget* widget = WidgetOf(*asked)) widget->setFocus(Qt::OtherFocusReason);
    }
    if (announcer_) {
        announcer_->Update(form_.TakeAnnouncements());
    } else {
        form_.TakeAnnouncements();
    }
}

QSize FormWindow::FrameMargins() const {
    std::optional<QSize> real;
    if (isVisible()) real = frameGeometry().size() - geometry().size();
    return CountedFrame(real, devicePixelRatioF(),
                        QGuiApplication::platformName().startsWith("wayland"));
}

QSize FormWindow::OuterSize() const { return size() + FrameMargins(); }

void FormWindow::PlaceBeside(const QWidget& owner) {
    const QScreen* screen = owner.screen();
    if (screen == nullptr) return;
    // A window's position is its frame's, which the outer size counts.
    move(PlacedFrame(OuterSize(), owner.frameGeometry(), screen->availableGeometry()));
}

// The form's floor counts the frame, as its size does.
void FormWindow::SyncMinimumSize() {
    if (form_.Border() != BorderStyle::Sizable) return;
    const QSize floor =
        (QSize(ToPixels(form_.minimumWidth), ToPixels(form_.minimumHeight)) - FrameMargins())
            .expandedTo(QSize(0, 0));
    if (minimumSize() != floor) setMinimumSize(floor);
}

void FormWindow::SyncSize() {
    SyncMinimumSize();
    if (form_.Border() != BorderStyle::Sizable) return;
    if (ToWindowState(windowState()) != WindowState::Normal || restoring_) return;
    appliedMargins_ = FrameMargins();
    const QSize client = QSize(ToPixels(form_.Width()), ToPixels(form_.Height())) - appliedMargins_;
    if (size() == client) return;
    syncing_ = true;
    resize(client);
    syncing_ = false;
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The form learns the size first: a focus moved out of reach raises events, whose sync
    // would otherwise give the window back the form's old size.
    if (!syncing_ && !restoring_ && form_.Border() == BorderStyle::Sizable && form_.Loaded()) {
        // The form keeps the exact twips that a handler set: only a size that differs from
        // it in pixels is the user's.
        const QSize outer = OuterSize();
        if (outer != QSize(ToPixels(form_.Width()), ToPixels(form_.Height()))) {
            dispatch_([this, outer] {
                form_.UserResize(ToTwips(outer.width()), ToTwips(outer.height()));
            });
        }
    }
    client_->UpdateReach();
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FitFrame();
}

void FormWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FitFrameSoon();
    // The icon is for the window manager, not for the first paint: Qt reads its images as
    // soon as it has them, so it comes once the window is up.
    if (!iconSet_ && !form_.icon.empty()) {
        iconSet_ = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(BundledIcon(form_.icon)); });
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
    // While the window manager restores the window it has not yet told Qt where: a resize
    // now would move it to where it was maximized. The form's size follows once it has.
    if (state == WindowState::Normal && isVisible()) {
        restoring_ = true;
        constexpr int kRestoreDelayMs = 150;
        QTimer::singleShot(kRestoreDelayMs, this, [this] {
            restoring_ = false;
            SyncSize();
        });
    }
    dispatch_([this, state] { form_.UserSetWindowState(state); });
    FitFrameSoon();
}

// A key that the focused control left (a digit on a button), or typed with focus nowhere,
// goes on to the box it is for.
void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (client_->TypeInBox(*event)) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // Closing by the title bar unloads the form; the renderer then hides this window.
    event->ignore();
    dispatch_([this] { form_.Unload(); });
}

}  // namespace platform::qt
