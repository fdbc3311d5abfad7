// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QWidgetList>

#include "control.h"

class QWidget;

namespace platform::qt {

// What assistive technology sees of the renderer's own widgets: a value label is static text
// with a text interface over its whole value; a graphical option is a radio button (checked
// state, grouped by its parent); a command button is a push button. Their actions click the
// button at once, so they raise the control's event as a mouse click does.
void InstallAccessibility();

// Marks a container as a group of option buttons to assistive technology.
void MarkAsGroup(QWidget* container);

// Marks a widget as a notification: a screen reader reads out its name when it shows.
void MarkAsNotice(QWidget* notice);

// Marks a window as a dialog: a screen reader reads out its text when it opens.
void MarkAsDialog(QWidget* window);

// The order in which assistive technology reads a container's children, which need not be
// the order they stack in; children not listed follow in stacking order.
void SetReadingOrder(QWidget* container, const QWidgetList& order);

// The control a widget draws, whose reach (Control::InReach) its accessible follows: out of
// reach, assistive technology is told that it is not showing and its actions do nothing.
void BindControl(QWidget* widget, const Control& control);
bool IsInReach(const QWidget* widget);  // a widget of no control is in reach
// Tells assistive technology that a widget's reach changed.
void TellReachChanged(QWidget* widget);
// Out of reach reads as not showing (AT-SPI's SHOWING and VISIBLE follow these two).
void MarkOutOfReach(const QWidget* widget, QAccessible::State& state);

}  // namespace platform::qt
