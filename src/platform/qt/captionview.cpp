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
      shown_(static_cast<QLabel*>(Widget())) {
    shown_->setWordWrap(true);
    shown_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    shown_->setTextFormat(Qt::PlainText);
    if (label.look.border) shown_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void CaptionView::SetTextRoom(int height, int /*width*/) {
    textHeight_ = height;
    FitLater();
}

bool CaptionView::SyncContent() {
    if (label_.Caption() == caption_) return false;
    caption_ = label_.Caption();
    const QString caption = ToQString(caption_).left(kLongestCaption);
    shown_->setText(caption);
    // A blank caption (an unwritten heading) has no name.
    if (label_.meaning.accessibleName.empty()) {
        shown_->setAccessibleName(caption.trimmed().isEmpty() ? QString() : caption);
    }
    return true;
}

void CaptionView::Fit() {
    QSize box = ToPixels(label_.Bounds()).size();
    if (textHeight_ >= 0) box.setHeight(std::min(box.height(), ToPixels(textHeight_)));
    const int frame = 2 * shown_->frameWidth();
    shown_->setFont(FittedFont(Font(), shown_->text(), box - QSize(frame, frame), true));
}

}  // namespace platform::qt
