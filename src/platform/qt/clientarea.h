// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidgetList>
#include <functional>
#include <memory>
#include <vector>

#include "controlview.h"
#include "form.h"
#include "refusalnote.h"
#include "unnested.h"

class QKeyEvent;

namespace platform::qt {

// A window's client area: a view per control, stacked by what covers what, read by assistive
// technology in the form's reading order, with the form's tab order, and the rule of reach.
class ClientArea {
  public:
    // Where each kind of control gets its view (MakeView).
    using ViewMaker = std::function<std::unique_ptr<ControlView>(Control& control, QWidget* parent,
                                                                 const ViewContext& context)>;
    ClientArea(Form& form, QWidget* client, const ViewContext& context, const ViewMaker& makeView);

    QWidget* WidgetOf(const Control& control) const;
    const Control* ControlOf(const QWidget* widget) const;  // null: no control's widget
    ControlView* ViewOf(const Control& control) const;
    ControlView* ViewOf(const QWidget* widget) const;
    std::vector<ControlView*> Views() const;

    void Sync();
    // After a sync or a change of the client's size; focus out of reach moves on. Moving focus
    // raises handlers through Dispatch, whose sync may ask for reach again from inside this
    // update: that update runs once this one is done, never nested in it.
    void UpdateReach();
    // A key of the form's keysForBoxes typed where focus is on no text box goes to the box it
    // is for (Form::BoxForKeys), as that box was left; true where it went.
    bool TypeInBox(QKeyEvent& event);

  private:
    void UpdateReachOnce();
    QWidget* ParentOnClient(const Control& control);
    void Lay();
    void Stack();
    void SetTabOrder();
    void UpdateWindowGroup();
    void SyncRefusal();
    QWidgetList ReadingOrder() const;
    // The widget that stands for a control's among the client's children: its own, or the
    // group of option buttons on the window that holds it.
    QWidget* OnClient(QWidget* widget) const;
    // Moves focus from a control that is about to hide or leave reach by the form's
    // fallbacks, before Qt hands it on to whatever comes next (a button).
    void KeepFocus();
    static void FocusByProgram(QWidget* widget);

    Form& form_;
    QWidget* client_;
    std::vector<std::unique_ptr<ControlView>> views_;
    QWidget* windowGroup_ = nullptr;  // holds the option buttons on the window itself
    std::vector<Place> laidOut_;      // where the controls lay when last laid out
    std::unique_ptr<RefusalNote> refusal_;
    // A focus that moves at every update would never settle; reach stops trying after four.
    Unnested reachUpdate_{4};
};

}  // namespace platform::qt
