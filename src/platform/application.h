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

// What hears each action of the user begin and end (see Application::BeginUserAction).
class ActionListener {
  public:
    virtual void UserActionBegins() = 0;
    virtual void UserActionEnds() = 0;

  protected:
    ~ActionListener() = default;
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

    // What the user does reaches the forms one action at a time, with every event it raises
    // nested in it: the renderer (or a test driver) brackets each, from the first event to the
    // last of the windows' updates that follow it. Each listener hears its beginning and end
    // (each loaded form: Form::ActionBegins, ActionEnds); a bracket inside another is part of it.
    void BeginUserAction();
    void EndUserAction();
    void Listen(ActionListener& listener);
    void StopListening(ActionListener& listener);

    // The bell: a key that can do nothing where it was typed.
    void Beep();
    int Beeps() const { return beeps_; }

  private:
    FormHost* host_ = nullptr;
    std::vector<Form*> loaded_;
    bool ended_ = false;
    int actionDepth_ = 0;
    std::vector<ActionListener*> listeners_;
    int beeps_ = 0;
};

}  // namespace platform
