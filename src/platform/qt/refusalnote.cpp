// SPDX-License-Identifier: GPL-3.0-or-later
#include "refusalnote.h"

#include <QLabel>
#include <algorithm>

namespace platform::qt {
namespace {

constexpr int kGap = 2;     // pixels between the note and its control, and the client's edges
constexpr int kLines = 16;  // the widest the note grows, in line heights of its font

}  // namespace

RefusalNote::RefusalNote(QWidget* client, int said)
    : client_(client), note_(new QLabel(client)), said_(said) {
    note_->setObjectName("refusal");
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::PlainText);
    note_->setMargin(3);
    note_->setFrameStyle(QFrame::Box | QFrame::Plain);
    note_->setAutoFillBackground(true);
    note_->setBackgroundRole(QPalette::ToolTipBase);
    note_->setForegroundRole(QPalette::ToolTipText);
    note_->setAttribute(Qt::WA_TransparentForMouseEvents);
    note_->hide();
}

void RefusalNote::Hide() {
    if (!note_->isHidden()) note_->hide();
}

void RefusalNote::Show(const QWidget& beside, int refusals, const std::function<QString()>& words) {
    if (refusals != said_ || note_->isHidden()) {
        said_ = refusals;
        note_->setText(words());
    }
    PlaceBeside(beside);
    note_->raise();
    if (note_->isHidden()) note_->show();
}

// As wide as its words, up to a width that reads at a glance, within the client; under the
// control where there is room, else over it.
void RefusalNote::PlaceBeside(const QWidget& widget) {
    const QRect control(widget.mapTo(client_, QPoint(0, 0)), widget.size());
    const QRect client = client_->rect().adjusted(kGap, kGap, -kGap, -kGap);
    const int chrome = 2 * (note_->margin() + note_->frameWidth());
    const int most = std::min(client.width(), kLines * note_->fontMetrics().height());
    const int width =
        std::min(most, note_->fontMetrics().horizontalAdvance(note_->text()) + chrome + 1);
    const int height = note_->heightForWidth(width);
    const int left = std::clamp(control.left(), client.left(), client.right() + 1 - width);
    int top = control.bottom() + 1 + kGap;
    if (top + height > client.bottom() + 1) top = control.top() - kGap - height;
    top = std::max(top, client.top());
    const QRect place(left, top, width, height);
    if (note_->geometry() != place) note_->setGeometry(place);
}

}  // namespace platform::qt
