// SPDX-License-Identifier: GPL-3.0-or-later
#include <stdexcept>

#include "calcdriver.h"

namespace testing_support {

// "txtInput2=7": a text put over all of a box at once, focus left where it is.
void CalcDriver::PutWhole(const std::string& action, std::size_t equals) {
    platform::Control* control = nullptr;
    for (const auto& each : frmCalc.Controls()) {
        if (each->Name() == action.substr(0, equals)) control = each.get();
    }
    auto* box = control != nullptr ? platform::As<platform::TextBox>(*control) : nullptr;
    if (box == nullptr) throw std::invalid_argument("no text box in: " + action);
    CheckReachable(*box, action);
    box->UserPut(action.substr(equals + 1));
}

// "paste 5": a text pasted into the focused box as a line edit pastes it, over its selection
// with the caret after it. Like the window, it reports no selection: the box has the one the
// last key reported.
void CalcDriver::Paste(const std::string& action, const std::string& pasted) {
    platform::TextBox& box = FocusedBoxFor(action);
    Edit& edit = edits_[&box];
    std::string text = edit.text;
    text.replace(edit.start, edit.length, pasted);
    const std::size_t caret = edit.start + pasted.size();
    box.UserPut(text);
    if (box.Text() == text) {
        edit.text = text;
        edit.start = caret;
        edit.length = 0;
    }
    Sync();
}

}  // namespace testing_support
