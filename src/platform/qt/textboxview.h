// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "controlview.h"
#include "textbox.h"

class QKeyEvent;
class QLabel;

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
    void Fit() override { ShowReading(); }  // the reading follows the box's size
    void Settle() override { PlaceReading(); }

  private:
    void SelectLoneZero();
    void KeepSelection();
    void RestoreSelection();
    bool TypeKey(QKeyEvent& event);  // true: dealt with, the edit's own handling included
    QString InCalculatorNotation(const QString& now, QString& mark);
    void ShowReading();
    void PlaceReading();
    int ReadingWidth() const;  // the room of the line under the text

    static constexpr int kReadingInset = 3;  // pixels between the line and the box's edges

    TextBox& box_;
    ValueEdit* edit_;
    std::string held_;           // the edit's text, as the control last saw it
    bool settingText_ = false;   // the view itself is setting the edit's text
    bool typing_ = false;        // the edit is taking a key the box heard
    int selectionRequests_ = 0;  // the box's, as last shown
    std::string hint_;           // the box's reading hint, as last shown
    std::string footnote_;       // the box's footnote, as last shown
    QString description_;        // the box's own description, in the user's language
    const QString addition_;     // "%1: %2", as the language punctuates it
    const QString readAsSaid_;   // "Read as %1", translated once
    QLabel* reading_;  // the reading hint ("= 12.5") or else the footnote, at the box's foot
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
