// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace atoms {

std::vector<xcb_atom_t> intern(xcb_connection_t *connection, const std::vector<std::string> &names)
{
    std::vector<xcb_intern_atom_cookie_t> cookies;
    cookies.reserve(names.size());
    // Sends the requests before the loop below waits for a reply. The 0 has the server create an
    // atom that does not exist yet.
    for (const std::string &name : names)
        cookies.push_back(xcb_intern_atom(connection, 0, std::uint16_t(name.size()), name.data()));
    std::vector<xcb_atom_t> atoms;
    atoms.reserve(names.size());
    for (const xcb_intern_atom_cookie_t cookie : cookies) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
        // A failed request still fills its place, as callers pick atoms by the position of their
        // names.
        atoms.push_back(reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE));
    }
    return atoms;
}

} // namespace atoms
