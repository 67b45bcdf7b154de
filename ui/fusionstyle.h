// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// Fusion, whose standard icons are read only when something first draws or measures
// them. Qt asks for some at start-up that are seldom shown, such as the menu bar's
// overflow arrow, and reading an icon file by its name first loads every image
// format plugin to ask whether it reads the file.
class FusionStyle : public QProxyStyle {
    Q_OBJECT
public:
    FusionStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
