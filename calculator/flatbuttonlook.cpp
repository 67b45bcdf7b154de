// SPDX-License-Identifier: GPL-3.0-or-later

#include "flatbuttonlook.h"

#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

constexpr qreal Radius = 3;
// The factor divides the colour's brightness by 1.5, so a pure blue of 255 gets a border of 170.
constexpr int BorderDarkness = 150; // QColor::darker's factor

} // namespace

void drawFlatButton(QPainter &painter, const QPushButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QColor fill = option.palette.color(QPalette::Button);
    const QColor border = fill.darker(BorderDarkness);
    const QRect rect = option.rect;

    // Saved and restored so that the pen, brush and antialiasing set for the ground do not carry
    // over into the text and focus frame.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A one-pixel line drawn on the middle of the edge pixels, the ground inside it.
    painter.setPen(QPen(border, 1));
    painter.setBrush(button.isDown() ? border : fill);
    // The half-pixel inset puts the line on pixel centres: across a width of 57 it runs from 0.5
    // to 56.5 and covers pixels 0 and 56 exactly.
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), Radius, Radius);
    painter.restore();

    const QRect contents = rect.adjusted(1, 1, -1, -1); // inside the border
    QStyle *style = button.style();
    style->drawItemText(&painter, contents, Qt::AlignCenter | Qt::TextShowMnemonic, option.palette,
                        true, option.text, QPalette::ButtonText);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Only the part common to all style options is assigned, state and palette included; the
        // rectangle is then narrowed to stay within the border.
        focus.QStyleOption::operator=(option);
        focus.rect = contents;
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, &button);
    }
}
