// SPDX-License-Identifier: GPL-3.0-or-later
// Text put into a value box at once (a paste, a drop, assistive technology): a text that is no
// number is refused and the box keeps its value, as for a refused key; after "=" a number put
// in begins a new sum, as one typed does.
#include <string>

#include "frmcalc.h"
#include "numerictext.h"
#include "valuefacts.h"
#include "valuetobegiven.h"

namespace calc {
namespace {

// What went in beside what the box held around its selection: "5" of "75" pasted after the 7.
// The whole text where it does not keep both sides.
std::string WentIn(const TextBox& box, const std::string& now) {
    const std::string& was = box.Text();
    const std::string before = was.substr(0, box.SelStart());
    const std::string after = was.substr(box.SelStart() + box.SelLength());
    if (now.size() < before.size() + after.size() || !now.starts_with(before) ||
        !now.ends_with(after)) {
        return now;
    }
    return now.substr(before.size(), now.size() - before.size() - after.size());
}

}  // namespace

void FrmCalc::AttachPaste() {
    for (TextBox* box : {&txtInput1, &txtInput2, &txtInput3}) {
        box->Put = [this, box](platform::PutText& put) {
            const std::string wentIn = WentIn(*box, put.text);
            const bool beginsAnew = modVariablesCalc.sumEndedIn == box && !wentIn.empty();
            const std::string& number = beginsAnew ? wentIn : put.text;
            if (IsNoNumber(number)) {
                put.taken = true;
                Refuse(*box, kNotANumber);
                return;
            }
            // A number put in is given, a "0" too: it goes in over the "0" still to be given.
            if (!beginsAnew) {
                if (wentIn.find_first_of("0123456789.") != std::string::npos) {
                    GiveValue(*this, *box);
                }
                return;
            }
            put.taken = true;
            TextBox& first = BoxForNumberPutIn(*box);
            first.SetText(number);
            first.SetFootnote(put.footnote);
            UpdateReadings();
            first.SetSelection(number.size(), 0);
            modVariablesCalc.typedIn = &first;
        };
    }
}

}  // namespace calc
