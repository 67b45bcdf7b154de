// SPDX-License-Identifier: GPL-3.0-or-later

#include "flatbuttonlook.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

constexpr int Radius = 3;
constexpr int BorderDarkness = 150; // QColor::darker's factor

// A one-pixel line: each edge's straight part between the corners, then the eighths of
// the corners' quarter circles on its side, bottom, right, left, top, so that the
// antialiased pixels where they meet blend as the style sheet's border does.
void drawBorder(QPainter &painter, const QRect &rect, const QColor &color)
{
    const QRectF box(rect);
    const qreal r = Radius, diameter = 2 * r - 1;
    const QPointF topLeft = box.topLeft(), topRight(box.right() - 2 * r, box.top());
    const QPointF bottomLeft(box.left(), box.bottom() - 2 * r);
    const QPointF bottomRight(box.right() - 2 * r, box.bottom() - 2 * r);
    const struct {
        QRectF line;
        struct {
            QPointF circle;  // the top left corner of the corner's circle
            int start, span; // degrees
        } arcs[2];
    } edges[] = {
        {{box.left() + r, box.bottom() - 1, box.width() - 2 * r, 1},
         {{bottomLeft, -90, -45}, {bottomRight, -90, 45}}},
        {{box.right() - 1, box.top() + r, 1, box.height() - 2 * r},
         {{topRight, 45, -45}, {bottomRight, 315, 45}}},
        {{box.left(), box.top() + r, 1, box.height() - 2 * r},
         {{topLeft, 135, 45}, {bottomLeft, 180, 45}}},
        {{box.left() + r, box.top(), box.width() - 2 * r, 1},
         {{topLeft, 135, -45}, {topRight, 45, 45}}},
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen pen(color, 1, Qt::SolidLine, Qt::SquareCap);
    for (const auto &edge : edges) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRect(edge.line);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        for (const auto &arc : edge.arcs)
            painter.drawArc(QRectF(arc.circle + QPointF(0.5, 0.5), QSizeF(diameter, diameter)),
                            arc.start * 16, arc.span * 16);
    }
    painter.restore();
}

// The ground, filled up to the middle of the border line.
QPainterPath fillOutline(const QRect &rect)
{
    QPainterPath path;
    const qreal half = 0.5;
    path.addRoundedRect(QRectF(rect).adjusted(half, half, -half, -half), Radius - half,
                        Radius - half);
    return path;
}

} // namespace

void drawFlatButton(QPainter &painter, const QPushButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.isDown())
        option.state |= QStyle::State_Sunken;
    const QColor fill = option.palette.color(QPalette::Button);
    const QColor border = fill.darker(BorderDarkness);
    const QRect rect = option.rect;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(fillOutline(rect), button.isDown() ? border : fill);
    painter.restore();
    drawBorder(painter, rect, border);

    QStyle *style = button.style();
    style->drawItemText(&painter, rect.adjusted(1, 1, -1, -1),
                        Qt::AlignCenter | Qt::TextShowMnemonic, option.palette, true, option.text,
                        QPalette::ButtonText);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style->subElementRect(QStyle::SE_PushButtonFocusRect, &option, &button);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, &button);
    }
}
