// SPDX-License-Identifier: GPL-3.0-or-later

#include "flatbuttonlook.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

constexpr int Radius = 3;
constexpr int BorderDarkness = 150; // QColor::darker's factor

// An eighth of the circle in `box`, from angle `from` to `to` (degrees, counter-clockwise
// from three o'clock, multiples of 45 one of which is a multiple of 90): half of the
// quadrant's cubic curve, as QPainter::drawArc draws it, made without trigonometry
// (which would page in a good part of the maths library for these eight arcs).
QPainterPath eighth(const QRectF &box, int from, int to)
{
    const int base = ((std::min(from, to) % 360) + 360) % 360 / 90 * 90;
    const QPointF centre = box.center();
    const qreal radius = box.width() / 2;
    // cos and sin of a multiple of 90 degrees, y growing downwards
    const auto unit = [](int degrees) {
        switch ((degrees / 90) % 4) {
        case 0:
            return QPointF(1, 0);
        case 1:
            return QPointF(0, -1);
        case 2:
            return QPointF(-1, 0);
        default:
            return QPointF(0, 1);
        }
    };
    constexpr qreal Kappa = 0.5522847498; // Qt's control point distance for a quadrant
    const QPointF start = unit(base), end = unit(base + 90);
    const QPointF p0 = centre + radius * start, p3 = centre + radius * end;
    const QPointF p1 = p0 + Kappa * radius * end, p2 = p3 + Kappa * radius * start;
    // de Casteljau at the middle
    const QPointF a = (p0 + p1) / 2, b = (p1 + p2) / 2, c = (p2 + p3) / 2;
    const QPointF ab = (a + b) / 2, bc = (b + c) / 2, middle = (ab + bc) / 2;
    const bool firstHalf = std::min(from, to) % 90 == 0;
    const bool forwards = to > from;
    QPainterPath path;
    if (firstHalf == forwards) {
        if (firstHalf) {
            path.moveTo(p0);
            path.cubicTo(a, ab, middle);
        } else {
            path.moveTo(p3);
            path.cubicTo(c, bc, middle);
        }
    } else if (firstHalf) {
        path.moveTo(middle);
        path.cubicTo(ab, a, p0);
    } else {
        path.moveTo(middle);
        path.cubicTo(bc, c, p3);
    }
    return path;
}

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
            painter.strokePath(
                eighth(QRectF(arc.circle + QPointF(0.5, 0.5), QSizeF(diameter, diameter)),
                       arc.start, arc.start + arc.span),
                pen);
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
    const QColor fill = option.palette.color(QPalette::Button);
    const QColor border = fill.darker(BorderDarkness);
    const QRect rect = option.rect;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(fillOutline(rect), button.isDown() ? border : fill);
    painter.restore();
    drawBorder(painter, rect, border);

    const QRect contents = rect.adjusted(1, 1, -1, -1); // inside the border
    QStyle *style = button.style();
    style->drawItemText(&painter, contents, Qt::AlignCenter | Qt::TextShowMnemonic, option.palette,
                        true, option.text, QPalette::ButtonText);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = contents;
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, &button);
    }
}
