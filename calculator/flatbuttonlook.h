// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPainter;
class QPushButton;

// Draws a push button flat in its palette's Button colour, with a thin rounded border
// a shade darker, which is also its colour while held down, and its text in ButtonText.
void drawFlatButton(QPainter &painter, const QPushButton &button);
