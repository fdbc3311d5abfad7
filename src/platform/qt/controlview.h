// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "control.h"

namespace platform::qt {

using Dispatch = std::function<void(const std::function<void()>&)>;

// The part of a control that its text may use, in twips from its top left corner, up to the
// controls drawn over it or beside it; -1: all of that side.
struct TextRoom {
    int width = -1;
    int height = -1;

    bool operator==(const TextRoom&) const = default;
};

// What every view is made with besides its control.
struct ViewContext {
    QFont windowFont;  // also the smallest a value is drawn in
    Dispatch dispatch;
    std::string textContext;  // what the form's texts are translated in: its name
};

// The widget that shows one control. This base keeps what every kind shares (place, font,
// visibility, tooltip and description); each kind's view adds its content and how it fits.
// Sync() touches the widget only where the control changed since the last sync.
class ControlView {
  public:
    ControlView(Control& control, QWidget* widget, const ViewContext& context);
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    Control& Model() const { return control_; }
    QWidget* Widget() const { return widget_; }
    void Sync();
    // Fitted again at the next sync where it changed.
    void SetTextRoom(TextRoom room);
    // Where the parent lies in the client area, in pixels, when it is not the client itself.
    void SetOrigin(QPoint origin);
    // Where the control's place lies in its parent, in pixels: where its widget goes.
    QRect PlaceInParent() const;
    // Shows the control's sight (Control::GetSight) where it changed: out of reach it is not
    // announced and takes no action from assistive technology, which is told it is not showing.
    void ShowSight();
    // Whether a click gives it focus: only where text is typed.
    virtual bool TakesFocusByClick() const { return false; }
    // How it takes focus in the tab order: only in reach, and only where it is a Tab stop; by
    // Tab, and by a click only where text is typed (a click on a button or a value leaves focus
    // in the box being typed in). The arrows still move between an option group's buttons.
    Qt::FocusPolicy FocusPolicy(bool inReach) const;
    // Whether the part of it in sight is drawn when the rest is out of the client area. Text
    // cut at the edge still reads as text; a sliver of a button reads as a fault.
    virtual bool ShownInPart() const { return true; }
    // Takes focus for a key typed elsewhere that is meant for it, as focus left it.
    virtual void Resume() { widget_->setFocus(Qt::OtherFocusReason); }
    // Once every control of the window is in step: what depends on the others around it.
    virtual void Settle() {}

  protected:
    // Brings the content in step; true where it changed, so that it is fitted again.
    virtual bool SyncContent() = 0;
    // Fits the content to the control's size; after a change of either, at the next sync
    // where the control is visible.
    virtual void Fit() {}

    const QFont& Font() const { return font_; }
    const TextRoom& Room() const { return room_; }
    const ViewContext& Context() const { return context_; }
    // A text of the form's description in the user's language; Once: looked up once per
    // language, for the paths that run at each keystroke.
    QString Translated(const Text& text) const;
    QString TranslatedOnce(const Text& text) const;
    // The context of connections that call back into the view: gone with the view, so the
    // widget, which Qt deletes later, never calls a view that is no more.
    QObject* Lifetime() const { return lifetime_.get(); }

  private:
    void Describe();
    void ShowOrHide();  // shown while the control is visible and in sight, in part if it may be

    Control& control_;
    QWidget* widget_;
    std::unique_ptr<QObject> lifetime_ = std::make_unique<QObject>();
    ViewContext context_;
    QFont font_;
    Place place_{-1, -1, -1, -1};  // as last synced
    QPoint origin_;
    TextRoom room_;
    Sight sight_ = Sight::Whole;  // as last shown
    bool needsFit_ = false;
};

}  // namespace platform::qt
