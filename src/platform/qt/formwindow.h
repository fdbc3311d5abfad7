// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QSize>
#include <map>
#include <memory>
#include <vector>

#include "announcer.h"
#include "clientarea.h"
#include "controlview.h"
#include "form.h"

class QAction;

namespace platform::qt {

// The real window of one form: its menu bar, a client area with a widget per control, and
// the translation of the user's resizing, state changes and closing into the form's terms.
class FormWindow : public QMainWindow {
    Q_OBJECT

  public:
    // makeView: where each kind of control gets its view.
    FormWindow(Form& form, Dispatch dispatch, const ClientArea::ViewMaker& makeView);

    Form& Model() const { return form_; }
    QWidget* WidgetOf(const Control& control) const { return client_->WidgetOf(control); }
    // null: no control's widget
    const Control* ControlOf(const QWidget* widget) const { return client_->ControlOf(widget); }
    QAction* ActionOf(const MenuItem& item) const;

    // Brings every widget, menu check and the window's size in step with the form.
    void Sync();
    // Outer size in pixels: frame, title bar and menu bar included.
    QSize OuterSize() const;
    // Moves the window beside its owner, within the available area of the owner's screen.
    void PlaceBeside(const QWidget& owner);
    // Where values are announced; null for a window without news.
    Announcer* NewsAnnouncer() const { return announcer_.get(); }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void SyncSize();
    void SyncMinimumSize();
    void FitFrame();
    void FitFrameSoon();
    QSize FrameMargins() const;

    Form& form_;
    Dispatch dispatch_;
    std::unique_ptr<ClientArea> client_;
    std::map<const MenuItem*, QAction*> actions_;
    std::unique_ptr<Announcer> announcer_;  // where values are announced
    bool syncing_ = false;
    bool restoring_ = false;  // from maximized or minimized, until the window manager is done
    QSize appliedMargins_;    // the frame the last applied size allowed for
    bool iconSet_ = false;
};

}  // namespace platform::qt
