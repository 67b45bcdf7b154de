// SPDX-License-Identifier: GPL-3.0-or-later

// A whole address pasted into any of its fields, and an address or the offset copied
// as one timecode from the fields' context menus.
#include "assembly.h"
#include "form1.h"
#include "look.h"
#include "testsupport.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStyle>

namespace {

// Hours, minutes, seconds and frames in this order, master at 0-3 and slave at 4-7. The helpers
// take 0 or 4 as firstField, and the tests pair position i with component i of a timecode, so
// reordering these names would put digits into the wrong fields without a compile error.
const QStringList AddressNames = {"MasterHours", "MasterMinutes", "MasterSeconds", "MasterFrames",
                                  "SlaveHours",  "SlaveMinutes",  "SlaveSeconds",  "SlaveFrames"};
// The texts of an address that has not been touched, used to show that a paste into one address
// leaves the other alone.
const QStringList Zeros = {"00", "00", "00", "00"};

// The ways a text can reach a field. Each value has its own case in paste().
enum class Route { ShiftInsert, ContextMenu, Drop };

} // namespace

// Lets QTest::addColumn and QFETCH carry a Route as test data. It has to stand at global scope,
// outside the unnamed namespace that holds the enum.
Q_DECLARE_METATYPE(Route)

class TestWholeAddresses : public CalculatorTest {
    Q_OBJECT
private slots:
    void pastedText_data();
    void pastedText();
    void everyFieldByEveryRoute_data();
    void everyFieldByEveryRoute();
    void overLimitFieldsWarnInOrder_data();
    void overLimitFieldsWarnInOrder();

    void copyEntries_data();
    void copyEntries();
    void copyOffset_data();
    void copyOffset();
    void copyAddress_data();
    void copyAddress();
    void copiedOffsetPastedIntoAnAddress();

private:
    QStringList texts(int firstField) const;
    QMenu *openContextMenu(QLineEdit *target);
    void paste(QLineEdit *target, Route route, const QString &text);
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
    // Sent straight to the field and handled before sendEvent returns, so the menu can be looked
    // up as the active popup on the next line.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, target->rect().center(),
                            target->mapToGlobal(target->rect().center()));
    QApplication::sendEvent(target, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // Null if no menu came up, if the popup is something else, or if the menu was not exposed in
    // time. Callers check the result before sending it keys, since a menu not yet on screen may
    // miss them.
    return menu && QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
}

// Brings text into target by one of the routes and then makes the form active again, so that
// callers can look at the focus. The text always replaces what the clipboard held, so a test that
// needs a text copied earlier has to send the paste key itself.
void TestWholeAddresses::paste(QLineEdit *target, Route route, const QString &text)
{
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
    // The drop carries its own mime data, so the clipboard plays no part in it. Enter, move and
    // drop are sent in the order a real drag gives them, all at the middle of the field and
    // offering only a copy.
    case Route::Drop: {
        QMimeData data;
        data.setText(text);
        const QPoint point = target->rect().center();
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &move);
        QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        // The field has to take the drop as a copy. A move would tell the source of the drag to
        // delete its text.
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        break;
    }
    }
    reactivate(form);
}

// Types four values into one address, in field order. Each field is entered first, which selects
// its text, so the typed digits replace the old ones instead of joining them.
void TestWholeAddresses::typeAddress(int firstField, const QStringList &values)
{
    for (int i = 0; i < 4; ++i) {
        enter(field(AddressNames[firstField + i]));
        typeKeys(form, values[i]);
    }
}

// Presses Figure with a real click at its place in the window, so the click takes the same path
// through the window as a user's.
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

    // The expected master address when the text is not taken as a whole: only minutes changes, to
    // the first two characters that fit. For example \"100:40:42:09\" leaves \"10\" there and
    // hours stays \"00\".
    const auto minutes = [](const QString &text) { return QStringList{"00", text, "00", "00"}; };
    const QStringList filled = {"01", "02", "03", "04"};
    QTest::newRow("two digits each") << "01:02:03:04" << filled;
    QTest::newRow("one digit each") << "1:2:3:4" << filled;
    QTest::newRow("drop-frame semicolon") << "01:02:03;04" << filled;
    QTest::newRow("eight digits") << "01020304" << filled;
    QTest::newRow("spaces around") << "  01:02:03:04  " << filled;
    QTest::newRow("a line of a text file") << "01:02:03:04\n" << filled;
    QTest::newRow("mixed widths") << "12:3:45:6" << QStringList{"12", "03", "45", "06"};

    QTest::newRow("three groups") << "01:02:03" << minutes("01");
    QTest::newRow("five groups") << "01:02:03:04:05" << minutes("01");
    QTest::newRow("three-digit hours") << "100:40:42:09" << minutes("10");
    QTest::newRow("period separator") << "01:02:03.04" << minutes("01");
    QTest::newRow("space inside") << "01 02 03 04" << minutes("01");
    QTest::newRow("seven digits") << "0102030" << minutes("01");
    QTest::newRow("text after") << "01:02:03:04 TC" << minutes("01");
    // The invisible mark in front keeps the text from being a whole timecode, yet the field ends
    // up with \"01\", so the mark does not use up one of the two characters.
    QTest::newRow("format character before")
        << QString::fromUcs4(U"\u200F01:02:03:04") << minutes("01");
    QTest::newRow("two digits") << "12" << minutes("12");
    QTest::newRow("letters") << "ab:cd:ef:gh" << minutes("ab");
}

void TestWholeAddresses::pastedText()
{
    QFETCH(QString, pasted);
    QFETCH(QStringList, master);

    QLineEdit *minutes = field("MasterMinutes");
    enter(minutes);
    // Goes in over the selected \"00\". Without the selection a field already holding two
    // characters would have no room for the plain pastes.
    paste(minutes, Route::ShiftInsert, pasted);
    QCOMPARE(texts(0), master);
    QCOMPARE(texts(4), Zeros);
    QCOMPARE(QApplication::focusWidget(), minutes);
    // No message box appears for any of these rows, whether the text fills the address or goes
    // into one field.
    QVERIFY(answerer->seen.isEmpty());
}

void TestWholeAddresses::everyFieldByEveryRoute_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("position");

    const std::pair<const char *, Route> routes[] = {{"shift+insert", Route::ShiftInsert},
                                                     {"context menu", Route::ContextMenu},
                                                     {"drop", Route::Drop}};
    // Three routes by eight fields give 24 rows, named like \"drop into SlaveHours\", so a failure
    // tells both the route and the field.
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

    // The address that holds the field, and the other one. Position 5, SlaveMinutes, gives first 4
    // and other 0.
    const int first = position < 4 ? 0 : 4;
    const int other = 4 - first;
    QLineEdit *target = field(AddressNames[position]);
    enter(target);
    // Leaves the field with no selection and its caret at 1. The paste must then replace the \"5\"
    // rather than add to it, and the later check for a caret at 0 cannot pass merely because
    // nothing moved.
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
    // 12:34:56:07 lies within every limit, so filling the address must not warn.
    QVERIFY(answerer->seen.isEmpty());
}

void TestWholeAddresses::overLimitFieldsWarnInOrder_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("warnings");
    // One entry for each warning, taken while its box is open. \"25 00 00 00\" at the first
    // warning means that hours was already set and the later fields were still waiting for the box
    // to be answered.
    QTest::addColumn<QStringList>("filledAtEachWarning"); // the slave address's texts

    QTest::newRow("minutes over") << "01:75:03:04" << QStringList{"Enter a number from 0-59"}
                                  << QStringList{"01 75 00 00"};
    QTest::newRow("every field over")
        << "25:60:75:30"
        << QStringList{"Enter a number from 0-24", "Enter a number from 0-59",
                       "Enter a number from 0-59", "Enter a number from 0-29"}
        << QStringList{"25 00 00 00", "25 60 00 00", "25 60 75 00", "25 60 75 30"};
    // The limits themselves are allowed: 24, 59, 59 and 29 give no warning.
    QTest::newRow("at every limit") << "24:59:59:29" << QStringList{} << QStringList{};
}

void TestWholeAddresses::overLimitFieldsWarnInOrder()
{
    QFETCH(QString, pasted);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, filledAtEachWarning);

    QStringList filled;
    // Has to be in place before the paste, because the boxes can open during it. It notes the
    // slave texts at each box, which the final texts could no longer show.
    answerer->whileOpen = [&](QMessageBox *) { filled << texts(4).join(' '); };
    QLineEdit *frames = field("SlaveFrames");
    enter(frames);
    paste(frames, Route::ShiftInsert, pasted);
    // Waits for all the warnings, as they may still be coming when paste() returns. The snapshots
    // and final texts are compared only after that.
    QTRY_COMPARE(answerer->texts(), warnings);
    QCOMPARE(filled, filledAtEachWarning);
    QCOMPARE(texts(4).join(':'), pasted); // kept, over the limits or not
    QCOMPARE(texts(0), Zeros);
    // A message box takes activation from the form, and QApplication::focusWidget() gives a field
    // only while the form's window is active.
    reactivate(form);
    QTRY_COMPARE(QApplication::focusWidget(), frames);
    QCOMPARE(frames->cursorPosition(), 0);
    QVERIFY(!frames->hasSelectedText());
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

    // The fetched column is also called field and hides the member function, hence this->.
    QLineEdit *target = this->field(field);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(target));
    QMenu *menu = openContextMenu(target);
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    const auto found = std::find_if(actions.begin(), actions.end(),
                                    [&](QAction *action) { return action->text() == entry; });
    QVERIFY2(found != actions.end(), qPrintable(entry));
    QAction *copy = *found;
    // Checked before looking at the entry in front, since found - 1 does not exist for the first
    // action.
    QVERIFY(found != actions.begin());
    // Only the start is compared, because Qt can add a tab and the shortcut to the text of its own
    // Copy entry.
    QVERIFY((*(found - 1))->text().startsWith(QStringLiteral("&Copy")));
    QVERIFY(copy->shortcut().isEmpty());
    // Text after a tab is drawn as a shortcut, so an empty shortcut() alone would not prove that
    // none is shown.
    QVERIFY(!copy->text().contains(u'\t'));
    QVERIFY(copy->isEnabled());
    const QKeySequence key = QKeySequence::mnemonic(copy->text());
    for (QAction *other : actions) {
        // A shared access key would only move the highlight between the entries instead of
        // triggering one, and the other tests choose these entries by key.
        if (other != copy)
            QVERIFY2(QKeySequence::mnemonic(other->text()) != key, qPrintable(other->text()));
    }
    QCOMPARE(menu->palette(), look::palette());
    QCOMPARE(menu->style(), QApplication::style());
    QCOMPARE(menu->font(), QApplication::font(menu));
    // A menu left open would remain the active popup, which openContextMenu() looks for.
    menu->close();
}

void TestWholeAddresses::copyOffset_data()
{
    QTest::addColumn<QStringList>("master");
    QTest::addColumn<QStringList>("slave");
    QTest::addColumn<QString>("copied");

    QTest::newRow("nothing figured") << QStringList{} << QStringList{} << "00:00:00:00";
    // At 30 frames a second, 108000 frames less 51158 leaves 56842, which is 31 minutes, 34
    // seconds and 22 frames.
    QTest::newRow("figured") << QStringList{"01", "00", "00", "00"}
                             << QStringList{"00", "28", "25", "08"} << "00:31:34:22";
    QTest::newRow("equal addresses") << QStringList{"01", "02", "03", "04"}
                                     << QStringList{"01", "02", "03", "04"} << "00:00:00:00";
    // 99:99:99:99 is 10873269 frames, and the carries turn it into 100 hours, 40 minutes, 42
    // seconds and 9 frames. The copied hours must keep all three digits.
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
    // With no master address Figure is not pressed, so the first row copies the offset as the form
    // starts with it.
    if (!master.isEmpty())
        figure();
    // Several rows expect 00:00:00:00. This text makes sure that the result comes from this copy
    // and not from an earlier one.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QMenu *menu = openContextMenu(field("OffsetFrames"));
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_O);
    // The entry has been carried out once the menu is gone, so the clipboard is read only then.
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(QApplication::clipboard()->text(), copied);
}

void TestWholeAddresses::copyAddress_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QStringList>("typed"); // "" empties the field
    QTest::addColumn<QString>("pastedIntoFrames");
    QTest::addColumn<QString>("copied");

    QTest::newRow("master, typed") << 0 << QStringList{"01", "30", "15", "12"} << ""
                                   << "01:30:15:12";
    QTest::newRow("slave, one digit gives two") << 4 << QStringList{"1", "2", "3", "4"} << ""
                                                << "01:02:03:04";
    QTest::newRow("empty gives 00") << 0 << QStringList{"", "5", "", ""} << ""
                                    << "00:05:00:00";
    QTest::newRow("as it starts") << 4 << QStringList{} << ""
                                  << "00:00:00:00";
    // \"7x\" gets no zero and is not dropped. The frames field is emptied first, so both
    // characters fit.
    QTest::newRow("pasted non-number as it stands")
        << 0 << QStringList{"02", "03", "04", ""} << "7x"
        << "02:03:04:7x";
}

void TestWholeAddresses::copyAddress()
{
    QFETCH(int, first);
    QFETCH(QStringList, typed);
    QFETCH(QString, pastedIntoFrames);
    QFETCH(QString, copied);

    for (int i = 0; i < typed.size(); ++i) {
        QLineEdit *target = field(AddressNames[first + i]);
        enter(target);
        // Needed for the \"\" values: typing nothing would leave the \"00\" in place, and the row
        // would not test an empty field.
        QTest::keyClick(target, Qt::Key_Delete); // the selected "00"
        typeKeys(form, typed[i]);
    }
    if (!pastedIntoFrames.isEmpty())
        paste(field(AddressNames[first + 3]), Route::ShiftInsert, pastedIntoFrames);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // From another field of the same address than the one typed last.
    QMenu *menu = openContextMenu(field(AddressNames[first + 1]));
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_A);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(QApplication::clipboard()->text(), copied);
    QVERIFY(answerer->seen.isEmpty());
}

// An offset carried into the next calculation.
void TestWholeAddresses::copiedOffsetPastedIntoAnAddress()
{
    typeAddress(0, {"01", "00", "00", "00"});
    typeAddress(4, {"00", "28", "25", "08"});
    figure();
    QMenu *menu = openContextMenu(field("OffsetHours"));
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_O);
    QTRY_VERIFY(!menu->isVisible());
    QLineEdit *hours = field("SlaveHours");
    enter(hours);
    // Sent directly and not through paste(), which would overwrite the offset just copied.
    QTest::keyClick(hours, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(texts(4), (QStringList{"00", "31", "34", "22"}));
    QCOMPARE(texts(0), (QStringList{"01", "00", "00", "00"}));
    figure();
    // 108000 - 56842 is 51158 frames, or 00:28:25:08: taking the offset from the master gives back
    // the first slave address.
    QCOMPARE(form->totalOffset(), 1 * 108000 - (31 * 1800 + 34 * 30 + 22));
}

// The fields and menus need the QApplication that this main sets up. The moc file is included
// below it because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestWholeAddresses)
#include "tst_wholeaddresses.moc"
