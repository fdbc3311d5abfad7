// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QWidgetList>
#include <functional>

class QWidget;

namespace platform::qt {

// What the renderer tells assistive technology about its widgets, kept on the widgets for
// the accessibles (InstallAccessibility) to read.
inline constexpr const char* kGroupProperty = "quarnelGroup";
inline constexpr const char* kNoticeProperty = "quarnelNotice";
inline constexpr const char* kDialogProperty = "quarnelDialog";
inline constexpr const char* kReadingOrderProperty = "quarnelReadingOrder";
inline constexpr const char* kUnreadProperty = "quarnelUnread";

// Marks a container as a group of option buttons to assistive technology.
void MarkAsGroup(QWidget* container);

// Marks a widget as a notification: a screen reader reads out its name when it shows.
void MarkAsNotice(QWidget* notice);

// Marks a window as a dialog: a screen reader reads out its text when it opens.
void MarkAsDialog(QWidget* window);

// Leaves a widget out of what assistive technology reads of its container: its words are
// read as part of another's.
void MarkAsUnread(QWidget* widget);

// The order in which assistive technology reads a container's children, which need not be
// the order they stack in; children not listed follow in stacking order.
void SetReadingOrder(QWidget* container, const QWidgetList& order);

// Whether the control a widget draws is in reach (Control::InReach), which its accessible
// follows: out of reach, assistive technology is told that it is not showing and its actions
// do nothing.
void BindReach(QWidget* widget, std::function<bool()> inReach);
bool IsInReach(const QWidget* widget);  // a widget of no control is in reach
// Tells assistive technology that a widget's reach changed.
void TellReachChanged(QWidget* widget);
// Out of reach reads as not showing (AT-SPI's SHOWING and VISIBLE follow these two).
void MarkOutOfReach(const QWidget* widget, QAccessible::State& state);

}  // namespace platform::qt
