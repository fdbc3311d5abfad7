// SPDX-License-Identifier: GPL-3.0-or-later
// What a scenario reads of the window: a control's text or property, focus, what was said.
#include <stdexcept>

#include "calcdriver.h"
#include "driverlookup.h"
#include "numerictext.h"

namespace testing_support {

using platform::Control;
using platform::Form;
using platform::MenuItem;
using platform::TextBox;

// Fixed keys are answered first. Any other key is read as "name.property", split at the first dot.
// Flags come back as "1" or "0", and "Focus" is empty when nothing has focus. An unknown name or
// property throws std::invalid_argument, so a misspelt key fails the scenario instead of reading
// as empty.
std::string CalcDriver::Read(const std::string& key) const {
    if (key == "Width") return std::to_string(frmCalc.Width());
    if (key == "Height") return std::to_string(frmCalc.Height());
    if (key == "dblMemory") return calc::NumberText(frmCalc.modVariablesCalc.dblMemory);
    if (key == "Ended") return Flag(app.Ended());
    if (key == "Beeps") return std::to_string(app.Beeps());
    if (key == "Heard") return heard_;
    if (key == "Focus") return focused_ == nullptr ? "" : focused_->Name();
    // Empty when nothing was said beside a control. Otherwise the result is that control's name,
    // ": ", and the words with only their first "%1" replaced by the source text of the argument
    // said.
    if (key == "Refusal") {
        const Control* beside = frmCalc.SaidBeside();
        if (beside == nullptr) return "";
        std::string words = frmCalc.SaidWords();
        if (const auto at = words.find("%1"); at != std::string::npos) {
            words.replace(at, 2, frmCalc.SaidArgument().source);
        }
        return beside->Name() + ": " + words;
    }
    // "txtInput1.Visible" gives name "txtInput1" and property "Visible". A key with no dot is all
    // name, with an empty property.
    const auto dot = key.find('.');
    const std::string name = key.substr(0, dot);
    const std::string property = dot == std::string::npos ? "" : key.substr(dot + 1);
    // Only the three forms are searched. A name matching none of them falls through to the control
    // lookup below, where "Loaded" is refused as unknown.
    if (property == "Loaded") {
        for (const Form* form :
             {static_cast<const Form*>(&frmCalc), static_cast<const Form*>(&help),
              static_cast<const Form*>(&about)}) {
            if (form->Name() == name) return Flag(form->Loaded());
        }
    }
    // Menu items are searched before controls. A menu item asked for any property other than
    // Checked falls through, and FindControl then throws unless a control has the same name.
    if (const MenuItem* item = FindMenuItem(frmCalc, name); item && property == "Checked") {
        return Flag(item->Checked());
    }
    const Control* control = FindControl(frmCalc, name);
    if (control == nullptr) throw std::invalid_argument("unknown read: " + key);
    if (property == "Visible") return Flag(control->Visible());
    if (property == "Width") return std::to_string(control->Width());
    if (property == "Left") return std::to_string(control->Left());
    if (property == "Top") return std::to_string(control->Top());
    if (auto* box = platform::As<TextBox>(*control)) {
        const auto edit = edits_.find(box);
        if (property == "Selected" || property == "Caret") {
            // Qt's line edits drop the selection of one not focused as others are typed in:
            // only the focused box's is read.
            if (box != focused_ || edit == edits_.end()) {
                throw std::invalid_argument("unknown read (not the focused box): " + key);
            }
            const Edit& shown = edit->second;
            // The caret sits at the selection's end: with start 2 and length 3, "Caret" reads "5"
            // and "Selected" reads the three characters from index 2.
            return property == "Selected" ? shown.text.substr(shown.start, shown.length)
                                          : std::to_string(shown.start + shown.length);
        }
        if (property == "ReadAs") return box->ReadingHint();
        if (property == "Mark") return box->Footnote();
    }
    if (auto* label = platform::As<platform::Label>(*control); label && property == "Note") {
        return label->Dotted();
    }
    if (auto* label = platform::As<platform::Label>(*control); label && property == "Stale") {
        return label->Struck();
    }
    if (auto* option = platform::As<platform::OptionButton>(*control);
        option && property == "Value") {
        return Flag(option->Value());
    }
    // A property matched above has already returned, so any property left here is unknown. With no
    // property, a text box reads as its text and a label as its caption. No other kind of control
    // has a plain reading.
    if (!property.empty()) throw std::invalid_argument("unknown read: " + key);
    if (auto* box = platform::As<TextBox>(*control)) return box->Text();
    if (auto* label = platform::As<platform::Label>(*control)) return label->Caption();
    throw std::invalid_argument("unknown read: " + key);
}

}  // namespace testing_support
