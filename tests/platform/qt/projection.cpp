// SPDX-License-Identifier: GPL-3.0-or-later
#include "projection.h"

#include "commandbutton.h"
#include "label.h"
#include "optionbutton.h"
#include "textbox.h"
#include "twips.h"

// Goes through the form's controls in the order Controls() gives, then the menu items, and returns
// at the first disagreement as "name: what"; later mismatches stay unreported until that one is
// gone.
std::string MisdrawnControl(const QtCalc& calc) {
    QWidget* client = calc.Window().centralWidget();
    for (const auto& control : calc.form.Controls()) {
        const std::string& name = control->Name();
        QWidget* widget = calc.Window().WidgetOf(*control);
        // A control wholly out of the visible client area is not shown either; a button is
        // shown only whole.
        const QRect area(widget->mapTo(client, QPoint(0, 0)), widget->size());
        const bool button = control->GetKind() == platform::Kind::CommandButton ||
                            control->GetKind() == platform::Kind::OptionButton;
        // Command and option buttons must lie wholly inside the client area to count as in sight;
        // any other control needs only to overlap it. For example, a visible label half past the
        // right edge must be shown, but a button in the same place must be hidden.
        const bool inSight =
            button ? client->rect().contains(area) : area.intersects(client->rect());
        if (widget->isHidden() == (control->Visible() && inSight)) return name + ": visibility";
        // A control inside a container is placed relative to that container's widget, not the
        // client area, so ToPixels(Bounds()) is compared in the same frame of reference.
        QWidget* parent =
            control->Container() ? calc.Window().WidgetOf(*control->Container()) : client;
        const QRect place(widget->mapTo(parent, QPoint(0, 0)), widget->size());
        if (place != platform::qt::ToPixels(control->Bounds())) return name + ": place";
        std::string shown, held;
        if (auto* box = platform::As<platform::TextBox>(*control)) {
            shown = calc.Edit(*box)->text().toStdString();
            held = box->Text();
        } else if (auto* label = platform::As<platform::Label>(*control)) {
            // A value label may draw a shortened text, so the whole Value() is compared rather
            // than what is painted.
            if (auto* value = calc.ValueBox(*label))
                shown = value->Value().toStdString();
            else
                shown = calc.Label(*label)->text().toStdString();
            // Only the first 1000 characters of a plain label's caption are compared against its
            // widget text.
            held = label->Caption().substr(0, 1000);
        } else if (auto* option = platform::As<platform::OptionButton>(*control)) {
            if (calc.Button(*option)->isChecked() != option->Value()) return name + ": selection";
            shown = calc.Button(*option)->text().toStdString();
            held = option->Caption();
        } else if (auto* button = platform::As<platform::CommandButton>(*control)) {
            shown = calc.Button(*button)->text().toStdString();
            held = button->Caption().source;
        }
        // The report quotes at most 40 characters of each side, so a megabyte caption cannot flood
        // the failure message.
        if (shown != held)
            return name + ": shows \"" + shown.substr(0, 40) + "\", holds \"" + held.substr(0, 40) +
                   "\"";
    }
    for (const auto& menu : calc.form.Menus()) {
        for (const auto& item : menu->Items()) {
            if (calc.Action(*item)->isChecked() != item->Checked()) return item->Name() + ": check";
        }
    }
    return {};
}
