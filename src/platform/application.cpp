// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include <algorithm>

namespace platform {

bool Application::IsLoaded(const Form& form) const {
    return std::find(loaded_.begin(), loaded_.end(), &form) != loaded_.end();
}

void Application::FormLoaded(Form& form) {
    // A form loaded twice is listed only once, so a single unload takes it off the list.
    if (!IsLoaded(form)) loaded_.push_back(&form);
}

void Application::FormUnloaded(Form& form) {
    std::erase(loaded_, &form);
    // Emptying the list ends the program: Ended() turns true even when there is no host to quit.
    if (loaded_.empty()) {
        ended_ = true;
        if (host_ != nullptr) host_->Quit();
    }
}

void Application::Listen(ActionListener& listener) { listeners_.push_back(&listener); }

void Application::StopListening(ActionListener& listener) { std::erase(listeners_, &listener); }

void Application::BeginUserAction() {
    // Only the outermost bracket is heard. Begin, Begin, End, End gives each listener one begin
    // and one end.
    if (actionDepth_++ > 0) return;
    // A copy is walked, so a listener may stop listening while it hears this.
    for (ActionListener* listener : std::vector(listeners_)) listener->UserActionBegins();
}

void Application::EndUserAction() {
    if (--actionDepth_ > 0) return;
    for (ActionListener* listener : std::vector(listeners_)) listener->UserActionEnds();
}

void Application::Beep() {
    ++beeps_;
    if (host_ != nullptr) host_->Beep();
}

}  // namespace platform
