// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "boxreading.h"
#include "controlview.h"
#include "textbox.h"

class QKeyEvent;

namespace platform::qt {

class ValueEdit;

// A text box as a line edit. Every change of the edit's text that the view did not make
// itself (typing, paste, drag and drop, undo, an input method, assistive technology) goes to
// the control, which decides; the sync afterwards shows what it holds, so a refused change is
// put back. A click into it raises the box's Click.
class TextBoxView : public ControlView {
  public:
    TextBoxView(TextBox& box, QWidget* parent, const ViewContext& context);

    bool TakesFocusByClick() const override { return true; }
    // Focus back in the box with the caret and selection it was left with, where its text is
    // unchanged since.
    void Resume() override;

  protected:
    bool SyncContent() override;
    void Fit() override { reading_.Refit(); }
    void Settle() override { reading_.Place(); }

  private:
    // Tells the box the selection of its edit, as the user left it.
    void ReportSelection();
    void SelectLoneZero();
    void KeepSelection();
    void RestoreSelection();
    bool TypeKey(QKeyEvent& event);  // true: dealt with, the edit's own handling included
    QString InCalculatorNotation(const QString& now, QString& mark);
    TextBox& box_;
    ValueEdit* edit_;
    std::string held_;           // the edit's text, as the control last saw it
    bool settingText_ = false;   // the view itself is setting the edit's text
    bool typing_ = false;        // the edit is taking a key the box heard
    int selectionRequests_ = 0;  // the box's, as last shown
    BoxReading reading_;         // what the box reads its text as, at its foot
    // The edit's text, and its selection from the caret's anchor (length negative where the
    // caret stands at the start), as focus last left it.
    struct KeptSelection {
        QString text;
        int anchor = 0;
        int length = 0;
    };
    std::optional<KeptSelection> kept_;
};

}  // namespace platform::qt
