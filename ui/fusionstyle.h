// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// Fusion, whose standard icons are read only when something first draws or measures
// them. Qt asks for some at start-up that are seldom shown, such as the menu bar's
// overflow arrow, and reading an icon file by its name first loads every image
// format plugin to ask whether it reads the file. Whatever has the focus is framed
// in a colour that stands out from every ground beside it, and disabled texts are
// drawn once, not etched.
class FusionStyle : public QProxyStyle {
    Q_OBJECT
public:
    FusionStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
