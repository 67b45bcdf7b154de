// SPDX-License-Identifier: GPL-3.0-or-later

#include "instructionswindow.h"

#include "commandbutton.h"
#include "fonts.h"
#include "look.h"
#include "twips.h"

#include <QLabel>

namespace {

using layout::TwipRect;

constexpr TwipRect ClientArea{6510, 1815, 1980, 4515};
constexpr QColor LightYellow{0xFF, 0xFF, 0xC0};

struct LabelRow {
    const char *name;
    TwipRect rect;
    const char *text;
    bool lightYellow;
};

// The steps fit their labels in the window's small font; a translation that runs
// longer is drawn smaller.
constexpr LabelRow Labels[] = {
    {"lblInstructions",
     {120, 120, 1350, 615},
     //: The first step; "Time Code Address" is the timecode of the master machine. Three
     //: lines at most of about 16 letters (8 Japanese characters); Japanese sets its own
     //: line breaks, between phrases.
     QT_TRANSLATE_NOOP("InstructionsWindow", "1. Enter Master Time Code Address."),
     false},
    {"Label2",
     {0, 840, 1575, 255},
     //: A hint under the first and second steps: the Tab key moves to the next field. One
     //: line of about 18 letters (9 Japanese characters).
     QT_TRANSLATE_NOOP("InstructionsWindow", "Tab between fields"),
     true},
    {"Label1",
     {120, 1200, 1350, 615},
     //: The second step, as the first. Up to three lines of about 15 letters (8 Japanese
     //: characters); Japanese sets its own line breaks, between phrases.
     QT_TRANSLATE_NOOP("InstructionsWindow", "2. Enter Slave Time Code Address."),
     false},
    {"Label3",
     {0, 1920, 1575, 255},
     QT_TRANSLATE_NOOP("InstructionsWindow", "Tab between fields"),
     true},
    {"Label4",
     {120, 2280, 1350, 255},
     //: "Figure" is the calculator's button of that name: the same word as on the button.
     //: One line of about 16 letters, quotes included (8 Japanese characters).
     QT_TRANSLATE_NOOP("InstructionsWindow", "3. Click \"Figure\""),
     false},
    {"Label5",
     {120, 2640, 1350, 855},
     //: "Reset" is the calculator's button of that name: the same word as on the button.
     //: Up to four lines of about 15 letters (8 Japanese characters); Japanese sets its own
     //: line breaks, between phrases.
     QT_TRANSLATE_NOOP("InstructionsWindow",
                       "If you make a mistake, click \"Reset\" and start over."),
     false},
};

constexpr TwipRect OkRect{120, 3720, 1335, 615};

} // namespace

InstructionsWindow::InstructionsWindow()
    : SecondaryWindow({})
{
    setObjectName("frmInstructions");
    //: The window's title; the window is narrow, so only about ten letters show whole.
    setWindowTitle(tr("Instructions"));
    // The classic desktop default, small enough for the steps to fit their labels.
    setFont(fonts::font(fonts::MsSansSerif, 8.25, false));
    for (const LabelRow &row : Labels) {
        auto *label = new QLabel(tr(row.text), this);
        label->setObjectName(row.name);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        if (row.lightYellow)
            look::setTextColor(label, LightYellow);
        layout::place(label, row.rect);
        fonts::fitText(label);
    }
    //: The button that closes the window; a short word.
    auto *ok = new CommandButton(tr("OK"), this);
    ok->setObjectName("cmdInstructions");
    layout::place(ok, OkRect);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    ok->setFocus();
    layout::place(this, ClientArea);
    setFixedSize(size());
}
