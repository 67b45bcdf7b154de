// SPDX-License-Identifier: GPL-3.0-or-later

// Where each character of a line edit's or a label's text is drawn, in the widget's
// own coordinates: what assistive tools ask to review a text on the screen and to
// follow a caret with a magnifier.
#pragma once

#include <QRect>

class QLabel;
class QLineEdit;

namespace textgeometry {

// The character at offset, or an empty rectangle where there is none drawn.
QRect characterRect(const QLineEdit &edit, int offset);
QRect characterRect(const QLabel &label, int offset);

} // namespace textgeometry
