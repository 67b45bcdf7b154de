// SPDX-License-Identifier: GPL-3.0-or-later

// The program as its user gets it, put together in one place: main runs it, and so do
// the tests that drive its windows.
#pragma once

#include <memory>

class Form1;

namespace assembly {

// Gives the running application its name on the desktop, its language, its look, its
// accessible widgets and the window system's hooks. Call once, before any window is
// created.
void setUp();

// The calculator with its window icon, opening the Instructions and About windows
// that its menu asks for.
std::unique_ptr<Form1> calculator();

} // namespace assembly
