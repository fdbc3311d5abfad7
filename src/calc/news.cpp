// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told after each event. A handler that says what its key did (the
// operator chosen, the answer on Enter, the value recalled) has said it all; else the answer
// that the event touched is news where it changed: the one of the box typed in, not the other
// equation's that follows it. An answer not yet asked for (no operator chosen, or no value
// after it) is no news.
// A refusal is heard at each refused key, in a word where it holds.
#include <utility>

#include "frmcalc.h"
#include "translatable.h"
#include "valuefacts.h"

namespace calc {
namespace {

//: Said to a screen reader when a key is refused again for the reason it has just heard
//: (the reason stays written beside the box): short, as it follows every such key
const char* const kStillRefused = QT_TRANSLATE_NOOP("frmCalc", "Still refused");
//: Said to a screen reader after Ctrl+Shift+C, before the value put on the clipboard
//: ("Copied: 42")
const char* const kCopied = QT_TRANSLATE_NOOP("frmCalc", "Copied");

// What a value reads as a screen reader hears it: its caption and the words on it.
std::string Reading(const platform::Label& label) {
    return label.Caption() + '\n' + label.Struck() + '\n' + label.Dotted();
}

// An answer that waits for an operator, or for the value after one, is no answer yet.
bool AskedFor(const platform::Label& answer) {
    for (const char* notYet :
         {kChooseFirstOperator, kChooseSecondOperator, kTypeSecondValue, kTypeThirdValue}) {
        if (answer.Struck() == notYet) return false;
    }
    return true;
}

}  // namespace

void FrmCalc::Refuse(const Control& beside, std::string why) {
    const bool again = SaidBeside() == &beside && SaidWords() == why;
    Say(again ? kStillRefused : why);
    SayBeside(beside, std::move(why));
    refusal_ = TimesSaid();
}

void FrmCalc::SayMode() { Say(mnuSimple.Checked() ? kSimpleMode : kAdvancedMode); }

void FrmCalc::AttachNews() {
    DecideNews = [this] { DecideAnswerNews(); };
    Copied = [this](const Control& value) {
        if (const auto* label = platform::As<Label>(value)) Say(kCopied, label->Caption());
    };
    ForgetNews();
}

// What every value reads now is heard: a change after this is news.
void FrmCalc::ForgetNews() {
    heard_ = {Reading(lblOutput), Reading(lblOutput2), Reading(lblMemShow), StoreReading()};
}

std::string FrmCalc::StoreReading() const {
    std::string rows;
    for (const auto& row : lblMem) {
        for (const Label* cell : row) rows += cell->Caption() + '\n';
    }
    return rows;
}

void FrmCalc::DecideAnswerNews() {
    const HeardValues before = std::exchange(heard_, {});
    ForgetNews();
    const bool saidAll = !Announcements().empty();
    const bool inEquationTwo = LastFocusedBox() == &txtInput3;
    const struct {
        Label& value;
        const std::string& was;
        bool touched;
    } values[] = {{lblOutput, before.answer, !saidAll && !inEquationTwo},
                  {lblOutput2, before.secondAnswer, !saidAll && inEquationTwo},
                  {lblMemShow, before.memory, true}};
    for (const auto& value : values) {
        if (!value.touched || Reading(value.value) == value.was || !Stays(value.value)) continue;
        if (AskedFor(value.value)) Announce(value.value);
    }
    if (heard_.store != before.store && !saidAll && Stays(*lblMem[0][4])) {
        Announce(*lblMem[0][4]);
    }
}

}  // namespace calc
