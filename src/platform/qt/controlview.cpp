// SPDX-License-Identifier: GPL-3.0-or-later
#include "controlview.h"

#include <QShortcut>

#include "accessiblemarks.h"
#include "fonts.h"
#include "qtstrings.h"
#include "translation.h"
#include "twips.h"

namespace platform::qt {

ControlView::ControlView(Control& control, QWidget* widget, const ViewContext& context)
    : control_(control),
      widget_(widget),
      context_(context),
      font_(control.look.font ? ToQFont(*control.look.font) : context.windowFont) {
    widget_->setObjectName(ToQString(control.Name()));
    // The lambda holds the control by reference, so the control must outlive the widget's reach
    // binding.
    BindReach(widget_, [&control = control_] { return control.InReach(); });
    Describe();
    for (const KeyCommand& command : control.keyCommands) {
        // Each shortcut is parented to the widget and deleted with it. Qt::WidgetShortcut fires it
        // only while that widget has focus.
        auto* shortcut = new QShortcut(QKeySequence(ToQString(command.keys)), widget_);
        shortcut->setContext(Qt::WidgetShortcut);
        // The action is copied into the lambda, and the lambda passes it to the context's dispatch
        // when the shortcut fires.
        QObject::connect(shortcut, &QShortcut::activated, Lifetime(),
                         [this, action = command.action] { context_.dispatch(action); });
    }
}

void ControlView::Describe() {
    widget_->setFont(font_);
    // The key that presses the control follows what it does, as a menu shows an item's key.
    const auto withKey = [this](const QString& text) {
        // Where the control has no key, the text passes through unchanged. For example, "Clear"
        // with key "Esc" becomes "Clear (Esc)", and an empty text becomes just "(Esc)".
        if (control_.look.key.empty()) return text;
        const QString key = QLatin1Char('(') + Translated(control_.look.key) + QLatin1Char(')');
        return text.isEmpty() ? key : text + QLatin1Char(' ') + key;
    };
    widget_->setToolTip(withKey(Translated(control_.look.toolTip)));
    const Meaning& meaning = control_.meaning;
    // Without an accessible description, assistive technology is given the tooltip, with the key
    // appended the same way.
    const Text& description = meaning.accessibleDescription.empty() ? control_.look.toolTip
                                                                    : meaning.accessibleDescription;
    widget_->setAccessibleDescription(withKey(Translated(description)));
    // Where the form names nothing, no accessible name is set here, so the name Qt derives for the
    // widget stands.
    if (!meaning.accessibleName.empty()) {
        widget_->setAccessibleName(Translated(meaning.accessibleName));
    }
}

QString ControlView::Translated(const Text& text) const {
    return platform::qt::Translated(context_.textContext, text);
}

QString ControlView::TranslatedOnce(const Text& text) const {
    return platform::qt::TranslatedOnce(context_.textContext, text);
}

void ControlView::SetTextRoom(TextRoom room) {
    // Only a real change of room marks the view for fitting. The fit itself waits for the next
    // Sync.
    if (room == room_) return;
    room_ = room;
    needsFit_ = true;
}

void ControlView::SetOrigin(QPoint origin) {
    if (origin == origin_) return;
    origin_ = origin;
    // The origin is the parent's position in client coordinates. For example, a group at (40,10)
    // places a control whose bounds start at (50,30) at (10,20) inside the group.
    widget_->setGeometry(PlaceInParent());
}

QRect ControlView::PlaceInParent() const {
    return ToPixels(control_.Bounds()).translated(-origin_);
}

void ControlView::Sync() {
    // The size is compared before place_ is updated. A move without a resize therefore repositions
    // the widget without forcing a refit.
    const bool resized = control_.Width() != place_.width || control_.Height() != place_.height;
    if (control_.Bounds() != place_) {
        place_ = control_.Bounds();
        widget_->setGeometry(PlaceInParent());
    }
    // needsFit_ stays set while the control is hidden, so the deferred fit runs on the first Sync
    // after it becomes visible.
    if (SyncContent() || resized) needsFit_ = true;
    // Fitting loads the font at each size it tries: a hidden control waits until it shows.
    if (needsFit_ && control_.Visible()) {
        needsFit_ = false;
        Fit();
    }
    ShowOrHide();
}

Qt::FocusPolicy ControlView::FocusPolicy(bool inReach) const {
    // A control out of reach or not a tab stop takes no focus at all. A tab stop takes focus by
    // click only where TakesFocusByClick allows, and otherwise by Tab alone.
    if (!inReach || !control_.IsTabStop()) return Qt::NoFocus;
    return TakesFocusByClick() ? Qt::StrongFocus : Qt::TabFocus;
}

void ControlView::ShowSight() {
    if (control_.GetSight() == sight_) return;
    sight_ = control_.GetSight();
    // Reach changes are reported only when the sight actually changes, and the widget is then
    // shown or hidden to match.
    TellReachChanged(widget_);
    ShowOrHide();
}

void ControlView::ShowOrHide() {
    // A control only partly in sight shows only where the view allows partial display. ButtonView
    // does not, so a partly covered button hides.
    const bool inSight = sight_ == Sight::Whole || (sight_ == Sight::Partly && ShownInPart());
    const bool shown = control_.Visible() && inSight;
    // setVisible is called only when the state differs, which avoids needless show and hide
    // events.
    if (widget_->isHidden() == shown) widget_->setVisible(shown);
}

}  // namespace platform::qt
