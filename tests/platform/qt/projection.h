// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "qtcalc.h"

// The first place where a widget of the main window does not show the calculator's state
// (text, caption, selection, visibility, place, menu check); empty when every widget shows its control.
std::string MisdrawnControl(const QtCalc& calc);
