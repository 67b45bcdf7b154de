// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace icons {

// An icon from the resources in every size drawn for it, ":/icons/<name>-<size>.png":
// 16 and 32 pixels always, the larger ones where they exist for sharp high-DPI icons.
// Each size is decoded when asked for and not kept.
QIcon icon(const QString &name);

} // namespace icons
