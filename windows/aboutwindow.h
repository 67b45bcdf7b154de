// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "secondarywindow.h"

// The picture and the credit, closed by its button or its title bar.
class AboutWindow : public SecondaryWindow {
    Q_OBJECT
public:
    AboutWindow();
};
