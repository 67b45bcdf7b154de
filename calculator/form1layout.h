// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator window as drawn, in twips. Positions inside Frame1 are measured
// from the frame's top-left corner. Its words are English, marked for translation in
// Form1's context and translated where the window is built.
#pragma once

#include "fonts.h"
#include "twips.h"

#include <QColor>

namespace form1 {

using layout::TwipRect;

// The program's name, the same in every language.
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

//: Said of the OFFSET caption while no offset has been figured since the start or Reset.
inline constexpr CaptionState NotFigured{Yellow, QT_TRANSLATE_NOOP("Form1", "not figured")};
//: Said of the OFFSET caption once Figure has worked out an offset.
inline constexpr CaptionState Figured{Red, QT_TRANSLATE_NOOP("Form1", "figured")};
//: Spoken by a screen reader after Reset has set the offset fields back to 00.
inline constexpr const char *OffsetCleared = QT_TRANSLATE_NOOP("Form1", "offset cleared");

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

// In tab order. The names are what a screen reader calls the fields; the warnings are
// shown in a message box when a number is over the field's limit.
inline constexpr AddressFieldRow AddressFields[] = {
    //: What a screen reader calls the master's hours field, as it calls each field by its
    //: address and unit; no room limit.
    {"MasterHours", QT_TRANSLATE_NOOP("Form1", "Master hours"), 360, 600, false, 24,
     //: The warning box of an hours field over 24; the box grows to fit.
     QT_TRANSLATE_NOOP("Form1", "Enter a number from 0-24")},
    {"MasterMinutes", QT_TRANSLATE_NOOP("Form1", "Master minutes"), 960, 600, true, 59,
     //: The warning box of a minutes or seconds field over 59; the box grows to fit.
     QT_TRANSLATE_NOOP("Form1", "Enter a number from 0-59")},
    {"MasterSeconds", QT_TRANSLATE_NOOP("Form1", "Master seconds"), 1560, 600, true, 59,
     QT_TRANSLATE_NOOP("Form1", "Enter a number from 0-59")},
    {"MasterFrames", QT_TRANSLATE_NOOP("Form1", "Master frames"), 2160, 600, true, 29,
     //: The warning box of a frames field over 29; the box grows to fit.
     QT_TRANSLATE_NOOP("Form1", "Enter a number from 0-29")},
    //: What a screen reader calls the slave's hours field; no room limit.
    {"SlaveHours", QT_TRANSLATE_NOOP("Form1", "Slave hours"), 360, 2040, true, 24,
     QT_TRANSLATE_NOOP("Form1", "Enter a number from 0-24")},
    {"SlaveMinutes", QT_TRANSLATE_NOOP("Form1", "Slave minutes"), 960, 2040, true, 59,
     QT_TRANSLATE_NOOP("Form1", "Enter a number from 0-59")},
    {"SlaveSeconds", QT_TRANSLATE_NOOP("Form1", "Slave seconds"), 1560, 2040, true, 59,
     QT_TRANSLATE_NOOP("Form1", "Enter a number from 0-59")},
    {"SlaveFrames", QT_TRANSLATE_NOOP("Form1", "Slave frames"), 2160, 2040, true, 29,
     QT_TRANSLATE_NOOP("Form1", "Enter a number from 0-29")},
};

struct OffsetFieldRow {
    const char *name;
    const char *accessibleName;
    int left;
    int top;
};

inline constexpr OffsetFieldRow OffsetFields[] = {
    //: What a screen reader calls the offset's hours field; no room limit.
    {"OffsetHours", QT_TRANSLATE_NOOP("Form1", "Offset hours"), 360, 3480},
    {"OffsetMinutes", QT_TRANSLATE_NOOP("Form1", "Offset minutes"), 960, 3480},
    {"OffsetSeconds", QT_TRANSLATE_NOOP("Form1", "Offset seconds"), 1560, 3480},
    {"OffsetFrames", QT_TRANSLATE_NOOP("Form1", "Offset frames"), 2160, 3480},
};

struct LabelRow {
    const char *name;
    const char *text;
    TwipRect rect;
};

// Row captions: yellow, opaque, sized to their text. Label1 is the "OFFSET" signal.
inline constexpr LabelRow RowCaptions[] = {
    //: Caption over the master's timecode address: the reference machine the slave is
    //: locked to. Capitals, as drawn, on one line clear of the Figure button beside it:
    //: about 16 capitals.
    {"Label2", QT_TRANSLATE_NOOP("Form1", "MASTER ADDRESS"), {360, 240, 2205, 285}},
    //: Caption over the slave's timecode address: the machine that follows the master.
    //: Capitals on one line clear of the Reset button: about 16 capitals.
    {"Label3", QT_TRANSLATE_NOOP("Form1", "SLAVE ADDRESS"), {480, 1680, 1950, 285}},
    //: Caption over the offset between the two addresses; it turns red once figured.
    //: Capitals on one line clear of the Quit button: about 12 capitals.
    {"Label1", QT_TRANSLATE_NOOP("Form1", "OFFSET"), {945, 3150, 885, 285}},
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
    //: Abbreviation of hours under an hours field, in room for about three letters.
    {"Label10", QT_TRANSLATE_NOOP("Form1", "Hrs"), {360, 1155, 375, 255}},
    //: Abbreviation of minutes under a minutes field, in room for about four letters.
    {"Label11", QT_TRANSLATE_NOOP("Form1", "Mins"), {945, 1155, 375, 255}},
    //: Abbreviation of seconds under a seconds field, in room for about four letters.
    {"Label12", QT_TRANSLATE_NOOP("Form1", "Secs"), {1575, 1155, 375, 255}},
    {"Label14", QT_TRANSLATE_NOOP("Form1", "Hrs"), {360, 2625, 375, 255}},
    {"Label15", QT_TRANSLATE_NOOP("Form1", "Mins"), {945, 2640, 375, 255}},
    {"Label16", QT_TRANSLATE_NOOP("Form1", "Secs"), {1575, 2640, 375, 255}},
    //: Timecode frames (30 to the second) under a frames field, in room for about six
    //: letters or three Japanese characters.
    {"Label17", QT_TRANSLATE_NOOP("Form1", "Frames"), {2100, 2640, 615, 255}},
    {"Label21", QT_TRANSLATE_NOOP("Form1", "Hrs"), {360, 4080, 375, 255}},
    {"Label20", QT_TRANSLATE_NOOP("Form1", "Mins"), {945, 4080, 375, 255}},
    {"Label19", QT_TRANSLATE_NOOP("Form1", "Secs"), {1575, 4080, 375, 255}},
    {"Label18", QT_TRANSLATE_NOOP("Form1", "Frames"), {2100, 4080, 615, 255}},
};
// The master row's "Frames" is centred and sized to its text instead.
inline constexpr LabelRow MasterFramesUnit{
    "Label13", QT_TRANSLATE_NOOP("Form1", "Frames"), {2100, 1155, 495, 210}};

struct ButtonRow {
    const char *name;
    const char *caption;
    TwipRect rect;
};

//: The button that works out the offset (a verb, as in "figure it out"); a short word:
//: room for about six letters or three Japanese characters.
inline constexpr ButtonRow FigureRow{
    "Figure", QT_TRANSLATE_NOOP("Form1", "Figure"), {2880, 600, 855, 495}};
//: The button that sets every field back to 00; a short word: room for about six letters
//: or three Japanese characters. Not Qt's word for Delete, in the fields' context menu.
inline constexpr ButtonRow ResetRow{
    "ResetButton", QT_TRANSLATE_NOOP("Form1", "Reset"), {2880, 2040, 855, 495}};
//: The button that ends the program, the desktop's word for it; a short word: about
//: eight letters fit, a longer one is drawn smaller.
inline constexpr ButtonRow QuitRow{
    "QuitButton", QT_TRANSLATE_NOOP("Form1", "Quit"), {2880, 3480, 855, 495}};

struct MenuEntry {
    const char *name;
    const char *caption;
};

//: The one menu of the menu bar; & marks the access key (Alt and the letter).
inline constexpr MenuEntry OptionsMenu{"options", QT_TRANSLATE_NOOP("Form1", "&Options")};
//: Opens the Instructions window; the access keys of the menu's three entries differ.
inline constexpr MenuEntry InstructionsEntry{"Instructions",
                                             QT_TRANSLATE_NOOP("Form1", "&Instructions")};
//: Sets the hours of both addresses to 01, the hour programmes commonly start at.
inline constexpr MenuEntry HourEntry{"Hour1", QT_TRANSLATE_NOOP("Form1", "Default to &1 Hour")};
//: Opens the About window.
inline constexpr MenuEntry AboutEntry{"About", QT_TRANSLATE_NOOP("Form1", "&About")};

} // namespace form1
