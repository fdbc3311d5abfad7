// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>

#include "controlview.h"
#include "form.h"

class QAction;
class QMenuBar;

namespace platform::qt {

// A menu caption with an access key: its first letter that no other caption of the same menu
// (listed in `taken`) has, so "Mode" becomes "&Mode" and Alt+M opens it.
QString WithMnemonic(const QString& caption, QString& taken);

// Fills a menu bar with a form's menus, each caption with an access key; picking an item is
// its click. Returns the action of each item, to keep its check in step.
std::map<const MenuItem*, QAction*> BuildMenuBar(QMenuBar& bar, const Form& form,
                                                 const Dispatch& dispatch);

}  // namespace platform::qt
