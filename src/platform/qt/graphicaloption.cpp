// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphicaloption.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cstdlib>
#include <vector>

#include "contrast.h"

namespace platform::qt {

GraphicalOption::GraphicalOption(QWidget* parent) : PushButton(parent) { setCheckable(true); }

namespace {

// The button an arrow reaches from `from`: the nearest along the arrow within its row or
// column, as drawn; past the last, round to the first.
GraphicalOption* NextAsDrawn(const std::vector<GraphicalOption*>& group,
                             const GraphicalOption* from, QPoint direction) {
    const QPoint here = from->geometry().center();
    const bool across = direction.y() == 0;
    auto along = [&](const GraphicalOption* button) {
        const QPoint d = button->geometry().center() - here;
        return across ? d.x() * direction.x() : d.y() * direction.y();
    };
    auto inLine = [&](const GraphicalOption* button) {
        const QPoint d = button->geometry().center() - here;
        return across ? std::abs(d.y()) < from->height() / 2 : std::abs(d.x()) < from->width() / 2;
    };
    GraphicalOption* nearest = nullptr;
    GraphicalOption* farthestBack = nullptr;
    for (GraphicalOption* button : group) {
        if (button == from || !inLine(button)) continue;
        if (along(button) > 0 && (nearest == nullptr || along(button) < along(nearest))) {
            nearest = button;
        }
        if (along(button) < 0 && (farthestBack == nullptr || along(button) < along(farthestBack))) {
            farthestBack = button;
        }
    }
    return nearest != nullptr ? nearest : farthestBack;
}

}  // namespace

void GraphicalOption::keyPressEvent(QKeyEvent* event) {
    QPoint direction;
    switch (event->key()) {
        case Qt::Key_Left:
            direction = {-1, 0};
            break;
        case Qt::Key_Right:
            direction = {1, 0};
            break;
        case Qt::Key_Up:
            direction = {0, -1};
            break;
        case Qt::Key_Down:
            direction = {0, 1};
            break;
        default:
            PushButton::keyPressEvent(event);
            return;
    }
    std::vector<GraphicalOption*> group;
    for (QObject* child : parentWidget()->children()) {
        auto* button = qobject_cast<GraphicalOption*>(child);
        // A button out of reach is hidden; one that is no Tab stop still takes the arrows.
        if (button != nullptr && button->isVisible()) {
            group.push_back(button);
        }
    }
    event->accept();
    GraphicalOption* next = NextAsDrawn(group, this, direction);
    if (next == nullptr) return;
    next->setFocus(Qt::OtherFocusReason);
    next->click();
}

// The colours of this button's face when it is up, as the style draws it (a gradient, in some
// styles): along its edges, where the focus mark goes, and beside the caption.
const std::vector<QColor>& GraphicalOption::DrawnFace() {
    const FaceKey key{size(), palette().cacheKey(), style()};
    if (key == faceKey_ && !face_.empty()) return face_;
    faceKey_ = key;
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~(QStyle::State_On | QStyle::State_Sunken | QStyle::State_HasFocus |
                      QStyle::State_MouseOver);
    option.state |= QStyle::State_Raised;
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(palette().color(QPalette::Window));
    QPainter painter(&image);
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    painter.end();
    face_.clear();
    const int w = width(), h = height();
    for (const int x : {4, w / 5, w - 5}) {
        for (const int y : {4, h / 2, h - 5}) {
            if (image.rect().contains(x, y)) face_.push_back(image.pixelColor(x, y));
        }
    }
    return face_;
}

void GraphicalOption::paintEvent(QPaintEvent*) {
    const std::vector<QColor> face = DrawnFace();
    QStylePainter painter(this);
    std::vector<QColor> under = face;
    if (!isChecked()) {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.state &= ~QStyle::State_HasFocus;  // marked below, where neighbours cannot hide it
        painter.drawControl(QStyle::CE_PushButton, option);
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor fill = SelectedFill(palette(), face);
        painter.setPen(QPen(palette().color(QPalette::Shadow), 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        // A darker inner edge at the top and left: the button is down.
        painter.setPen(QPen(fill.darker(160), 1));
        painter.drawLine(QPointF(1.5, 1.5), QPointF(width() - 2.5, 1.5));
        painter.drawLine(QPointF(1.5, 1.5), QPointF(1.5, height() - 2.5));
        painter.setPen(SelectedText(palette(), fill));
        painter.setFont(font());
        painter.drawText(rect().translated(1, 1), Qt::AlignCenter, text());
        under = {fill};
    }
    if (hasFocus()) {
        // Two pixels wide, inside the edge that the neighbouring buttons overlap.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(
            QPen(FocusMark(palette(), under), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(3, 3, -3, -3));
    }
}

}  // namespace platform::qt
