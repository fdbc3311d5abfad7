// SPDX-License-Identifier: GPL-3.0-or-later
#include "refusalnote.h"

#include <QLabel>
#include <algorithm>
#include <optional>
#include <vector>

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

// What a person may click or read on the client: a note placed over none of it hides nothing.
std::vector<QRect> RefusalNote::Occupied() const {
    std::vector<QRect> occupied;
    for (const QObject* child : client_->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget == nullptr || widget == note_ || widget->isHidden()) continue;
        if (widget->width() <= 1 && widget->height() <= 1) continue;  // draws nothing
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (label != nullptr && label->text().trimmed().isEmpty() && label->pixmap().isNull())
            continue;
        occupied.push_back(widget->geometry().adjusted(-kGap, -kGap, kGap, kGap));
    }
    return occupied;
}

// As wide as its words, up to a width that reads at a glance, in the free place nearest the
// control: one line where it can, else wrapped narrower. Where the client has no free place
// (made very small), under the control where there is room, else over it.
void RefusalNote::PlaceBeside(const QWidget& widget) {
    const QRect control(widget.mapTo(client_, QPoint(0, 0)), widget.size());
    const QRect client = client_->rect().adjusted(kGap, kGap, -kGap, -kGap);
    const int chrome = 2 * (note_->margin() + note_->frameWidth());
    const int most = std::min(client.width(), kLines * note_->fontMetrics().height());
    const int width =
        std::min(most, note_->fontMetrics().horizontalAdvance(note_->text()) + chrome + 1);
    const std::vector<QRect> occupied = Occupied();
    std::optional<QRect> place;
    for (const int divisor : {1, 2, 3, 4}) {
        const int narrower = std::max(width / divisor, 4 * note_->fontMetrics().height());
        place =
            FreePlace(control, client, occupied, QSize(narrower, note_->heightForWidth(narrower)));
        if (place) break;
    }
    if (!place) {
        const int height = note_->heightForWidth(width);
        const int left = std::clamp(control.left(), client.left(), client.right() + 1 - width);
        int top = control.bottom() + 1 + kGap;
        if (top + height > client.bottom() + 1) top = control.top() - kGap - height;
        place = QRect(left, std::max(top, client.top()), width, height);
    }
    if (note_->geometry() != *place) note_->setGeometry(*place);
}

// The free place of `size` in the client nearest the control: each lies against an edge of
// the client, the control or what is occupied, so these are all the places worth trying.
std::optional<QRect> RefusalNote::FreePlace(const QRect& control, const QRect& client,
                                            const std::vector<QRect>& occupied, QSize size) {
    std::vector<int> lefts = {control.left(), control.right() + 1 - size.width(), client.left(),
                              client.right() + 1 - size.width()};
    std::vector<int> tops = {control.bottom() + 1 + kGap, control.top() - kGap - size.height(),
                             client.top(), client.bottom() + 1 - size.height()};
    for (const QRect& taken : occupied) {
        lefts.insert(lefts.end(), {taken.right() + 1, taken.left() - size.width()});
        tops.insert(tops.end(), {taken.bottom() + 1, taken.top() - size.height()});
    }
    std::optional<QRect> best;
    qint64 nearest = 0;
    for (const int left : lefts) {
        for (const int top : tops) {
            const QRect place(QPoint(left, top), size);
            if (!client.contains(place)) continue;
            const QPoint apart = place.center() - control.center();
            const qint64 distance = qint64(apart.x()) * apart.x() + qint64(apart.y()) * apart.y();
            if (best && distance >= nearest) continue;
            const bool free =
                std::none_of(occupied.begin(), occupied.end(),
                             [&](const QRect& taken) { return taken.intersects(place); });
            if (!free) continue;
            best = place;
            nearest = distance;
        }
    }
    return best;
}

}  // namespace platform::qt
