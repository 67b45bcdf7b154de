// SPDX-License-Identifier: GPL-3.0-or-later

// The program's palette: complete, readable, and what every window gets.
#include "assembly.h"
#include "look.h"
#include "testsupport.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <algorithm>
#include <cmath>

namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor &color)
{
    // Takes a channel as redF() and its siblings give it, from 0 to 1. Both ends stay put: 0 gives
    // 0 and 1 gives 1, so black has luminance 0 and white 1.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

// The lighter colour goes on top whichever argument it is, so the order does not matter. Results
// run from 1 for equal colours to 1.05 / 0.05 = 21 for black and white; the added 0.05 also keeps
// the divisor above zero.
double contrast(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The enumerator's own name, used in row names and failure messages.
QString roleName(QPalette::ColorRole role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QPalette::ColorRole>().valueToKey(role));
}

// The order here is not that of the enum, where Disabled comes before Inactive. Anything indexed
// by a group's value must follow the enum instead.
const QPalette::ColorGroup Groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// Compares the resolved colours one by one, so palettes that differ only in which roles were set
// explicitly, or in a brush's pattern, count as the same.
bool samePalette(const QPalette &a, const QPalette &b)
{
    for (const QPalette::ColorGroup group : Groups) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = QPalette::ColorRole(role);
            // NoRole lies inside the enum's range, before NColorRoles, so the loop meets it and
            // has to step over it.
            if (r != QPalette::NoRole && a.color(group, r) != b.color(group, r))
                return false;
        }
    }
    return true;
}

} // namespace

// QtTest runs the slots in the order declared, within one QApplication. Class palettes set by one
// test can therefore still be there for the next.
class TestLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyRoleOfEveryGroupIsSet();
    void textsReadOnWhatTheyAreDrawnOn_data();
    void textsReadOnWhatTheyAreDrawnOn();
    void fixedColoursReadOnTheBackground_data();
    void fixedColoursReadOnTheBackground();
    void everyWindowMenuAndBoxTakesIt();
    void aThemesClassPalettesGiveWay();
    void disabledMenuEntriesDrawnOnceAndDimmer();
};

// Runs once before the first test. The tests that look at QApplication::palette() or at new
// widgets do not apply the palette themselves, so they depend on this.
void TestLook::initTestCase()
{
    assembly::setUp();
}

// isBrushSet() tells a role set on purpose from one left to a default, which a colour comparison
// could not. Running to NColorRoles takes in a role that a newer Qt adds.
void TestLook::everyRoleOfEveryGroupIsSet()
{
    const QPalette palette = look::palette();
    for (const QPalette::ColorGroup group : Groups) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = QPalette::ColorRole(role);
            if (r != QPalette::NoRole)
                QVERIFY2(palette.isBrushSet(group, r), qPrintable(roleName(r)));
        }
    }
}

// Crosses the 16 pairs with the three groups into 48 rows, so a failure names the exact group,
// text and ground.
void TestLook::textsReadOnWhatTheyAreDrawnOn_data()
{
    // The enums travel as int and are cast back in the test; QFETCH must ask for the same type as
    // the column declares.
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("ground");
    // Each text role with the grounds a style draws it on; Fusion puts the menu bar's
    // titles in ButtonText on Window, menu entries in Text on Base.
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::WindowText, QPalette::Base},
        {QPalette::WindowText, QPalette::Button},
        {QPalette::Text, QPalette::Base},
        {QPalette::Text, QPalette::AlternateBase},
        {QPalette::Text, QPalette::Window},
        {QPalette::PlaceholderText, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::ButtonText, QPalette::Window},
        {QPalette::BrightText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::Link, QPalette::Base},
        {QPalette::Link, QPalette::Window},
        {QPalette::LinkVisited, QPalette::Base},
        {QPalette::LinkVisited, QPalette::Window},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
    };
    // In the order of the enum's values (Active 0, Disabled 1, Inactive 2), because the group
    // itself is the index below, not its place in Groups.
    const char *groupNames[] = {"active", "disabled", "inactive"};
    for (const QPalette::ColorGroup group : Groups) {
        for (const auto &[text, ground] : pairs) {
            QTest::addRow("%s %s on %s", groupNames[group], qPrintable(roleName(text)),
                          qPrintable(roleName(ground)))
                << int(group) << int(text) << int(ground);
        }
    }
}

void TestLook::textsReadOnWhatTheyAreDrawnOn()
{
    QFETCH(int, group);
    QFETCH(int, text);
    QFETCH(int, ground);
    // Checks both the palette as built and the one the application really uses, so a colour
    // altered on its way into force fails too.
    for (const QPalette &palette : {look::palette(), QApplication::palette()}) {
        const QColor fore = palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(text));
        const QColor back = palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(ground));
        const double ratio = contrast(fore, back);
        // 4.5 : 1 is the WCAG AA minimum for normal text; disabled texts are held to it as well.
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3 : 1")
                                              .arg(fore.name(), back.name())
                                              .arg(ratio, 0, 'f', 2)));
    }
}

// The texts whose colours the windows fix rather than take from the palette.
void TestLook::fixedColoursReadOnTheBackground_data()
{
    // The colours are written out here, not read from the windows, so a change of one there has to
    // be repeated here.
    QTest::addColumn<QColor>("text");
    QTest::newRow("figured caption, credit, circled C") << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("captions, separators") << QColor(0xFF, 0xFF, 0x00);
    QTest::newRow("tab between fields") << QColor(0xFF, 0xFF, 0xC0);
    QTest::newRow("unit labels") << QColor(0xFF, 0xFF, 0xFF);
}

void TestLook::fixedColoursReadOnTheBackground()
{
    // Pure red is the strictest row: its luminance is 0.2126, so the ground may have at most
    // 0.2626 / 4.5 - 0.05, about 0.008. Even white would not reach 4.5 under red, so the Window
    // colour must stay nearly black.
    QFETCH(QColor, text);
    for (const QPalette::ColorGroup group : Groups) {
        const QColor back = look::palette().color(group, QPalette::Window);
        QVERIFY2(contrast(text, back) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2").arg(text.name(), back.name())));
    }
}

void TestLook::everyWindowMenuAndBoxTakesIt()
{
    QWidget window;
    auto *bar = new QMenuBar(&window);
    QMenu *menu = bar->addMenu(QStringLiteral("&Options"));
    auto *label = new QLabel(QStringLiteral("OFFSET"), &window);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tallyframe"), QStringLiteral("text"),
                    QMessageBox::Ok);
    // Child widgets, a popup and a separate dialog get their palettes by different ways, so each
    // kind is compared. The message names the class that differs.
    const QWidget *widgets[] = {&window, bar, menu, label, &box};
    for (const QWidget *widget : widgets)
        QVERIFY2(samePalette(widget->palette(), look::palette()),
                 widget->metaObject()->className());
}

// A platform theme hands Qt palettes for single classes (menus, labels, buttons)
// at start; the program's own palette must win over them.
void TestLook::aThemesClassPalettesGiveWay()
{
    QPalette light(Qt::black, Qt::white);
    QApplication::setPalette(light, "QMenu");
    QApplication::setPalette(light, "QLabel");
    // The class palettes have to be in place before this call, or there would be nothing to win
    // over. The menu and label are made after it, so they start from what the application hands
    // out now.
    look::apply();
    QMenu menu;
    QLabel label;
    QVERIFY(samePalette(menu.palette(), look::palette()));
    QVERIFY(samePalette(label.palette(), look::palette()));
}

// Fusion etches a disabled text: drawn again a pixel off in the Light colour, which
// left a disabled entry as bright as an enabled one. Drawn once, its brightest pixel
// is its own colour, dimmer than an enabled entry's and still readable.
void TestLook::disabledMenuEntriesDrawnOnceAndDimmer()
{
    QMenu menu;
    // Its own, so that the class palettes an earlier test set for menus stay out.
    menu.setPalette(look::palette());
    QAction *undo = menu.addAction(QStringLiteral("&Undo"));
    undo->setEnabled(false);
    QAction *selectAll = menu.addAction(QStringLiteral("Select All"));
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QImage image = menu.grab().toImage();
    // Looks for the lightest pixel in an entry's rectangle. Smoothed edges are mixtures of text
    // and ground, so on a dark ground the lightest is the full text colour. Starting from black
    // means any lighter pixel replaces it. Geometry is used directly as image position, which
    // holds at a device pixel ratio of 1.
    const auto brightest = [&](QAction *action) {
        const QRect rect = menu.actionGeometry(action);
        QColor found = Qt::black;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (luminance(pixel) > luminance(found))
                    found = pixel;
            }
        }
        return found;
    };
    const QPalette palette = look::palette();
    const QColor disabled = palette.color(QPalette::Disabled, QPalette::Text);
    // Two pixels in from the entry's corner, where bare background is expected rather than text.
    const QColor ground = image.pixelColor(menu.actionGeometry(undo).topLeft() + QPoint(2, 2));
    // An exact match: a second drawing in a lighter colour would leave a brighter pixel and fail
    // here.
    QCOMPARE(brightest(undo), disabled);
    QCOMPARE(brightest(selectAll), palette.color(QPalette::Active, QPalette::Text));
    QVERIFY(luminance(disabled) < luminance(brightest(selectAll)));
    QVERIFY2(contrast(disabled, ground) >= 4.5, qPrintable(ground.name()));
}

// Makes a QApplication, which the widgets and palettes above need.
QTEST_MAIN(TestLook)
#include "tst_look.moc"
