// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPalette>
#include <QProxyStyle>
#include <utility>

// Fusion, whose standard icons are read only when something first draws or measures
// them. Qt asks for some at start-up that are seldom shown, such as the menu bar's
// overflow arrow, and reading an icon file by its name first loads every image
// format plugin to ask whether it reads the file. Whatever has the focus is framed
// in a colour that stands out from every ground beside it, and disabled texts are
// drawn once, not etched.
//
// Fusion keeps what it draws of a button in the pixmap cache under the palette's
// cacheKey(), which is new for every widget's palette, and a standard icon's pixmaps
// under the icon's own key: each message box and window opened would add its own
// and push out those in use. Buttons are drawn with the first palette of the same
// colours, and each standard icon is made once, so that they draw from one set.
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

private:
    const QPalette &sharedPalette(const QPalette &palette) const;

    mutable QList<QPalette> palettes_;
    mutable QHash<std::pair<int, bool>, QIcon> icons_; // by icon, and right to left
};
