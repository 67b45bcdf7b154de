// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "secondarywindow.h"

// The three steps of using the calculator, closed by its OK button only.
class InstructionsWindow : public SecondaryWindow {
    Q_OBJECT
public:
    InstructionsWindow();
};
