// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include <algorithm>

namespace platform {

bool Application::IsLoaded(const Form& form) const {
    return std::find(loaded_.begin(), loaded_.end(), &form) != loaded_.end();
}

void Application::FormLoaded(Form& form) {
    if (!IsLoaded(form)) loaded_.push_back(&form);
}

void Application::FormUnloaded(Form& form) {
    std::erase(loaded_, &form);
    if (loaded_.empty()) {
        ended_ = true;
        if (host_ != nullptr) host_->Quit();
    }
}

void Application::Beep() {
    ++beeps_;
    if (host_ != nullptr) host_->Beep();
}

}  // namespace platform
