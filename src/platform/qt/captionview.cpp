// SPDX-License-Identifier: GPL-3.0-or-later
#include "captionview.h"

#include <QLabel>
#include <algorithm>

#include "qtstrings.h"
#include "textfit.h"
#include "twips.h"

namespace platform::qt {
namespace {

// A label shows no more than this; a longer caption could never fit its fixed size anyway.
constexpr qsizetype kLongestCaption = 1000;

}  // namespace

CaptionView::CaptionView(Label& label, QWidget* parent, const ViewContext& context)
    : ControlView(label, new QLabel(parent), context),
      label_(label),
      drawn_(static_cast<QLabel*>(Widget())) {
    drawn_->setWordWrap(true);
    drawn_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    drawn_->setTextFormat(Qt::PlainText);
    if (label.look.border) drawn_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

bool CaptionView::SyncContent() {
    if (label_.MarkedCaption() == caption_) return false;
    caption_ = label_.MarkedCaption();
    QString caption = Translated(caption_);
    if (!label_.look.captionArgument.empty()) {
        caption = caption.arg(ToQString(label_.look.captionArgument));
    }
    caption.truncate(kLongestCaption);
    drawn_->setText(caption);
    // A blank caption (an unwritten heading) has no name.
    if (label_.meaning.accessibleName.empty()) {
        QString name = caption.trimmed().isEmpty() ? QString() : caption;
        if (const Label* first = label_.meaning.readFirst) {
            name = Translated(first->MarkedCaption()) + QLatin1Char(' ') + name;
        }
        drawn_->setAccessibleName(name);
    }
    return true;
}

void CaptionView::Fit() {
    QSize box = ToPixels(label_.Bounds()).size();
    if (Room().height >= 0) box.setHeight(std::min(box.height(), ToPixels(Room().height)));
    // The text wraps short of a neighbour that begins within the label (or just past it),
    // keeping its gap; the rest of the label lies under that neighbour.
    const int covered = Room().width >= 0 ? std::max(0, box.width() - ToPixels(Room().width)) : 0;
    drawn_->setContentsMargins(0, 0, covered, 0);
    box.setWidth(box.width() - covered);
    const int frame = 2 * drawn_->frameWidth();
    drawn_->setFont(FittedFont(Font(), drawn_->text(), box - QSize(frame, frame), true));
}

}  // namespace platform::qt
