// SPDX-License-Identifier: GPL-3.0-or-later
#include "valueedit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "clipboardnumber.h"
#include "quietselection.h"

namespace platform::qt {
namespace {

// Undo and redo, as keys: the line edit's own and those the window gives them.
bool IsHistoryKey(const QKeyEvent& event) {
    const QKeyCombination keys = event.keyCombination();
    return event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo) ||
           keys == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           keys == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

void Run(const std::function<void()>& act) {
    if (act) act();
}

}  // namespace

ValueEdit::ValueEdit(QWidget* parent) : QLineEdit(parent) {
    // The window cuts a box at its right edge as it narrows: the mark goes where it cuts.
    if (parent != nullptr) parent->installEventFilter(this);
}

void ValueEdit::SetHistory(std::function<void()> undo, std::function<void()> redo) {
    undo_ = std::move(undo);
    redo_ = std::move(redo);
}

// The line edit would take its undo and redo keys before the window's shortcuts see them.
bool ValueEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        IsHistoryKey(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return false;
    }
    return QLineEdit::event(event);
}

bool ValueEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && !Edited()) update();
    return QLineEdit::eventFilter(watched, event);
}

template <class Act>
void ValueEdit::Own(bool own, Act act, const QString& mark) {
    const bool was = ownText_;
    const QString wasMarked = std::exchange(ownMark_, mark);
    ownText_ = own;
    act();
    ownText_ = was;
    ownMark_ = wasMarked;
}

bool ValueEdit::Edited() const { return window() != nullptr && window()->focusWidget() == this; }

void ValueEdit::PasteFrom(QClipboard::Mode mode) {
    const QMimeData* data = QApplication::clipboard()->mimeData(mode);
    if (const std::optional<QString> own = OwnNumber(data)) {
        Own(
            true, [&] { insert(*own); }, OwnMark(data));
    } else {
        insert(QApplication::clipboard()->text(mode));
    }
}

void ValueEdit::CopyOrCut(bool cut) {
    if (!hasSelectedText() || echoMode() != Normal) return;
    const QString selected = selectedText();
    if (cut) del();
    CopyNumber(selected);
}

void ValueEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PasteFrom(QClipboard::Clipboard);
    } else if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        CopyOrCut(event->matches(QKeySequence::Cut));
    } else if (IsHistoryKey(*event)) {
        event->ignore();  // the window's, where it has them
        return;
    } else {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

// The line edit's own menu, whose clipboard and history actions go the ways the keys go. Its
// actions are known by their names, or by their words as the line edit translates them.
void ValueEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    const struct {
        const char* name;
        const char* words;
        std::function<void()> act;
    } rewired[] = {
        {"edit-paste", "&Paste", [this] { PasteFrom(QClipboard::Clipboard); }},
        {"edit-copy", "&Copy", [this] { CopyOrCut(false); }},
        {"edit-cut", "Cu&t", [this] { CopyOrCut(true); }},
        {"edit-undo", "&Undo", [this] { Run(undo_); }},
        {"edit-redo", "&Redo", [this] { Run(redo_); }},
    };
    const char* const lineEdit = "QLineEdit";
    for (QAction* action : menu->actions()) {
        for (const auto& [name, words, act] : rewired) {
            const QString said = QCoreApplication::translate(lineEdit, words);
            if (action->objectName() != QLatin1String(name) && action->text() != said &&
                !action->text().startsWith(said + u'\t')) {
                continue;
            }
            QObject::disconnect(action, &QAction::triggered, this, nullptr);
            QObject::connect(action, &QAction::triggered, this, act);
            // The window's history, not the line edit's, says what there is to take back.
            if (name == std::string_view("edit-undo") || name == std::string_view("edit-redo")) {
                action->setEnabled(true);
            }
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// What a box selects as focus comes in (all of it, after Tab) is heard with the box's name and
// value as focus arrives; the selection it drops as focus leaves is no news, the person is on
// elsewhere.
void ValueEdit::focusInEvent(QFocusEvent* event) {
    const QuietSelection quiet(this);
    QLineEdit::focusInEvent(event);
}

void ValueEdit::focusOutEvent(QFocusEvent* event) {
    const QuietSelection quiet(this);
    QLineEdit::focusOutEvent(event);
}

// A drag from within the calculator brings its own text.
void ValueEdit::dropEvent(QDropEvent* event) {
    const bool own = event->source() != nullptr || OwnNumber(event->mimeData()).has_value();
    Own(
        own, [&] { QLineEdit::dropEvent(event); }, OwnMark(event->mimeData()));
}

// The middle button pastes the selection of the window system.
void ValueEdit::mouseReleaseEvent(QMouseEvent* event) {
    const QClipboard* clipboard = QApplication::clipboard();
    const bool own = event->button() == Qt::MiddleButton && clipboard->supportsSelection() &&
                     (clipboard->ownsSelection() ||
                      OwnNumber(clipboard->mimeData(QClipboard::Selection)).has_value());
    const QString mark = own ? OwnMark(clipboard->mimeData(QClipboard::Selection)) : QString();
    Own(
        own, [&] { QLineEdit::mouseReleaseEvent(event); }, mark);
}

}  // namespace platform::qt
