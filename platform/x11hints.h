// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace x11hints {

// Tells the task bars and pagers outright to leave the program's tool windows out,
// for those that look no further than the window state. Does nothing away from X11.
// Call once, before any window is created.
void install();

} // namespace x11hints
