// SPDX-License-Identifier: GPL-3.0-or-later
#include "invariants.h"

#include <optional>

#include "numerictext.h"

namespace testing_support {
namespace {

using calc::LenientValue;
using calc::NumberText;

// The answer an equation must show, or nothing where it may keep an earlier text.
std::optional<std::string> ExpectedAnswer(const calc::OperatorGroup& group, const calc::Number& a,
                                          const calc::Number& b) {
    const platform::OptionButton* op = group.Selected();
    if (op == nullptr || (op == &group.divide && b == 0)) return std::nullopt;
    const calc::Number result = op == &group.add        ? a + b
                                : op == &group.subtract ? a - b
                                : op == &group.multiply ? a * b
                                                        : a / b;
    if (!result.InRange()) return std::nullopt;
    return NumberText(result);
}

}  // namespace

std::string BrokenInvariant(const calc::FrmCalc& f) {
    if (f.lblOutputb.Caption() != f.lblOutput.Caption()) return "First Answer differs";

    const struct {
        const platform::Label& answer;
        const platform::CommandButton& plus;
        const platform::CommandButton& minus;
    } answers[] = {{f.lblOutput, f.cmdMemPlus1, f.cmdMemMinus1},
                   {f.lblOutput2, f.cmdMemPlus2, f.cmdMemMinus2}};
    for (const auto& a : answers) {
        const bool nonZero = calc::StrictOrLenientValue(a.answer.Caption()) != 0;
        if (a.plus.Visible() != nonZero || a.minus.Visible() != nonZero) {
            return a.answer.Name() + ": M+/M- visibility";
        }
        if (!calc::StrictValue(a.answer.Caption())) return a.answer.Name() + ": not a number";
    }
    if (f.cmdUpload.Visible() != (LenientValue(f.txtInput3.Text()) != 0))
        return "upload visibility";
    const bool memory = f.modVariablesCalc.dblMemory != 0;
    if (f.lblMemShowDesc.Visible() != memory || f.lblMemShow.Visible() != memory ||
        f.cmdMemClr.Visible() != memory) {
        return "memory display visibility";
    }
    if (!f.modVariablesCalc.dblMemory.InRange()) return "memory out of range";
    if (calc::ShownValue(f.modVariablesCalc.dblMemory) != f.modVariablesCalc.dblMemory) {
        return "memory holds more than it shows";
    }
    for (const platform::TextBox* box : {&f.txtInput1, &f.txtInput2, &f.txtInput3}) {
        const bool typing = box->HasFocus() && calc::IsNumberBeingTyped(box->Text());
        if (LenientValue(box->Text()) == 0 && box->Text() != "0" && !typing) {
            return box->Name() + ": zero rule";
        }
    }

    const auto first = ExpectedAnswer(f.firstGroup, LenientValue(f.txtInput1.Text()),
                                      LenientValue(f.txtInput2.Text()));
    if (first && *first != f.lblOutput.Caption()) return "equation one: " + *first;
    // A kept first answer is no operand: the second has none either.
    const auto second = !f.lblOutput.StaleReason().empty()
                            ? std::nullopt
                            : ExpectedAnswer(f.secondGroup, LenientValue(f.lblOutput.Caption()),
                                             LenientValue(f.txtInput3.Text()));
    if (!f.lblOutput.StaleReason().empty() && f.secondGroup.Selected() != nullptr &&
        f.lblOutput2.StaleReason() != f.lblOutput.StaleReason()) {
        return "second answer kept for another reason than the first";
    }
    if (second && *second != f.lblOutput2.Caption()) return "equation two: " + *second;
    // An answer is marked stale exactly while its equation, with an operator, has none.
    const struct {
        const calc::OperatorGroup& group;
        const std::optional<std::string>& expected;
        const platform::Label& answer;
    } equations[] = {{f.firstGroup, first, f.lblOutput}, {f.secondGroup, second, f.lblOutput2}};
    for (const auto& e : equations) {
        const bool stale = !e.answer.StaleReason().empty();
        if (e.group.Selected() != nullptr && stale == e.expected.has_value()) {
            return e.answer.Name() + (stale ? ": marked stale" : ": stale, not marked");
        }
    }
    if (f.lblOutputb.StaleReason() != f.lblOutput.StaleReason()) return "First Answer's mark";

    if (f.mnuSimple.Checked() == f.mnuAdvanced.Checked()) return "mode checks";
    const bool advancedPlaces = f.cmdMemPlus1.Top() == 1200 && f.cmdMemMinus1.Top() == 1200 &&
                                f.cmdMemRcl1.Top() == 1290 &&
                                (f.cmdMemRcl2.Top() == 1290 || f.cmdMemRcl2.Top() == 1260);
    const bool simplePlaces = f.cmdMemPlus1.Top() == 4200 && f.cmdMemMinus1.Top() == 4200 &&
                              f.cmdMemRcl1.Top() == 4200 && f.cmdMemRcl2.Top() == 4200;
    if (f.mnuAdvanced.Checked() && !advancedPlaces) return "Advanced layout";
    if (!advancedPlaces && !simplePlaces) return "memory buttons out of both layouts";
    const int width = f.Width();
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
