// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

#include "controlview.h"
#include "label.h"

namespace platform::qt {

class ValueLabel;

// A label that shows a value on one line, fitted to the width up to where a neighbour begins.
class ValueView : public ControlView {
  public:
    ValueView(Label& label, QWidget* parent, const ViewContext& context);

  protected:
    bool SyncContent() override;
    void Fit() override;

  private:
    Label& label_;
    ValueLabel* drawn_;
    std::string caption_;  // as last synced
    std::string struckSource_;
    QString struck_;  // the words, translated
    std::string dottedSource_;
    QString dotted_;  // the words, translated
    const QString description_;
    const QString toolTip_;
    const QString addition_;    // "%1: %2", as the language punctuates it
    const QString named_;       // "Answer: 42", as news says it
    const QString noted_;       // "Answer: 42, Computed from a value read only in part"
    const QString struckSaid_;  // "5 struck out"
};

}  // namespace platform::qt
