// SPDX-License-Identifier: GPL-3.0-or-later
// A window's state as one value, taken and given back.
#include <functional>

#include "form.h"
#include "textbox.h"

namespace platform {
namespace {

// Each item of each menu, an item before the items it holds.
void EachItem(const std::vector<std::unique_ptr<MenuItem>>& items,
              const std::function<void(MenuItem&)>& visit) {
    for (const auto& item : items) {
        visit(*item);
        EachItem(item->Items(), visit);
    }
}

}  // namespace

Control* Form::OwnControl(const Control* control) const {
    for (const auto& own : controls_) {
        if (own.get() == control) return own.get();
    }
    return nullptr;
}

FormState Form::State() const {
    FormState state;
    state.controls.reserve(controls_.size());
    for (const auto& control : controls_) state.controls.push_back(control->State());
    EachItem(menus_, [&state](MenuItem& item) { state.checks.push_back(item.Checked()); });
    state.width = normalWidth_;
    state.height = normalHeight_;
    state.lastFocusedBox = lastFocusedBox_;
    state.focusRequest = focusRequest_;
    return state;
}

void Form::Restore(const FormState& state) {
    Control* focused = nullptr;
    for (std::size_t i = 0; i < controls_.size() && i < state.controls.size(); ++i) {
        if (state.controls[i].focused) focused = controls_[i].get();
    }
    for (std::size_t i = 0; i < controls_.size() && i < state.controls.size(); ++i) {
        ControlState shown = state.controls[i];
        // Focus that was on no box stays where it is now: the form knows of no other place.
        if (focused == nullptr) shown.focused = controls_[i]->State().focused;
        controls_[i]->Restore(shown);
    }
    std::size_t check = 0;
    EachItem(menus_, [&](MenuItem& item) {
        if (check < state.checks.size()) item.SetChecked(state.checks[check++]);
    });
    normalWidth_ = state.width;
    normalHeight_ = state.height;
    if (state_ == WindowState::Normal) {
        width_ = state.width;
        height_ = state.height;
    }
    lastFocusedBox_ = OwnControl(state.lastFocusedBox);
    focusRequest_ = state.focusRequest != nullptr ? OwnControl(state.focusRequest) : focused;
}

}  // namespace platform
