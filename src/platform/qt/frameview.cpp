// SPDX-License-Identifier: GPL-3.0-or-later
#include "frameview.h"

#include "accessiblemarks.h"

namespace platform::qt {

namespace {

// Marked before anything asks assistive technology about it.
QWidget* NewGroup(QWidget* parent) {
    auto* group = new QWidget(parent);
    MarkAsGroup(group);
    return group;
}

}  // namespace

FrameView::FrameView(Frame& frame, QWidget* parent, const ViewContext& context)
    : ControlView(frame, NewGroup(parent), context) {}

}  // namespace platform::qt
