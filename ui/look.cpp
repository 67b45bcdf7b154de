// SPDX-License-Identifier: GPL-3.0-or-later

#include "look.h"

#include "fusionstyle.h"

#include <QApplication>
#include <QWidget>
#include <iterator>

namespace look {

namespace {

struct RoleColors {
    QPalette::ColorRole role;
    QColor active; // the active and the inactive group
    QColor disabled;
};

// Light texts on dark grounds, each pair a style draws together at 4.5 : 1 or more;
// disabled texts are dimmer but still readable. Fusion draws the menu bar's titles
// in ButtonText on Window, and menu entries in Text on Base.
constexpr QColor DisabledText{0xC0, 0xC0, 0xC0};
constexpr RoleColors Roles[] = {
    {QPalette::Window, DefaultBackground, DefaultBackground},
    {QPalette::WindowText, DefaultText, DisabledText},
    {QPalette::Base, {0x00, 0x00, 0x00}, {0x00, 0x00, 0x00}},
    {QPalette::AlternateBase, {0x1A, 0x1A, 0x1A}, {0x1A, 0x1A, 0x1A}},
    {QPalette::Text, DefaultText, DisabledText},
    {QPalette::PlaceholderText, {0xA0, 0xA0, 0xA0}, {0xA0, 0xA0, 0xA0}},
    {QPalette::Button, {0x4A, 0x4A, 0x4A}, {0x4A, 0x4A, 0x4A}},
    {QPalette::ButtonText, DefaultText, DisabledText},
    {QPalette::BrightText, DefaultText, DisabledText},
    {QPalette::Light, {0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF}},
    {QPalette::Midlight, {0xCA, 0xCA, 0xCA}, {0xCA, 0xCA, 0xCA}},
    {QPalette::Mid, {0xB8, 0xB8, 0xB8}, {0xB8, 0xB8, 0xB8}},
    {QPalette::Dark, {0x9F, 0x9F, 0x9F}, {0x9F, 0x9F, 0x9F}},
    {QPalette::Shadow, {0x76, 0x76, 0x76}, {0x76, 0x76, 0x76}},
    {QPalette::Highlight, {0x2A, 0x6A, 0xA8}, {0x4A, 0x4A, 0x4A}},
    {QPalette::HighlightedText, DefaultText, DisabledText},
    {QPalette::Link, {0x8A, 0xB4, 0xF8}, DisabledText},
    {QPalette::LinkVisited, {0xC5, 0x8A, 0xF9}, DisabledText},
    {QPalette::ToolTipBase, {0xFF, 0xFF, 0xDC}, {0xFF, 0xFF, 0xDC}},
    {QPalette::ToolTipText, {0x00, 0x00, 0x00}, {0x00, 0x00, 0x00}},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Qt 6.6 added the accent, which Fusion draws where it drew the highlight.
    {QPalette::Accent, {0x2A, 0x6A, 0xA8}, {0x4A, 0x4A, 0x4A}},
#endif
};
static_assert(std::size(Roles) == QPalette::NColorRoles - 1, "every role but NoRole");

} // namespace

QPalette palette()
{
    QPalette result;
    for (const RoleColors &colors : Roles) {
        result.setColor(QPalette::Active, colors.role, colors.active);
        result.setColor(QPalette::Inactive, colors.role, colors.active);
        result.setColor(QPalette::Disabled, colors.role, colors.disabled);
    }
    return result;
}

void apply()
{
    // The colours of the fields and of Figure are palette colours, which Fusion draws
    // on every desktop; some platform styles ignore them.
    QApplication::setStyle(new FusionStyle);
    // A palette set by the program also drops the theme's palettes for single
    // classes of widget (menus, labels, buttons) and keeps them from coming back.
    QApplication::setPalette(palette());
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

} // namespace look
