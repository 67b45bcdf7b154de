// SPDX-License-Identifier: GPL-3.0-or-later

// A whole address pasted into any of its fields, and an address or the offset copied
// as one timecode from the fields' context menus.
#include "addressfield.h"
#include "announcements.h"
#include "assembly.h"
#include "form1.h"
#include "look.h"
#include "pastedtext.h"
#include "testsupport.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStyle>

namespace {

// The order is a rule the tests lean on: indexes 0 to 3 are one address and 4 to 7 the other, each
// running hours, minutes, seconds, frames. Code below finds an address by its first index, 0 or 4,
// and the other one as 4 minus that.
const QStringList AddressNames = {"MasterHours", "MasterMinutes", "MasterSeconds", "MasterFrames",
                                  "SlaveHours",  "SlaveMinutes",  "SlaveSeconds",  "SlaveFrames"};
// The texts of an address nothing was put into, compared with the address a paste must leave
// alone.
const QStringList Zeros = {"00", "00", "00", "00"};

// The ways text reaches a field. The first two read the clipboard, while Drop carries its own
// QMimeData and AccessibleInsert hands the string straight to the field's accessible interface.
enum class Route { ShiftInsert, ContextMenu, Drop, AccessibleInsert };

// The text with its character at `at` standing `times` times more there, for texts
// longer than is read, made as each row runs rather than held by every row at once.
QString stretched(const QString &text, int at, qlonglong times)
{
    // Rows that need no stretching pass -1 and get their text back unchanged.
    if (at < 0)
        return text;
    QString result = text;
    // The copies are added to the one already there, so the result is `times` longer than the
    // text. "01:02:03:04\n" has 12 characters, so stretching its newline by Longest - 12 gives
    // exactly Longest.
    result.insert(at, QString(qsizetype(times), text[at]));
    return result;
}

} // namespace

// Lets a Route be a test data column and be read back by QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Route)

class TestWholeAddresses : public CalculatorTest {
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
    // first for its rows. Helpers are therefore declared under plain private below, where they are
    // not run as tests.
    void pastedText_data();
    void pastedText();
    void everyFieldByEveryRoute_data();
    void everyFieldByEveryRoute();
    void overLimitFieldsWarnInOrder_data();
    void overLimitFieldsWarnInOrder();
    void timecodeNoAddressHoldsRefusedWhole_data();
    void timecodeNoAddressHoldsRefusedWhole();
    void longOffersReadInPieces_data();
    void longOffersReadInPieces();
    void brokenUtf8ReadsOneWay_data();
    void brokenUtf8ReadsOneWay();

    void copyEntries_data();
    void copyEntries();
    void copyOffset_data();
    void copyOffset();
    void copyAddress_data();
    void copyAddress();
    void copiedOffsetPastedIntoAnAddress();

private:
    // The argument is the index of an hours field, 0 or 4; a larger one than 4 would run past the
    // end of AddressNames.
    QStringList texts(int firstField) const;
    QMenu *openContextMenu(QLineEdit *target);
    void paste(QLineEdit *target, Route route, const QString &text);
    bool drop(QLineEdit *target, QMimeData *data);
    void typeAddress(int firstField, const QStringList &values);
    void figure();
};

// The four texts of the address whose hours field is AddressNames[firstField].
QStringList TestWholeAddresses::texts(int firstField) const
{
    QStringList result;
    for (int i = firstField; i < firstField + 4; ++i)
        result << field(AddressNames[i])->text();
    return result;
}

// The context menu as the Menu key opens it; it pops up without blocking.
QMenu *TestWholeAddresses::openContextMenu(QLineEdit *target)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, target->rect().center(),
                            target->mapToGlobal(target->rect().center()));
    // sendEvent returns after the field has handled the event, so the popup can be asked for on
    // the next line without waiting.
    QApplication::sendEvent(target, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // Null when no menu popped up or it was not exposed in time, so callers check the result
    // before sending it keys.
    return menu && QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
}

// Brings the text into the target by the given route, acting on whatever selection and caret the
// caller has left there. The Drop route requires the drop to be taken, so a test that expects a
// refusal calls drop() itself.
void TestWholeAddresses::paste(QLineEdit *target, Route route, const QString &text)
{
    // Done for every route, so whatever the clipboard held before is lost. Tests that paste
    // something the program copied, or data offered in a special type, press Shift+Insert
    // themselves instead of calling this.
    QApplication::clipboard()->setText(text);
    switch (route) {
    case Route::ShiftInsert:
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Route::ContextMenu: {
        QMenu *menu = openContextMenu(target);
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_P); // its access key
        break;
    }
    case Route::Drop: {
        // Can live on the stack because drop() sends its events synchronously and nothing needs
        // the data once it returns.
        QMimeData data;
        data.setText(text);
        QVERIFY(drop(target, &data));
        break;
    }
    case Route::AccessibleInsert:
        QAccessible::queryAccessibleInterface(target)->editableTextInterface()->insertText(
            target->cursorPosition(), text);
        break;
    }
    // The callers go on to compare QApplication::focusWidget() with the target, which needs the
    // form to be the active window again after a menu or a drop.
    reactivate(form);
}

// Drops data on the target through the events of a drag; whether the drop was taken.
bool TestWholeAddresses::drop(QLineEdit *target, QMimeData *data)
{
    // Enter, move and drop come in the order of a real drag, all at the centre of the field and
    // all offering a copy only. The result is true only if the drop event was accepted and its
    // action is still a copy.
    const QPoint point = target->rect().center();
    QDragEnterEvent enter(point, Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    QDropEvent drop(point, Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
}

// Goes through the fields one at a time as a user would: enter() leaves a field's text selected,
// so the keys typed next replace it. `values` must hold four texts.
void TestWholeAddresses::typeAddress(int firstField, const QStringList &values)
{
    for (int i = 0; i < 4; ++i) {
        enter(field(AddressNames[firstField + i]));
        typeKeys(form, values[i]);
    }
}

// Clicks at the widget's position in the window, not on the widget itself, so Qt delivers the
// click by position as it does a real one.
void TestWholeAddresses::figure()
{
    QWidget *figure = form->findChild<QWidget *>("Figure");
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(figure));
}

// Pasted into Master minutes with its "00" selected: a whole timecode fills the master
// address, anything else is pasted into the field alone, held to two characters.
void TestWholeAddresses::pastedText_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("master");

    // The expected master address when only the minutes field took something; the other three stay
    // at "00".
    const auto minutes = [](const QString &text) { return QStringList{"00", text, "00", "00"}; };
    const QStringList filled = {"01", "02", "03", "04"};
    QTest::newRow("two digits each") << "01:02:03:04" << filled;
    QTest::newRow("one digit each") << "1:2:3:4" << filled;
    QTest::newRow("drop-frame semicolon") << "01:02:03;04" << filled;
    QTest::newRow("eight digits") << "01020304" << filled;
    QTest::newRow("spaces around") << "  01:02:03:04  " << filled;
    QTest::newRow("a line of a text file") << "01:02:03:04\n" << filled;
    // Each group may have one or two digits on its own account, and a single digit is padded: 3
    // becomes "03" and 6 becomes "06".
    QTest::newRow("mixed widths") << "12:3:45:6" << QStringList{"12", "03", "45", "06"};
    // Read as it shows, whatever Unicode writes it with.
    QTest::newRow("no-break spaces around")
        << QString::fromUcs4(U"\u00A001:02:03:04\u00A0\u202F") << filled;
    QTest::newRow("ideographic and thin spaces around")
        << QString::fromUcs4(U"\u3000\u200901:02:03:04\u2028") << filled;
    // U+200F is the invisible right-to-left mark. It is no space, so trimming white space alone
    // would not remove it.
    QTest::newRow("format character before") << QString::fromUcs4(U"\u200F01:02:03:04") << filled;
    QTest::newRow("byte order mark before") << QString::fromUcs4(U"\uFEFF01:02:03:04") << filled;
    // Invisible characters are dropped even between two digits, so "0", U+200B, "2" reads as 02. A
    // visible blank inside is treated differently, as the rows further down show.
    QTest::newRow("zero-width space inside") << QString::fromUcs4(U"01:0\u200B2:03:04") << filled;
    QTest::newRow("arabic-indic digits")
        << QString::fromUcs4(U"\u0660\u0661:\u0660\u0662:\u0660\u0663:\u0660\u0664") << filled;
    QTest::newRow("fullwidth digits and colons")
        << QString::fromUcs4(U"\uFF10\uFF11\uFF1A\uFF10\uFF12\uFF1A\uFF10\uFF13\uFF1A\uFF10\uFF14")
        << filled;
    QTest::newRow("fullwidth semicolon, drop-frame")
        << QString::fromUcs4(U"01:02:03\uFF1B04") << filled;
    QTest::newRow("devanagari eight digits")
        << QString::fromUcs4(U"\u0966\u0967\u0966\u0968\u0966\u0969\u0966\u096A") << filled;
    // These digits lie beyond U+FFFF, so each takes two QChars. The first group is 0 and 1 written
    // in four QChars, and reading it one QChar at a time would find no digit.
    QTest::newRow("mathematical digits, pairs")
        << QString::fromUcs4(U"\U0001D7CE\U0001D7CF:2:3:4") << filled;

    // From here on the text is no whole timecode, so the minutes field takes just its first two
    // characters: "01:02:03" leaves "01".
    QTest::newRow("three groups") << "01:02:03" << minutes("01");
    QTest::newRow("five groups") << "01:02:03:04:05" << minutes("01");
    QTest::newRow("period separator") << "01:02:03.04" << minutes("01");
    QTest::newRow("space inside") << "01 02 03 04" << minutes("01");
    // Without separators only eight digits make a timecode; seven cannot be split into four pairs.
    QTest::newRow("seven digits") << "0102030" << minutes("01");
    QTest::newRow("text after") << "01:02:03:04 TC" << minutes("01");
    // The same character that is ignored around a timecode spoils it when it stands inside.
    QTest::newRow("no-break space inside")
        << QString::fromUcs4(U"01:02\u00A0:03:04") << minutes("01");
    QTest::newRow("line break inside") << "01:02\n03:04" << minutes("01");
    // U+FE55 looks like a colon but does not separate groups, unlike the fullwidth colon U+FF1A
    // above.
    QTest::newRow("small colon, no timecode separator")
        << QString::fromUcs4(U"01\uFE5502:03:04") << minutes(QString::fromUcs4(U"01"));
    QTest::newRow("two digits") << "12" << minutes("12");
    // Four groups of two with colons are not enough; the groups must be digits.
    QTest::newRow("letters") << "ab:cd:ef:gh" << minutes("ab");
}

void TestWholeAddresses::pastedText()
{
    QFETCH(QString, pasted);
    QFETCH(QStringList, master);

    QLineEdit *minutes = field("MasterMinutes");
    // Entering the field selects its "00", so the paste replaces that text and has room for two
    // characters.
    enter(minutes);
    paste(minutes, Route::ShiftInsert, pasted);
    QCOMPARE(texts(0), master);
    QCOMPARE(texts(4), Zeros);
    QCOMPARE(QApplication::focusWidget(), minutes);
    // No message box may have come up, neither for a filled address nor for a text cut to two
    // characters.
    QVERIFY(answerer->seen.isEmpty());
}

// Four routes into eight fields give 32 rows, so a paste into a frames field has to fill the
// fields before it just as one into hours fills those after it.
void TestWholeAddresses::everyFieldByEveryRoute_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("position");

    const std::pair<const char *, Route> routes[] = {
        {"shift+insert", Route::ShiftInsert},
        {"context menu", Route::ContextMenu},
        {"drop", Route::Drop},
        {"accessible insert", Route::AccessibleInsert}};
    for (const auto &[routeName, route] : routes) {
        for (int position = 0; position < AddressNames.size(); ++position)
            QTest::addRow("%s into %s", routeName, qPrintable(AddressNames[position]))
                << route << position;
    }
}

// The whole address is set as the program sets text: each caret at the start with
// nothing selected, the field pasted into keeping the focus, the other address as it was.
void TestWholeAddresses::everyFieldByEveryRoute()
{
    QFETCH(Route, route);
    QFETCH(int, position);

    // Position 6, SlaveSeconds, gives first 4 and other 0; position 2 gives first 0 and other 4.
    const int first = position < 4 ? 0 : 4;
    const int other = 4 - first;
    QLineEdit *target = field(AddressNames[position]);
    enter(target);
    // The field now holds "5" with the caret at 1 and room for one more character. A paste that
    // merely inserted would show as a leftover 5, and the check for a caret at 0 would fail if the
    // caret had not been moved.
    QTest::keyClicks(target, "5"); // replaces the selected "00"; the caret after it
    paste(target, route, QStringLiteral("12:34:56:07"));
    QCOMPARE(texts(first), (QStringList{"12", "34", "56", "07"}));
    QCOMPARE(texts(other), Zeros);
    QCOMPARE(QApplication::focusWidget(), target);
    for (int i = first; i < first + 4; ++i) {
        QLineEdit *filled = field(AddressNames[i]);
        QCOMPARE(filled->cursorPosition(), 0);
        QVERIFY2(!filled->hasSelectedText(), qPrintable(AddressNames[i]));
    }
    QVERIFY(answerer->seen.isEmpty());
}

// Each row lists the warnings in the order they must come and, for each, what the slave address
// shows while that warning is open.
void TestWholeAddresses::overLimitFieldsWarnInOrder_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("filledAtEachWarning"); // the slave address's texts

    // The minutes warning opens before seconds and frames are filled, so the address still reads
    // 01 75 00 00 at that moment; 03 and 04 follow once it is answered.
    QTest::newRow("minutes over") << "01:75:03:04" << QStringList{"Enter a number from 0-59"}
                                  << QStringList{"01 75 00 00"};
    QTest::newRow("every field over")
        << "25:60:75:30"
        << QStringList{"Enter a number from 0-24", "Enter a number from 0-59",
                       "Enter a number from 0-59", "Enter a number from 0-29"}
        << QStringList{"25 00 00 00", "25 60 00 00", "25 60 75 00", "25 60 75 30"};
    // The limits themselves are accepted: 24, 59, 59 and 29 bring no warning.
    QTest::newRow("at every limit") << "24:59:59:29" << QStringList{} << QStringList{};
}

void TestWholeAddresses::overLimitFieldsWarnInOrder()
{
    QFETCH(QString, pasted);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, filledAtEachWarning);

    QStringList filled;
    // Records the slave address each time a message box is open, which shows how far the filling
    // had got. It must be set before the paste that raises the warnings.
    answerer->whileOpen = [&](QMessageBox *) { filled << texts(4).join(' '); };
    QLineEdit *frames = field("SlaveFrames");
    enter(frames);
    paste(frames, Route::ShiftInsert, pasted);
    // Tries again until the texts match or the time is up, since the boxes need not all have been
    // answered when the key press returns.
    QTRY_COMPARE(answerer->texts(), warnings);
    QCOMPARE(filled, filledAtEachWarning);
    // Joining with colons gives back the pasted text only because every row is written with two
    // digits a group and colons between them.
    QCOMPARE(texts(4).join(':'), pasted); // kept, over the limits or not
    QCOMPARE(texts(0), Zeros);
    reactivate(form);
    // Waited for, as the focus may come back to the frames field only some time after the last box
    // has closed.
    QTRY_COMPARE(QApplication::focusWidget(), frames);
    QCOMPARE(frames->cursorPosition(), 0);
    QVERIFY(!frames->hasSelectedText());
}

// Every paste is tried by all four routes. The column `read` is the timecode as it must be named,
// or "" where the announcement only says that the text is too long.
void TestWholeAddresses::timecodeNoAddressHoldsRefusedWhole_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("read");  // the timecode as the announcement names it
    QTest::addColumn<int>("stretchAt"); // a character of pasted standing Longest times more

    const std::pair<const char *, Route> routes[] = {
        {"shift+insert", Route::ShiftInsert},
        {"context menu", Route::ContextMenu},
        {"drop", Route::Drop},
        {"accessible insert", Route::AccessibleInsert}};
    // 31 ones and the nine characters of ":02:03:04" make 40, the longest timecode the
    // announcement still names. The rows with one more digit in front have 41 and are not named.
    const QString long40 = QString(31, u'1') + ":02:03:04";
    // 999,991 ones and nine more characters make exactly a million.
    const QString million = QString(1000000 - 9, u'1') + ":02:03:04";
    // stretchAt defaults to -1, so only the last three rows, which need a text longer than
    // Longest, give it. Blanks and line ends around a timecode do not count towards the 40
    // characters, but they do count towards what is read.
    const struct {
        const char *name;
        const char *field;
        QString pasted;
        QString read;
        int stretchAt = -1;
    } pastes[] = {
        {"a copied offset of 100 hours", "SlaveHours", "100:40:42:09", "100:40:42:09"},
        {"into another field", "MasterFrames", "100:40:42:09", "100:40:42:09"},
        {"three-digit minutes", "SlaveMinutes", "01:100:02:03", "01:100:02:03"},
        {"no-break spaces around", "SlaveSeconds", QString::fromUcs4(U"\u00A0123:00:00:00\u00A0"),
         "123:00:00:00"},
        {"arabic-indic digits", "MasterHours",
         QString::fromUcs4(U"\u0661\u0660\u0660:\u0664\u0660:\u0664\u0662:\u0660\u0669"),
         "100:40:42:09"},
        {"fullwidth", "SlaveFrames",
         QString::fromUcs4(U"\uFF11\uFF10\uFF10\uFF1A40\uFF1A42\uFF1B09"), "100:40:42;09"},
        {"blanks, newlines and invisibles around", "MasterSeconds",
         QString::fromUcs4(U"\u2060\r\n\t\u00A0100:40:42:09\u200B\r\n\u3000\n"), "100:40:42:09"},
        // However long, and whatever follows it: "" where it is too long to be named.
        {"40 characters", "SlaveHours", long40, long40},
        {"40 characters, a line", "SlaveHours", long40 + '\n', long40},
        {"40 characters, a Windows line", "MasterMinutes", long40 + "\r\n", long40},
        {"41 characters", "SlaveHours", '1' + long40, ""},
        {"41 characters, a line", "MasterHours", '1' + long40 + '\n', ""},
        {"a million characters", "SlaveMinutes", million, ""},
        {"a million characters, a line", "MasterFrames", million + '\n', ""},
        {"a million characters among blanks", "SlaveSeconds",
         QString(100, QChar(0xA0)) + million + QString(1000, u'\n'), ""},
        {"more characters than are read", "MasterHours", "1:02:03:04", "", 0},
        {"a timecode and more blanks than are read", "SlaveFrames", "01:02:03:04 ", "", 11},
        {"more blanks than are read, then a timecode", "MasterMinutes", "\n01:02:03:04", "", 0},
    };
    for (const auto &[routeName, route] : routes) {
        for (const auto &paste : pastes)
            QTest::addRow("%s, %s", routeName, paste.name)
                << route << paste.field << paste.pasted << paste.read << paste.stretchAt;
    }
}

// A text written as a whole timecode that no address holds is refused whole: no field
// keeps a part of it, and a screen reader hears why (the bell is heard on a desktop).
void TestWholeAddresses::timecodeNoAddressHoldsRefusedWhole()
{
    QFETCH(Route, route);
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, read);
    QFETCH(int, stretchAt);

    // Stretching adds Longest characters to a text that already has some, so the result is always
    // over the limit. Even a valid 01:02:03:04 is refused when the blanks around it pass that
    // limit.
    pasted = stretched(pasted, stretchAt, PastedText::Longest);
    // Eight different numbers, so that a field changed, emptied or filled from its neighbour shows
    // up in the comparison with `before`.
    typeAddress(0, {"01", "02", "03", "04"});
    typeAddress(4, {"05", "06", "07", "08"});
    const QStringList before = texts(0) + texts(4);
    // this-> is needed because the fetched string `field` hides the method of that name.
    QLineEdit *target = this->field(field);
    enter(target);
    // With everything selected, a paste that was not refused would replace the text, so an
    // unchanged field proves the refusal and not merely a lack of room.
    target->selectAll();
    const Announcements announcements;
    // paste() insists that a drop is taken, while here it must be turned down, so the drop is made
    // directly and the form reactivated as paste() would have done.
    if (route == Route::Drop) {
        QMimeData data;
        data.setText(pasted);
        QVERIFY(!drop(target, &data));
        reactivate(form);
    } else {
        paste(target, route, pasted);
    }
    QCOMPARE(texts(0) + texts(4), before);
    QCOMPARE(QApplication::focusWidget(), target);
    // Compared as a whole list: exactly one announcement, with no second one for the same paste.
    QCOMPARE(announcements.said(),
             QStringList{
                 read.isEmpty()
                     ? QStringLiteral("Not pasted: the text is too long to be an address")
                     : QStringLiteral("Not pasted: %1 has more digits than an address field holds")
                           .arg(read)});
    QVERIFY(answerer->seen.isEmpty());
}

// How the clipboard offers the text: as a QString through setText, or as raw bytes under the type
// text/plain;charset=utf-8.
enum class Offer { Text, Utf8Bytes };
Q_DECLARE_METATYPE(Offer)

void TestWholeAddresses::longOffersReadInPieces_data()
{
    QTest::addColumn<Offer>("offer");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("master");
    QTest::addColumn<int>("stretchAt"); // a character of pasted standing more times
    QTest::addColumn<qlonglong>("times");

    // One short of 4096, so that a character written in several units right after these blanks
    // starts at index 4095 and runs over the boundary.
    const QString blanks(4095, u' ');
    const QStringList filled = {"01", "02", "03", "04"};
    for (const auto &[name, offer] :
         {std::pair{"text", Offer::Text}, {"UTF-8", Offer::Utf8Bytes}}) {
        // About a million sevens, of which the field keeps two. They are no timecode, so nothing
        // is refused.
        QTest::addRow("%s, digits", name)
            << offer << QString(1 << 20, u'7') << QStringList{"00", "77", "00", "00"} << -1
            << qlonglong(0);
        // U+1D7CF is two QChars, at 4095 and 4096, or four bytes in UTF-8 from 4095 on. Its parts
        // must be joined again across the boundary to read as 1; U+0663 is 3, hence "13".
        QTest::addRow("%s, a digit across the piece boundary", name)
            << offer << blanks + QString::fromUcs4(U"\U0001D7CF\u0663") + blanks
            << QStringList{"00", "13", "00", "00"} << -1 << qlonglong(0);
        QTest::addRow("%s, a timecode among many blanks", name)
            << offer << QString(100000, QChar(0xA0)) + "01:02:03:04" + QString(100000, u'\n')
            << filled << -1 << qlonglong(0);
        // The timecode starts at 4090, so the first 4096 characters end after "01:02:" and "03:04"
        // comes after the boundary.
        QTest::addRow("%s, a timecode across the piece boundary", name)
            << offer << QString(4090, u' ') + "01:02:03:04" << filled << -1 << qlonglong(0);
        // The text opens like a timecode but goes on with other characters, so it counts as
        // ordinary text and the field takes "01".
        QTest::addRow("%s, a timecode then much more", name)
            << offer << "01:02:03:04 " + QString(1 << 20, u'x')
            << QStringList{"00", "01", "00", "00"} << -1 << qlonglong(0);
        // 12 characters and Longest - 12 more newlines make exactly Longest, which is still read
        // to its end and fills the address.
        QTest::addRow("%s, a timecode and blanks to the most that is read", name)
            << offer << "01:02:03:04\n"
            << filled << 11 << qlonglong(PastedText::Longest - 12);
        QTest::addRow("%s, digits to the most that is read", name)
            << offer << "1" << QStringList{"00", "11", "00", "00"} << 0
            << qlonglong(PastedText::Longest - 1);
        // This is longer than is read, yet not refused: "7x" can be no timecode, so the field
        // takes it as from a short text.
        QTest::addRow("%s, a field's text and more blanks than are read", name)
            << offer << "7x " << QStringList{"00", "7x", "00", "00"} << 2
            << qlonglong(PastedText::Longest);
    }
}

// However long the offer, what a field takes of it is what the short one gives.
void TestWholeAddresses::longOffersReadInPieces()
{
    QFETCH(Offer, offer);
    QFETCH(QString, pasted);
    QFETCH(QStringList, master);
    QFETCH(int, stretchAt);
    QFETCH(qlonglong, times);

    pasted = stretched(pasted, stretchAt, times);
    QLineEdit *minutes = field("MasterMinutes");
    enter(minutes);
    // Made with new because the clipboard takes ownership in setMimeData; it must not be deleted
    // here.
    auto *data = new QMimeData;
    if (offer == Offer::Text)
        data->setText(pasted);
    else
        data->setData(QStringLiteral("text/plain;charset=utf-8"), pasted.toUtf8());
    QApplication::clipboard()->setMimeData(data);
    // The key is pressed directly, as paste() would first put plain text on the clipboard in place
    // of this offer.
    QTest::keyClick(minutes, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(texts(0), master);
    QCOMPARE(texts(4), Zeros);
}

void TestWholeAddresses::brokenUtf8ReadsOneWay_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("master");

    // What a broken sequence turns into. E2 80, the first two bytes of a three-byte sequence, give
    // one such character and not two, so "5" and the cut-off sequence just fill the field.
    const QString replaced(QChar::ReplacementCharacter);
    // In the row of 4094 spaces, "5" is byte 4094, E2 is 4095 and 80 is 4096, so the broken
    // sequence itself is split at 4096. The last row completes the sequence as E2 80 8B, the
    // invisible U+200B, and so is a timecode again. The literal with a digit after \x9F is in two
    // parts because the escape would otherwise take in the 2.
    const struct {
        const char *name;
        QByteArray bytes;
        QStringList master;
    } offers[] = {
        {"a timecode, a sequence cut off", "01:02:03:04\xE2\x80", {"00", "01", "00", "00"}},
        {"a timecode, a stray byte", "01:02:03:04\xFF", {"00", "01", "00", "00"}},
        {"a digit, a sequence cut off", "5\xE2\x80", {"00", "5" + replaced, "00", "00"}},
        {"a broken sequence between digits",
         "1\xF0\x9F"
         "2",
         {"00", "1" + replaced, "00", "00"}},
        {"a sequence cut off where the first piece ends",
         QByteArray(4094, ' ') + "5\xE2\x80",
         {"00", "5" + replaced, "00", "00"}},
        {"a timecode, whole", "01:02:03:04\xE2\x80\x8B", {"01", "02", "03", "04"}},
    };
    const std::pair<const char *, Route> routes[] = {{"shift+insert", Route::ShiftInsert},
                                                     {"drop", Route::Drop}};
    for (const auto &[routeName, route] : routes) {
        for (const auto &offer : offers)
            QTest::addRow("%s, %s", routeName, offer.name) << route << offer.bytes << offer.master;
    }
}

// UTF-8 offered as bytes reads as Qt reads the same bytes offered as text: a broken
// sequence is U+FFFD, a character like any other that is no digit.
void TestWholeAddresses::brokenUtf8ReadsOneWay()
{
    QFETCH(Route, route);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, master);

    QLineEdit *minutes = field("MasterMinutes");
    // Both ways of offering the same bytes must give the same texts. All four fields are set anew
    // for each pass, or the first pass would leave its result for the second to find.
    for (const bool asBytes : {true, false}) {
        // A drop inserts with nothing selected, into the room there is.
        setFieldText(minutes, route == Route::Drop ? QString() : QStringLiteral("00"));
        for (QLineEdit *other :
             {field("MasterHours"), field("MasterSeconds"), field("MasterFrames")})
            setFieldText(other, QStringLiteral("00"));
        enter(minutes);
        auto *data = new QMimeData;
        if (asBytes) { // as X11 offers them, in both types
            data->setData(QStringLiteral("text/plain;charset=utf-8"), bytes);
            data->setData(QStringLiteral("text/plain"), bytes);
        } else
            data->setText(QString::fromUtf8(bytes));
        if (route == Route::Drop) {
            // The result is left unchecked, since the field texts compared below tell whether it
            // worked. Drag events do not own their data, so it is deleted here, whereas the
            // clipboard in the other branch keeps it.
            drop(minutes, data);
            delete data;
        } else {
            QApplication::clipboard()->setMimeData(data);
            QTest::keyClick(minutes, Qt::Key_Insert, Qt::ShiftModifier);
        }
        // The message says which of the two passes failed and what the fields held, which the row
        // name alone would not tell.
        QVERIFY2(texts(0) == master,
                 qPrintable((asBytes ? "as bytes: " : "as text: ") + texts(0).join(u' ')));
    }
    QVERIFY(answerer->seen.isEmpty());
}

void TestWholeAddresses::copyEntries_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("entry");

    QTest::newRow("address field") << "MasterMinutes"
                                   << "Copy &Address";
    QTest::newRow("slave address field") << "SlaveHours"
                                         << "Copy &Address";
    QTest::newRow("offset field") << "OffsetSeconds"
                                  << "Copy &Offset";
}

// Right after Copy, with an access key of its own and no shortcut, in the menu's look.
void TestWholeAddresses::copyEntries()
{
    QFETCH(QString, field);
    QFETCH(QString, entry);

    QLineEdit *target = this->field(field);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(target));
    QMenu *menu = openContextMenu(target);
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    // Matched by the whole text including the ampersand, so the access key is checked along with
    // the wording.
    const auto found = std::find_if(actions.begin(), actions.end(),
                                    [&](QAction *action) { return action->text() == entry; });
    QVERIFY2(found != actions.end(), qPrintable(entry));
    QAction *copy = *found;
    // Must come before the next check, which looks at the entry in front of the one found.
    QVERIFY(found != actions.begin());
    // Only the start is compared, because Qt's own entry may carry its shortcut after a tab. The
    // new entry must have neither a tab nor a shortcut.
    QVERIFY((*(found - 1))->text().startsWith(QStringLiteral("&Copy")));
    QVERIFY(copy->shortcut().isEmpty());
    QVERIFY(!copy->text().contains(u'\t'));
    QVERIFY(copy->isEnabled());
    // The key sequence the ampersand stands for, Alt+A for "Copy &Address". Were it shared with
    // another entry, the key would no longer trigger this one at once.
    const QKeySequence key = QKeySequence::mnemonic(copy->text());
    for (QAction *other : actions) {
        if (other != copy)
            QVERIFY2(QKeySequence::mnemonic(other->text()) != key, qPrintable(other->text()));
    }
    QCOMPARE(menu->palette(), look::palette());
    QCOMPARE(menu->style(), QApplication::style());
    QCOMPARE(menu->font(), QApplication::font(menu));
    // An open popup would take the mouse and keys meant for the form in the next test.
    menu->close();
}

void TestWholeAddresses::copyOffset_data()
{
    QTest::addColumn<QStringList>("master");
    QTest::addColumn<QStringList>("slave");
    QTest::addColumn<QString>("copied");

    QTest::newRow("nothing figured") << QStringList{} << QStringList{} << "00:00:00:00";
    // At 30 frames a second, 01:00:00:00 is 108000 frames and 00:28:25:08 is 51158. The difference
    // of 56842 is 31 × 1800 + 34 × 30 + 22, so 00:31:34:22.
    QTest::newRow("figured") << QStringList{"01", "00", "00", "00"}
                             << QStringList{"00", "28", "25", "08"} << "00:31:34:22";
    QTest::newRow("equal addresses") << QStringList{"01", "02", "03", "04"}
                                     << QStringList{"01", "02", "03", "04"} << "00:00:00:00";
    // 99:99:99:99 comes to 10873269 frames, which is 100 × 108000 + 40 × 1800 + 42 × 30 + 9. The
    // hours are copied with all three digits.
    QTest::newRow("100 hours") << QStringList{"99", "99", "99", "99"} << QStringList{}
                               << "100:40:42:09";
}

void TestWholeAddresses::copyOffset()
{
    QFETCH(QStringList, master);
    QFETCH(QStringList, slave);
    QFETCH(QString, copied);

    if (!master.isEmpty())
        typeAddress(0, master);
    if (!slave.isEmpty())
        typeAddress(4, slave);
    // Without a master address nothing is figured, and the offset is copied as the form shows it
    // at the start.
    if (!master.isEmpty())
        figure();
    // A known text to begin with, so that an entry that copies nothing cannot pass on what an
    // earlier row left there.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QMenu *menu = openContextMenu(field("OffsetFrames"));
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_O);
    // The entry's work is done as the menu closes, so the clipboard is read only after the menu
    // has gone.
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(QApplication::clipboard()->text(), copied);
}

void TestWholeAddresses::copyAddress_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QStringList>("typed"); // "" empties the field
    QTest::addColumn<QString>("pastedIntoFrames");
    QTest::addColumn<QString>("copied"); // "" when the entry is offered disabled

    QTest::newRow("master, typed") << 0 << QStringList{"01", "30", "15", "12"} << ""
                                   << "01:30:15:12";
    QTest::newRow("slave, one digit gives two") << 4 << QStringList{"1", "2", "3", "4"} << ""
                                                << "01:02:03:04";
    // Empty fields count as 00 and the single 5 is padded, although the fields themselves keep the
    // texts they have.
    QTest::newRow("empty gives 00") << 0 << QStringList{"", "5", "", ""} << ""
                                    << "00:05:00:00";
    QTest::newRow("as it starts") << 4 << QStringList{} << ""
                                  << "00:00:00:00";
    // No timecode carries these; the paste would put the first two characters of one
    // into a single field.
    QTest::newRow("pasted non-number, not copied") << 0 << QStringList{"02", "03", "04", ""} << "7x"
                                                   << "";
    QTest::newRow("pasted fraction, not copied") << 4 << QStringList{} << ".5"
                                                 << "";
    // U+00B2 is the superscript two, a number character but not a decimal digit, so it does not
    // count as a field's number.
    QTest::newRow("pasted superscript, not copied")
        << 0 << QStringList{} << QString::fromUcs4(U"\u00B2") << "";
}

void TestWholeAddresses::copyAddress()
{
    QFETCH(int, first);
    QFETCH(QStringList, typed);
    QFETCH(QString, pastedIntoFrames);
    QFETCH(QString, copied);

    // Runs over the texts given, so an empty list leaves the address as it starts. Delete comes
    // before the typing so that "" really leaves an empty field.
    for (int i = 0; i < typed.size(); ++i) {
        QLineEdit *target = field(AddressNames[first + i]);
        enter(target);
        QTest::keyClick(target, Qt::Key_Delete); // the selected "00"
        typeKeys(form, typed[i]);
    }
    if (!pastedIntoFrames.isEmpty()) {
        enter(field(AddressNames[first + 3])); // its text selected
        paste(field(AddressNames[first + 3]), Route::ShiftInsert, pastedIntoFrames);
        // Makes sure the odd text did get into the field; otherwise a disabled entry below would
        // prove nothing.
        QCOMPARE(field(AddressNames[first + 3])->text(), pastedIntoFrames);
    }
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // From another field of the same address than the one typed last.
    QMenu *menu = openContextMenu(field(AddressNames[first + 1]));
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    const auto entry = std::find_if(actions.begin(), actions.end(), [](QAction *action) {
        return action->text() == QLatin1String("Copy &Address");
    });
    QVERIFY(entry != actions.end());
    // The entry is there in either case and only its enabled state differs, so a row with nothing
    // to copy ends here after closing the menu.
    QCOMPARE((*entry)->isEnabled(), !copied.isEmpty());
    if (copied.isEmpty()) {
        menu->close();
        return;
    }
    QTest::keyClick(menu, Qt::Key_A);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(QApplication::clipboard()->text(), copied);
    QVERIFY(answerer->seen.isEmpty());

    // Pasted into the other address, the copy gives it the same numbers.
    const int other = 4 - first;
    QLineEdit *hours = field(AddressNames[other]);
    enter(hours);
    // Pressed directly, because paste() would overwrite the very text that was just copied.
    QTest::keyClick(hours, Qt::Key_Insert, Qt::ShiftModifier);
    // Values are compared and not texts, since the source may hold "5" or nothing where the copy
    // gives "05" or "00".
    for (int i = 0; i < 4; ++i)
        QCOMPARE(fieldValue(field(AddressNames[other + i])),
                 fieldValue(field(AddressNames[first + i])));
}

// An offset carried into the next calculation.
void TestWholeAddresses::copiedOffsetPastedIntoAnAddress()
{
    // The same addresses as in the "figured" row of copyOffset, so the offset to carry on is
    // 00:31:34:22.
    typeAddress(0, {"01", "00", "00", "00"});
    typeAddress(4, {"00", "28", "25", "08"});
    figure();
    QMenu *menu = openContextMenu(field("OffsetHours"));
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_O);
    QTRY_VERIFY(!menu->isVisible());
    QLineEdit *hours = field("SlaveHours");
    enter(hours);
    QTest::keyClick(hours, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(texts(4), (QStringList{"00", "31", "34", "22"}));
    QCOMPARE(texts(0), (QStringList{"01", "00", "00", "00"}));
    figure();
    // 108000 - 56842 leaves 51158 frames, which is the slave address first typed, 00:28:25:08. The
    // result shows that the pasted fields are figured with like typed ones.
    QCOMPARE(form->totalOffset(), 1 * 108000 - (31 * 1800 + 34 * 30 + 22));
}

// The generated .moc is included below because the class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(TestWholeAddresses)
#include "tst_wholeaddresses.moc"
