// SPDX-License-Identifier: GPL-3.0-or-later

#include "twips.h"

#include <QWidget>

namespace layout {

// Each field is truncated on its own, so a fraction of a pixel is dropped: 100 twips give 6.
QRect pixels(const TwipRect &rect)
{
    return {pixels(rect.left), pixels(rect.top), pixels(rect.width), pixels(rect.height)};
}

void place(QWidget *widget, const TwipRect &rect)
{
    widget->setGeometry(pixels(rect));
}

} // namespace layout
