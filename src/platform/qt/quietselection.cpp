// SPDX-License-Identifier: GPL-3.0-or-later
#include "quietselection.h"

#include <QAccessible>
#include <QObject>
#include <algorithm>
#include <vector>

namespace platform::qt {
namespace {

// The widgets kept quiet now, innermost last, and the handler Qt had before the outermost.
std::vector<const QObject*> quiet;
QAccessible::UpdateHandler previous = nullptr;

void Tell(QAccessibleEvent* event);

// Qt tells the platform itself only where no handler is installed: it is told as Qt would.
void HandOn(QAccessibleEvent* event) {
    if (previous != nullptr) return previous(event);
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(Tell);
}

void Tell(QAccessibleEvent* event) {
    const bool selectionMove = event->type() == QAccessible::TextSelectionChanged ||
                               event->type() == QAccessible::TextCaretMoved;
    if (selectionMove && std::find(quiet.begin(), quiet.end(), event->object()) != quiet.end())
        return;
    HandOn(event);
}

}  // namespace

QuietSelection::QuietSelection(const QObject* widget) {
    if (quiet.empty()) previous = QAccessible::installUpdateHandler(Tell);
    quiet.push_back(widget);
}

QuietSelection::~QuietSelection() {
    quiet.pop_back();
    if (quiet.empty()) QAccessible::installUpdateHandler(previous);
}

}  // namespace platform::qt
