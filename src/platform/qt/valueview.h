// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "controlview.h"
#include "label.h"

namespace platform::qt {

class ValueLabel;

// A label that shows a value (an answer, the memory, a store cell) on one line, fitted to
// the width up to where a neighbour begins.
class ValueView : public ControlView {
  public:
    ValueView(Label& label, QWidget* parent, const ViewContext& context);

    void SetTextRoom(int height, int width) override;

  protected:
    bool SyncContent() override;

  private:
    void Show();

    Label& label_;
    ValueLabel* shown_;
    std::string caption_;  // as last synced
    std::string staleReason_;
    int textWidth_ = -1;  // twips; -1: the label's own width
};

}  // namespace platform::qt
