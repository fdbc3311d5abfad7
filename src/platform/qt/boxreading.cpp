// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxreading.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "language.h"
#include "pastednumber.h"
#include "qtstrings.h"
#include "textfit.h"
#include "translation.h"

namespace platform::qt {

BoxReading::BoxReading(QLineEdit& edit, QFont font, std::string textContext)
    : edit_(edit),
      line_(new QLabel(&edit)),
      textContext_(std::move(textContext)),
      description_(edit.accessibleDescription()),
      addition_(DescriptionAddition()),
      //: Said to a screen reader of a value box whose text is not a number as a whole
      //: ("12.5abc"): the number it is taken as (%1, in the calculator's notation; the box
      //: shows "= 12.5"). "Read" as "understood as", not as reading aloud
      readAsSaid_(QCoreApplication::translate("TextBoxView", "Read as %1",
                                              "what a value box reads its text as (%1)")) {
    // In italics, told apart from the text typed above it.
    font.setItalic(true);
    line_->setFont(font);
    line_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    line_->setAttribute(Qt::WA_TransparentForMouseEvents);
    line_->hide();
}

bool BoxReading::Show(const std::string& hint, const std::string& footnote) {
    if (hint == hint_ && footnote == footnote_) return false;
    hint_ = hint;
    footnote_ = footnote;
    Refit();
    return true;
}

void BoxReading::Refit() {
    QString said;
    QString drawn;  // a mark as it is drawn, whole
    QString line;
    const QFontMetrics metrics = line_->fontMetrics();
    if (!hint_.empty()) {
        const QString value = ToQString(hint_);
        said = readAsSaid_.arg(value);
        const QString equals = QStringLiteral("= ");
        line = equals +
               ShortenValue(value, metrics, Width() - metrics.horizontalAdvance(equals), true);
    } else if (!footnote_.empty()) {
        drawn = TranslatedOnce(textContext_, Text(footnote_));
        said = SpokenMark(drawn);
        line = ShortenValue(drawn, metrics, Width(), true);  // words give way at the end
    }
    edit_.setToolTip(drawn);
    if (said.isEmpty()) {
        line_->hide();
        Place();
        edit_.setAccessibleDescription(description_);
        return;
    }
    line_->setText(line);
    line_->show();
    Place();
    edit_.setAccessibleDescription(description_.isEmpty() ? said
                                                          : addition_.arg(description_, said));
}

int BoxReading::Width() const { return edit_.width() - 2 * kInset; }

// Nothing covers what a value reads as: the reading stands over the text where a control
// drawn over the box (its MR button) covers the box's foot. The text itself keeps clear of such
// a control: over it where a line has room there, else beside it.
void BoxReading::Place() {
    const QRect box = edit_.geometry();
    QRect cover;  // what is drawn over the box, in the box's own pixels
    const QObjectList& siblings = edit_.parentWidget()->children();
    for (qsizetype at = siblings.indexOf(&edit_) + 1; at < siblings.size(); ++at) {
        const auto* above = qobject_cast<const QWidget*>(siblings[at]);
        if (above != nullptr && !above->isHidden() && above->geometry().intersects(box)) {
            cover |= above->geometry().intersected(box).translated(-box.topLeft());
        }
    }
    const bool reads = !line_->isHidden();
    const int height = reads ? line_->fontMetrics().height() : 0;
    const QRect foot(kInset, edit_.height() - height - kInset, Width(), height);
    const bool footCovered = reads && cover.intersects(foot);
    QMargins margins = footCovered ? QMargins(0, height, 0, 0) : QMargins(0, 0, 0, height);
    if (!cover.isEmpty()) {
        // A line of text: the font's height and the frame's room around it.
        const int line = edit_.fontMetrics().height() + 2 * kInset;
        if (cover.top() - margins.top() >= line) {
            margins.setBottom(edit_.height() - cover.top());
        } else {
            margins.setRight(edit_.width() - cover.left());
        }
    }
    if (edit_.textMargins() != margins) edit_.setTextMargins(margins);
    if (!reads) return;
    const QRect place = footCovered ? QRect(kInset, kInset, foot.width(), height) : foot;
    if (line_->geometry() != place) line_->setGeometry(place);
}

}  // namespace platform::qt
