// SPDX-License-Identifier: GPL-3.0-or-later
#include "valuefacts.h"

#include "label.h"
#include "numerictext.h"
#include "textbox.h"
#include "translatable.h"

namespace calc {

//: Said beside a value box where an operator key or a command key of equation one was
//: pressed while its controls lie outside the window (made too small): a short instruction
const char* const kEnlargeForEquationOne =
    QT_TRANSLATE_NOOP("frmCalc", "Enlarge the window to reach equation one");
//: As "Enlarge the window to reach equation one", for equation two
const char* const kEnlargeForEquationTwo =
    QT_TRANSLATE_NOOP("frmCalc", "Enlarge the window to reach equation two");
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

// Whether a value box's mark is an answer's reason for being kept, or its note, carried by a
// copy of it that was pasted into the box.
bool IsKeptReason(const std::string& mark) {
    for (const char* reason : {kZeroDivisor, kOutOfRange, kTooSmall, kChooseFirstOperator,
                               kChooseSecondOperator, kTypeSecondValue, kTypeThirdValue}) {
        if (mark == reason) return true;
    }
    return false;
}

}  // namespace

//: Why an answer keeps its previous value: its tooltip, and said after the answer's name
//: ("Answer: Cannot divide by zero") instead of that value
const char* const kZeroDivisor = QT_TRANSLATE_NOOP("frmCalc", "Cannot divide by zero");
//: Why an answer keeps its previous value: the result is beyond what the calculator holds;
//: its tooltip, and said after the answer's name instead of that value
const char* const kOutOfRange = QT_TRANSLATE_NOOP("frmCalc", "Too large to compute");
//: Why an answer keeps its previous value: the result is not zero but too small to show (below
//: 1E-999); its tooltip, and said after the answer's name instead of that value
const char* const kTooSmall = QT_TRANSLATE_NOOP("frmCalc", "Too small to show");
//: Said beside Second Value when an operator key was typed after a number there before any of
//: equation one's four operator buttons (+ - * /, under "Function") was chosen; also why
//: equation one's answer shows no number while a value is typed and no operator chosen (its
//: tooltip, and said after the answer's name): a short instruction
const char* const kChooseFirstOperator =
    QT_TRANSLATE_NOOP("frmCalc", "Choose an operator for equation one first");
//: Said beside Third Value when an operator key was typed after a number there before any of
//: equation two's four operator buttons (+ - * /, under "Function") was chosen; also why
//: equation two's answer shows no number while Third Value holds one and no operator is
//: chosen, and why "upload to eq1" does nothing then: a short instruction
const char* const kChooseSecondOperator =
    QT_TRANSLATE_NOOP("frmCalc", "Choose an operator for equation two first");
//: Why equation one's answer shows no number right after an operator was chosen ("6*"), until
//: a number is typed or put into Second Value (its "0" is not taken for one): the answer's
//: tooltip, and said after its name; also said beside a control whose command would go on
//: from that answer (M+, the next operator in Simple mode): a short instruction
const char* const kTypeSecondValue = QT_TRANSLATE_NOOP("frmCalc", "Type the second value first");
//: As "Type the second value first", for equation two's answer and Third Value ("6*7+"); also
//: why "upload to eq1" and the next operator do nothing then
const char* const kTypeThirdValue = QT_TRANSLATE_NOOP("frmCalc", "Type the third value first");

//: Said beside a value box where a text that is no number was pasted ("(5)", "nan", "0x10"),
//: which does not go in (the box keeps its value), or where a letter was typed alone (the box
//: holds 0 instead)
const char* const kNotANumber = QT_TRANSLATE_NOOP("frmCalc", "Not a number");

bool ValueFacts::RestsOnPart() const {
    return readAs.has_value() || mark == kCarriedReadInPart || mark == kReadInPart || !note.empty();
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
        facts.mark = box->Footnote();
        if (IsKeptReason(facts.mark)) facts.kept = facts.mark;
    } else if (const auto* answer = platform::As<platform::Label>(shown)) {
        facts.number = LenientValue(answer->Caption());
        facts.note = answer->Dotted();
        facts.kept = answer->Struck();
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
