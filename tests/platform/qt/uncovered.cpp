// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncovered.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <vector>

namespace {

// What a person may click or read: the client's widgets in sight, but for captions with
// nothing in them, what draws nothing and the refusal note itself.
std::vector<const QWidget*> Readable(const QWidget& client) {
    std::vector<const QWidget*> readable;
    for (const QObject* child : client.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget == nullptr || widget->isHidden() || widget->objectName() == "refusal") continue;
        // Only a widget at most 1 pixel on both sides is skipped: a 1 by 20 line is kept.
        if (widget->width() <= 1 && widget->height() <= 1) continue;
        const auto* label = qobject_cast<const QLabel*>(widget);
        // A caption of only blanks is skipped unless it shows a picture.
        if (label != nullptr && label->text().trimmed().isEmpty() && label->pixmap().isNull())
            continue;
        readable.push_back(widget);
    }
    return readable;
}

// The widgets drawn over `widget` (its later siblings in sight), in its parent's pixels.
std::vector<const QWidget*> DrawnOver(const QWidget& widget) {
    std::vector<const QWidget*> over;
    const QObjectList& siblings = widget.parentWidget()->children();
    // The search begins just after the widget because Qt paints later siblings over earlier ones,
    // so only those can cover it.
    for (qsizetype at = siblings.indexOf(&widget) + 1; at < siblings.size(); ++at) {
        const auto* above = qobject_cast<const QWidget*>(siblings[at]);
        if (above != nullptr && !above->isHidden() && above->objectName() != "refusal" &&
            above->geometry().intersects(widget.geometry())) {
            over.push_back(above);
        }
    }
    return over;
}

// Where a line edit draws its text: a line of its font, centred in its room for text, as wide
// as the text or the room.
QRect TextLine(const QLineEdit& edit) {
    // The room for text is the contents rectangle less the text margins, in the edit's own
    // coordinates.
    const QRect room = edit.contentsRect().marginsRemoved(edit.textMargins());
    const QFontMetrics metrics(edit.font());
    // The text's advance plus 2, capped at the room: text 40 wide in a room 100 wide gives 42, and
    // text 120 wide gives 100.
    const int wide = std::min(room.width(), metrics.horizontalAdvance(edit.text()) + 2);
    // Centres the font's line in the room; the +1 rounds the half up. For a room from top 3, 20
    // high, and a font 15 high, the line starts at 3 + (20 - 15 + 1) / 2 = 6.
    const int top = room.top() + (room.height() - metrics.height() + 1) / 2;
    return QRect(room.left(), top, wide, metrics.height());
}

}  // namespace

// First checks any shown refusal note, then checks each shown line edit for widgets over its text
// and for its marks. Each finding is a non-fatal expectation tagged with `where`.
void ExpectNothingCovered(const QWidget& client, const std::string& where) {
    if (const auto* note = client.findChild<const QLabel*>("refusal");
        note != nullptr && !note->isHidden()) {
        const std::string said = where + ": the refusal \"" + note->text().toStdString() + "\"";
        EXPECT_TRUE(client.rect().contains(note->geometry())) << said << " leaves the window";
        // heightForWidth gives the height the wrapped note needs at its present width; less than
        // that cuts lines off.
        EXPECT_GE(note->height(), note->heightForWidth(note->width())) << said << " is cut";
        for (const QWidget* widget : Readable(client)) {
            EXPECT_FALSE(widget->geometry().intersects(note->geometry()))
                << said << " covers " << widget->objectName().toStdString() << " "
                << widget->metaObject()->className();
        }
    }
    for (const QLineEdit* edit : client.findChildren<const QLineEdit*>()) {
        if (edit->isHidden()) continue;
        const std::string box = where + ": " + edit->objectName().toStdString();
        // TextLine is in the edit's coordinates; moving it by the edit's position puts it in the
        // parent's, where DrawnOver's geometries are.
        const QRect text = TextLine(*edit).translated(edit->pos());
        for (const QWidget* above : DrawnOver(*edit)) {
            EXPECT_FALSE(above->geometry().intersects(text))
                << box << ": " << above->objectName().toStdString() << " stands over \""
                << edit->text().toStdString() << "\"";
        }
        // Marks are labels that are direct children of the edit, so their geometry is in the
        // edit's coordinates.
        for (const QLabel* mark : edit->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (mark->isHidden()) continue;
            const std::string said = box + ": the mark \"" + mark->text().toStdString() + "\"";
            EXPECT_TRUE(edit->contentsRect().contains(mark->geometry()))
                << said << " leaves its box";
            EXPECT_LE(mark->fontMetrics().horizontalAdvance(mark->text()), mark->width())
                << said << " is cut";
            // When a tooltip is set, the mark must show that same text in full.
            if (!edit->toolTip().isEmpty()) {
                EXPECT_EQ(mark->text(), edit->toolTip()) << said << " is shortened";
            }
            // Here the text line is left untranslated, since the mark is in the edit's coordinates
            // too.
            EXPECT_FALSE(mark->geometry().intersects(TextLine(*edit)))
                << said << " is over the text";
            for (const QWidget* above : DrawnOver(*edit)) {
                EXPECT_FALSE(above->geometry().intersects(mark->geometry().translated(edit->pos())))
                    << said << " is under " << above->objectName().toStdString();
            }
        }
    }
}
