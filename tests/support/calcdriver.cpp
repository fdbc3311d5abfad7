// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcdriver.h"

#include <stdexcept>

#include "numerictext.h"

namespace testing_support {
namespace {

using platform::Control;
using platform::Form;
using platform::MenuItem;

Control* FindControl(const Form& form, const std::string& name) {
    for (const auto& control : form.Controls()) {
        if (control->Name() == name) return control.get();
    }
    return nullptr;
}

MenuItem* FindMenuItem(const Form& form, const std::string& name) {
    for (const auto& menu : form.Menus()) {
        if (menu->Name() == name) return menu.get();
        for (const auto& item : menu->Items()) {
            if (item->Name() == name) return item.get();
        }
    }
    return nullptr;
}

std::string Flag(bool value) { return value ? "1" : "0"; }

platform::TextBox* FocusedBox(const Form& form) {
    for (const auto& control : form.Controls()) {
        auto* box = dynamic_cast<platform::TextBox*>(control.get());
        if (box != nullptr && box->HasFocus()) return box;
    }
    return nullptr;
}

}  // namespace

CalcDriver::CalcDriver(bool show) {
    if (show) frmCalc.Show();
}

void CalcDriver::TypeKey(platform::TextBox& box, const std::string& key, bool repeat) {
    if (!box.UserType({key, false, repeat})) {
        std::string text = box.Text();
        std::size_t start = box.SelStart();
        std::size_t length = box.SelLength();
        const bool erases = key == "\b" || key == "\x7f";
        if (key == "\b" && length == 0 && start > 0) {
            --start;
            length = 1;
        }
        if (key == "\x7f" && length == 0 && start < text.size()) length = 1;
        if (key != "\r" && key != "\x1b" && !key.empty()) {
            text.replace(start, length, erases ? "" : key);
            const std::size_t caret = start + (erases ? 0 : key.size());
            box.SetText(text);
            // A text the handlers rewrote puts the caret at its end; a lone "0" is selected.
            if (box.Text() == text) {
                box.UserSelect(caret, 0);
            } else if (box.Text() == "0") {
                box.UserSelect(0, 1);
            } else {
                box.UserSelect(box.Text().size(), 0);
            }
        }
    }
    MoveFocusAsAsked();
}

void CalcDriver::MoveFocusAsAsked() {
    platform::Control* asked = frmCalc.TakeFocusRequest();
    auto* box = dynamic_cast<platform::TextBox*>(asked);
    if (box == nullptr || box->HasFocus()) return;
    if (platform::TextBox* focused = FocusedBox(frmCalc)) focused->UserFocus(false);
    box->UserFocus(true);
}

void CalcDriver::Do(const std::string& action) {
    Run(action);
    MoveFocusAsAsked();
    heard_.clear();
    for (const platform::Control* control : frmCalc.TakeAnnouncements()) {
        heard_ += (heard_.empty() ? "" : ",") + control->Name();
    }
}

void CalcDriver::Run(const std::string& action) {
    const bool typing = action.rfind("keys ", 0) == 0 || action.rfind("hold ", 0) == 0;
    if (typing && FocusedBox(frmCalc) == nullptr) {
        frmCalc.txtInput1.UserFocus(true);
        frmCalc.txtInput1.SelectAll();
    }
    if (action.rfind("keys ", 0) == 0) {
        for (const char key : action.substr(5)) {
            TypeKey(*FocusedBox(frmCalc), std::string(1, key), false);
        }
        return;
    }
    if (action.rfind("hold ", 0) == 0) {  // "hold + 3": the key, then three repeats
        const std::string key = action.substr(5, 1);
        const int repeats = std::stoi(action.substr(7));
        if (platform::TextBox* box = FocusedBox(frmCalc)) TypeKey(*box, key, false);
        for (int i = 0; i < repeats; ++i) {
            if (platform::TextBox* box = FocusedBox(frmCalc)) TypeKey(*box, key, true);
        }
        return;
    }
    if (action == "arrow") {
        if (platform::TextBox* box = FocusedBox(frmCalc)) TypeKey(*box, "", false);
        return;
    }
    if (const auto equals = action.find('='); equals != std::string::npos) {
        auto* box =
            dynamic_cast<platform::TextBox*>(FindControl(frmCalc, action.substr(0, equals)));
        if (box == nullptr) throw std::invalid_argument("no text box in: " + action);
        box->SetText(action.substr(equals + 1));
        return;
    }
    const auto space = action.find(' ');
    const std::string verb = action.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : action.substr(space + 1);
    if (verb == "click") {
        Control* control = FindControl(frmCalc, rest);
        if (control == nullptr) control = FindControl(help, rest);
        if (control == nullptr) control = FindControl(about, rest);
        if (control != nullptr) return control->UserClick();
    } else if (verb == "pick") {
        if (MenuItem* item = FindMenuItem(frmCalc, rest)) return item->UserClick();
    } else if (verb == "size") {
        const auto gap = rest.find(' ');
        return frmCalc.UserResize(std::stoi(rest.substr(0, gap)), std::stoi(rest.substr(gap + 1)));
    } else if (verb == "maximize") {
        frmCalc.UserSetWindowState(platform::WindowState::Maximized);
        return frmCalc.UserResize(28800, 16200);
    } else if (verb == "minimize") {
        return frmCalc.UserSetWindowState(platform::WindowState::Minimized);
    } else if (verb == "enter" || verb == "leave" || verb == "tab") {
        auto* box = dynamic_cast<platform::TextBox*>(FindControl(frmCalc, rest));
        if (box != nullptr) {
            if (platform::TextBox* focused = FocusedBox(frmCalc); focused && verb != "leave") {
                focused->UserFocus(false);
            }
            box->UserFocus(verb != "leave");
            box->UserSelect(verb == "tab" ? 0 : box->Text().size(), box->Text().size());
            return;
        }
    } else if (verb == "caret") {
        if (platform::TextBox* focused = FocusedBox(frmCalc)) {
            return focused->UserSelect(std::stoul(rest), 0);
        }
    } else if (verb == "restore") {
        return frmCalc.UserSetWindowState(platform::WindowState::Normal);
    }
    throw std::invalid_argument("unknown action: " + action);
}

std::string CalcDriver::Read(const std::string& key) const {
    if (key == "Width") return std::to_string(frmCalc.Width());
    if (key == "Height") return std::to_string(frmCalc.Height());
    if (key == "dblMemory") return calc::NumberText(frmCalc.modVariablesCalc.dblMemory);
    if (key == "Ended") return Flag(app.Ended());
    if (key == "Beeps") return std::to_string(app.Beeps());
    if (key == "Heard") return heard_;
    if (key == "Focus") {
        const platform::TextBox* focused = FocusedBox(frmCalc);
        return focused == nullptr ? "" : focused->Name();
    }
    const auto dot = key.find('.');
    const std::string name = key.substr(0, dot);
    const std::string property = dot == std::string::npos ? "" : key.substr(dot + 1);
    if (property == "Loaded") {
        for (const Form* form :
             {static_cast<const Form*>(&frmCalc), static_cast<const Form*>(&help),
              static_cast<const Form*>(&about)}) {
            if (form->Name() == name) return Flag(form->Loaded());
        }
    }
    if (const MenuItem* item = FindMenuItem(frmCalc, name); item && property == "Checked") {
        return Flag(item->Checked());
    }
    const Control* control = FindControl(frmCalc, name);
    if (control == nullptr) throw std::invalid_argument("unknown read: " + key);
    if (property == "Visible") return Flag(control->Visible());
    if (property == "Width") return std::to_string(control->Width());
    if (property == "Left") return std::to_string(control->Left());
    if (property == "Top") return std::to_string(control->Top());
    if (auto* box = dynamic_cast<const platform::TextBox*>(control);
        box && property == "Selected") {
        return box->Text().substr(box->SelStart(), box->SelLength());
    }
    if (auto* box = dynamic_cast<const platform::TextBox*>(control); box && property == "ReadAs") {
        return box->ReadAs();
    }
    if (auto* label = dynamic_cast<const platform::Label*>(control); label && property == "Note") {
        return label->Note();
    }
    if (auto* box = dynamic_cast<const platform::TextBox*>(control); box && property == "Caret") {
        return std::to_string(box->SelStart() + box->SelLength());
    }
    if (auto* label = dynamic_cast<const platform::Label*>(control); label && property == "Stale") {
        return label->StaleReason();
    }
    if (property == "Value") {
        return Flag(dynamic_cast<const platform::OptionButton&>(*control).Value());
    }
    if (auto* box = dynamic_cast<const platform::TextBox*>(control)) return box->Text();
    if (auto* label = dynamic_cast<const platform::Label*>(control)) return label->Caption();
    throw std::invalid_argument("unknown read: " + key);
}

}  // namespace testing_support
