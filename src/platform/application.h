// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace platform {

class Form;

// What draws the windows. The runtime works without one (tests, fuzzing); the Qt renderer is one.
class FormHost {
  public:
    virtual ~FormHost() = default;
    virtual void ShowWindow(Form& form) = 0;  // open it, or bring it forward when open
    virtual void CloseWindow(Form& form) = 0;
    virtual void Quit() = 0;
    virtual void Beep() = 0;
};

// The process: which windows are loaded, and whether the last one has been unloaded.
class Application {
  public:
    void SetHost(FormHost* host) { host_ = host; }
    FormHost* Host() const { return host_; }

    bool Ended() const { return ended_; }
    bool IsLoaded(const Form& form) const;

    void FormLoaded(Form& form);
    void FormUnloaded(Form& form);

    // The bell: a key that can do nothing where it was typed.
    void Beep();
    int Beeps() const { return beeps_; }

  private:
    FormHost* host_ = nullptr;
    std::vector<Form*> loaded_;
    bool ended_ = false;
    int beeps_ = 0;
};

}  // namespace platform
