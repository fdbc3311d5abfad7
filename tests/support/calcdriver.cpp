// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcdriver.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "driverlookup.h"
#include "pixels.h"

namespace testing_support {
namespace {

using platform::Control;
using platform::Form;
using platform::MenuItem;
using platform::TextBox;

std::vector<TextBox*> Boxes(const Form& form) {
    std::vector<TextBox*> boxes;
    for (const auto& control : form.Controls()) {
        if (auto* box = platform::As<TextBox>(*control)) boxes.push_back(box);
    }
    return boxes;
}

// Only boxes take focus when clicked: a click on a button, a value or a caption leaves it in
// the box being typed in.
bool TakesFocusOnClick(const Control& control) {
    return control.GetKind() == platform::Kind::TextBox;
}

// One action of the user, ended on every way out: one out of a person's reach throws.
class UserAction {
  public:
    explicit UserAction(platform::Application& app) : app_(app) { app_.BeginUserAction(); }
    ~UserAction() { app_.EndUserAction(); }
    UserAction(const UserAction&) = delete;
    UserAction& operator=(const UserAction&) = delete;

  private:
    platform::Application& app_;
};

bool IsButton(const Control& control) {
    return control.GetKind() == platform::Kind::CommandButton ||
           control.GetKind() == platform::Kind::OptionButton;
}

}  // namespace

CalcDriver::CalcDriver(bool show) {
    if (!show) return;
    frmCalc.Show();
    Sync();
    FocusTo(frmCalc.tabOrder.front(), FocusReason::Program);  // focus starts there
    Sync();
    ReportSelection();
}

void CalcDriver::CheckReachable(const Control& control, const std::string& action) const {
    const Form& form = control.Owner();
    std::string why;
    if (!form.Loaded()) {
        why = "its window is not open";
    } else if (form.GetWindowState() == platform::WindowState::Minimized) {
        why = "its window is minimized";
    } else if (!control.Visible()) {
        why = "it is hidden";
    } else if (control.Container() != nullptr && !control.Container()->Visible()) {
        why = "its frame is hidden";
    } else if (!control.InReach()) {
        why = "it lies out of the window's client area";
    }
    if (!why.empty()) {
        throw std::invalid_argument("a person cannot do \"" + action + "\": " + control.Name() +
                                    " is out of reach (" + why + ")");
    }
}

void CalcDriver::SyncEdit(const TextBox& box) {
    Edit& edit = edits_[&box];
    if (box.Text() != edit.text) {
        // A text set from outside puts the caret at its end; a lone "0" is selected.
        edit.text = box.Text();
        edit.start = edit.text == "0" ? 0 : edit.text.size();
        edit.length = edit.text == "0" ? 1 : 0;
    }
    if (box.SelectionRequests() != edit.selectionRequests) {
        edit.selectionRequests = box.SelectionRequests();
        edit.start = box.SelStart();
        edit.length = box.SelLength();
    }
}

// The fake window's client area is its outer size less a common window manager's frame and
// the menu bar.
void CalcDriver::ReportClientArea() {
    frmCalc.ReportClientArea(platform::ToPixels(frmCalc.Width()) - kOuterWidthLoss,
                             platform::ToPixels(frmCalc.Height()) - kOuterHeightLoss, true);
}

void CalcDriver::KeepFocus() {
    Control* to = frmCalc.KeepFocus(focused_);
    const bool fallback = to != nullptr && to != frmCalc.FocusRequest();
    if (to != focused_) FocusTo(to, fallback ? FocusReason::Fallback : FocusReason::Program);
}

void CalcDriver::FocusTo(Control* control, FocusReason reason) {
    if (control == focused_) return;
    Control* left = std::exchange(focused_, control);
    if (auto* box = left != nullptr ? platform::As<TextBox>(*left) : nullptr) {
        // The view keeps the selection as focus leaves, to give it back to a key sent back.
        Edit& edit = edits_[box];
        edit.kept = {edit.text, edit.start, edit.length};
        box->UserFocus(false);
        for (TextBox* each : Boxes(frmCalc)) SyncEdit(*each);
        // The line edit hears of it after the box's handlers: it keeps its caret, not its
        // selection, whatever they rewrote.
        edit.start += edit.length;
        edit.length = 0;
    }
    auto* box = control != nullptr ? platform::As<TextBox>(*control) : nullptr;
    if (box == nullptr) return;
    box->UserFocus(true);
    Edit& edit = edits_[box];
    if (reason == FocusReason::Resume && edit.kept.text == edit.text) {
        edit.start = edit.kept.start;
        edit.length = edit.kept.length;
    }
    // Tab selects all where nothing is selected; focus that the renderer moves by itself
    // selects all.
    if ((reason == FocusReason::Tab && edit.length == 0) || reason == FocusReason::Fallback) {
        edit.start = 0;
        edit.length = edit.text.size();
    }
}

void CalcDriver::Sync() {
    if (!Standalone() || !frmCalc.Loaded()) return;
    for (int pass = 0; pass < 8; ++pass) {
        for (TextBox* box : Boxes(frmCalc)) SyncEdit(*box);
        ReportClientArea();
        KeepFocus();
        Control* asked = frmCalc.TakeFocusRequest();
        if (asked == nullptr) break;
        FocusTo(asked, FocusReason::Program);
    }
    for (TextBox* box : Boxes(frmCalc)) SyncEdit(*box);
}

void CalcDriver::TypeKey(TextBox& box, const std::string& key, bool repeat) {
    Edit& edit = edits_[&box];
    box.UserSelect(edit.start, edit.length);
    const bool taken = box.UserType({key, false, repeat});
    Sync();
    if (taken || key == "\r" || key == "\x1b") return;  // Enter and Escape change no text
    if (key.empty()) {  // Right: to the selection's end, or one place on
        edit.start =
            edit.length > 0 ? edit.start + edit.length : std::min(edit.start + 1, edit.text.size());
        edit.length = 0;
        return;
    }
    std::size_t start = edit.start;
    std::size_t length = edit.length;
    const bool erases = key == "\b" || key == "\x7f";
    if (key == "\b" && length == 0) {
        if (start == 0) return;
        --start;
        length = 1;
    }
    if (key == "\x7f" && length == 0) {
        if (start == edit.text.size()) return;
        length = 1;
    }
    edit.text.replace(start, length, erases ? "" : key);
    edit.start = start + (erases ? 0 : key.size());
    edit.length = 0;
    if (box.Text() != edit.text) box.SetText(edit.text);
    Sync();
}

// A key typed with focus on no box: Enter presses a focused button; a key of the sum goes
// to the box it is for, as that box was left.
void CalcDriver::TypeAnywhere(const std::string& action, const std::string& key, bool repeat) {
    const UserAction typing(app);
    TypeAnywhereNow(action, key, repeat);
    Sync();
    ReportSelection();
}

void CalcDriver::TypeAnywhereNow(const std::string& action, const std::string& key, bool repeat) {
    auto* box = focused_ != nullptr ? platform::As<TextBox>(*focused_) : nullptr;
    if (box == nullptr && Standalone()) {
        if (focused_ != nullptr && IsButton(*focused_) && key == "\r") {
            focused_->UserPressKey(repeat);
            Sync();
            return;
        }
        Control* target = frmCalc.BoxForKeys();
        if (key.size() == 1 && frmCalc.keysForBoxes.find(key[0]) != std::string::npos &&
            target != nullptr) {
            FocusTo(target, FocusReason::Resume);
        }
    }
    TypeKey(FocusedBoxFor(action), key, repeat);
}

void CalcDriver::Click(Control& control) {
    auto* box = platform::As<TextBox>(control);
    if (Standalone() && &control.Owner() == &frmCalc && TakesFocusOnClick(control)) {
        FocusTo(&control, FocusReason::Mouse);
        Sync();
        if (box != nullptr) {  // a click after its text
            Edit& edit = edits_[box];
            edit.start = edit.text.size();
            edit.length = 0;
        }
    }
    if (auto* option = platform::As<platform::OptionButton>(control)) {
        option->UserMouseClick();
    } else {
        control.UserClick();
    }
    Sync();
    if (box != nullptr && Standalone()) {
        Edit& edit = edits_[box];
        if (edit.text == "0") {  // selected, so that typing replaces it
            edit.start = 0;
            edit.length = 1;
        }
    }
}

TextBox& CalcDriver::FocusedBoxFor(const std::string& action) {
    if (!Standalone()) {
        throw std::invalid_argument("with a renderer, keys are real key events: " + action);
    }
    auto* box = focused_ != nullptr ? platform::As<TextBox>(*focused_) : nullptr;
    if (box == nullptr) {
        throw std::invalid_argument("\"" + action + "\": no value box has focus (" +
                                    (focused_ != nullptr ? focused_->Name() : "none") + " has)");
    }
    CheckReachable(*box, action);
    return *box;
}

void CalcDriver::Do(const std::string& action) {
    Sync();  // whatever a caller changed on the controls directly
    // Each key typed is an action of its own, as each other thing the user does is.
    const bool keys = action.rfind("keys ", 0) == 0 || action.rfind("hold ", 0) == 0;
    std::optional<UserAction> acting;
    if (!keys) acting.emplace(app);
    Run(action);
    Sync();
    if (!keys) ReportSelection();
    acting.reset();
    heard_.clear();
    if (!Standalone()) return;  // the renderer tells a screen reader
    for (const auto& said : frmCalc.TakeAnnouncements()) {
        std::string words = said.words;
        if (const std::size_t at = words.find("%1"); at != std::string::npos) {
            words.replace(at, 2, said.argument.source);
        }
        const std::string what = said.control != nullptr ? said.control->Name()
                                 : said.value.empty()    ? words
                                                         : words + ": " + said.value;
        heard_ += (heard_.empty() ? "" : ",") + what;
    }
}

// The box learns where the action left its caret, as it would from the next key: what undo
// gives back is the selection as the person left it.
void CalcDriver::ReportSelection() {
    if (auto* box = focused_ != nullptr ? platform::As<TextBox>(*focused_) : nullptr) {
        box->UserSelect(edits_[box].start, edits_[box].length);
    }
}

void CalcDriver::Run(const std::string& action) {
    if (action.rfind("keys ", 0) == 0) {
        for (const char key : action.substr(5)) TypeAnywhere(action, std::string(1, key), false);
        return;
    }
    if (action.rfind("press ", 0) == 0) return PressCommandKey(action, action.substr(6), false);
    if (action.rfind("hold ", 0) == 0) {  // "hold + 3": the key, then three repeats
        const std::size_t gap = action.rfind(' ');
        const std::string key = action.substr(5, gap - 5);
        const int repeats = std::stoi(action.substr(gap + 1));
        if (key.size() > 1) {  // a command key: each press an action of its own
            for (int i = 0; i <= repeats; ++i) {
                const UserAction pressing(app);
                PressCommandKey(action, key, i > 0);
            }
            return;
        }
        TypeAnywhere(action, key, false);
        for (int i = 0; i < repeats; ++i) TypeAnywhere(action, key, true);
        return;
    }
    if (action.rfind("repeat ", 0) == 0) {
        return TypeKey(FocusedBoxFor(action), action.substr(7, 1), true);
    }
    if (action == "arrow") return TypeKey(FocusedBoxFor(action), "", false);
    if (action.rfind("paste ", 0) == 0) return Paste(action, action.substr(6));
    if (const auto equals = action.find('='); equals != std::string::npos) {
        return PutWhole(action, equals);
    }
    const auto space = action.find(' ');
    const std::string verb = action.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : action.substr(space + 1);
    if (verb == "click" || verb == "enter") {
        Control* control = FindControl(frmCalc, rest);
        if (control == nullptr) control = FindControl(help, rest);
        if (control == nullptr) control = FindControl(about, rest);
        if (control != nullptr && (verb == "click" || platform::As<TextBox>(*control))) {
            CheckReachable(*control, action);
            return Click(*control);
        }
    } else if (verb == "pick") {
        if (MenuItem* item = FindMenuItem(frmCalc, rest)) {
            if (!frmCalc.Loaded() || frmCalc.GetWindowState() == platform::WindowState::Minimized) {
                throw std::invalid_argument("a person cannot do \"" + action +
                                            "\": the window's menus are out of reach");
            }
            return item->UserClick();
        }
    } else if (verb == "size") {
        const auto gap = rest.find(' ');
        return frmCalc.UserResize(std::stoi(rest.substr(0, gap)), std::stoi(rest.substr(gap + 1)));
    } else if (verb == "maximize") {
        frmCalc.UserSetWindowState(platform::WindowState::Maximized);
        return frmCalc.UserResize(28800, 16200);
    } else if (verb == "minimize") {
        return frmCalc.UserSetWindowState(platform::WindowState::Minimized);
    } else if (verb == "restore") {
        return frmCalc.UserSetWindowState(platform::WindowState::Normal);
    } else if (verb == "tab") {
        Control* control = FindControl(frmCalc, rest);
        const auto& order = frmCalc.tabOrder;
        if (control != nullptr && std::find(order.begin(), order.end(), control) != order.end()) {
            if (!Standalone())
                throw std::invalid_argument("with a renderer, Tab is a key: " + action);
            CheckReachable(*control, action);
            if (control == focused_)
                throw std::invalid_argument("\"" + action + "\": it has focus");
            return FocusTo(control, FocusReason::Tab);
        }
    } else if (verb == "leave") {
        if (Control* control = FindControl(frmCalc, rest); control && control == focused_) {
            return FocusTo(nullptr, FocusReason::Mouse);
        }
        throw std::invalid_argument("\"" + action + "\": it has no focus");
    } else if (verb == "caret") {  // moved there by Home and the arrows
        TextBox& box = FocusedBoxFor(action);
        TypeKey(box, "", false);
        Edit& edit = edits_[&box];
        edit.start = std::min<std::size_t>(std::stoul(rest), edit.text.size());
        edit.length = 0;
        return;
    }
    throw std::invalid_argument("unknown action: " + action);
}

}  // namespace testing_support
