// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "application.h"
#include "commandkey.h"
#include "control.h"
#include "event.h"
#include "font.h"
#include "iconimage.h"
#include "menuitem.h"

namespace platform {

enum class WindowState { Normal, Minimized, Maximized };

enum class BorderStyle { Sizable, FixedToolWindow };

// All that a window shows, as one value: what its controls show, its menus' checks, its size,
// and where focus is. Words said beside a control are not part of it: they end with the action
// that follows them.
struct FormState {
    std::vector<ControlState> controls;  // in the order of description
    std::vector<bool> checks;            // of the menu items, each menu's items after it
    int width = 0;                       // the outer size in the normal state
    int height = 0;
    const Control* lastFocusedBox = nullptr;
    const Control* focusRequest = nullptr;

    bool operator==(const FormState&) const = default;
};

// Whether words said beside a control ring the bell.
enum class Bell { Rings, Silent };

// A window: its controls and menus, its outer size in twips and its Load and Resize events.
//
// The size a handler sets is the size of the window in its normal state; while the window is
// minimized or maximized it is kept for the restore and the current size is left alone.
class Form : public ControlHost, private ActionListener {
  public:
    Form(Application& app, std::string name, std::string caption, Place clientDesign,
         BorderStyle border);
    virtual ~Form() { app_.StopListening(*this); }
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto control = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *control;
        static_cast<Control&>(added).host_ = this;
        controls_.push_back(std::move(control));
        return added;
    }
    MenuItem& AddMenu(std::string name, std::string caption);

    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    BorderStyle Border() const { return border_; }
    const Place& ClientDesign() const { return clientDesign_; }
    const std::vector<std::unique_ptr<MenuItem>>& Menus() const { return menus_; }
    Application& App() const { return app_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetWidth(int twips) { SetSize(twips, normalHeight_); }
    void SetHeight(int twips) { SetSize(normalWidth_, twips); }
    int NormalWidth() const { return normalWidth_; }
    int NormalHeight() const { return normalHeight_; }
    WindowState GetWindowState() const { return state_; }

    bool Loaded() const { return app_.IsLoaded(*this); }
    // Loads the window (raising Load) if needed and shows it; an open window comes forward.
    // A window shown for an owner stays above it and out of the task bar.
    void Show(Form* owner = nullptr);
    Form* Owner() const { return owner_; }
    void Unload();

    // What the user does to the window, reported by the renderer.
    void UserResize(int width, int height);
    void UserSetWindowState(WindowState state);

    // Moves focus to a control, as the user would; the renderer does it after the event.
    void SetFocus(Control& control) { focusRequest_ = &control; }
    Control* TakeFocusRequest() { return std::exchange(focusRequest_, nullptr); }
    const Control* FocusRequest() const { return focusRequest_; }
    // The client area as the window lays it out, in pixels, as the renderer (or a test driver,
    // its own) reports it at each sync; from it and each control's place in twips follows the
    // control's sight. Until the window has been laid out (`laidOut`) no control lies wholly
    // out of sight.
    void ReportClientArea(int width, int height, bool laidOut);
    // Whether a control keeps or may take focus: shown and in reach.
    static bool Stays(const Control& control);
    // Where focus goes now from `focused` (null: nowhere), after a change of reach or of what
    // shows: `focused` itself where it stays; else where the program asked focus to go
    // (SetFocus), where that stays; else where it falls back (FocusFallback), or on a
    // form without fallbacks the next control of the tab order that stays. Null: nowhere; the
    // control that had focus then has it back, or its fallback, as soon as there is somewhere.
    Control* KeepFocus(Control* focused);
    // Where focus goes from `leaving` as it leaves reach, by focusFallbacks: from a control
    // that takes no text, back to the fallback box that had focus last; else the nearest
    // fallback before it in the tab order, else the first. Null: nowhere that `stays` in
    // reach, or no fallbacks.
    Control* FocusFallback(const Control& leaving,
                           const std::function<bool(const Control&)>& stays) const;
    // Where a key of keysForBoxes goes that is typed while focus is on no text box: the box
    // that had focus last, or where focus falls back from it (else the first fallback); null:
    // nowhere that stays in reach.
    Control* BoxForKeys() const;
    // What the window shows now (see FormState); and a state it had before shown again as it
    // was, raising nothing. Focus goes back to the value box that had it; where none had, it
    // stays where it is.
    FormState State() const;
    void Restore(const FormState& state);

    // The text box that had the user's focus last; null before any.
    const Control* LastFocusedBox() const { return lastFocusedBox_; }
    // What a screen reader is told after an event, in order: a control's news ("Answer: 42"),
    // a box's name and value ("First Value: 42") or another's name ("Times"); else words of
    // the form's description, translated as they show, with a value after them ("Copied: 42");
    // a "%1" in the words stands for `argument`, translated too ("Undone: Reset").
    struct Announcement {
        const Control* control = nullptr;
        std::string words;
        std::string value;
        Text argument;
    };
    void Announce(const Control& control) { announcements_.push_back({&control, {}, {}, {}}); }
    void Say(std::string words, std::string value = {}, Text argument = {}) {
        announcements_.push_back(
            {nullptr, std::move(words), std::move(value), std::move(argument)});
    }
    const std::vector<Announcement>& Announcements() const { return announcements_; }
    // After each event, by the renderer (or a test driver): raises DecideNews, then hands over
    // what is to be said.
    std::vector<Announcement> TakeAnnouncements() {
        Raise(DecideNews);
        return std::exchange(announcements_, {});
    }
    // The user copied a value (Ctrl+Shift+C): the renderer reports it after the copy.
    void UserCopied(const Control& value) {
        if (Copied) Copied(value);
    }

    // Words said beside a control, with the bell unless they are `Silent`: the renderer shows
    // them there in tooltip colours (a screen reader hears what the form Says), until the
    // user's next click, focus move or change of a text, or a key that the box's handler lets
    // end them (EndSaying). `words` are a text of the form's description, translated as they
    // show; a "%1" in them stands for `argument`, translated too.
    void SayBeside(const Control& beside, std::string words, Text argument = {},
                   Bell bell = Bell::Rings);
    const Control* SaidBeside() const { return saidBeside_; }
    const std::string& SaidWords() const { return saidWords_; }
    const Text& SaidArgument() const { return saidArgument_; }
    // How many times words have been said beside a control: each is news once, also the same
    // words again.
    int TimesSaid() const { return timesSaid_; }
    void EndSaying() override;

    Event Load;
    Event Resize;
    Event DecideNews;  // the last word on what the event's announcements are
    std::function<void(const Control&)> Copied;
    // Raised as each action of the user begins and ends, with all the events it raised in
    // between (Application::BeginUserAction).
    Event ActionBegins;
    Event ActionEnds;

    Font font;
    std::vector<IconImage> icon;     // the icon's images; empty: none
    std::vector<Control*> tabOrder;  // the controls that take focus; the first has it at start
    // Where focus goes when the focused control leaves reach: the nearest of these before it
    // in the tab order, else the first in reach. Empty: the next control in the tab order.
    std::vector<Control*> focusFallbacks;
    // The controls of the client area (frames stand for their contents) as a screen reader
    // reads them, each caption before what it names. Empty: the order of description. (What
    // covers what is not this order but the controls' kinds and order of description.)
    std::vector<Control*> readingOrder;
    std::string windowGroupName;  // the group of option buttons on the window, to a screen reader
    std::vector<KeyCommand> keyCommands;  // keys the whole window takes ("Esc")
    // The keys held with Ctrl that the window takes wherever focus is, held or not
    // ("Ctrl+P"): the renderer reports each press of one as a CommandKey and nothing else
    // hears it. Empty: none.
    std::vector<std::string> commandKeys;
    std::function<void(const CommandKey&)> CommandKeyPress;
    void UserPressCommandKey(const CommandKey& key) {
        if (CommandKeyPress) CommandKeyPress(key);
    }
    // The keys, as a text box's TypedKey texts of one character ("7", "\r"), that go to a box
    // from anywhere in the window (BoxForKeys); a button keeps Enter and Space. Empty: none.
    std::string keysForBoxes;
    // The smallest outer size, in twips, that the user may give a sizable window; 0: none.
    int minimumWidth = 0;
    int minimumHeight = 0;

  private:
    void BoxFocused(Control& box) override { lastFocusedBox_ = &box; }
    void UserActionBegins() override {
        if (Loaded()) Raise(ActionBegins);
    }
    void UserActionEnds() override {
        if (Loaded()) Raise(ActionEnds);
    }
    void SetSize(int width, int height);
    void ChangeSize(int width, int height);
    // Of a control at this place in the client area, in pixels.
    Sight SightOf(int left, int top, int width, int height) const;
    Control* NextInTabOrder(const Control& from) const;
    Control* OwnControl(const Control* control) const;  // null where it is none of ours

    Application& app_;
    std::string name_;
    std::string caption_;
    Place clientDesign_;
    BorderStyle border_;
    std::vector<std::unique_ptr<MenuItem>> menus_;
    int width_;
    int height_;
    int normalWidth_;
    int normalHeight_;
    WindowState state_ = WindowState::Normal;
    bool shown_ = false;
    Form* owner_ = nullptr;
    Control* focusRequest_ = nullptr;
    Control* lastFocusedBox_ = nullptr;
    Control* displaced_ = nullptr;  // had focus when nothing in reach could take it
    int clientWidth_ = 0;           // the client area in pixels, as last reported
    int clientHeight_ = 0;
    bool laidOut_ = false;
    std::vector<Announcement> announcements_;
    const Control* saidBeside_ = nullptr;
    std::string saidWords_;
    Text saidArgument_;
    int timesSaid_ = 0;
};

}  // namespace platform
