// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "font.h"
#include "place.h"
#include "translatable.h"

namespace platform {

class CommandButton;
class Control;
class Form;
class Frame;
class Image;
class Label;
class OptionButton;
class TextBox;

enum class Kind { TextBox, Label, CommandButton, OptionButton, Frame, Image };

// How much of a control lies in the window's visible client area. Only a control wholly in it
// is in reach; one wholly out of it is not shown at all, so nothing can find it.
enum class Sight { Whole, Partly, None };

// Whatever treats each kind of control its own way visits it: the control calls the Visit for
// its own class, so a kind and its class cannot be mismatched.
class ControlVisitor {
  public:
    virtual void Visit(TextBox& box) = 0;
    virtual void Visit(Label& label) = 0;
    virtual void Visit(CommandButton& button) = 0;
    virtual void Visit(OptionButton& option) = 0;
    virtual void Visit(Frame& frame) = 0;
    virtual void Visit(Image& image) = 0;

  protected:
    ~ControlVisitor() = default;
};

// How a control is drawn; fixed once the window is described, so it raises no events.
struct Look {
    std::optional<Font> font;  // empty: the window's font
    Text toolTip;
    bool border = false;
    // A label that shows a value: on one line, shortened visibly when it must be, selectable
    // and copied whole.
    bool showsValue = false;
    // What the caption's "%1" stands for, put in once the caption is translated ("1.9" in
    // "Quarnel version %1"); empty: the caption has none.
    std::string captionArgument;
    // The key that presses it from anywhere in the window, as the window's language names it
    // ("Ctrl+P", marked for translation: "Strg+P"); drawn after its tooltip and said after its
    // description, in parentheses. Empty: none.
    Text key;
};

// What a control means beyond what it shows: to assistive technology, and to the key that
// copies the value it belongs to. Fixed once the window is described.
struct Meaning {
    Text accessibleName;  // empty: the caption
    Text accessibleDescription;
    // Its changes are news, spoken to a screen reader and named by accessibleDescription
    // ("Answer: 42").
    bool changesAreNews = false;
    // Where its news is a row of labels ("Stored: 6 * 7 = 42"): their captions are spoken
    // after accessibleDescription, and a change of any in newsWatches is news too (storing
    // the same row again changes the rows below).
    std::vector<const Label*> newsReads;
    std::vector<const Label*> newsWatches;
    // A caption that news says by another name, as the control that wrote it is named ("*"
    // heard as "Times" in "Stored: 6 Times 7 = 42").
    std::vector<std::pair<std::string, Text>> spokenCaptions;
    // The value a keyboard user copies (Ctrl+Shift+C) while this control has focus.
    const Label* copiedValue = nullptr;
    // A label read as the start of this control's name (a step's number before the step's
    // words), and not read on its own.
    const Label* readFirst = nullptr;
};

// What a control tells the window it lies on as the user acts on it; the form is one.
class ControlHost {
  public:
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
    // What the form said beside a control is over: the user acts on a control, or a text
    // changes.
    virtual void EndSaying() = 0;
    // A text box took the user's focus: the box typed in last.
    virtual void BoxFocused(Control& box) = 0;

  protected:
    ~ControlHost() = default;
    std::vector<std::unique_ptr<Control>> controls_;  // in the order of description
};

// All that a control shows, as one value: what the program can take back to the letter. Each
// kind keeps its own part of it; the rest stays empty.
struct ControlState {
    Place place;
    bool visible = true;
    std::string text;          // a text box's text, a label's caption
    std::string meaning;       // the disambiguation a label's caption was marked with
    std::string struck;        // a label's
    std::string dotted;        // a label's
    std::string hint;          // a text box's reading hint
    std::string footnote;      // a text box's
    std::size_t selStart = 0;  // a text box's selection
    std::size_t selLength = 0;
    bool focused = false;  // a text box has the user's focus
    bool value = false;    // an option button is selected

    bool operator==(const ControlState&) const = default;
};

// A key that a control takes while it has focus ("Ctrl+R"), and what it does then.
struct KeyCommand {
    std::string keys;
    std::function<void()> action;
};

// A control of one of the kinds above; only their classes make one.
class Control {
  public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual Kind GetKind() const = 0;
    virtual void Accept(ControlVisitor& visitor) = 0;
    const std::string& Name() const { return name_; }
    Form& Owner() const { return owner_; }
    Frame* Container() const { return container_; }

    const Place& Bounds() const { return place_; }
    int Left() const { return place_.left; }
    int Top() const { return place_.top; }
    int Width() const { return place_.width; }
    int Height() const { return place_.height; }
    void SetLeft(int twips) { place_.left = twips; }
    void SetTop(int twips) { place_.top = twips; }
    void SetWidth(int twips) { place_.width = twips; }

    // The user clicked it; only text boxes and buttons raise an event for that.
    virtual void UserClick() {}
    // The user pressed the key that clicks it (Enter or Space on a button); `repeat`: the key
    // held down repeating. A held key clicks once.
    void UserPressKey(bool repeat) {
        if (!repeat) UserClick();
    }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // Whether all of it lies where the user can see it; a control out of reach takes no key,
    // focus or action. In reach until its form learns otherwise (Form::ReportClientArea).
    bool InReach() const { return sight_ == Sight::Whole; }
    Sight GetSight() const { return sight_; }
    // Whether Tab stops at it when it takes focus.
    virtual bool IsTabStop() const { return true; }

    ControlState State() const;
    // Shows a state it had before, as it was, raising nothing.
    void Restore(const ControlState& state);

    Look look;
    Meaning meaning;
    std::vector<KeyCommand> keyCommands;

  protected:
    Control(Form& owner, std::string name, Place place, Frame* container);
    ControlHost& Host() const { return *host_; }
    // The part of its state that is its kind's own.
    virtual void SaveOwn(ControlState&) const {}
    virtual void RestoreOwn(const ControlState&) {}

  private:
    friend class Form;  // tells it its host, and works out its sight
    Form& owner_;
    ControlHost* host_ = nullptr;  // the owner, as told once the control is added to it
    std::string name_;
    Place place_;
    Frame* container_;
    bool visible_ = true;
    Sight sight_ = Sight::Whole;
};

namespace detail {

// Keeps the control it visits where that is of class T.
template <class T>
class Asking final : public ControlVisitor {
  public:
    T* found = nullptr;
    void Visit(TextBox& box) override { Take(box); }
    void Visit(Label& label) override { Take(label); }
    void Visit(CommandButton& button) override { Take(button); }
    void Visit(OptionButton& option) override { Take(option); }
    void Visit(Frame& frame) override { Take(frame); }
    void Visit(Image& image) override { Take(image); }

  private:
    template <class U>
    void Take(U& control) {
        if constexpr (std::is_same_v<U, T>) found = &control;
    }
};

}  // namespace detail

// The control as its own class T, or null where it is of another kind: the control itself
// answers, by the visit for its class.
template <class T>
T* As(Control& control) {
    detail::Asking<T> asking;
    control.Accept(asking);
    return asking.found;
}

template <class T>
const T* As(const Control& control) {
    return As<T>(const_cast<Control&>(control));  // the visit changes nothing
}

}  // namespace platform
