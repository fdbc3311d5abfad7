// SPDX-License-Identifier: GPL-3.0-or-later
#include "invariants.h"

#include <cmath>

#include "numerictext.h"

namespace testing_support {

using calc::LenientValue;

// The promises are checked in a fixed order, and the message of the first broken one is returned.
// A later broken promise goes unreported until the earlier ones hold.
std::string BrokenInvariant(const calc::FrmCalc& f) {
    if (f.lblOutputb.Caption() != f.lblOutput.Caption()) return "First Answer differs";

    const struct {
        const platform::Label& answer;
        const platform::CommandButton& plus;
        const platform::CommandButton& minus;
    } answers[] = {{f.lblOutput, f.cmdMemPlus1, f.cmdMemMinus1},
                   {f.lblOutput2, f.cmdMemPlus2, f.cmdMemMinus2}};
    // For each answer, both M+ and M- show exactly while its caption reads as non-zero. Visibility
    // is checked before the caption's strict number test.
    for (const auto& a : answers) {
        const bool nonZero = calc::StrictOrLenientValue(a.answer.Caption()) != 0;
        if (a.plus.Visible() != nonZero || a.minus.Visible() != nonZero) {
            return a.answer.Name() + ": M+/M- visibility";
        }
        if (!calc::StrictValue(a.answer.Caption())) return a.answer.Name() + ": not a number";
    }
    // Upload shows exactly while Third Value's text reads, leniently, as non-zero.
    if (f.cmdUpload.Visible() != (LenientValue(f.txtInput3.Text()) != 0))
        return "upload visibility";
    const bool memory = f.modVariablesCalc.dblMemory != 0;
    if (f.lblMemShowDesc.Visible() != memory || f.lblMemShow.Visible() != memory ||
        f.cmdMemClr.Visible() != memory) {
        return "memory display visibility";
    }
    if (!f.modVariablesCalc.dblMemory.InRange()) return "memory out of range";
    // Memory must equal its own display-form rounding, so it holds no digits beyond those its
    // label can show.
    if (calc::ShownValue(f.modVariablesCalc.dblMemory) != f.modVariablesCalc.dblMemory) {
        return "memory holds more than it shows";
    }
    // A box whose text reads as zero must hold exactly "0". The only exception is a focused box
    // whose text IsNumberBeingTyped accepts.
    for (const platform::TextBox* box : {&f.txtInput1, &f.txtInput2, &f.txtInput3}) {
        const bool typing = box->HasFocus() && calc::IsNumberBeingTyped(box->Text());
        if (LenientValue(box->Text()) == 0 && box->Text() != "0" && !typing) {
            return box->Name() + ": zero rule";
        }
    }
    // A kept first answer is no operand: the second, built on it, is kept for its reason.
    if (!f.lblOutput.Struck().empty() && f.secondGroup.Selected() != nullptr &&
        f.lblOutput2.Struck() != f.lblOutput.Struck()) {
        return "second answer kept for another reason than the first";
    }
    if (f.lblOutputb.Struck() != f.lblOutput.Struck()) return "First Answer's mark";

    if (f.mnuSimple.Checked() == f.mnuAdvanced.Checked()) return "mode checks";
    // Advanced places put M+ and M- of equation one at 1200, its recall at 1290, and the second
    // recall at 1290 or 1260. Simple places put all four at 4200. Only a checked Advanced demands
    // its own places. Otherwise either layout passes.
    const bool advancedPlaces = f.cmdMemPlus1.Top() == 1200 && f.cmdMemMinus1.Top() == 1200 &&
                                f.cmdMemRcl1.Top() == 1290 &&
                                (f.cmdMemRcl2.Top() == 1290 || f.cmdMemRcl2.Top() == 1260);
    const bool simplePlaces = f.cmdMemPlus1.Top() == 4200 && f.cmdMemMinus1.Top() == 4200 &&
                              f.cmdMemRcl1.Top() == 4200 && f.cmdMemRcl2.Top() == 4200;
    if (f.mnuAdvanced.Checked() && !advancedPlaces) return "Advanced layout";
    if (!advancedPlaces && !simplePlaces) return "memory buttons out of both layouts";
    const int width = f.Width();
    // Checked only in a normal window at least the start width wide. Each listed control's width,
    // or its left edge, must equal the form width less its gap: in a 7460-wide window, a gap of
    // 300 puts that edge at 7160.
    if (f.GetWindowState() == platform::WindowState::Normal &&
        width >= calc::FrmCalc::kStartWidth) {
        for (const auto& place : f.RightHandLayout()) {
            const int edge = place.byWidth ? place.control.Width() : place.control.Left();
            if (edge != width - place.gap) return "right-hand layout: " + place.control.Name();
        }
    }
    return {};
}

}  // namespace testing_support
