// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include <algorithm>

#include "textbox.h"

namespace platform {

Form::Form(Application& app, std::string name, std::string caption, Place clientDesign,
           BorderStyle border)
    : app_(app),
      name_(std::move(name)),
      caption_(std::move(caption)),
      clientDesign_(clientDesign),
      border_(border),
      width_(clientDesign.width),
      height_(clientDesign.height),
      normalWidth_(clientDesign.width),
      normalHeight_(clientDesign.height) {}

MenuItem& Form::AddMenu(std::string name, std::string caption) {
    menus_.push_back(std::make_unique<MenuItem>(std::move(name), std::move(caption)));
    return *menus_.back();
}

void Form::Show(Form* owner) {
    owner_ = owner;
    if (!Loaded()) {
        app_.FormLoaded(*this);
        shown_ = false;
        Raise(Load);
    }
    if (FormHost* host = app_.Host()) host->ShowWindow(*this);
    if (!shown_) {
        shown_ = true;
        Raise(Resize);
    }
}

void Form::Unload() {
    if (!Loaded()) return;
    if (FormHost* host = app_.Host()) host->CloseWindow(*this);
    app_.FormUnloaded(*this);
}

void Form::SetSize(int width, int height) {
    normalWidth_ = width;
    normalHeight_ = height;
    if (state_ == WindowState::Normal) ChangeSize(width, height);
}

void Form::UserResize(int width, int height) { ChangeSize(width, height); }

void Form::ChangeSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    if (state_ == WindowState::Normal) {
        normalWidth_ = width;
        normalHeight_ = height;
    }
    Raise(Resize);
}

Control* Form::FocusFallback(const Control& leaving,
                             const std::function<bool(const Control&)>& stays) const {
    auto isFallback = [this](const Control* control) {
        return std::find(focusFallbacks.begin(), focusFallbacks.end(), control) !=
               focusFallbacks.end();
    };
    if (lastFocusedBox_ != nullptr && As<TextBox>(leaving) == nullptr &&
        isFallback(lastFocusedBox_) && stays(*lastFocusedBox_)) {
        return lastFocusedBox_;
    }
    const auto at = std::find(tabOrder.begin(), tabOrder.end(), &leaving);
    for (auto before = at; before != tabOrder.begin();) {
        --before;
        if (isFallback(*before) && stays(**before)) return *before;
    }
    for (Control* fallback : focusFallbacks) {
        if (fallback != &leaving && stays(*fallback)) return fallback;
    }
    return nullptr;
}

Control* Form::BoxForKeys(const std::function<bool(const Control&)>& stays) const {
    if (lastFocusedBox_ == nullptr) {
        for (Control* fallback : focusFallbacks) {
            if (stays(*fallback)) return fallback;
        }
        return nullptr;
    }
    if (stays(*lastFocusedBox_)) return lastFocusedBox_;
    return FocusFallback(*lastFocusedBox_, stays);
}

void Form::Refuse(const Control& beside, std::string why) {
    app_.Beep();
    refusedBeside_ = &beside;
    refusal_ = std::move(why);
    ++refusals_;
}

void Form::EndRefusal() {
    refusedBeside_ = nullptr;
    refusal_.clear();
}

void Form::UserSetWindowState(WindowState state) {
    state_ = state;
    if (state == WindowState::Normal) ChangeSize(normalWidth_, normalHeight_);
}

}  // namespace platform
