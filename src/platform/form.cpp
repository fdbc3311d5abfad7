// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include <algorithm>

#include "pixels.h"

namespace platform {

// The outer size and the normal size both start at the client design's width and height. The form
// then registers itself with the application as its action listener, and the destructor removes
// it.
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
      normalHeight_(clientDesign.height) {
    app_.Listen(*this);
}

// The form owns each menu on the heap. The returned reference stays valid as menus_ grows, because
// only the owning pointer moves.
MenuItem& Form::AddMenu(std::string name, std::string caption) {
    menus_.push_back(std::make_unique<MenuItem>(std::move(name), std::move(caption)));
    return *menus_.back();
}

// Load is raised only when the form is not yet loaded, and shown_ is reset there. The first show
// after each load therefore raises Resize once, after the host has shown the window. Later calls
// only show the window again and set the owner, even to null.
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

// An unloaded form is left alone. Otherwise the host closes the window before the application is
// told of the unload.
void Form::Unload() {
    if (!Loaded()) return;
    if (FormHost* host = app_.Host()) host->CloseWindow(*this);
    app_.FormUnloaded(*this);
}

// The normal size is always recorded. The current size follows it only in the normal state, so a
// size set while minimized or maximized waits for UserSetWindowState(Normal).
void Form::SetSize(int width, int height) {
    normalWidth_ = width;
    normalHeight_ = height;
    if (state_ == WindowState::Normal) ChangeSize(width, height);
}

void Form::UserResize(int width, int height) { ChangeSize(width, height); }

// The same size raises nothing. For example, going from 4800x3600 to 6000x3600 raises Resize once.
// The normal size is updated only in the normal state, so a maximized size never becomes the
// restore size.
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

void Form::ReportClientArea(int width, int height, bool laidOut) {
    // These are stored before the loop because SightOf reads them.
    clientWidth_ = width;
    clientHeight_ = height;
    laidOut_ = laidOut;
    // Each control's place in the client area: its own, in whole pixels, and its frames'.
    // A frame is described before what it holds.
    std::vector<std::pair<const Frame*, std::pair<int, int>>> frames;
    for (const auto& control : controls_) {
        int left = ToPixels(control->Left());
        int top = ToPixels(control->Top());
        // Offsets add up through nested frames: a control at 10,20 inside a frame that lies at
        // 100,50 lands at 110,70. This works only because each frame is described, and so pushed,
        // before its contents.
        for (const auto& [frame, at] : frames) {
            if (frame != control->Container()) continue;
            left += at.first;
            top += at.second;
        }
        if (const Frame* frame = As<Frame>(*control)) frames.push_back({frame, {left, top}});
        control->sight_ =
            SightOf(left, top, ToPixels(control->Width()), ToPixels(control->Height()));
    }
}

// Whole when the rectangle lies inside the client area, Partly when it only overlaps it. An empty
// control or client area passes neither test. For example, with a client of 200x100, a control at
// 180,10 of size 40x20 has right edge 220 > 200, so it is not Whole; since 180 < 200 and 220 > 0,
// it is Partly.
Sight Form::SightOf(int left, int top, int width, int height) const {
    const int right = left + width;
    const int bottom = top + height;
    const bool empty = width <= 0 || height <= 0 || clientWidth_ <= 0 || clientHeight_ <= 0;
    if (!empty && left >= 0 && top >= 0 && right <= clientWidth_ && bottom <= clientHeight_)
        return Sight::Whole;
    if (!empty && left < clientWidth_ && right > 0 && top < clientHeight_ && bottom > 0)
        return Sight::Partly;
    // Before layout, Partly stands in for None, so no control counts as out of sight.
    return laidOut_ ? Sight::None : Sight::Partly;
}

bool Form::Stays(const Control& control) { return control.Visible() && control.InReach(); }

Control* Form::KeepFocus(Control* focused) {
    if (focused == nullptr) {
        // With nothing focused, only a control displaced earlier is tried: itself if it stays,
        // else its fallback. displaced_ is cleared only once somewhere is found.
        if (displaced_ == nullptr) return nullptr;
        Control* to = Stays(*displaced_) ? displaced_ : FocusFallback(*displaced_, Stays);
        if (to != nullptr) displaced_ = nullptr;
        return to;
    }
    if (Stays(*focused)) return focused;
    // Where the program asked focus to go, it goes straight, not by way of a fallback.
    if (focusRequest_ != nullptr && Stays(*focusRequest_)) return focusRequest_;
    Control* to =
        focusFallbacks.empty() ? NextInTabOrder(*focused) : FocusFallback(*focused, Stays);
    // The control is remembered so that a later call with null can give it focus back.
    if (to == nullptr) displaced_ = focused;
    return to;
}

// Walks forward from `from`, wrapping to the start, and gives null on arriving back at `from` or
// when `from` is not in the tab order. For example, with tab order A, B, C, starting from C it
// tries A and then B.
Control* Form::NextInTabOrder(const Control& from) const {
    const auto at = std::find(tabOrder.begin(), tabOrder.end(), &from);
    if (at == tabOrder.end()) return nullptr;
    for (auto next = std::next(at);; ++next) {
        if (next == tabOrder.end()) next = tabOrder.begin();
        if (next == at) return nullptr;
        if (Stays(**next) && (*next)->IsTabStop()) return *next;
    }
}

Control* Form::FocusFallback(const Control& leaving,
                             const std::function<bool(const Control&)>& stays) const {
    auto isFallback = [this](const Control* control) {
        return std::find(focusFallbacks.begin(), focusFallbacks.end(), control) !=
               focusFallbacks.end();
    };
    // Going back to the last box applies only when leaving a non-text-box control, and only if
    // that box is a fallback and passes `stays`.
    if (lastFocusedBox_ != nullptr && leaving.GetKind() != Kind::TextBox &&
        isFallback(lastFocusedBox_) && stays(*lastFocusedBox_)) {
        return lastFocusedBox_;
    }
    // If `leaving` is not in the tab order, `at` is the end, so the backward scan covers the whole
    // order.
    const auto at = std::find(tabOrder.begin(), tabOrder.end(), &leaving);
    for (auto before = at; before != tabOrder.begin();) {
        --before;
        if (isFallback(*before) && stays(**before)) return *before;
    }
    // Last, the first fallback in the list's own order that stays, skipping `leaving`.
    for (Control* fallback : focusFallbacks) {
        if (fallback != &leaving && stays(*fallback)) return fallback;
    }
    return nullptr;
}

Control* Form::BoxForKeys() const {
    // Before any box had focus, keys go to the first fallback that stays.
    if (lastFocusedBox_ == nullptr) {
        for (Control* fallback : focusFallbacks) {
            if (Stays(*fallback)) return fallback;
        }
        return nullptr;
    }
    if (Stays(*lastFocusedBox_)) return lastFocusedBox_;
    return FocusFallback(*lastFocusedBox_, Stays);
}

// The bell rings before the words are stored. timesSaid_ grows on every call, even for the same
// words beside the same control.
void Form::SayBeside(const Control& beside, std::string words, Text argument, Bell bell) {
    if (bell == Bell::Rings) app_.Beep();
    saidBeside_ = &beside;
    saidWords_ = std::move(words);
    saidArgument_ = std::move(argument);
    ++timesSaid_;
}

// timesSaid_ is left as it is, so the count never goes down.
void Form::EndSaying() {
    saidBeside_ = nullptr;
    saidWords_.clear();
    saidArgument_ = {};
}

void Form::UserSetWindowState(WindowState state) {
    // The state is set first so that ChangeSize, on a return to Normal, also records the size as
    // normal. It raises Resize only if the kept size differs from the current one.
    state_ = state;
    if (state == WindowState::Normal) ChangeSize(normalWidth_, normalHeight_);
}

}  // namespace platform
