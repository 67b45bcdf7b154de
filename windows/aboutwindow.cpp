// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutwindow.h"

#include "commandbutton.h"
#include "fonts.h"
#include "icons.h"
#include "look.h"
#include "twips.h"

#include <QLabel>
#include <QPixmap>

namespace {

using layout::TwipRect;

constexpr TwipRect ClientArea{2310, 2475, 3750, 3105};
constexpr QColor Red{0xFF, 0x00, 0x00};

constexpr TwipRect PictureRect{0, 0, 1905, 2445};
constexpr TwipRect CopyrightRect{1890, 525, 375, 495};
constexpr TwipRect CreditRect{1995, 480, 1905, 1170};
constexpr TwipRect ContactRect{1920, 2040, 1815, 255};
constexpr TwipRect OkRect{0, 2520, 3735, 555};

// A short first line keeps clear of the circled C beside it.
//: The copyright holders, beside a circled C: the year on the first line, then three lines
//: at most of about ten letters each, the program's name kept.
constexpr char Credit[] = QT_TRANSLATE_NOOP("AboutWindow", "2026\nThe\nTallyframe\nauthors");
//: Where to reach the authors: the README file that comes with the program. One line of
//: about 18 letters.
constexpr char Contact[] = QT_TRANSLATE_NOOP("AboutWindow", "See the README");

QLabel *addLabel(QWidget *window, const char *name, const QString &text, TwipRect rect)
{
    auto *label = new QLabel(text, window);
    label->setObjectName(name);
    layout::place(label, rect);
    return label;
}

} // namespace

AboutWindow::AboutWindow()
    : SecondaryWindow(Qt::WindowCloseButtonHint)
{
    setObjectName("frmAboutBox");
    //: The About window's title, a cheerful shrug; about 25 letters show whole.
    setWindowTitle(tr("Yeah, Yeah, Yeah..."));
    setWindowIcon(icons::icon(QStringLiteral("about")));
    setFont(fonts::font(fonts::MsSansSerif, 24, true));

    QLabel *picture = addLabel(this, "Image1", {}, PictureRect);
    picture->setPixmap(QPixmap(QStringLiteral(":/pictures/kid.bmp")));
    picture->setScaledContents(true);
    //: What a screen reader says of the About window's picture.
    picture->setAccessibleName(tr("A smiling kid"));

    // A circled C from any font that has one, where the Symbol typeface is missing.
    QLabel *copyright = addLabel(this, "Label3", QStringLiteral("\u00A9"), CopyrightRect);
    copyright->setFont(fonts::font(fonts::MsSansSerif, 24, true));
    //: What a screen reader says of the circled C.
    copyright->setAccessibleName(tr("Copyright"));
    look::setTextColor(copyright, Red);

    QLabel *credit = addLabel(this, "Label1", tr(Credit), CreditRect);
    credit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    credit->setWordWrap(true);
    look::setTextColor(credit, Red);
    fonts::fitText(credit); // the window font where it fits, smaller where not

    QLabel *contact = addLabel(this, "Label2", tr(Contact), ContactRect);
    contact->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    contact->setFont(fonts::font(fonts::MsSansSerif, 8.25, true));

    //: The About window's OK button, said of the picture of a smiling kid above it. One line
    //: of about 25 letters.
    auto *ok = new CommandButton(tr("What a handsome kid!"), this);
    ok->setObjectName("OKButton");
    ok->setFont(fonts::font(fonts::MsSansSerif, 13.5, false));
    layout::place(ok, OkRect);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    ok->setFocus();

    layout::place(this, ClientArea);
}
