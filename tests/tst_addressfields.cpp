// SPDX-License-Identifier: GPL-3.0-or-later

#include "assembly.h"
#include "form1.h"
#include "testsupport.h"

#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {

// One key press as a data row carries it. plain() and x11() build it, and press() reads handBuilt
// to decide how the event is sent.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Set for a key event built by hand with the text X11 gives it; QTest's own
    // events carry the text of an unmodified key, or none.
    QString x11Text;
    // A flag of its own, not a test for an empty x11Text: the "backspace, no text" row is built by
    // hand and yet carries no text.
    bool handBuilt = false;
};

// Leaves the text to QTest, so x11Text stays empty and press() never reads it.
Key plain(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return {key, modifiers, {}, false};
}
// The text is read as Latin-1, so a control byte becomes one character of the same value: "\x16"
// turns into U+0016, the text that comes with Ctrl+V.
Key x11(Qt::Key key, Qt::KeyboardModifiers modifiers, const char *text)
{
    return {key, modifiers, QString::fromLatin1(text), true};
}

// An offer that counts how often its data is asked for, as another program's clipboard
// is asked over X, each time at a cost.
class CountingOffer : public QMimeData {
public:
    CountingOffer(const QString &text, int *asked)
        : asked_(asked)
    {
        setText(text);
    }

protected:
    // QMimeData's own getters, text() among them, fetch through this virtual, so each read passes
    // here before the stored data is returned. The method is const, which is why the count is kept
    // behind a pointer and not in the object.
    QVariant retrieveData(const QString &format, QMetaType type) const override
    {
        ++*asked_;
        return QMimeData::retrieveData(format, type);
    }

private:
    int *asked_;
};

} // namespace

// addColumn and QFETCH can carry a Key only once its type is declared to Qt's meta-type system.
// The macro has to stand at global scope, so it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Key)

class TestAddressFields : public CalculatorTest {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests. One whose name ends in _data is not a test: it
    // fills the table first, and the slot of the same name without the ending then runs once for
    // each row.
    void keys_data();
    void keys();
    void inputMethodCommitsOnlyDigits_data();
    void inputMethodCommitsOnlyDigits();
    void copyAndCutKeysStillWork();
    void contextMenuPastesTwoCharacters();
    void contextMenuNamesOnlyKeysThatWork();
    void contextMenuAsksTheClipboardOnce();
    void contextMenuPastesWhatCameWhileOpen();
    void pasteOfNothingKeepsTheSelection();
    void dropOfFilesOrLinksRefused_data();
    void dropOfFilesOrLinksRefused();
    void pasteOfFilesOrLinksRefused_data();
    void pasteOfFilesOrLinksRefused();
    void offsetFieldsTakeNoTyping();
    void keysOpenTheContextMenuAtTheCaret_data();
    void keysOpenTheContextMenuAtTheCaret();

    // From here on the tests follow the focus: what is selected, and where the caret stands, when
    // a field is entered, left or given the focus back.
    void typingRightAfterStart();
    void tabInAndType();
    void tabOutAndBackSelectsAgain();
    void twoDigitsThenReentryRefusesThird();
    void partialSelectionSurvivesFocusLoss();
    void resetThenTabIn();
    void passedFieldKeepsSelectionThroughWarning();
    void dismissedWarningLeavesTheCaret();
    void focusComingBackOrEntering_data();
    void focusComingBackOrEntering();
    void clickInSelectsAsTabDoes_data();
    void clickInSelectsAsTabDoes();
    void pressesInTheFocusedFieldPlaceTheCaret();
    void leftFieldLooksNeverEntered();

    void rangeCheck_data();
    void rangeCheck();
    void warningBox();
    void programNeverWarns();
    void changeWhileBoxOpenWaitsItsTurn();
    void pastedTextThatSpellsNoNumberNeverWarns_data();
    void pastedTextThatSpellsNoNumberNeverWarns();
    void pasteKeepsOnlyWhatDraws_data();
    void pasteKeepsOnlyWhatDraws();

private:
    // Kept out of the private slots, or Qt Test would take it for a test. It could not run as one,
    // since it needs arguments.
    void press(QWidget *target, const Key &key);
};

// Sends one press and its release to the widget. A hand-built key goes out with exactly the text
// its row names, even if that is empty, while a plain one takes whatever text QTest::keyClick
// gives it.
void TestAddressFields::press(QWidget *target, const Key &key)
{
    if (key.handBuilt) {
        QTest::sendKeyEvent(QTest::Press, target, key.key, key.x11Text, key.modifiers);
        QTest::sendKeyEvent(QTest::Release, target, key.key, key.x11Text, key.modifiers);
    } else {
        QTest::keyClick(target, key.key, key.modifiers);
    }
}

// Each row puts text in the field, places the caret or selects all, fills the clipboard, sends one
// key and then types typedAfter. The rows set each key that must act beside those that must do
// nothing. Several keys come twice, once with QTest's text and once with X11's, since a line edit
// may act on the key or on its text.
void TestAddressFields::keys_data()
{
    QTest::addColumn<QString>("before"); // the field's text, caret at its end
    QTest::addColumn<int>("caret");      // where the caret is put before the key
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("typedAfter"); // shows where the caret was left
    QTest::addColumn<QString>("expected");

    // With all of "00" selected the digit takes its place, so "7" is expected. A digit added
    // without replacing would leave "00", as the field holds no more than two characters.
    QTest::newRow("digit replaces selection") << "00" << 0 << true << "" << plain(Qt::Key_7) << ""
                                              << "7";
    // Keypad digits carry an extra modifier. The row fails if the field takes digits only when no
    // modifier is set.
    QTest::newRow("keypad digit") << "00" << 0 << true << "" << plain(Qt::Key_4, Qt::KeypadModifier)
                                  << ""
                                  << "4";
    QTest::newRow("letter") << "00" << 0 << true << "" << plain(Qt::Key_A) << ""
                            << "00";
    QTest::newRow("capital letter")
        << "00" << 0 << true << "" << plain(Qt::Key_A, Qt::ShiftModifier) << ""
        << "00";
    QTest::newRow("minus") << "00" << 0 << true << "" << plain(Qt::Key_Minus) << ""
                           << "00";
    QTest::newRow("period") << "00" << 0 << true << "" << plain(Qt::Key_Period) << ""
                            << "00";
    QTest::newRow("space") << "00" << 0 << true << "" << plain(Qt::Key_Space) << ""
                           << "00";
    // The caret stands behind the 2, so a working Backspace would leave "1". The unchanged "12"
    // shows that the key is refused.
    QTest::newRow("backspace") << "12" << 2 << false << "" << plain(Qt::Key_Backspace) << ""
                               << "12";
    QTest::newRow("backspace, X11")
        << "12" << 2 << false << "" << x11(Qt::Key_Backspace, {}, "\x08") << ""
        << "12";
    // The same key with no text at all: the refusal has to rest on the key itself, not on the
    // "\x08" of the row above.
    QTest::newRow("backspace, no text")
        << "12" << 2 << false << "" << x11(Qt::Key_Backspace, {}, "") << ""
        << "12";
    QTest::newRow("return") << "00" << 0 << true << "" << plain(Qt::Key_Return) << ""
                            << "00";
    QTest::newRow("enter") << "00" << 0 << true << "" << plain(Qt::Key_Enter) << ""
                           << "00";
    QTest::newRow("escape") << "00" << 0 << true << "" << plain(Qt::Key_Escape) << ""
                            << "00";
    // Delete does work, unlike Backspace: from caret 0 in "12" it removes the 1 and leaves "2".
    QTest::newRow("delete") << "12" << 0 << false << "" << plain(Qt::Key_Delete) << ""
                            << "2";
    QTest::newRow("delete, X11") << "12" << 0 << false << "" << x11(Qt::Key_Delete, {}, "\x7f")
                                 << ""
                                 << "2";
    // The clipboard holds "34" and all is selected, so a paste would show at once as "34".
    // Shift+Insert, further down, does paste in the same state.
    QTest::newRow("ctrl+v") << "00" << 0 << true << "34" << plain(Qt::Key_V, Qt::ControlModifier)
                            << ""
                            << "00";
    QTest::newRow("ctrl+v, X11") << "00" << 0 << true << "34"
                                 << x11(Qt::Key_V, Qt::ControlModifier, "\x16") << ""
                                 << "00";
    // A cut would show twice: the field would be empty, and the clipboard, which keys() compares
    // as well, would hold "12" in place of nothing.
    QTest::newRow("ctrl+x") << "12" << 0 << true << "" << plain(Qt::Key_X, Qt::ControlModifier)
                            << ""
                            << "12";
    QTest::newRow("ctrl+x, X11") << "12" << 0 << true << ""
                                 << x11(Qt::Key_X, Qt::ControlModifier, "\x18") << ""
                                 << "12";
    // Undo would bring back the "00" the first digit replaced.
    QTest::newRow("ctrl+z") << "5" << 1 << false << "" << plain(Qt::Key_Z, Qt::ControlModifier)
                            << ""
                            << "5";
    // The typed "5" has replaced the starting "00", so there is something to undo. An undo that
    // got through would change the "5".
    QTest::newRow("ctrl+z, X11") << "5" << 1 << false << ""
                                 << x11(Qt::Key_Z, Qt::ControlModifier, "\x1a") << ""
                                 << "5";
    // Select-all would let the following digit replace the text.
    QTest::newRow("ctrl+a") << "12" << 2 << false << "" << plain(Qt::Key_A, Qt::ControlModifier)
                            << "3"
                            << "12";
    // The "3" typed afterwards is the probe. If all had been selected it would replace "12" and
    // leave "3"; with the caret still at the end the full field refuses it.
    QTest::newRow("ctrl+a, X11") << "12" << 2 << false << ""
                                 << x11(Qt::Key_A, Qt::ControlModifier, "\x01") << "3"
                                 << "12";
    // Emacs-style bindings Qt's line edit has under X11: delete to end, backspace.
    QTest::newRow("ctrl+k, X11") << "12" << 0 << false << ""
                                 << x11(Qt::Key_K, Qt::ControlModifier, "\x0b") << ""
                                 << "12";
    // Taken as a backspace at caret 2, this would leave "1".
    QTest::newRow("ctrl+h, X11") << "12" << 2 << false << ""
                                 << x11(Qt::Key_H, Qt::ControlModifier, "\x08") << ""
                                 << "12";
    QTest::newRow("shift+insert") << "00" << 0 << true << "34"
                                  << plain(Qt::Key_Insert, Qt::ShiftModifier) << ""
                                  << "34";
    // Four characters are offered for two places, so the first two stay: "3456" gives "34".
    QTest::newRow("shift+insert, held to two")
        << "00" << 0 << true << "3456" << plain(Qt::Key_Insert, Qt::ShiftModifier) << ""
        << "34";
    // Nothing is selected and both places are taken, so there is no room for the "3" and "12"
    // stays.
    QTest::newRow("shift+insert at the end is refused")
        << "12" << 2 << false << "3" << plain(Qt::Key_Insert, Qt::ShiftModifier) << ""
        << "12";
    // The caret moves from behind the 1 to before it, so the "2" typed next lands in front and
    // gives "21". Had the key done nothing, the result would be "12".
    QTest::newRow("left arrow") << "1" << 1 << false << "" << plain(Qt::Key_Left) << "2"
                                << "21";
    QTest::newRow("home") << "1" << 1 << false << "" << plain(Qt::Key_Home) << "2"
                          << "21";
    // The reverse case: the caret starts before the 1 and moves behind it, so the "2" gives "12"
    // and not "21".
    QTest::newRow("end") << "1" << 0 << false << "" << plain(Qt::Key_End) << "2"
                         << "12";
    // The selection covers the 2 alone, so the "9" replaces it and gives "19". Without a selection
    // the full field would refuse the "9".
    QTest::newRow("shift+left selects")
        << "12" << 2 << false << "" << plain(Qt::Key_Left, Qt::ShiftModifier) << "9"
        << "19";
}

void TestAddressFields::keys()
{
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(bool, selectAll);
    QFETCH(QString, clipboard);
    QFETCH(Key, key);
    QFETCH(QString, typedAfter);
    QFETCH(QString, expected);

    QLineEdit *minutes = field("MasterMinutes");
    enter(minutes);
    // Rows that begin with "00" use the text the field already has and type nothing.
    if (before != "00")
        QTest::keyClicks(minutes, before); // replaces the selected "00"
    // This has to come before selectAll(), because placing the caret drops any selection.
    minutes->setCursorPosition(caret);
    if (selectAll)
        minutes->selectAll();
    // A row with no clipboard text sets nothing, so the comparison after the key counts on the
    // clipboard being empty when the row starts.
    if (!clipboard.isEmpty())
        QApplication::clipboard()->setText(clipboard);

    press(minutes, key);
    // An empty typedAfter sends no key at all. Otherwise the digits show indirectly where the key
    // left the caret or the selection.
    QTest::keyClicks(minutes, typedAfter);
    QCOMPARE(minutes->text(), expected);
    QCOMPARE(QApplication::clipboard()->text(), clipboard); // nothing copied or cut either
    // No row here may bring up a warning box, whether its key was taken or refused.
    QVERIFY(answerer->seen.isEmpty());
}

// Ctrl+Insert and Shift+Delete copy and cut here, while keys_data() has Ctrl+X refused. The copy
// leaves the selection in place, so the cut after it has the same "42" to work on.
void TestAddressFields::copyAndCutKeysStillWork()
{
    QLineEdit *seconds = field("MasterSeconds");
    enter(seconds);
    QTest::keyClicks(seconds, "42");
    seconds->selectAll();
    QTest::keyClick(seconds, Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("42"));
    // Cleared so that the next comparison proves the cut. Otherwise the "42" from the copy would
    // still be there and the check would pass without it.
    QApplication::clipboard()->clear();
    QTest::keyClick(seconds, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("42"));
    QCOMPARE(seconds->text(), QString()); // emptied, and an empty field never warns
    QVERIFY(answerer->seen.isEmpty());
}

void TestAddressFields::contextMenuPastesTwoCharacters()
{
    QLineEdit *frames = field("SlaveFrames");
    enter(frames);
    // Longer than the field on purpose: pasted over the selected "00", "1234" has to end as "12".
    QApplication::clipboard()->setText(QStringLiteral("1234"));
    // chooseFromContextMenu() gives an empty result when it finds no such entry, so this check
    // tells a missing entry from a paste that went wrong.
    QVERIFY2(!chooseFromContextMenu(frames, QStringLiteral("&Paste")).isEmpty(),
             "the context menu has no Paste entry");
    QCOMPARE(frames->text(), QStringLiteral("12"));
}

// Opening the menu and choosing Paste asks the clipboard no more than Shift+Insert does.
void TestAddressFields::contextMenuAsksTheClipboardOnce()
{
    QLineEdit *frames = field("SlaveFrames");
    enter(frames);
    int asked = 0;
    QApplication::clipboard()->setMimeData(new CountingOffer(QStringLiteral("12"), &asked));
    // The count starts anew after setMimeData(), so that only reads made by the paste are counted
    // and none made while the offer was being placed.
    asked = 0;
    QTest::keyClick(frames, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(frames->text(), QStringLiteral("12"));
    // What the key costs is the measure for the menu. It must be above zero, or a counter that
    // never counted would make the two routes look equal at 0.
    const int byKey = asked;
    QVERIFY(byKey > 0);

    // After the first paste the field is full with "12". Selecting it makes room, and the
    // different text, "21", shows that the second paste really happened.
    frames->selectAll();
    QApplication::clipboard()->setMimeData(new CountingOffer(QStringLiteral("21"), &asked));
    asked = 0;
    QVERIFY(!chooseFromContextMenu(frames, QStringLiteral("&Paste")).isEmpty());
    QCOMPARE(frames->text(), QStringLiteral("21"));
    // Equal counts mean that opening the menu added no read of its own. One read on opening and
    // another on choosing Paste would exceed byKey.
    QCOMPARE(asked, byKey);
}

// What the menu read as it opened is not pasted once the clipboard holds something else.
void TestAddressFields::contextMenuPastesWhatCameWhileOpen()
{
    QLineEdit *frames = field("SlaveFrames");
    enter(frames);
    QApplication::clipboard()->setText(QStringLiteral("12"));
    // Set only when an enabled Paste entry was triggered. Without it, a menu that had none would
    // fail later with a puzzling difference in the texts.
    bool chosen = false;
    QVERIFY(withContextMenu(frames, [&](QMenu *menu) {
        // Replaced between the opening of the menu and the choice of Paste, which is the moment
        // this test is about. The "12" was there when the menu opened.
        QApplication::clipboard()->setText(QStringLiteral("01:02:03:04"));
        for (QAction *action : menu->actions()) {
            // The entry is matched by its beginning, since its text goes on with a tab and the
            // name of the key. A disabled action does nothing when triggered, so it must not count
            // as chosen.
            if (action->text().startsWith(QStringLiteral("&Paste")) && action->isEnabled()) {
                action->trigger();
                chosen = true;
            }
        }
    }));
    QVERIFY(chosen);
    // A whole address pasted into one field spreads over the four fields of its row, so
    // "01:02:03:04" gives 01, 02, 03 and 04. The stale "12" would have changed the frames alone.
    const QStringList slave = {field("SlaveHours")->text(), field("SlaveMinutes")->text(),
                               field("SlaveSeconds")->text(), frames->text()};
    QCOMPARE(slave, (QStringList{"01", "02", "03", "04"}));
}

// An empty clipboard, or one whose owner never answers, offers no text to put in the
// place of the selection.
void TestAddressFields::pasteOfNothingKeepsTheSelection()
{
    QLineEdit *frames = field("SlaveFrames");
    enter(frames);
    // Makes sure there is a selection to lose; without one the checks below would prove nothing.
    QVERIFY(frames->hasSelectedText());
    QTest::keyClick(frames, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(frames->text(), QStringLiteral("00"));
    QCOMPARE(frames->selectedText(), QStringLiteral("00"));
    const QStringList texts = contextMenuTexts(frames);
    // The entry must still be in the menu, only disabled. This also keeps the loop below from
    // passing because it found no Paste at all.
    QVERIFY2(texts.contains(QStringLiteral("&Paste\tShift+Ins")), qPrintable(texts.join(u'|')));
    withContextMenu(frames, [](QMenu *menu) {
        for (QAction *action : menu->actions()) {
            // Inside the lambda a failed QVERIFY returns from the lambda only, but Qt Test still
            // records the failure against the test.
            if (action->text().startsWith(QStringLiteral("&Paste")))
                QVERIFY(!action->isEnabled());
        }
    });
}

void TestAddressFields::contextMenuNamesOnlyKeysThatWork()
{
    QLineEdit *hours = field("SlaveHours");
    enter(hours);
    const QStringList texts = contextMenuTexts(hours);
    // The order counts as much as the words, because the code below picks entries by index: 3 is
    // Cut, 4 is Copy and 6 is Paste. Undo and Redo name no key.
    QCOMPARE(texts,
             (QStringList{"&Undo", "&Redo", "", "Cu&t\tShift+Del", "&Copy\tCtrl+Ins",
                          "Copy &Address", "&Paste\tShift+Ins", "Delete", "", "Select All"}));

    // Each key named does there what its entry does.
    const auto key = [&](const QString &text) {
        // Reads the shortcut back out of the entry's own text: the part after the tab, such as
        // "Shift+Del", is parsed as native key text and its first combination is sent. A wrong
        // name in the menu would thus send a wrong key and fail below.
        const QKeyCombination combination =
            QKeySequence(text.section(u'\t', 1), QKeySequence::NativeText)[0];
        QTest::keyClick(hours, combination.key(), combination.keyboardModifiers());
    };
    // Only the first of the two zeros is selected, so a right copy gives "0" and not "00".
    hours->setSelection(0, 1);
    key(texts[4]); // copy
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0"));
    // A single "2" over the full selection leaves "2" alone in the field, which tells a paste from
    // the copied "0" and from the old "00".
    QApplication::clipboard()->setText(QStringLiteral("2"));
    hours->setSelection(0, 2);
    key(texts[6]); // paste
    QCOMPARE(hours->text(), QStringLiteral("2"));
    hours->selectAll();
    key(texts[3]); // cut
    QCOMPARE(hours->text(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2"));
}

void TestAddressFields::dropOfFilesOrLinksRefused_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::newRow("a file") << QList<QUrl>{QUrl("file:///home/user/15")} << "/home/user/15"
                            << false;
    // The text "12" would fit the field and pass for a number. The refusal therefore has to rest
    // on the URL that comes with it.
    QTest::newRow("a file named by digits") << QList<QUrl>{QUrl("file:///12")} << "12" << false;
    QTest::newRow("a link") << QList<QUrl>{QUrl("https://example.org/")} << "21" << false;
    // The counterpart of the link row: the same "21" with no URL is taken, so the URL alone makes
    // the difference.
    QTest::newRow("plain text") << QList<QUrl>{} << "21" << true;
}

void TestAddressFields::dropOfFilesOrLinksRefused()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QFETCH(bool, taken);
    QLineEdit *minutes = field("SlaveMinutes");
    // The click enters the field and selects its "00", so the single Delete after it empties the
    // field. There is then room for two characters, and a refused drop shows as an empty field.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(minutes));
    QTest::keyClick(minutes, Qt::Key_Delete);
    QMimeData data;
    if (!urls.isEmpty())
        data.setUrls(urls);
    data.setText(text);
    const QPoint at = minutes->rect().center();
    // Copy and link are both offered, so a refusal cannot come from an action the field does not
    // support.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(minutes, &enter);
    QCOMPARE(enter.isAccepted(), taken);
    QDropEvent drop(at, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, {});
    // The drop is sent even if the drag was refused on entering, which Qt would not do by itself.
    // It checks that the drop is refused in its own right.
    QApplication::sendEvent(minutes, &drop);
    QCOMPARE(drop.isAccepted(), taken);
    QCOMPARE(minutes->text(), taken ? text : QString());
}

void TestAddressFields::pasteOfFilesOrLinksRefused_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text"); // none when empty: the URI list alone
    const QList<QUrl> file{QUrl("file:///tmp/12")};
    // Each offer is pasted by both routes, the key and the menu, since each might look at the
    // clipboard in its own way.
    for (const auto &[name, byMenu] : {std::pair{"shift+insert", false}, {"context menu", true}}) {
        QTest::addRow("%s, a file alone", name) << byMenu << file << "";
        // "12" would be a good value by itself, so a paste that looked at the text alone would
        // take it.
        QTest::addRow("%s, a file and its name", name) << byMenu << file << "12";
        QTest::addRow("%s, a link", name)
            << byMenu << QList<QUrl>{QUrl("https://example.org/21")} << "21";
    }
}

// A paste of files or links is refused as their drop is, whatever text comes with them;
// the paste of plain text that follows is taken as if none had come before.
void TestAddressFields::pasteOfFilesOrLinksRefused()
{
    QFETCH(bool, byMenu);
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QLineEdit *minutes = field("SlaveMinutes");
    enter(minutes); // "00" selected
    // The clipboard takes ownership of the offer, so nothing here deletes it.
    auto *offer = new QMimeData;
    offer->setUrls(urls);
    if (!text.isEmpty())
        offer->setText(text);
    QApplication::clipboard()->setMimeData(offer);
    QVERIFY(QApplication::clipboard()->mimeData()->hasText()); // Qt gives the URI as text
    const auto paste = [&] {
        if (byMenu)
            QVERIFY(!chooseFromContextMenu(minutes, QStringLiteral("&Paste")).isEmpty());
        else
            QTest::keyClick(minutes, Qt::Key_Insert, Qt::ShiftModifier);
    };
    paste();
    QCOMPARE(minutes->text(), QStringLiteral("00"));
    // The selection is checked apart from the text: a refused paste must neither remove the "00"
    // nor leave it unselected.
    QCOMPARE(minutes->selectedText(), QStringLiteral("00"));
    // The selection that outlived the refusal is now replaced, so "34" also shows that the refusal
    // left nothing behind to block a later paste.
    QApplication::clipboard()->setText(QStringLiteral("34"));
    paste();
    QCOMPARE(minutes->text(), QStringLiteral("34"));
}

void TestAddressFields::offsetFieldsTakeNoTyping()
{
    QLineEdit *offset = field("OffsetMinutes");
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(offset));
    // The field does take the focus, so the unchanged "00" below means that the digits were
    // refused, not that they went to another widget.
    QCOMPARE(QApplication::focusWidget(), offset);
    QTest::keyClicks(offset, "99");
    QCOMPARE(offset->text(), QStringLiteral("00"));
    QVERIFY(answerer->seen.isEmpty());
}

// The carets are chosen off the start of the text, 1 between the zeros and 2 behind them, so that
// a menu opened at a fixed place or a caret sent home would be noticed.
void TestAddressFields::keysOpenTheContextMenuAtTheCaret_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("entry"); // the entry of the field's own
    QTest::addColumn<int>("caret");
    for (const char *name : {"MasterHours", "SlaveFrames"})
        QTest::addRow("%s", name) << QByteArray(name) << "Copy &Address" << 1;
    QTest::newRow("OffsetMinutes") << QByteArray("OffsetMinutes") << "Copy &Offset" << 2;
}

// Shift+F10 opens the menu at the caret, as the platform opens it for the Menu key, and
// changes nothing in the field; twice over, the menu closed in between.
void TestAddressFields::keysOpenTheContextMenuAtTheCaret()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, entry);
    QFETCH(int, caret);
    QLineEdit *target = field(name);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(target));
    QCOMPARE(QApplication::focusWidget(), target);
    // Placing the caret also drops what the click selected, so the later check of the position
    // sees the caret just as it was put here.
    target->setCursorPosition(caret);
    // The expected place is the centre of the caret's rectangle in screen coordinates. It is
    // worked out before the menu opens and holds for both rounds, as the caret must not move.
    const QPoint at =
        target->mapToGlobal(target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
    for (int time = 0; time < 2; ++time) {
        // Sent to the window and not to the field, so the key finds its way through the focus as
        // one from the keyboard does.
        QTest::keyClick(form->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        // Null if no popup opened or if the popup is no menu; the check that follows stops the
        // test before the pointer is used.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << drawnText(action);
        QVERIFY2(texts.contains(entry), qPrintable(texts.join(u'|')));
        QCOMPARE(menu->pos(), at);
        QTest::keyClick(menu, Qt::Key_Escape);
        // The second round may begin only once the first menu is gone, or it could find the old
        // popup and pass without a new one.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(target->text(), QStringLiteral("00"));
        QCOMPARE(target->cursorPosition(), caret);
    }
    QVERIFY(answerer->seen.isEmpty());
}

void TestAddressFields::typingRightAfterStart()
{
    // Typed into whatever has the focus at the start, with no click or Tab before it. The next
    // check holds only if that is MasterHours with its "00" selected.
    QTest::keyClicks(QApplication::focusWidget(), "01");
    QCOMPARE(field("MasterHours")->text(), QStringLiteral("01"));
}

// Tab goes from the hours to the minutes and selects their "00", so two digits can be typed at
// once with nothing to clear first.
void TestAddressFields::tabInAndType()
{
    QTest::keyClick(field("MasterHours"), Qt::Key_Tab);
    QLineEdit *minutes = field("MasterMinutes");
    QCOMPARE(QApplication::focusWidget(), minutes);
    QCOMPARE(minutes->selectedText(), QStringLiteral("00"));
    QTest::keyClicks(minutes, "12");
    QCOMPARE(minutes->text(), QStringLiteral("12"));
}

void TestAddressFields::tabOutAndBackSelectsAgain()
{
    QLineEdit *hours = field("MasterHours");
    QTest::keyClick(hours, Qt::Key_Tab);
    QVERIFY(!hours->hasFocus());
    QCOMPARE(hours->selectedText(), QStringLiteral("00")); // kept while away
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), hours);
    QCOMPARE(hours->selectedText(), QStringLiteral("00"));
    // One digit is enough to tell: it replaces the selected "00" and leaves "5", while with
    // nothing selected the full field would refuse it.
    QTest::keyClicks(hours, "5");
    QCOMPARE(hours->text(), QStringLiteral("5"));
}

// Entering selects from the caret to the end. After "12" was typed the caret stands at 2, so
// nothing is left to select and the third digit finds the field full.
void TestAddressFields::twoDigitsThenReentryRefusesThird()
{
    QLineEdit *hours = field("MasterHours");
    QTest::keyClicks(hours, "12");
    QTest::keyClick(hours, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), hours);
    QVERIFY(!hours->hasSelectedText());
    QCOMPARE(hours->cursorPosition(), 2);
    QTest::keyClicks(hours, "3");
    QCOMPARE(hours->text(), QStringLiteral("12"));
}

void TestAddressFields::partialSelectionSurvivesFocusLoss()
{
    QLineEdit *seconds = field("SlaveSeconds");
    enter(seconds);
    QTest::keyClicks(seconds, "45");
    QTest::keyClick(seconds, Qt::Key_Home);
    QTest::keyClick(seconds, Qt::Key_Right, Qt::ShiftModifier); // "4" selected
    QTest::keyClick(seconds, Qt::Key_Tab);
    QCOMPARE(seconds->selectedText(), QStringLiteral("4"));
    // The caret is at the end of the selected "4", at 1. Selecting from there on re-entry would
    // give only "5"; the "45" expected below shows that the start of the old selection counts
    // instead.
    QCOMPARE(seconds->cursorPosition(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(seconds->selectedText(), QStringLiteral("45")); // from its start to the end
}

void TestAddressFields::resetThenTabIn()
{
    QLineEdit *hours = field("MasterHours");
    QLineEdit *minutes = field("MasterMinutes");
    // Both fields are filled and left with the caret at 2, so the caret at 0 after Reset is
    // Reset's doing. From 0 the next entry selects the whole text again.
    QTest::keyClicks(hours, "12");
    QTest::keyClick(hours, Qt::Key_Tab);
    QTest::keyClicks(minutes, "34");
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      windowPos(form->findChild<QWidget *>("ResetButton")));
    QCOMPARE(hours->cursorPosition(), 0);
    QVERIFY(!hours->hasSelectedText());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Quit
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // MasterHours
    QCOMPARE(hours->selectedText(), QStringLiteral("00"));
    QTest::keyClick(hours, Qt::Key_Tab);
    QCOMPARE(minutes->selectedText(), QStringLiteral("00"));
    QTest::keyClicks(minutes, "9");
    QCOMPARE(minutes->text(), QStringLiteral("9"));
}

// A warning box takes the window away and gives it back.
void TestAddressFields::passedFieldKeepsSelectionThroughWarning()
{
    QLineEdit *hours = field("MasterHours");
    QTest::keyClick(hours, Qt::Key_Tab);
    // The 7 is within 0-59 and passes; the 5 makes it 75 and brings the one box. The keys go to
    // the form, since the box takes the activation in between.
    typeKeys(form, "75"); // Master minutes warns; Master hours keeps its "00" selected
    QCOMPARE(answerer->seen.size(), 1);
    QCoreApplication::processEvents(); // what the activation leaves queued
    QCOMPARE(hours->selectedText(), QStringLiteral("00"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClicks(hours, "1");
    QCOMPARE(hours->text(), QStringLiteral("1"));
}

void TestAddressFields::dismissedWarningLeavesTheCaret()
{
    QLineEdit *frames = field("MasterFrames");
    enter(frames);
    QTest::keyClicks(frames, "5");
    QTest::keyClick(frames, Qt::Key_Home);
    typeKeys(form, "7"); // "75" warns
    QCOMPARE(answerer->seen.size(), 1);
    QCOMPARE(QApplication::focusWidget(), frames);
    // The 7 went in before the 5, so the caret belongs at 1. The focus returning from the box must
    // not count as an entry, which would select the "5" from the caret to the end.
    QCOMPARE(frames->cursorPosition(), 1);
    QVERIFY(!frames->hasSelectedText());
    typeKeys(form, "3"); // the field is full
    QCOMPARE(frames->text(), QStringLiteral("75"));
    // Still one: a refused digit changes no text and so brings no second warning for the same 75.
    QCOMPARE(answerer->seen.size(), 1);
}

// The first three moves enter the field anew. The last three only lend the focus to the menu bar,
// a menu or another window and get it back, which must leave the caret alone.
enum class FocusMove { Tab, Backtab, SetFocus, AltEscape, MenuEscapeEscape, OtherWindow };
Q_DECLARE_METATYPE(FocusMove)

void TestAddressFields::focusComingBackOrEntering_data()
{
    QTest::addColumn<FocusMove>("move");
    QTest::addColumn<bool>("entered"); // selected from the caret to the end

    QTest::newRow("tab in from the field before") << FocusMove::Tab << true;
    QTest::newRow("shift+tab in from the field after") << FocusMove::Backtab << true;
    QTest::newRow("the program's own setFocus") << FocusMove::SetFocus << true;
    QTest::newRow("alt, then escape") << FocusMove::AltEscape << false;
    QTest::newRow("alt+o, escape, escape") << FocusMove::MenuEscapeEscape << false;
    QTest::newRow("another window, then back") << FocusMove::OtherWindow << false;
}

void TestAddressFields::focusComingBackOrEntering()
{
    QFETCH(FocusMove, move);
    QFETCH(bool, entered);

    QLineEdit *minutes = field("MasterMinutes");
    enter(minutes);
    QTest::keyClicks(minutes, "5");
    QTest::keyClick(minutes, Qt::Key_Home); // "5", the caret before it
    auto *options = form->findChild<QMenu *>("options");
    // Declared ahead of the switch because C++ lets no case label jump over its initialisation,
    // and because the window has to live on through the checks after it.
    QWidget other;
    switch (move) {
    case FocusMove::Tab:
        QTest::keyClick(minutes, Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        break;
    case FocusMove::Backtab:
        QTest::keyClick(minutes, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        break;
    case FocusMove::SetFocus:
        // The focus must be elsewhere first; setFocus() on a field that already has it would be no
        // entry.
        field("MasterSeconds")->setFocus(Qt::TabFocusReason);
        minutes->setFocus();
        break;
    case FocusMove::AltEscape:
        QTest::keyClick(minutes, Qt::Key_Alt);
        // The wait matters: an Escape sent before the menu bar has taken the keyboard would go to
        // the field and the move would not be tested.
        QTRY_VERIFY(!minutes->hasFocus()); // the menu bar has the keyboard
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case FocusMove::MenuEscapeEscape:
        QTest::keyClick(minutes, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(options->isVisible());
        QTest::keyClick(options, Qt::Key_Escape);
        QTRY_VERIFY(!options->isVisible());
        // The first Escape closes the menu but leaves the keyboard with the menu bar; the second
        // gives it back to the field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case FocusMove::OtherWindow:
        showAndActivate(&other);
        QVERIFY(!form->isActiveWindow());
        showAndActivate(form);
        break;
    }
    // The focus may come back only after some queued events, so the check waits, and the rest of
    // the queue is worked off before the selection is read.
    QTRY_COMPARE(QApplication::focusWidget(), minutes);
    QCoreApplication::processEvents();
    // The caret was left before the "5". An entry selects from there to the end, so "5" is
    // selected with the caret at 1; a mere return leaves it at 0 with nothing selected.
    QCOMPARE(minutes->selectedText(), entered ? QStringLiteral("5") : QString());
    QCOMPARE(minutes->cursorPosition(), entered ? 1 : 0);
    // The same difference as a user meets it: the "3" replaces the selected "5", or goes in before
    // it and gives "35".
    QTest::keyClicks(minutes, "3");
    QCOMPARE(minutes->text(), entered ? QStringLiteral("3") : QStringLiteral("35"));
}

void TestAddressFields::rangeCheck_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("warnings");

    // Both ends of each range are allowed, so the rows test the limit and the number after it: 24
    // passes for hours and 25 warns.
    const QStringList hours{"Enter a number from 0-24"};
    const QStringList sixty{"Enter a number from 0-59"};
    const QStringList frames{"Enter a number from 0-29"};
    QTest::newRow("master hours 24") << "MasterHours"
                                     << "24" << QStringList{};
    QTest::newRow("master hours 25") << "MasterHours"
                                     << "25" << hours;
    // The check runs as each digit arrives. 3 is in range and 30 is not, so there is one warning
    // and not two.
    QTest::newRow("slave hours 3, then 30") << "SlaveHours"
                                            << "30" << hours;
    QTest::newRow("master minutes 59") << "MasterMinutes"
                                       << "59" << QStringList{};
    QTest::newRow("slave minutes 60") << "SlaveMinutes"
                                      << "60" << sixty;
    QTest::newRow("minutes 75 warns on the 5 only") << "MasterMinutes"
                                                    << "75" << sixty;
    QTest::newRow("master seconds 59") << "MasterSeconds"
                                       << "59" << QStringList{};
    QTest::newRow("slave seconds 60") << "SlaveSeconds"
                                      << "60" << sixty;
    QTest::newRow("master frames 29") << "MasterFrames"
                                      << "29" << QStringList{};
    QTest::newRow("slave frames 30") << "SlaveFrames"
                                     << "30" << frames;
    QTest::newRow("frames 7") << "MasterFrames"
                              << "7" << QStringList{};
    QTest::newRow("frames 9, single digit") << "SlaveFrames"
                                            << "9" << QStringList{};
}

void TestAddressFields::rangeCheck()
{
    // This variable hides the fixture's field() inside the function, which is why the line edit is
    // looked up with findChild.
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QStringList, warnings);

    QLineEdit *target = form->findChild<QLineEdit *>(field);
    enter(target);
    typeKeys(form, typed);
    QCOMPARE(answerer->texts(), warnings);
    QCOMPARE(target->text(), typed);               // kept
    QCOMPARE(QApplication::focusWidget(), target); // not moved
    // From the start, two Deletes empty a field of two digits. For a single digit the second one
    // has nothing to remove and does no harm.
    QTest::keyClick(target, Qt::Key_Home);
    QTest::keyClick(target, Qt::Key_Delete);
    QTest::keyClick(target, Qt::Key_Delete);
    QCOMPARE(target->text(), QString());
    QCOMPARE(answerer->texts(), warnings); // emptying never warns
}

void TestAddressFields::warningBox()
{
    QLineEdit *frames = field("MasterFrames");
    enter(frames);
    typeKeys(form, "45");
    QCOMPARE(answerer->seen.size(), 1);
    const MessageBoxAnswerer::Seen &box = answerer->seen.first();
    QCOMPARE(box.title, QStringLiteral("Tallyframe"));
    QCOMPARE(box.text, QStringLiteral("Enter a number from 0-29"));
    // The box is a bare one: no icon, a single OK button, and modal, so the form cannot be used
    // until it is answered.
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QStringList{"OK"});
    QVERIFY(box.modal);
}

// Setting a default from the menu and pressing Reset both go through the program, not through
// typing, and neither may bring up a box.
void TestAddressFields::programNeverWarns()
{
    QTest::keyClick(form, Qt::Key_O, Qt::AltModifier);
    auto *options = form->findChild<QMenu *>("options");
    QTRY_VERIFY(options->isVisible());
    QTest::keyClick(options, Qt::Key_1); // Default to 1 Hour
    // Reset is clicked in the window, so the menu must be gone first or the click would go to the
    // popup.
    QTRY_VERIFY(!options->isVisible());
    QWidget *reset = form->findChild<QWidget *>("ResetButton");
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(reset));
    QVERIFY(answerer->seen.isEmpty());
}

void TestAddressFields::changeWhileBoxOpenWaitsItsTurn()
{
    QLineEdit *minutes = field("MasterMinutes");
    QLineEdit *frames = field("SlaveFrames");
    // The hook runs for each box while it is open. The list of seen boxes is still empty during
    // the first, so the second change is made just once, under the box for 99.
    answerer->whileOpen = [&](QMessageBox *) {
        if (answerer->seen.isEmpty())
            frames->setText(QStringLiteral("45")); // arrives while the first box is open
    };
    enter(minutes);
    typeKeys(form, "99");
    // The second box comes later than the typing, so its arrival is waited for.
    QTRY_COMPARE(answerer->seen.size(), 2);
    QCOMPARE(answerer->texts(),
             (QStringList{"Enter a number from 0-59", "Enter a number from 0-29"}));
    // One box open at a time in both cases: the second change waited until the first box was
    // answered and was not lost.
    QCOMPARE(answerer->seen[0].openAtOnce, 1);
    QCOMPARE(answerer->seen[1].openAtOnce, 1);
    QCOMPARE(minutes->text(), QStringLiteral("99"));
    QCOMPARE(frames->text(), QStringLiteral("45"));
}

void TestAddressFields::pastedTextThatSpellsNoNumberNeverWarns_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("warnings");
    QTest::newRow("letters") << "zz"
                             << "zz" << 0;
    QTest::newRow("sign") << "-9"
                          << "-9" << 0;
    QTest::newRow("point") << "."
                           << "." << 0;
    QTest::newRow("fraction under the limit") << ".9"
                                              << ".9" << 0;
    // Text that is no number is still cut to the two characters the field holds.
    QTest::newRow("three letters") << "abc"
                                   << "ab" << 0;
    // The frames end at 29, so 77 warns. This row shows that pasted text is checked at all, which
    // the rows with no warning cannot show.
    QTest::newRow("digits over the limit") << "77"
                                           << "77" << 1;
    // Digits of other scripts count as they look, and so warn as they look.
    QTest::newRow("fullwidth digits over the limit")
        << QString::fromUtf8("\xEF\xBC\x99\xEF\xBC\x99") << "99" << 1;
    QTest::newRow("arabic-indic digits over the limit")
        << QString::fromUtf8("\xD9\xA3\xD9\xA5") << "35" << 1;
}

void TestAddressFields::pastedTextThatSpellsNoNumberNeverWarns()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, warnings);

    QLineEdit *frames = field("MasterFrames");
    enter(frames);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(frames, Qt::Key_Insert, Qt::ShiftModifier);
    reactivate(form);
    QCOMPARE(frames->text(), shown);
    QCOMPARE(answerer->seen.size(), warnings);
    // The text went into the one field only: nothing was spread over the others as the parts of an
    // address would be.
    for (const char *other : {"MasterHours", "MasterMinutes", "MasterSeconds", "SlaveFrames"})
        QCOMPARE(field(other)->text(), QStringLiteral("00"));
}

namespace {
// The ways text can come in without being typed. Each has a case of its own in
// pasteKeepsOnlyWhatDraws().
enum class PasteRoute { ShiftInsert, ContextMenu, Drop, AccessibleInsert };
} // namespace
Q_DECLARE_METATYPE(PasteRoute)

// What draws nothing never stays in a field, whatever brings it, so that a field
// counts what it shows. Every paste route, an assistive tool's insertion among them,
// drops it before the two-character limit applies.
void TestAddressFields::pasteKeepsOnlyWhatDraws_data()
{
    QTest::addColumn<PasteRoute>("route");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("counted"); // the frames Figure then finds

    // UTF-32 literals let a character beyond U+FFFF be written as one code point. In the QString
    // it becomes a surrogate pair, so this one emoji already takes both places of the field.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const struct {
        const char *name;
        QString pasted, shown;
        // Zero where the text left in the field spells no whole number, as with "7x" or ".5";
        // otherwise the value of the digits shown.
        int counted;
    } pastes[] = {
        {"right-to-left mark", QString::fromUcs4(U"\u200F1"), "1", 1},
        {"right-to-left override", QString::fromUcs4(U"\u202E7"), "7", 7},
        {"soft hyphen", QString::fromUcs4(U"\u00AD9"), "9", 9},
        {"NUL", QString(QChar(0)) + "1", "1", 1},
        {"tab", "2\t", "2", 2},
        {"emoji the limit would split", "5" + emoji, "5", 5},
        {"emoji whole", emoji, emoji, 0},
        {"tag character, a pair", QString::fromUcs4(U"\U000E00313"), "3", 3},
        {"lone low surrogate", QString(QChar(0xDC00)) + "4", "4", 4},
        {"letters kept", "7x", "7x", 0},
        {"trailing space", "3 ", "3", 3},
        {"leading space", " 3", "3", 3},
        {"no-break and ideographic spaces", QString::fromUcs4(U"\u00A01\u30002"), "12", 12},
        {"arabic-indic three", QString::fromUcs4(U"\u0663"), "3", 3},
        {"devanagari three", QString::fromUcs4(U"\u0969"), "3", 3},
        {"fullwidth one two", QString::fromUcs4(U"\uFF11\uFF12"), "12", 12},
        {"mathematical digits, pairs", QString::fromUcs4(U"\U0001D7CF\U0001D7D0"), "12", 12},
        {"fullwidth point and digit", QString::fromUcs4(U".\uFF15"), ".5", 0},
        {"superscript, no decimal digit", QString::fromUcs4(U"\u00B2"),
         QString::fromUcs4(U"\u00B2"), 0},
        {"combining grapheme joiner", QString::fromUcs4(U"1\u034F"), "1", 1},
        {"blank braille pattern", QString::fromUcs4(U"2\u2800"), "2", 2},
        {"emoji variation selector", QString::fromUcs4(U"1\uFE0F"), "1", 1},
        {"variation selector, a pair", QString::fromUcs4(U"\U000E01001"), "1", 1},
        {"mongolian variation selector", QString::fromUcs4(U"\u180B4"), "4", 4},
        {"hangul filler", QString::fromUcs4(U"1\u3164"), "1", 1},
        {"hangul choseong filler", QString::fromUcs4(U"1\u115F"), "1", 1},
        {"hangul jungseong filler", QString::fromUcs4(U"1\u1160"), "1", 1},
        {"halfwidth hangul filler", QString::fromUcs4(U"1\uFFA0"), "1", 1},
        {"combining acute kept, it draws", QString::fromUcs4(U"1\u0301"),
         QString::fromUcs4(U"1\u0301"), 0},
    };
    const std::pair<const char *, PasteRoute> routes[] = {
        {"shift+insert", PasteRoute::ShiftInsert},
        {"context menu", PasteRoute::ContextMenu},
        {"drop", PasteRoute::Drop},
        {"accessible insert", PasteRoute::AccessibleInsert}};
    // Each paste is tried by each route, so a route that skips the filtering fails under its own
    // name.
    for (const auto &[routeName, route] : routes) {
        for (const auto &paste : pastes)
            QTest::addRow("%s, %s", routeName, paste.name)
                << route << paste.pasted << paste.shown << paste.counted;
        // Two invisible marks come before "12". If the limit were applied first they would use up
        // both places, and nothing would be left once they were dropped.
        QTest::addRow("%s, dropped before the limit", routeName)
            << route << QString::fromUcs4(U"\u200F\u202E12") << "12" << 12;
        // Here the invisible characters stand before, between and after the digits, six characters
        // in all, and the two digits still come through.
        QTest::addRow("%s, invisible ones dropped before the limit", routeName)
            << route << QString::fromUcs4(U"\u3164\u28001\uFE0F\u034F2") << "12" << 12;
    }
}

void TestAddressFields::pasteKeepsOnlyWhatDraws()
{
    QFETCH(PasteRoute, route);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, counted);

    QLineEdit *frames = field("MasterFrames");
    enter(frames); // "00" selected
    // Deletes the selected "00" so that both places are free. The accessible insertion replaces no
    // selection and would otherwise find the field full.
    QTest::keyClick(frames, Qt::Key_Delete);
    QApplication::clipboard()->setText(pasted);
    switch (route) {
    case PasteRoute::ShiftInsert:
        QTest::keyClick(frames, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteRoute::ContextMenu:
        QVERIFY(!chooseFromContextMenu(frames, QStringLiteral("&Paste")).isEmpty());
        break;
    // The braces give this case its own scope, needed because its locals have initialisers that
    // the next case label may not jump over. The local named enter hides the fixture's enter()
    // only in here.
    case PasteRoute::Drop: {
        QMimeData data;
        data.setText(pasted);
        QDragEnterEvent enter(frames->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(frames, &enter);
        QDropEvent drop(frames->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(frames, &drop);
        QVERIFY(drop.isAccepted());
        break;
    }
    case PasteRoute::AccessibleInsert:
        // Goes in through the interface a screen reader would use, with neither key event nor
        // clipboard, so filtering in the key or paste handling alone would miss it. The position
        // is 0 because the field was just emptied.
        QAccessible::queryAccessibleInterface(frames)->editableTextInterface()->insertText(0,
                                                                                           pasted);
        break;
    }
    QCOMPARE(frames->text(), shown);

    QWidget *figure = form->findChild<QWidget *>("Figure");
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, windowPos(figure));
    // The other fields still hold zeros, so the frames of the offset are just what was read from
    // the pasted text. The number is written without a leading zero: "01" would not match 1.
    QCOMPARE(field("OffsetFrames")->text(), QString::number(counted));
    QVERIFY(answerer->seen.isEmpty());
}

void TestAddressFields::inputMethodCommitsOnlyDigits_data()
{
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("expected"); // from "00", all selected
    QTest::newRow("compose 1 2") << QString::fromUcs4(U"\u00BD") << "00";
    QTest::newRow("dead circumflex, 2") << QString::fromUcs4(U"\u00B2") << "00";
    QTest::newRow("dead acute, space") << "'"
                                       << "00";
    // Stricter than a paste: there the same character is turned into a 3, while here it is refused
    // and the selected "00" stays.
    QTest::newRow("arabic-indic three") << QString::fromUcs4(U"\u0663") << "00";
    QTest::newRow("a digit") << "7"
                             << "7";
    // The superscript two and the space are dropped and the rest is kept, so "34" replaces the
    // selection.
    QTest::newRow("digits among others") << QString::fromUcs4(U"\u00B23 4") << "34";
}

// What compose sequences and dead keys give arrives as an input-method commit.
void TestAddressFields::inputMethodCommitsOnlyDigits()
{
    QFETCH(QString, committed);
    QFETCH(QString, expected);
    QLineEdit *minutes = field("MasterMinutes");
    enter(minutes);
    // An input method shows the text as a preedit before it commits it. Both steps are sent, since
    // either could cost the field its selected "00" even when nothing is accepted in the end.
    QInputMethodEvent preedit(committed, {});
    QApplication::sendEvent(minutes, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QApplication::sendEvent(minutes, &commit);
    QCOMPARE(minutes->text(), expected);
    QVERIFY(answerer->seen.isEmpty());
}

// What happens before the click. Reset and a warning both disturb the caret or the focus, and the
// entry by click must still select the text.
enum class BeforeClick { Nothing, Reset, Warning };
Q_DECLARE_METATYPE(BeforeClick)

void TestAddressFields::clickInSelectsAsTabDoes_data()
{
    QTest::addColumn<BeforeClick>("before");
    QTest::newRow("at start") << BeforeClick::Nothing;
    QTest::newRow("after Reset") << BeforeClick::Reset;
    QTest::newRow("after a warning") << BeforeClick::Warning;
}

// The press that enters a field keeps the selection the entry made, from the caret
// the field kept to the end, so that the first digit replaces it.
void TestAddressFields::clickInSelectsAsTabDoes()
{
    QFETCH(BeforeClick, before);
    QLineEdit *hours = field("SlaveHours");
    switch (before) {
    case BeforeClick::Nothing:
        break;
    case BeforeClick::Reset:
        QTest::keyClicks(field("MasterHours"), "12");
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          windowPos(form->findChild<QWidget *>("ResetButton")));
        break;
    case BeforeClick::Warning:
        // No field is clicked first: the keys go to the form and land in the field that has the
        // focus from the start. The 9 passes and the 99 warns, once.
        typeKeys(form, "99");
        QCOMPARE(answerer->seen.size(), 1);
        break;
    }
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(hours));
    QCOMPARE(QApplication::focusWidget(), hours);
    // By itself a line edit puts the caret where it is pressed, which would undo the selection
    // made on entry. The whole "00" shows that this press did not.
    QCOMPARE(hours->selectedText(), QStringLiteral("00"));
    typeKeys(form, "1");
    QCOMPARE(hours->text(), QStringLiteral("1"));

    // Entered again with the caret left after the "1": the selection starts there.
    QLineEdit *seconds = field("SlaveSeconds");
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(seconds));
    QCOMPARE(seconds->selectedText(), QStringLiteral("00"));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(hours));
    QVERIFY(!hours->hasSelectedText());
    // The caret was kept at 1, behind the only digit, so there is nothing from there to the end to
    // select.
    QCOMPARE(hours->cursorPosition(), 1);
}

void TestAddressFields::pressesInTheFocusedFieldPlaceTheCaret()
{
    QLineEdit *minutes = field("SlaveMinutes");
    // Two points just inside the edges of the field, so that a press on one lands before both
    // digits and on the other behind them, whatever the font.
    const QPoint left = windowPos(minutes, {2, minutes->height() / 2});
    const QPoint right = windowPos(minutes, {minutes->width() - 3, minutes->height() / 2});
    // This press enters the field, so it selects "00" although it lands behind the digits. Only
    // the next press, with the focus already there, places the caret.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, right);
    QCOMPARE(minutes->selectedText(), QStringLiteral("00"));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, left);
    QVERIFY(!minutes->hasSelectedText());
    QCOMPARE(minutes->cursorPosition(), 0);
    // A drag selects from its press.
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, left);
    // A move is caused by no button, so the first of the two is NoButton, while the second tells
    // that the left one is still held; without that it would be no drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(minutes->mapFrom(form, right)),
                     QPointF(minutes->mapToGlobal(minutes->mapFrom(form, right))), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(minutes, &move);
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, right);
    QCOMPARE(minutes->selectedText(), QStringLiteral("00"));
    // The drag ran from before the digits to behind them, so both are selected and the caret ends
    // at 2, where the button was let go.
    QCOMPARE(minutes->cursorPosition(), 2);
    // A double-click into a field it enters selects the word.
    QLineEdit *frames = field("SlaveFrames");
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(frames));
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(frames));
    QCOMPARE(frames->selectedText(), QStringLiteral("00"));
}

// Only where the focus is does a selection or a caret show: a field left with its
// text selected is drawn exactly as one never entered, and shows its selection
// again when the focus comes back.
void TestAddressFields::leftFieldLooksNeverEntered()
{
    QLineEdit *hours = field("MasterHours");
    QLineEdit *neverEntered = field("SlaveHours");
    // The images are compared whole below, so the two fields must have the same size, or they
    // would differ for that reason alone.
    QCOMPARE(hours->size(), neverEntered->size());
    const QImage plain = neverEntered->grab().toImage();
    // Shows that a selection and a caret do change the picture. Without this the equal images
    // further down would prove nothing.
    QVERIFY(hours->grab().toImage() != plain); // its "00" selected and the caret
    // Two Tabs, so that both the hours and the minutes have been entered and left when they are
    // compared with the field never entered.
    QTest::keyClick(hours, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The selection is still there though it is not drawn. That it looks plain must not come from
    // its having been cleared.
    QCOMPARE(hours->selectedText(), QStringLiteral("00"));
    QCOMPARE(hours->grab().toImage(), plain);
    QCOMPARE(field("MasterMinutes")->grab().toImage(), plain);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), hours);
    QCOMPARE(hours->selectedText(), QStringLiteral("00"));
    // Drawn as focused again, with no key typed and no selection made anew by the test.
    QVERIFY(hours->grab().toImage() != plain);
}

// Supplies main() with the application object the widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestAddressFields)
#include "tst_addressfields.moc"
