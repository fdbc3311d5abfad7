// SPDX-License-Identifier: GPL-3.0-or-later
#include "valuefacts.h"

#include "label.h"
#include "numerictext.h"
#include "textbox.h"
#include "translatable.h"

namespace calc {
namespace {

//: Why an answer may not be what was meant: a value box holds a number followed by other
//: characters, and only the number was used (see "Read as %1"), or a number carried from such a
//: value; its tooltip, and said after the answer's name. Also of a stored row and the memory
const char* const kReadInPart =
    QT_TRANSLATE_NOOP("frmCalc", "Computed from a value read only in part");
//: Mark of a value box whose number came from a value read only in part (by "upload to eq1",
//: an operator key, MR): shown in small italics at the foot of the box, and said after the
//: box's name. The box is narrow: at most about 12 characters
const char* const kCarriedReadInPart = QT_TRANSLATE_NOOP("frmCalc", "read in part");

}  // namespace

bool ValueFacts::RestsOnPart() const {
    return readAs.has_value() || mark == kCarriedReadInPart || !note.empty();
}

std::string ValueFacts::CarriedMark() const {
    if (!mark.empty()) return mark;
    return RestsOnPart() ? kCarriedReadInPart : "";
}

std::string ValueFacts::CarriedNote() const { return RestsOnPart() ? kReadInPart : ""; }

ValueFacts FactsOf(const platform::Control& shown) {
    ValueFacts facts;
    if (const auto* box = platform::As<platform::TextBox>(shown)) {
        const std::string& text = box->Text();
        facts.number = LenientValue(text);
        // "1e" on its way to "1e5" is read whole once it is typed.
        if (!box->HasFocus() || !IsExponentUnfinished(text)) facts.readAs = ReadInPart(text);
        facts.mark = box->Mark();
    } else if (const auto* answer = platform::As<platform::Label>(shown)) {
        facts.number = LenientValue(answer->Caption());
        facts.note = answer->Note();
        facts.kept = answer->StaleReason();
    }
    return facts;
}

ValueFacts MemoryFacts(const Number& memory, const std::string& note) {
    ValueFacts facts;
    facts.number = memory;
    facts.note = note;
    return facts;
}

}  // namespace calc
