// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QWidget;

// What is laid over the controls of a window's client covers nothing a person may click or
// read: the refusal note lies over no control; a value box's mark lies in its box, whole and
// over nothing; and no control drawn over a value box (its MR button) stands over its text.
// Each fault is a test failure that names `where`.
void ExpectNothingCovered(const QWidget& client, const std::string& where);
