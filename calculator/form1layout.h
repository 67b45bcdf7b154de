// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator window as drawn, in twips. Positions inside Frame1 are measured
// from the frame's top-left corner.
#pragma once

#include "fonts.h"
#include "twips.h"

#include <QColor>

namespace form1 {

using layout::TwipRect;

inline constexpr char Caption[] = "Tallyframe";
inline constexpr TwipRect ClientArea{2040, 1920, 4350, 4590};
inline constexpr TwipRect Frame1{120, 0, 4095, 4455};

inline constexpr QColor Yellow{0xFF, 0xFF, 0x00};
inline constexpr QColor Red{0xFF, 0x00, 0x00};
inline constexpr QColor White{0xFF, 0xFF, 0xFF};
inline constexpr QColor Black{0x00, 0x00, 0x00};
inline constexpr QColor Blue{0x00, 0x00, 0xFF};

// What the OFFSET caption shows of whether an offset has been figured: its colour,
// and the same in words for those who cannot see the colour.
struct CaptionState {
    QColor color;
    const char *description;
};

inline constexpr CaptionState NotFigured{Yellow, "not figured"};
inline constexpr CaptionState Figured{Red, "figured"};
// What a screen reader says after Reset.
inline constexpr const char *OffsetCleared = "offset cleared";

struct FontStyle {
    const char *family;
    double points;
    bool bold;
};

inline constexpr FontStyle FieldFont{fonts::TimesNewRoman, 12.75, true};
inline constexpr FontStyle ButtonFont{fonts::TimesNewRoman, 12, true};
inline constexpr FontStyle CaptionFont{fonts::TimesNewRoman, 12, true};
inline constexpr FontStyle SeparatorFont{fonts::TimesNewRoman, 15.75, true};
inline constexpr FontStyle UnitFont{fonts::TimesNewRoman, 8.25, false};

inline constexpr int FieldWidth = 375;
inline constexpr int FieldHeight = 450;
inline constexpr int FieldMaxLength = 2;

struct AddressFieldRow {
    const char *name;
    const char *accessibleName;
    int left;
    int top;
    bool centred;
    int limit;
    const char *warning;
};

// In tab order.
inline constexpr AddressFieldRow AddressFields[] = {
    {"MasterHours", "Master hours", 360, 600, false, 24, "Enter a number from 0-24"},
    {"MasterMinutes", "Master minutes", 960, 600, true, 59, "Enter a number from 0-59"},
    {"MasterSeconds", "Master seconds", 1560, 600, true, 59, "Enter a number from 0-59"},
    {"MasterFrames", "Master frames", 2160, 600, true, 29, "Enter a number from 0-29"},
    {"SlaveHours", "Slave hours", 360, 2040, true, 24, "Enter a number from 0-24"},
    {"SlaveMinutes", "Slave minutes", 960, 2040, true, 59, "Enter a number from 0-59"},
    {"SlaveSeconds", "Slave seconds", 1560, 2040, true, 59, "Enter a number from 0-59"},
    {"SlaveFrames", "Slave frames", 2160, 2040, true, 29, "Enter a number from 0-29"},
};

struct OffsetFieldRow {
    const char *name;
    const char *accessibleName;
    int left;
    int top;
};

inline constexpr OffsetFieldRow OffsetFields[] = {
    {"OffsetHours", "Offset hours", 360, 3480},
    {"OffsetMinutes", "Offset minutes", 960, 3480},
    {"OffsetSeconds", "Offset seconds", 1560, 3480},
    {"OffsetFrames", "Offset frames", 2160, 3480},
};

struct LabelRow {
    const char *name;
    const char *text;
    TwipRect rect;
};

// Row captions: yellow, opaque, sized to their text. Label1 is the "OFFSET" signal.
inline constexpr LabelRow RowCaptions[] = {
    {"Label2", "MASTER ADDRESS", {360, 240, 2205, 285}},
    {"Label3", "SLAVE ADDRESS", {480, 1680, 1950, 285}},
    {"Label1", "OFFSET", {945, 3150, 885, 285}},
};

// ":" between the fields: yellow, centred, transparent.
inline constexpr LabelRow Separators[] = {
    {"Label4", ":", {720, 600, 255, 375}},    {"Label5", ":", {1320, 600, 255, 375}},
    {"Label6", ":", {1920, 600, 255, 375}},   {"Label7", ":", {720, 2040, 255, 375}},
    {"Label8", ":", {1320, 2040, 255, 375}},  {"Label9", ":", {1920, 2040, 255, 375}},
    {"Label24", ":", {720, 3480, 255, 375}},  {"Label23", ":", {1320, 3480, 255, 375}},
    {"Label22", ":", {1920, 3480, 255, 375}},
};

// Units under the fields: white, opaque, left-aligned.
inline constexpr LabelRow UnitLabels[] = {
    {"Label10", "Hrs", {360, 1155, 375, 255}},     {"Label11", "Mins", {945, 1155, 375, 255}},
    {"Label12", "Secs", {1575, 1155, 375, 255}},   {"Label14", "Hrs", {360, 2625, 375, 255}},
    {"Label15", "Mins", {945, 2640, 375, 255}},    {"Label16", "Secs", {1575, 2640, 375, 255}},
    {"Label17", "Frames", {2100, 2640, 615, 255}}, {"Label21", "Hrs", {360, 4080, 375, 255}},
    {"Label20", "Mins", {945, 4080, 375, 255}},    {"Label19", "Secs", {1575, 4080, 375, 255}},
    {"Label18", "Frames", {2100, 4080, 615, 255}},
};
// The master row's "Frames" is centred and sized to its text instead.
inline constexpr LabelRow MasterFramesUnit{"Label13", "Frames", {2100, 1155, 495, 210}};

struct ButtonRow {
    const char *name;
    const char *caption;
    TwipRect rect;
};

inline constexpr ButtonRow FigureRow{"Figure", "Figure", {2880, 600, 855, 495}};
inline constexpr ButtonRow ResetRow{"ResetButton", "Reset", {2880, 2040, 855, 495}};
inline constexpr ButtonRow QuitRow{"QuitButton", "Quit", {2880, 3480, 855, 495}};

struct MenuEntry {
    const char *name;
    const char *caption;
};

inline constexpr MenuEntry OptionsMenu{"options", "&Options"};
inline constexpr MenuEntry InstructionsEntry{"Instructions", "&Instructions"};
inline constexpr MenuEntry HourEntry{"Hour1", "Default to &1 Hour"};
inline constexpr MenuEntry AboutEntry{"About", "&About"};

} // namespace form1
