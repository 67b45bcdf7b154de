// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace atoms {

// The atoms of those names, in their order, XCB_ATOM_NONE for any the server did not
// give: all asked before any answer is awaited, one round trip to the server.
std::vector<xcb_atom_t> intern(xcb_connection_t *connection, const std::vector<std::string> &names);

} // namespace atoms
