// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace icons {

// An icon from the resources in every size drawn for it, ":/icons/<name>-<size>.png":
// 16 and 32 pixels always, 24, 48 and 64 where they exist, for title bars, task
// switchers and 2x screens. Launchers take the installed theme icons instead, so the
// larger sizes would only weigh down the window's icon property. Each size is decoded
// when asked for and not kept.
QIcon icon(const QString &name);

} // namespace icons
