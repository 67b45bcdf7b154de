// SPDX-License-Identifier: GPL-3.0-or-later

#include "assembly.h"
#include "caretblink.h"
#include "form1.h"
#include "look.h"
#include "testsupport.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>

using namespace std::chrono_literals;

namespace {

// Object names, in the order of the Tab chain. typeAddresses and tabOrder depend on that order:
// four master fields, then four slave fields, each running hours, minutes, seconds, frames.
const QStringList AddressNames = {"MasterHours", "MasterMinutes", "MasterSeconds", "MasterFrames",
                                  "SlaveHours",  "SlaveMinutes",  "SlaveSeconds",  "SlaveFrames"};
// Kept apart from the address names because Tab skips these fields. The order must match the
// expected lists in the tests, which are compared with offsetTexts position by position.
const QStringList OffsetNames = {"OffsetHours", "OffsetMinutes", "OffsetSeconds", "OffsetFrames"};

// The caption's colour while no offset is figured: at the start, after a reset, and after the menu
// command that fills in one hour.
const QColor Yellow(0xFF, 0xFF, 0x00);

// Where QLineEdit lays out and clips a field's text: the style's contents rectangle.
QRect contentsRect(QLineEdit *field)
{
    // QLineEdit fills such an option in a protected method, so it is built by hand here. The style
    // insets the contents by lineWidth, which initFrom leaves at 0; without the next assignment
    // the rectangle could come out wider than the field's real text area.
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    return field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
}

// The columns of a field's drawing that hold some of its yellow text.
QList<int> inkColumns(QLineEdit *field)
{
    const QImage image = field->grab().toImage();
    // The grabbed image is in device pixels while contentsRect is in logical ones. Dividing by the
    // ratio makes the two comparable: at a ratio of 2, image column 31 becomes column 15.
    const qreal ratio = image.devicePixelRatio();
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            // The limits are loose so that the blended edges of the glyphs count too: (128, 128,
            // 0) is ink, while white fails on its blue part. One hit settles a column, hence the
            // break. The columns are found left to right, so first() and last() of the result are
            // the text's outer edges.
            if (pixel.red() > 96 && pixel.green() > 96 && pixel.blue() < 64) {
                columns << int(x / ratio);
                break;
            }
        }
    }
    return columns;
}
// The caret's blink timer: QLineEdit keeps its text, caret and blinking in an object of
// its own among its children, whose timer of half the flash time wakes the program.
int blinkTimers(QLineEdit *field)
{
    // A flash time of 0 means the caret does not blink. The count below tests for that, as a timer
    // with interval 0 would otherwise match half of 0.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    int count = 0;
    // Direct children are enough, since the object that owns the timer is a child of the field
    // itself. Timers are registered with the event dispatcher per object, so each child has to be
    // asked for separately.
    for (QObject *child : field->findChildren<QObject *>(Qt::FindDirectChildrenOnly)) {
        const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(child);
        for (const QAbstractEventDispatcher::TimerInfo &timer : timers)
            count += flashTime > 0 && timer.interval == flashTime / 2;
    }
    return count;
}

// The caption's colour from the moment Figure goes down, before the offset fields change, until a
// reset.
const QColor Red(0xFF, 0x00, 0x00);
// Figure's own blue, and the darker one of its border and of its held-down ground.
const QColor FigureBlue(0x00, 0x00, 0xFF);
const QColor FigureDarkBlue(0x00, 0x00, 0xAA);

} // namespace

// QTest runs the private slots as tests and feeds a slot from the one of the same name ending in
// _data, once per row. Helpers therefore belong under plain private, or they would be run as
// tests. The window under test, field() and the answerer that records warning texts come from the
// base class. The tests expect a cleared calculator at their start, so rows must not leave state
// behind.
class TestForm1 : public CalculatorTest {
    Q_OBJECT
private slots:
    void startsCleared();
    void fieldsSpeakTheirNames();
    void fieldsUseTimesOrItsLookAlike();
    void tabOrder();
    void figureWithEachMouseButton_data();
    void figureWithEachMouseButton();
    void offsetTextsAreDrawnWhole_data();
    void offsetTextsAreDrawnWhole();
    void holdingFigureShowsRedCaptionAndOldOffset();
    void figureIsFlatBlueWithWhiteText_data();
    void figureIsFlatBlueWithWhiteText();
    void releaseAwayFromFigureStillShows();
    void secondButtonDuringHoldIsIgnored_data();
    void secondButtonDuringHoldIsIgnored();
    void warningDuringHoldEndsIt();
    void holdEndsWhenFigureLosesTheMouse_data();
    void holdEndsWhenFigureLosesTheMouse();
    void keyboardOnFigureComputesNothing_data();
    void keyboardOnFigureComputesNothing();
    void figureKeyFromEveryControl_data();
    void figureKeyFromEveryControl();
    void figureKeyAutoRepeatAddsNothing();
    void figureKeyDuringMouseHoldBelongsToIt();
    void figureKeyHoldEndsWhenTheWindowLosesIt_data();
    void figureKeyHoldEndsWhenTheWindowLosesIt();
    void figureKeyIsNamedInTheTooltip();
    void textThatSpellsNoNumberCountsAsZero_data();
    void textThatSpellsNoNumberCountsAsZero();
    void editingAfterFigureKeepsOffsetAndCaption();
    void reset_data();
    void reset();
    void enterInAddressFieldClicksNothing();
    void defaultToOneHourFromMenu();
    void captionSaysInWordsWhatItsColourShows();
    void caretStopsBlinkingWhenIdle();

private:
    // Gives null for a name that no child has, and the callers use the result unchecked, so a
    // renamed object shows up as a crash here rather than as a failed comparison.
    QWidget *widget(const char *name) const { return form->findChild<QWidget *>(name); }
    QStringList offsetTexts() const;
    QColor captionColor() const;
    QString captionDescription() const;
    void typeAddresses(const QStringList &master, const QStringList &slave);
    void figure(Qt::MouseButton button = Qt::LeftButton);
    void pressFigureKey(bool autoRepeat = false);
    void releaseFigureKey(bool autoRepeat = false);
};

// Through the window, as the platform delivers keys: shortcuts first, then the focus.
void TestForm1::pressFigureKey(bool autoRepeat)
{
    // Press and release are separate helpers so that a test can look at the window between them,
    // while the key is held. The last argument marks the event as a repeat, which is how Figure's
    // hold tells a repeating key from one really pressed again.
    QTest::simulateEvent(form->windowHandle(), true, Qt::Key_F9, {}, {}, autoRepeat);
}

void TestForm1::releaseFigureKey(bool autoRepeat)
{
    // With autoRepeat true this is the release half of a repeat and must not end a hold; with
    // false it is the key really coming up.
    QTest::simulateEvent(form->windowHandle(), false, Qt::Key_F9, {}, {}, autoRepeat);
}

QStringList TestForm1::offsetTexts() const
{
    // Gives hours, minutes, seconds, frames as the fields show them. A figured offset has no
    // leading zeros, so "00" in a result means that nothing has been figured since the start or
    // the last reset, while "0" is a figured zero.
    QStringList texts;
    for (const QString &name : OffsetNames)
        texts << field(name)->text();
    return texts;
}

QColor TestForm1::captionColor() const
{
    // QLabel draws its text in the palette's WindowText colour, so reading the palette avoids
    // searching pixels for the caption.
    return form->findChild<QLabel *>("Label1")->palette().color(QPalette::WindowText);
}

// What a screen reader is told of the OFFSET caption beyond its text.
QString TestForm1::captionDescription() const
{
    // The interface can be null; the result is then a null string, which matches neither wording
    // the tests expect, so the comparison fails instead of the test crashing.
    QAccessibleInterface *caption =
        QAccessible::queryAccessibleInterface(form->findChild<QLabel *>("Label1"));
    return caption ? caption->text(QAccessible::Description) : QString();
}

// Types both addresses from the keyboard, starting in MasterHours and tabbing on.
void TestForm1::typeAddresses(const QStringList &master, const QStringList &slave)
{
    // Focus arriving by Tab makes QLineEdit select its text, so the typed digits replace the old
    // ones instead of being added to them. The Tab key in the loop has the same effect on the
    // following fields.
    field("MasterHours")->setFocus(Qt::TabFocusReason);
    const QStringList values = master + slave;
    // Eight values with a Tab after each walk through the address fields and leave the focus on
    // Figure. Several tests count on ending there, so both lists must hold four values.
    for (const QString &value : values) {
        typeKeys(form, value);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

void TestForm1::figure(Qt::MouseButton button)
{
    // Press and release go to the window, not straight to the button, so Qt itself picks the
    // receiving widget and applies its mouse grab as with a real mouse. The offset is figured at
    // the press and shown at the release, so both are needed before offsetTexts has anything new.
    QWidget *figure = widget("Figure");
    QTest::mousePress(form->windowHandle(), button, {}, windowPos(figure));
    QTest::mouseRelease(form->windowHandle(), button, {}, windowPos(figure));
}

void TestForm1::startsCleared()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Tallyframe"));
    for (const QString &name : AddressNames + OffsetNames)
        QCOMPARE(field(name)->text(), QStringLiteral("00"));
    QCOMPARE(captionColor(), Yellow);
    QCOMPARE(form->totalOffset(), 0);
    QCOMPARE(QApplication::focusWidget(), field("MasterHours"));
    // The text must be selected as well as focused: then the first digit typed replaces the "00".
    QCOMPARE(field("MasterHours")->selectedText(), QStringLiteral("00"));
}

void TestForm1::fieldsSpeakTheirNames()
{
    // Runs parallel to AddressNames + OffsetNames, so entry i is the spoken name of field i. An
    // entry added to one side needs its partner at the same place in the other.
    const QStringList spoken = {"Master hours",   "Master minutes", "Master seconds",
                                "Master frames",  "Slave hours",    "Slave minutes",
                                "Slave seconds",  "Slave frames",   "Offset hours",
                                "Offset minutes", "Offset seconds", "Offset frames"};
    const QStringList names = AddressNames + OffsetNames;
    for (int i = 0; i < names.size(); ++i) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field(names[i]));
        // Checked before use, so that a field without an accessible interface fails the test here
        // instead of crashing on the next line.
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), spoken[i]);
    }
    QAccessibleInterface *figure = QAccessible::queryAccessibleInterface(widget("Figure"));
    QCOMPARE(figure->text(QAccessible::Name), QStringLiteral("Figure"));
}

void TestForm1::fieldsUseTimesOrItsLookAlike()
{
    // QFontInfo tells which font was really matched, whereas QFont only repeats the family asked
    // for. That is why the look-alike must be accepted where Times New Roman is not installed.
    const QString family = QFontInfo(field("MasterHours")->font()).family();
    QVERIFY2(family == "Times New Roman" || family == "Liberation Serif", qPrintable(family));
    QCOMPARE(QFontInfo(field("MasterHours")->font()).bold(), true);
}

void TestForm1::tabOrder()
{
    // Eleven stops: eight address fields and three buttons. The offset fields are missing on
    // purpose, since Tab must pass them by.
    const QStringList expected = AddressNames + QStringList{"Figure", "ResetButton", "QuitButton"};
    QStringList forward;
    for (int i = 0; i < expected.size(); ++i) {
        // The name is noted before Tab is pressed, so the first entry is where the focus starts,
        // and the eleventh Tab must bring it back there.
        forward << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(forward, expected);
    QCOMPARE(QApplication::focusWidget()->objectName(), expected.first()); // round again

    QStringList backward;
    for (int i = 0; i < expected.size(); ++i) {
        // Here the key comes before the name is noted. The first Backtab goes round from
        // MasterHours to QuitButton, and prepending turns the backward walk into forward order for
        // the same comparison.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        backward.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(backward, expected);
}

void TestForm1::figureWithEachMouseButton_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("master");
    QTest::addColumn<QStringList>("slave");
    QTest::addColumn<QStringList>("offset");
    QTest::addColumn<QStringList>("warnings");

    // At 30 frames a second one hour is 108000 frames and 00:59:59:29 is 107999, so the two lie
    // one frame apart across a carry through every unit.
    const QStringList oneHour = {"01", "00", "00", "00"};
    const QStringList lastFrame = {"00", "59", "59", "29"};
    const QStringList zeros = {"00", "00", "00", "00"};
    // 99 in every field is 99*108000 + 99*1800 + 99*30 + 99 = 10873269 frames. Taking out hours,
    // minutes and seconds in turn gives 100 h with 73269 left, 40 min with 1269 left, 42 s and 9
    // frames.
    const QStringList nines = {"99", "99", "99", "99"};
    // One warning per master field, in the order of typing. The slave zeros of that row are within
    // the limits and add none.
    const QStringList ninesWarn = {"Enter a number from 0-24", "Enter a number from 0-59",
                                   "Enter a number from 0-59", "Enter a number from 0-29"};

    QTest::newRow("left, one frame") << Qt::LeftButton << oneHour << lastFrame
                                     << QStringList{"0", "0", "0", "1"} << QStringList{};
    // The slave address is the later one here and the offset still comes out as plus one frame.
    // Other tests use the right button with the master later and also expect a positive offset.
    QTest::newRow("right, one frame, swapped") << Qt::RightButton << lastFrame << oneHour
                                               << QStringList{"0", "0", "0", "1"} << QStringList{};
    QTest::newRow("middle, 24 hours") << Qt::MiddleButton << QStringList{"24", "00", "00", "00"}
                                      << zeros << QStringList{"24", "0", "0", "0"} << QStringList{};
    QTest::newRow("left, all zeros")
        << Qt::LeftButton << zeros << zeros << QStringList{"0", "0", "0", "0"} << QStringList{};
    // Over-limit values warn but still count; 100 hours are shown whole.
    QTest::newRow("left, 100 hours")
        << Qt::LeftButton << nines << zeros << QStringList{"100", "40", "42", "9"} << ninesWarn;
}

void TestForm1::figureWithEachMouseButton()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, master);
    QFETCH(QStringList, slave);
    QFETCH(QStringList, offset);
    QFETCH(QStringList, warnings);

    // Warnings turn up during this typing, not when Figure is pressed, so answerer has its texts
    // in field order before the offset is figured.
    typeAddresses(master, slave);
    figure(button);
    QCOMPARE(offsetTexts(), offset);
    QCOMPARE(captionColor(), Red);
    QCOMPARE(answerer->texts(), warnings);
    // With the cursor at 0 a field shows its text from the start, not scrolled to the end.
    for (const QString &name : OffsetNames)
        QCOMPARE(field(name)->cursorPosition(), 0);
}

void TestForm1::offsetTextsAreDrawnWhole_data()
{
    QTest::addColumn<QStringList>("master");
    QTest::addColumn<QStringList>("offset");

    QTest::newRow("one digit each")
        << QStringList{"00", "00", "00", "00"} << QStringList{"0", "0", "0", "0"};
    QTest::newRow("two digits each")
        << QStringList{"24", "59", "59", "29"} << QStringList{"24", "59", "59", "29"};
    QTest::newRow("100 hours") << QStringList{"99", "99", "99", "99"}
                               << QStringList{"100", "40", "42", "9"};
}

// A text wider than its field is drawn smaller, in the same family and weight, until
// it fits; the field keeps its place and size, and shorter texts keep the field font.
void TestForm1::offsetTextsAreDrawnWhole()
{
    QFETCH(QStringList, master);
    QFETCH(QStringList, offset);

    // An address field serves as the reference, since its font does not depend on the offset
    // shown. It is taken before figuring, as are the places below, so later changes can be
    // measured against them.
    const QFont fieldFont = field("MasterHours")->font();
    QList<QRect> places;
    for (const QString &name : OffsetNames)
        places << field(name)->geometry();
    typeAddresses(master, {"00", "00", "00", "00"});
    figure();
    QCOMPARE(offsetTexts(), offset);
    for (int i = 0; i < OffsetNames.size(); ++i) {
        QLineEdit *target = field(OffsetNames[i]);
        const QFont font = target->font();
        // Fitting a wide text may change only the font: a field that grew or moved to make room
        // would fail here.
        QCOMPARE(target->geometry(), places[i]);
        QCOMPARE(QFontInfo(font).family(), QFontInfo(fieldFont).family());
        QCOMPARE(font.bold(), fieldFont.bold());
        // Two digits fit at full size, so a text such as "59" must keep the field font. Only "100"
        // of the last row is longer, and that one must really be smaller.
        if (target->text().size() <= 2)
            QCOMPARE(QFontInfo(font).pixelSize(), QFontInfo(fieldFont).pixelSize());
        else
            QVERIFY(QFontInfo(font).pixelSize() < QFontInfo(fieldFont).pixelSize());
        // Not scrolled: the text drawn with the caret at its end, where a text too wide
        // for the field is shifted left, is the text drawn from its start.
        target->end(false);
        // The two grabs differ only in where the cursor stood. The field does not have the focus,
        // so no caret is drawn that could make the images differ by itself.
        const QImage fromEnd = target->grab().toImage();
        target->home(false);
        QVERIFY2(target->grab().toImage() == fromEnd,
                 qPrintable(QStringLiteral("%1 scrolls in %2 pixels")
                                .arg(target->text())
                                .arg(target->width())));
        // Both this rectangle and the ink columns count from the field's own left edge in logical
        // pixels, so they can be compared directly.
        const QRect room = contentsRect(target);
        // Drawn clear of the edge where a longer text is clipped.
        const QList<int> ink = inkColumns(target);
        // Must come before first() and last(), which may not be called on an empty list.
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.first() > room.left() && ink.last() < room.right(),
                 qPrintable(QStringLiteral("%1 drawn from %2 to %3 in %4 to %5")
                                .arg(target->text())
                                .arg(ink.first())
                                .arg(ink.last())
                                .arg(room.left())
                                .arg(room.right())));
    }
    // Reset brings the field font back.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(widget("ResetButton")));
    // This matters in the 100 hours row, where OffsetHours was shrunk; a font left small would
    // make the "00" after a reset smaller than its neighbours.
    QCOMPARE(QFontInfo(field("OffsetHours")->font()).pixelSize(), QFontInfo(fieldFont).pixelSize());
}

void TestForm1::holdingFigureShowsRedCaptionAndOldOffset()
{
    // Figures one frame first, so that the fields hold a known old offset that can be told from
    // the new one during the hold below.
    typeAddresses({"01", "00", "00", "00"}, {"00", "59", "59", "29"});
    figure();
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", "1"}));

    for (const char *name : {"SlaveHours", "SlaveMinutes"}) {
        field(name)->setFocus(Qt::TabFocusReason);
        field(name)->selectAll();
        QTest::keyClicks(field(name), "00");
    } // slave is now 00:00:59:29

    QWidget *figure = widget("Figure");
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, windowPos(figure));
    QCOMPARE(captionColor(), Red);
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", "1"}));
    // The new offset already exists while the fields still show the old one. It is 108000 - 1799 =
    // 106201 frames, which is 59 minutes (106200) and 1 frame, the text expected after the
    // release.
    QCOMPARE(form->totalOffset(), 108000 - (59 * 30 + 29));
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, windowPos(figure));
    QCOMPARE(offsetTexts(), (QStringList{"0", "59", "0", "1"}));
}

void TestForm1::figureIsFlatBlueWithWhiteText_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<QColor>("ground");
    QTest::newRow("up") << false << FigureBlue;
    QTest::newRow("held down") << true << FigureDarkBlue;
}

// One blue all over, not a style's gradient; a thin darker border with rounded corners.
void TestForm1::figureIsFlatBlueWithWhiteText()
{
    QFETCH(bool, held);
    QFETCH(QColor, ground);
    QWidget *figure = widget("Figure");
    // The picture is taken between press and release, and the release comes before the checks. A
    // failing QCOMPARE leaves the function at once and would otherwise leave the button held for
    // the next row.
    if (held)
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, windowPos(figure));
    const QImage image = figure->grab().toImage();
    if (held)
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, windowPos(figure));
    const int middle = image.height() / 2;
    // Inside the border, and inside the focus frame that a press brings.
    const int inset = 1 + look::FocusFrameWidth;
    // Six samples, near the left and right edges at the top, middle and bottom. A gradient in
    // either direction would make at least one differ from the ground colour.
    for (const int y : {inset, middle, image.height() - 1 - inset}) {
        QCOMPARE(image.pixelColor(inset, y), ground);
        QCOMPARE(image.pixelColor(image.width() - 1 - inset, y), ground);
    }
    QCOMPARE(image.pixelColor(image.width() / 2, 0), FigureDarkBlue);
    QCOMPARE(image.pixelColor(0, middle), FigureDarkBlue);
    QVERIFY(image.pixelColor(0, 0) != FigureDarkBlue); // rounded off
    // Looks for one pixel of pure white, which a blended glyph edge does not give. Both loops stop
    // as soon as it is found.
    bool whiteText = false;
    for (int y = 0; y < image.height() && !whiteText; ++y) {
        for (int x = 0; x < image.width() && !whiteText; ++x)
            whiteText = image.pixelColor(x, y) == QColor(Qt::white);
    }
    QVERIFY(whiteText);
}

void TestForm1::releaseAwayFromFigureStillShows()
{
    typeAddresses({"00", "00", "10", "00"}, {"00", "00", "00", "00"});
    QWidget *figure = widget("Figure");
    QLineEdit *master = field("MasterHours");
    // The press gives Figure Qt's mouse grab, so the move and the release reach it although the
    // pointer is over MasterHours by then. The offset must appear all the same.
    QTest::mousePress(form->windowHandle(), Qt::RightButton, {}, windowPos(figure));
    QTest::mouseMove(form->windowHandle(), windowPos(master));
    QTest::mouseRelease(form->windowHandle(), Qt::RightButton, {}, windowPos(master));
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "10", "0"}));
    // Typing left the focus on Figure, so focus in MasterHours could only come from the mouse
    // events having gone there.
    QVERIFY(!master->hasFocus()); // the release went to Figure, not to the field under it
}

void TestForm1::secondButtonDuringHoldIsIgnored_data()
{
    QTest::addColumn<Qt::MouseButton>("first");
    QTest::addColumn<Qt::MouseButton>("second");
    // True sends the second button's release while the first is still down; false sends it after
    // the hold is over. The first must not end the hold, the second must not figure or show
    // anything again.
    QTest::addColumn<bool>("secondLetGoFirst");
    QTest::newRow("left held, right comes and goes") << Qt::LeftButton << Qt::RightButton << true;
    QTest::newRow("left held, right outlasts it") << Qt::LeftButton << Qt::RightButton << false;
    QTest::newRow("middle held, left comes and goes") << Qt::MiddleButton << Qt::LeftButton << true;
    QTest::newRow("middle held, left outlasts it") << Qt::MiddleButton << Qt::LeftButton << false;
    QTest::newRow("right held, middle outlasts it") << Qt::RightButton << Qt::MiddleButton << false;
}

void TestForm1::secondButtonDuringHoldIsIgnored()
{
    QFETCH(Qt::MouseButton, first);
    QFETCH(Qt::MouseButton, second);
    QFETCH(bool, secondLetGoFirst);

    // Five frames against zero give the same offset for each of the three buttons, so the rows
    // differ only in the order of the events.
    typeAddresses({"00", "00", "00", "05"}, {"00", "00", "00", "00"});
    const QPoint at = windowPos(widget("Figure"));
    QWindow *window = form->windowHandle();
    QTest::mousePress(window, first, {}, at);
    QTest::mousePress(window, second, {}, at);
    if (secondLetGoFirst) {
        QTest::mouseRelease(window, second, {}, at);
        QCOMPARE(offsetTexts(), (QStringList{"00", "00", "00", "00"})); // still held
    }
    // The button that began the hold is the one that ends it, even when the other is still down.
    QTest::mouseRelease(window, first, {}, at);
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", "5"}));
    // The late release is sent even though it should do nothing: it shows that nothing more
    // happens, and it leaves no button down for the next row.
    if (!secondLetGoFirst)
        QTest::mouseRelease(window, second, {}, at);
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", "5"}));
    QCOMPARE(form->totalOffset(), 5);
}

// Typing while holding Figure can open a warning box, which takes Qt's mouse grab
// so that the release never comes: the hold ends there and shows its offset.
void TestForm1::warningDuringHoldEndsIt()
{
    typeAddresses({"00", "00", "00", "08"}, {"00", "00", "00", "00"});
    const QPoint at = windowPos(widget("Figure"));
    QWindow *window = form->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    // The offset is fixed at the press, so the address typed below does not change what this hold
    // will show.
    QCOMPARE(form->totalOffset(), 8);
    // Typing left the focus on Figure, the ninth stop. Seven steps back lead to the second,
    // MasterMinutes.
    for (int i = 0; i < 7; ++i) // back from Figure to MasterMinutes, the button still held
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), field("MasterMinutes"));
    // Home and then Shift+End select the old minutes by keyboard alone, as a mouse click would
    // disturb the hold. The typed 75 then replaces them and, being over 59, brings up the warning.
    QTest::keyClick(field("MasterMinutes"), Qt::Key_Home);
    QTest::keyClick(field("MasterMinutes"), Qt::Key_End, Qt::ShiftModifier);
    typeKeys(form, "75");
    QCOMPARE(answerer->texts(), QStringList{"Enter a number from 0-59"});
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", "8"}));
    // The release arrives after the hold has already ended. It must not figure again, or the new
    // minutes would show up in the offset here.
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", "8"}));

    // Now the typed minutes count: 75*1800 + 8 = 135008 frames, which is 1 hour, 15 minutes and 8
    // frames. It also shows that the ended hold does not block another button.
    QTest::mousePress(window, Qt::RightButton, {}, at); // a new hold of another button
    QTest::mouseRelease(window, Qt::RightButton, {}, at);
    QCOMPARE(offsetTexts(), (QStringList{"1", "15", "0", "8"}));
}

// What takes the mouse from Figure during a hold: the release then goes elsewhere
// or nowhere, so the hold ends at once, as if let go.
enum class Interruption { OptionsMenu, OtherWindowActivated };
// Registers the enum as a metatype so that addColumn and QFETCH can store it in a data row and
// read it back.
Q_DECLARE_METATYPE(Interruption)

void TestForm1::holdEndsWhenFigureLosesTheMouse_data()
{
    QTest::addColumn<Qt::MouseButton>("held");
    QTest::addColumn<Interruption>("interruption");
    QTest::newRow("left held, Options menu") << Qt::LeftButton << Interruption::OptionsMenu;
    QTest::newRow("right held, Options menu") << Qt::RightButton << Interruption::OptionsMenu;
    QTest::newRow("middle held, Options menu") << Qt::MiddleButton << Interruption::OptionsMenu;
    QTest::newRow("left held, another window activated")
        << Qt::LeftButton << Interruption::OtherWindowActivated;
    QTest::newRow("right held, another window activated")
        << Qt::RightButton << Interruption::OtherWindowActivated;
}

void TestForm1::holdEndsWhenFigureLosesTheMouse()
{
    QFETCH(Qt::MouseButton, held);
    QFETCH(Interruption, interruption);

    typeAddresses({"00", "00", "00", "05"}, {"00", "00", "00", "00"});
    const QPoint at = windowPos(widget("Figure"));
    QWindow *window = form->windowHandle();
    QTest::mousePress(window, held, {}, at);
    QCOMPARE(offsetTexts(), (QStringList{"00", "00", "00", "00"}));
    // Declared outside the branch because it must stay open past it: a window destroyed at once
    // would hand the activation back before the offset is checked.
    QWidget other;
    if (interruption == Interruption::OptionsMenu) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        // A menu may take a few turns of the event loop to open, so this waits for it instead of
        // checking once.
        QTRY_VERIFY(QApplication::activePopupWidget());
    } else {
        showAndActivate(&other);
    }
    // Checked before the button is released, so it is the interruption alone that must have shown
    // the offset.
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", "5"}));
    QTest::mouseRelease(window, held, {}, at);
    // Only the menu rows have a popup to close. With it gone and the other window hidden,
    // reactivate gives the calculator the keyboard again, which the typing below needs.
    if (QWidget *popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    other.hide();
    reactivate(form);

    // Every button works again at once.
    int frames = 7;
    // Right, middle and left figure 7, 9 and 11 frames. The values differ so that an offset left
    // over from the round before cannot pass for a new one.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        QLineEdit *masterFrames = field("MasterFrames");
        masterFrames->setFocus(Qt::TabFocusReason);
        masterFrames->selectAll();
        typeKeys(form, QString::number(frames));
        figure(button);
        QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", QString::number(frames)}));
        frames += 2;
    }
}

void TestForm1::keyboardOnFigureComputesNothing_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("space") << Qt::Key_Space;
    QTest::newRow("return") << Qt::Key_Return;
    QTest::newRow("enter") << Qt::Key_Enter;
}

void TestForm1::keyboardOnFigureComputesNothing()
{
    // Space, Return and Enter would click an ordinary button. Figure works by being held with the
    // mouse or F9, so none of them may compute, show or recolour anything.
    QFETCH(Qt::Key, key);
    typeAddresses({"01", "00", "00", "00"}, {"00", "00", "00", "00"});
    // Makes sure the key goes to a focused Figure; otherwise the test could pass without trying
    // anything.
    QCOMPARE(QApplication::focusWidget(), widget("Figure"));
    QTest::keyClick(widget("Figure"), key);
    QCOMPARE(form->totalOffset(), 0);
    QCOMPARE(offsetTexts(), (QStringList{"00", "00", "00", "00"}));
    QCOMPARE(captionColor(), Yellow);
}

void TestForm1::figureKeyFromEveryControl_data()
{
    // The row's name and its value are the same object name. OffsetMinutes stands for the offset
    // fields, which Tab does not reach but a click does.
    QTest::addColumn<QString>("control");
    for (const QString &name :
         AddressNames + QStringList{"Figure", "ResetButton", "QuitButton", "OffsetMinutes"})
        QTest::newRow(qPrintable(name)) << name;
}

// Held anywhere in the window, F9 is Figure held: "OFFSET" red at once, the offset
// shown when it comes up. The control with the focus keeps it, and an address field
// still takes digits and nothing else.
void TestForm1::figureKeyFromEveryControl()
{
    QFETCH(QString, control);
    typeAddresses({"01", "00", "00", "00"}, {"00", "20", "00", "00"});
    auto *target = form->findChild<QWidget *>(control);
    // Line edits are clicked, since Tab does not lead to an offset field. The buttons get the
    // focus directly, because a click on them would act: Reset would clear the addresses and
    // Figure would begin a hold of its own.
    if (qobject_cast<QLineEdit *>(target))
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(target));
    else
        target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    auto *field = qobject_cast<QLineEdit *>(target);
    const QString text = field ? field->text() : QString();

    pressFigureKey();
    QCOMPARE(captionColor(), Red);
    // One hour less 20 minutes is 40 minutes, or 72000 frames, already figured at the press. The
    // fields below must go on showing "00" until the release.
    QCOMPARE(form->totalOffset(), 40 * 60 * 30);
    QCOMPARE(offsetTexts(), (QStringList{"00", "00", "00", "00"}));
    // Figure must look pressed for a key hold too. The property is read by name, so the test needs
    // no button type for it.
    QVERIFY(widget("Figure")->property("down").toBool());
    releaseFigureKey();
    QCOMPARE(offsetTexts(), (QStringList{"0", "40", "0", "0"}));
    QVERIFY(!widget("Figure")->property("down").toBool());
    QCOMPARE(QApplication::focusWidget(), target);
    // The rest is about typing, which makes sense only for an address field; buttons and the
    // read-only offset field are done here.
    if (!field || field->isReadOnly())
        return;
    QCOMPARE(field->text(), text);
    field->selectAll();
    // The letter and the sign must be refused, so that only the 7 replaces the selected text. It
    // shows that F9 left the field's input rules working.
    typeKeys(form, "a-7");
    QCOMPARE(field->text(), QStringLiteral("7"));
    QVERIFY(answerer->seen.isEmpty());
}

// A key held down repeats, as a press and release marked as repeats on X11 and on
// Wayland alike: the hold goes on, figured once, until the key itself comes up.
void TestForm1::figureKeyAutoRepeatAddsNothing()
{
    typeAddresses({"00", "00", "00", "12"}, {"00", "00", "00", "00"});
    pressFigureKey();
    QCOMPARE(form->totalOffset(), 12);
    QLineEdit *frames = field("MasterFrames");
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(frames));
    frames->selectAll();
    typeKeys(form, "20"); // a new address during the hold, which the repeats must not figure
    // Each round is a release and a press, both marked as repeats. If either were taken for a real
    // one, the hold would end and show 12, or the press would figure the new 20.
    for (int i = 0; i < 5; ++i) {
        releaseFigureKey(true);
        pressFigureKey(true);
    }
    QCOMPARE(form->totalOffset(), 12);
    QCOMPARE(offsetTexts(), (QStringList{"00", "00", "00", "00"}));
    // The real release shows the 12 figured at the first press, although MasterFrames has held 20
    // for some time.
    releaseFigureKey();
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", "12"}));
    pressFigureKey(); // the next press figures anew
    releaseFigureKey();
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", "20"}));
}

// One hold at a time: the key going down while a mouse button holds Figure belongs to
// that hold, and so does a mouse button going down while the key holds it.
void TestForm1::figureKeyDuringMouseHoldBelongsToIt()
{
    typeAddresses({"00", "00", "00", "04"}, {"00", "00", "00", "00"});
    const QPoint at = windowPos(widget("Figure"));
    QWindow *window = form->windowHandle();
    // First half: the mouse holds Figure, so F9 going down and up must neither end the hold nor
    // show the offset.
    QTest::mousePress(window, Qt::RightButton, {}, at);
    pressFigureKey();
    releaseFigureKey();
    QCOMPARE(offsetTexts(), (QStringList{"00", "00", "00", "00"}));
    QTest::mouseRelease(window, Qt::RightButton, {}, at);
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", "4"}));

    QLineEdit *frames = field("MasterFrames");
    QTest::mouseClick(window, Qt::LeftButton, {}, windowPos(frames));
    frames->selectAll();
    typeKeys(form, "6");
    // Second half, the other way round: F9 holds Figure and a full left click on it happens
    // meanwhile. The fields must keep the old 4 until F9 comes up and shows 6.
    pressFigureKey();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", "4"}));
    releaseFigureKey();
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", "6"}));
}

// Ways for the window to lose the keyboard during an F9 hold. WarningBox is the one that also
// changes an address, so the test expects a different offset from its last press.
enum class KeyLoss { WarningBox, OtherWindowActivated, OptionsMenu };
Q_DECLARE_METATYPE(KeyLoss)

void TestForm1::figureKeyHoldEndsWhenTheWindowLosesIt_data()
{
    QTest::addColumn<KeyLoss>("loss");
    QTest::newRow("a warning box") << KeyLoss::WarningBox;
    QTest::newRow("another window activated") << KeyLoss::OtherWindowActivated;
    QTest::newRow("the Options menu") << KeyLoss::OptionsMenu;
}

// The key's release then goes to another window, or never comes: the hold ends when
// the window loses the keyboard, showing the offset figured at the press, so that the
// red caption never stands over an offset that was not figured. A release that comes
// later, wherever, shows nothing more, and the key works again at once.
void TestForm1::figureKeyHoldEndsWhenTheWindowLosesIt()
{
    QFETCH(KeyLoss, loss);
    typeAddresses({"00", "00", "00", "08"}, {"00", "00", "00", "00"});
    pressFigureKey();
    QCOMPARE(form->totalOffset(), 8);
    QWidget other;
    switch (loss) {
    case KeyLoss::WarningBox: {
        QLineEdit *minutes = field("MasterMinutes");
        // Clicking into another field moves the focus within the window, which does not end the
        // hold; it is the warning box brought up by the 75 that does.
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(minutes));
        minutes->selectAll();
        typeKeys(form, "75");
        QCOMPARE(answerer->texts(), QStringList{"Enter a number from 0-59"});
        break;
    }
    case KeyLoss::OtherWindowActivated:
        showAndActivate(&other);
        break;
    case KeyLoss::OptionsMenu:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        break;
    }
    // No release has been sent yet, so the offset shown and the raised button come from the loss
    // of the keyboard alone.
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", "8"}));
    QVERIFY(!widget("Figure")->property("down").toBool());
    // The key comes up in whichever window has the keyboard, the open menu or the other window. In
    // the warning row there is neither, so the only release is the late one sent to the calculator
    // below.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        QTest::keyRelease(popup, Qt::Key_F9);
        QTest::keyClick(popup, Qt::Key_Escape);
    } else if (other.isVisible()) {
        QTest::keyRelease(&other, Qt::Key_F9);
    }
    QTRY_VERIFY(!QApplication::activePopupWidget());
    other.hide();
    reactivate(form);
    releaseFigureKey(); // comes back to the calculator late
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", "8"}));

    pressFigureKey();
    releaseFigureKey();
    // In the warning row the minutes are now 75, giving 135008 frames or 1:15:0:8. The other rows
    // left the addresses alone and figure 8 frames again.
    const QStringList figured = loss == KeyLoss::WarningBox ? QStringList{"1", "15", "0", "8"}
                                                            : QStringList{"0", "0", "0", "8"};
    QCOMPARE(offsetTexts(), figured);
    QCOMPARE(captionColor(), Red);
}

// What hovering shows and what a screen reader reads as Figure's description.
void TestForm1::figureKeyIsNamedInTheTooltip()
{
    QWidget *figure = widget("Figure");
    QCOMPARE(figure->toolTip(), QStringLiteral("Figure the offset (F9)"));
    // A widget with no accessible description of its own has its tooltip read instead, so one text
    // serves both, and changing the tooltip changes what is spoken.
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(figure);
    QCOMPARE(button->text(QAccessible::Description), QStringLiteral("Figure the offset (F9)"));
}

void TestForm1::textThatSpellsNoNumberCountsAsZero_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("offset");

    // Master 01:00:00:10 against slave 00:00:00:00, one field replaced by the paste.
    QTest::newRow("letters in master frames") << "MasterFrames"
                                              << "ab" << QStringList{"1", "0", "0", "0"};
    QTest::newRow("point in master frames") << "MasterFrames"
                                            << "." << QStringList{"1", "0", "0", "0"};
    // The whole hours field counts as zero, not as 5 or minus 5, so only the 10 frames remain.
    QTest::newRow("sign in master hours") << "MasterHours"
                                          << "-5" << QStringList{"0", "0", "0", "10"};
    QTest::newRow("emoji in slave seconds")
        << "SlaveSeconds" << QString::fromUtf8("\xF0\x9F\x98\x80")
        << QStringList{"1", "0", "0", "10"};
    // Fractions count: the slave's half frame rounds to even, the master's is dropped.
    QTest::newRow("half slave frame") << "SlaveFrames"
                                      << ".5" << QStringList{"1", "0", "0", "10"};
    // Half a second is 15 frames, and with the master's 10 frames that makes 25.
    QTest::newRow("half master second") << "MasterSeconds"
                                        << ".5" << QStringList{"1", "0", "0", "25"};
}

void TestForm1::textThatSpellsNoNumberCountsAsZero()
{
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QStringList, offset);

    typeAddresses({"01", "00", "00", "10"}, {"00", "00", "00", "00"});
    QApplication::clipboard()->setText(pasted);
    // The fetched string hides the member function of the same name, hence this->.
    QLineEdit *target = this->field(field);
    target->setFocus(Qt::TabFocusReason);
    target->selectAll();
    // Pasting is the way to get such text into the field, since typed letters and signs are
    // refused. Shift+Insert pastes over the selection, and the next check makes sure the text
    // arrived unchanged.
    QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(target->text(), pasted);
    figure();
    QCOMPARE(offsetTexts(), offset);
    QVERIFY(answerer->seen.isEmpty());
}

void TestForm1::editingAfterFigureKeepsOffsetAndCaption()
{
    typeAddresses({"00", "00", "00", "07"}, {"00", "00", "00", "00"});
    figure();
    field("MasterFrames")->setFocus(Qt::TabFocusReason);
    field("MasterFrames")->selectAll();
    // Editing an address must not refigure: the offset of 7 and the red caption stand until the
    // next press of Figure or a reset.
    QTest::keyClicks(field("MasterFrames"), "20");
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", "7"}));
    QCOMPARE(form->totalOffset(), 7);
    QCOMPARE(captionColor(), Red);
}

void TestForm1::reset_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("space") << "space";
    QTest::newRow("enter") << "enter";
    QTest::newRow("return") << "return";
}

void TestForm1::reset()
{
    QFETCH(QString, how);
    // The addresses differ by 1:20:10:10, so each offset field holds something other than zero
    // that the reset has to clear.
    typeAddresses({"02", "30", "15", "12"}, {"01", "10", "05", "02"});
    figure();
    QCOMPARE(captionColor(), Red);

    QWidget *reset = widget("ResetButton");
    if (how == "mouse") {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(reset));
    } else {
        reset->setFocus(Qt::TabFocusReason);
        // Return is the main key and Enter the one on the keypad. Qt reports them as different
        // keys, so both need their own row.
        const Qt::Key key = how == "space"   ? Qt::Key_Space
                            : how == "enter" ? Qt::Key_Enter
                                             : Qt::Key_Return;
        QTest::keyClick(reset, key);
    }
    for (const QString &name : AddressNames + OffsetNames) {
        QCOMPARE(field(name)->text(), QStringLiteral("00"));
        // Resetting must also put the cursor back to the start, in the address fields as well as
        // in the offset fields.
        QCOMPARE(field(name)->cursorPosition(), 0);
    }
    QCOMPARE(captionColor(), Yellow);
    QCOMPARE(form->totalOffset(), 0);
}

void TestForm1::enterInAddressFieldClicksNothing()
{
    typeAddresses({"00", "00", "00", "03"}, {"00", "00", "00", "00"});
    figure();
    QLineEdit *frames = field("SlaveFrames");
    frames->setFocus(Qt::TabFocusReason);
    // Dialogs often pass Return and Enter on to a default button. The checks below show that
    // neither Reset nor Quit was clicked and that the focus stayed where it was.
    QTest::keyClick(frames, Qt::Key_Return);
    QTest::keyClick(frames, Qt::Key_Enter);
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", "3"})); // not reset
    QVERIFY(form->isVisible());                                 // not quit
    QCOMPARE(QApplication::focusWidget(), frames);
}

void TestForm1::defaultToOneHourFromMenu()
{
    QTest::keyClick(form, Qt::Key_O, Qt::AltModifier);
    auto *options = form->findChild<QMenu *>("options");
    QTRY_VERIFY(options->isVisible());
    // The key 1 must go to the menu once it is really open, hence the wait before it. Choosing the
    // entry closes the menu, which the next wait confirms.
    QTest::keyClick(options, Qt::Key_1);
    QTRY_VERIFY(!options->isVisible());

    QCOMPARE(field("MasterHours")->text(), QStringLiteral("01"));
    QCOMPARE(field("SlaveHours")->text(), QStringLiteral("01"));
    QCOMPARE(field("MasterHours")->cursorPosition(), 0);
    // Filling in the hours is not figuring, so the caption stays yellow. Figuring afterwards gives
    // zero, as both addresses are now one hour.
    QCOMPARE(captionColor(), Yellow);
    figure();
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", "0"}));
}

// Through every change of the caption's colour, and the commands that leave it alone.
void TestForm1::captionSaysInWordsWhatItsColourShows()
{
    // Checks colour and words together so that they cannot drift apart. A QCOMPARE that fails in
    // here leaves only the lambda: the failure is recorded, but the test goes on with its next
    // step.
    const auto expectState = [this](const QColor &color, const QString &words) {
        QCOMPARE(captionColor(), color);
        QCOMPARE(captionDescription(), words);
    };
    expectState(Yellow, "not figured");
    typeAddresses({"00", "00", "00", "09"}, {"00", "00", "00", "00"});
    QWidget *figure = widget("Figure");
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, windowPos(figure));
    expectState(Red, "figured"); // held: the offset fields still show the old offset
    QCOMPARE(offsetTexts(), (QStringList{"00", "00", "00", "00"}));
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, windowPos(figure));
    expectState(Red, "figured");
    QCOMPARE(offsetTexts(), (QStringList{"0", "0", "0", "9"}));

    field("MasterFrames")->setFocus(Qt::TabFocusReason);
    // Changing an address after figuring must leave both the colour and the words alone.
    typeKeys(form, "12");
    expectState(Red, "figured");

    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(widget("ResetButton")));
    expectState(Yellow, "not figured");
    figure->setFocus(Qt::TabFocusReason);
    QTest::keyClick(figure, Qt::Key_Space); // computes nothing, changes nothing
    expectState(Yellow, "not figured");
    QTest::mousePress(form->windowHandle(), Qt::RightButton, {}, windowPos(figure));
    expectState(Red, "figured");
    QTest::mouseRelease(form->windowHandle(), Qt::RightButton, {}, windowPos(figure));
}

// After a while without input the caret stays shown and nothing wakes the program; a
// key, or the focus moving, sets it blinking again.
void TestForm1::caretStopsBlinkingWhenIdle()
{
    auto *blink = qApp->findChild<CaretBlink *>(QStringLiteral("CaretBlink"));
    QVERIFY(blink);
    QVERIFY(blink->isBlinking()); // the calculator just shown
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QVERIFY(flashTime > 0);
    // Set up before the timeout is shortened, so that no change is missed. The checks below take
    // signals off the front, so each one sees only what came after the last.
    QSignalSpy changes(blink, &CaretBlink::blinkingChanged);
    blink->setTimeout(200ms);
    // The object belongs to the application and outlives this test. The guard restores the timeout
    // even when a failing check returns early, so later tests do not run with 200 ms.
    const auto restoreTimeout =
        qScopeGuard([blink] { blink->setTimeout(CaretBlink::DefaultTimeout); });
    QLineEdit *hours = field("MasterHours");
    typeKeys(form, "12"); // the caret at the end, nothing selected
    QCOMPARE(blinkTimers(hours), 1);

    // Runs the event loop until blinking stops for lack of input, well within the default wait now
    // that the timeout is short.
    QVERIFY(changes.wait());
    QCOMPARE(changes.takeFirst(), QVariantList{false});
    QCOMPARE(blinkTimers(hours), 0);
    const QImage stopped = hours->grab().toImage();

    // The cursor is already at the end, so the key counts as input without changing text or
    // cursor. That keeps the picture comparable with the one taken while stopped.
    QTest::keyClick(form->windowHandle(), Qt::Key_End); // moves nothing
    // Taken without waiting: blinking must start again while the key is being handled.
    QCOMPARE(changes.takeFirst(), QVariantList{true});
    // Stopping and starting must leave the flash time as it was. blinkTimers depends on it too,
    // since it recognises the timer by half that value.
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), flashTime);
    QCOMPARE(blinkTimers(hours), 1);
    // A caret that starts to blink is shown at first, so equal pictures mean that the caret was
    // visible, not hidden, while blinking was stopped.
    QCOMPARE(hours->grab().toImage(), stopped); // shown while stopped, as blinking starts

    QVERIFY(changes.wait());
    QCOMPARE(changes.takeFirst(), QVariantList{false});
    QLineEdit *slaveHours = field("SlaveHours");
    slaveHours->setFocus(Qt::OtherFocusReason); // as when a warning box gives it back
    QCOMPARE(changes.takeFirst(), QVariantList{true});
    QCOMPARE(blinkTimers(slaveHours), 1);
    // The timer moves with the focus, so the field that lost it must not go on waking the program.
    QCOMPARE(blinkTimers(hours), 0);
    // The earlier picture has the caret in it. With the text unchanged, the difference is the
    // caret being gone, which also shows that the comparison above could tell the two apart.
    QVERIFY(hours->grab().toImage() != stopped); // no caret without the focus
}

// Makes the main function, which creates the application object and runs the test class. The moc
// output has to be included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
