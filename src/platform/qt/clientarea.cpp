// SPDX-License-Identifier: GPL-3.0-or-later
#include "clientarea.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <map>
#include <optional>

#include "accessiblemarks.h"
#include "coverage.h"
#include "frame.h"
#include "heldkeys.h"
#include "keyinbox.h"
#include "translation.h"
#include "twips.h"

namespace platform::qt {
namespace {

// Whether controls of this kind that lie on the window itself, not in a frame, form one
// group, as those in a frame do.
bool GroupsOnWindow(Kind kind) { return kind == Kind::OptionButton; }

}  // namespace

ClientArea::ClientArea(Form& form, QWidget* client, const ViewContext& context,
                       const ViewMaker& makeView)
    : form_(form), client_(client) {
    SetReadingOrder(client_, {});  // filled in once its controls are built
    std::map<const Control*, QWidget*> containers;
    for (const auto& control : form_.Controls()) {
        QWidget* parent =
            control->Container() ? containers.at(control->Container()) : ParentOnClient(*control);
        views_.push_back(makeView(*control, parent, context));
        containers[control.get()] = views_.back()->Widget();
    }
    Lay();
    for (const auto& view : views_) view->Sync();
    Stack();
    for (const auto& control : form_.Controls()) {
        if (control->meaning.readFirst != nullptr)
            MarkAsUnread(WidgetOf(*control->meaning.readFirst));
    }
    SetReadingOrder(client_, ReadingOrder());
    SetTabOrder();
    refusal_ = std::make_unique<RefusalNote>(client_, form_.TimesSaid());
}

void ClientArea::SetTabOrder() {
    QWidget* previous = nullptr;
    for (const Control* control : form_.tabOrder) {
        QWidget* widget = WidgetOf(*control);
        widget->setFocusPolicy(Qt::StrongFocus);  // Qt chains only what takes focus
        if (previous != nullptr) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    for (const Control* control : form_.tabOrder) {
        WidgetOf(*control)->setFocusPolicy(ViewOf(*control)->FocusPolicy(true));
    }
    // What the form leaves out of its tab order is not reached by Tab (a selection made with
    // the mouse may still focus a value, to copy it).
    for (const auto& view : views_) {
        const bool takesFocus = std::find(form_.tabOrder.begin(), form_.tabOrder.end(),
                                          &view->Model()) != form_.tabOrder.end();
        if (!takesFocus && (view->Widget()->focusPolicy() & Qt::TabFocus)) {
            view->Widget()->setFocusPolicy(Qt::NoFocus);
        }
    }
    if (!form_.tabOrder.empty()) WidgetOf(*form_.tabOrder.front())->setFocus();
}

// The option buttons on the window itself form a group; to assistive technology they are one,
// so they share a container over the place they take.
QWidget* ClientArea::ParentOnClient(const Control& control) {
    if (!GroupsOnWindow(control.GetKind())) return client_;
    if (windowGroup_ == nullptr) {
        windowGroup_ = new QWidget(client_);
        MarkAsGroup(windowGroup_);
        windowGroup_->setAccessibleName(Translated(form_.Name(), form_.windowGroupName));
    }
    return windowGroup_;
}

// What follows from where the controls lie, worked out again whenever one of them has moved:
// the place of the window's group, and the room each text has up to what is drawn over it.
void ClientArea::Lay() {
    std::vector<Place> places;
    for (const auto& control : form_.Controls()) places.push_back(control->Bounds());
    if (places == laidOut_) return;
    laidOut_ = std::move(places);
    if (windowGroup_ != nullptr) {
        QRect area;
        for (const auto& control : form_.Controls()) {
            if (WidgetOf(*control)->parentWidget() == windowGroup_)
                area |= ToPixels(control->Bounds());
        }
        windowGroup_->setGeometry(area);
    }
    for (const auto& view : views_) {
        const Control& control = view->Model();
        if (view->Widget()->parentWidget() == windowGroup_) view->SetOrigin(windowGroup_->pos());
        const int height = UncoveredHeight(control, form_);
        view->SetTextRoom({UncoveredWidth(control, height, form_), height});
    }
}

// Stacks the client's widgets bottom to top, each under every control drawn over it. The
// group of the window's option buttons stands where its first button would.
void ClientArea::Stack() {
    std::vector<const Control*> onClient;
    for (const auto& control : form_.Controls()) {
        if (control->Container() == nullptr) onClient.push_back(control.get());
    }
    std::sort(onClient.begin(), onClient.end(),
              [this](const Control* a, const Control* b) { return DrawnOver(*b, *a, form_); });
    QWidgetList raised;
    for (const Control* control : onClient) {
        QWidget* widget = OnClient(WidgetOf(*control));
        if (raised.contains(widget)) continue;
        raised.append(widget);
        widget->raise();
    }
}

// The client's widgets as a screen reader reads them: the form's reading order, where one is
// given, else the order of description; the window's option buttons as their group.
QWidgetList ClientArea::ReadingOrder() const {
    std::vector<const Control*> order(form_.readingOrder.begin(), form_.readingOrder.end());
    if (order.empty()) {
        for (const auto& control : form_.Controls()) {
            if (control->Container() == nullptr) order.push_back(control.get());
        }
    }
    QWidgetList widgets;
    for (const Control* control : order) {
        QWidget* widget = OnClient(WidgetOf(*control));
        if (!widgets.contains(widget)) widgets.append(widget);
    }
    return widgets;
}

QWidget* ClientArea::OnClient(QWidget* widget) const {
    return widget->parentWidget() == windowGroup_ && windowGroup_ != nullptr ? windowGroup_
                                                                             : widget;
}

std::vector<ControlView*> ClientArea::Views() const {
    std::vector<ControlView*> views;
    for (const auto& view : views_) views.push_back(view.get());
    return views;
}

ControlView* ClientArea::ViewOf(const Control& control) const {
    for (const auto& view : views_) {
        if (&view->Model() == &control) return view.get();
    }
    return nullptr;
}

ControlView* ClientArea::ViewOf(const QWidget* widget) const {
    for (const auto& view : views_) {
        if (view->Widget() == widget) return view.get();
    }
    return nullptr;
}

void ClientArea::UpdateReach() {
    reachUpdate_.Run([this] { UpdateReachOnce(); });
}

void ClientArea::UpdateReachOnce() {
    form_.ReportClientArea(client_->width(), client_->height(), client_->window()->isVisible());
    KeepFocus();  // before Qt hides anything
    // Focus policies first: hiding a focused widget hands focus on, and only to one in reach.
    for (const Control* control : form_.tabOrder) {
        QWidget* widget = WidgetOf(*control);
        const Qt::FocusPolicy policy = ViewOf(*control)->FocusPolicy(control->InReach());
        if (widget->focusPolicy() != policy) widget->setFocusPolicy(policy);
    }
    for (const auto& view : views_) view->ShowSight();
    UpdateWindowGroup();
    KeepFocus();  // where Qt moved it meanwhile
    SyncRefusal();
}

void ClientArea::SyncRefusal() {
    const Control* beside = form_.SaidBeside();
    const QWidget* widget = beside != nullptr ? WidgetOf(*beside) : nullptr;
    if (widget == nullptr || !Form::Stays(*beside)) return refusal_->Hide();
    refusal_->Show(*widget, form_.TimesSaid(), [this] {
        return TranslatedSaying(form_.Name(), form_.SaidWords(), form_.SaidArgument());
    });
}

bool ClientArea::TypeInBox(QKeyEvent& event) {
    const std::optional<TypedKey> key = KeyInBox(event);
    if (!key || key->text.size() != 1 ||
        form_.keysForBoxes.find(key->text[0]) == std::string::npos) {
        return false;
    }
    const Control* focused = ControlOf(client_->window()->focusWidget());
    if (focused != nullptr && focused->GetKind() == Kind::TextBox) return false;
    const Control* box = form_.BoxForKeys();
    if (box == nullptr) return false;
    ControlView* view = ViewOf(*box);
    view->Resume();
    ForwardKeyPress(event, *view->Widget());
    return true;
}

void ClientArea::KeepFocus() {
    QWidget* window = client_->window();
    if (!window->isVisible()) return;  // laid out only once shown
    QWidget* focusWidget = window->focusWidget();
    const ControlView* view = ViewOf(focusWidget);
    if (focusWidget != nullptr && view == nullptr) return;  // on no control's widget
    Control* focused = view == nullptr ? nullptr : &view->Model();
    Control* to = form_.KeepFocus(focused);
    if (to == focused) return;
    if (to != nullptr) {
        FocusByProgram(WidgetOf(*to));
    } else {
        focusWidget->clearFocus();
    }
}

// Focus that the program moves into a box selects its text, so the next digit replaces it.
void ClientArea::FocusByProgram(QWidget* widget) {
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
}

// The group of the window's option buttons shows while any of them does.
void ClientArea::UpdateWindowGroup() {
    if (windowGroup_ == nullptr) return;
    const QObjectList& buttons = windowGroup_->children();
    const bool shown = std::any_of(buttons.begin(), buttons.end(), [](const QObject* button) {
        return button->isWidgetType() && !static_cast<const QWidget*>(button)->isHidden();
    });
    if (windowGroup_->isHidden() == shown) windowGroup_->setVisible(shown);
}

QWidget* ClientArea::WidgetOf(const Control& control) const {
    const ControlView* view = ViewOf(control);
    return view == nullptr ? nullptr : view->Widget();
}

const Control* ClientArea::ControlOf(const QWidget* widget) const {
    const ControlView* view = ViewOf(widget);
    return view == nullptr ? nullptr : &view->Model();
}

void ClientArea::Sync() {
    // A focused control that its handlers hid hands focus on before its widget hides.
    KeepFocus();
    Lay();
    for (const auto& view : views_) view->Sync();
    for (const auto& view : views_) view->Settle();
    SyncRefusal();
}

}  // namespace platform::qt
