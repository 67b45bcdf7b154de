// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <optional>

namespace xsettings {

// The integer setting of that name ("Gtk/CursorBlinkTimeout") that the desktop's X
// settings manager holds, as GTK programs read it; none away from X11, without a
// manager, or where the manager has no such setting.
std::optional<std::int32_t> integer(QByteArrayView name);

// The integer setting of that name in the manager's _XSETTINGS_SETTINGS property.
std::optional<std::int32_t> integerIn(const QByteArray &settings, QByteArrayView name);

} // namespace xsettings
