// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive tools get from the program's windows: text answers for every
// boundary, Figure's Press action, the fields' edits and the spoken offset.
#include "addressfield.h"
#include "announcements.h"
#include "assembly.h"
#include "form1.h"
#include "testsupport.h"
#include "textsegments.h"

#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

using textsegments::Segment;

namespace {

// The order is fixed: offsetTexts() reads the fields in this sequence, and the tests compare its
// result with lists written hours, minutes, seconds, frames.
const QString OffsetNames[] = {"OffsetHours", "OffsetMinutes", "OffsetSeconds", "OffsetFrames"};

// everyTextAnswersEveryBoundary() walks this list. Its failure messages print the enum's own
// value, not the position here.
constexpr QAccessible::TextBoundaryType Kinds[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

// One reply of the text interface, which returns the text and writes the bounds through pointers.
// Keeping both lets a test check that they name the same stretch.
struct Answer {
    QString text;
    Segment segment;
};

enum class Side { At, Before, After };

// Folds the interface's three calls into one, so that a loop can put the same question on each
// side of an offset. The pointers lead into the answer being returned, so the call fills its
// segment in place.
Answer ask(QAccessibleTextInterface *text, Side side, QAccessible::TextBoundaryType kind,
           int offset)
{
    Answer answer;
    int *start = &answer.segment.start;
    int *end = &answer.segment.end;
    switch (side) {
    case Side::At:
        answer.text = text->textAtOffset(offset, kind, start, end);
        break;
    case Side::Before:
        answer.text = text->textBeforeOffset(offset, kind, start, end);
        break;
    case Side::After:
        answer.text = text->textAfterOffset(offset, kind, start, end);
        break;
    }
    return answer;
}

// The sum of the three channel differences, from 0 for equal colours to 765 between black and
// white. Alpha is left out.
int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// The pixels of a widget's text as drawn: nearer its text colour than the colour most
// of the widget shows.
QList<QPoint> inkOf(QWidget *widget)
{
    // RGB32 makes every pixel opaque, so equal colours have equal QRgb values and count under one
    // key. The points found are image pixels, which match widget coordinates at a device pixel
    // ratio of 1; callers compare them with widget rectangles.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    // Iterating a QHash yields its values, so max_element compares the counts and key() then gives
    // the colour. The image must have at least one pixel, since the end iterator has no key.
    const QRgb ground = std::max_element(counts.cbegin(), counts.cend()).key();
    const QRgb text = widget->palette().color(widget->foregroundRole()).rgb();
    QList<QPoint> ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Smoothed edges count when they lean towards the text colour. For black text on
            // white, grey 100 is 300 from the text and 465 from the ground, so it is ink; grey 200
            // is 600 and 165 away, so it is not. A tie is not ink, so text in the ground's own
            // colour gives an empty list.
            if (distance(image.pixel(x, y), text) < distance(image.pixel(x, y), ground))
                ink << QPoint(x, y);
        }
    }
    return ink;
}

QAccessibleInterface *accessibleOf(QObject *object)
{
    // Qt keeps the interface in its cache and owns it: callers must not delete it, and it goes
    // when the object does.
    return QAccessible::queryAccessibleInterface(object);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The notification that carries announcements, if one has been made.
QAccessibleInterface *announcer(QWidget *window)
{
    // Looks through the window's direct children only and gives null when none has the role, so a
    // caller has to check before its first use.
    QAccessibleInterface *accessible = accessibleOf(window);
    for (int i = 0; i < accessible->childCount(); ++i) {
        if (accessible->child(i)->role() == QAccessible::Notification)
            return accessible->child(i);
    }
    return nullptr;
}
#endif

} // namespace

// Lets the enum travel through a test's data columns and QFETCH. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

class TestAccessibility : public CalculatorTest {
    Q_OBJECT
private slots:
    // QTest finds a test's rows by name, the slot's own plus "_data", so the two must be renamed
    // together. The inherited init() and cleanup() run around each row, which therefore starts
    // with a new calculator.
    void segments_data();
    void segments();
    void oneLine_data();
    void oneLine();
    void secondaryWindowsGiveTheirTextsWhole_data();
    void secondaryWindowsGiveTheirTextsWhole();
    void everyTextAnswersEveryBoundary();
    void contextMenuEntriesNamedApartFromTheirKeys();
    void figurePressActionFiguresLikeTheMouse();
    void offsetFieldsRefuseEdits();
    void addressFieldEditsFollowThePasteRules_data();
    void addressFieldEditsFollowThePasteRules();
    void overLimitEditAnswersBeforeTheWarning();
    void offsetAndResetAreAnnounced();
    void charactersStandWhereTheyAreDrawn_data();
    void charactersStandWhereTheyAreDrawn();

private:
    QStringList offsetTexts() const;
};

// The shown texts, not numbers, so a test can tell a cleared "00" from a figured "0".
QStringList TestAccessibility::offsetTexts() const
{
    QStringList texts;
    for (const QString &name : OffsetNames)
        texts << field(name)->text();
    return texts;
}

// Segments as (start, end) of the answers at, before and after an offset.
void TestAccessibility::segments_data()
{
    // The last three columns hold the expected text of each segment rather than its position. An
    // empty string stands both for an empty segment and for no segment at all.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QAccessible::TextBoundaryType>("kind");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // Values must be streamed in the order and types of the columns above; the lambda keeps that
    // order in one place.
    const auto row = [](const char *name, const QString &text, QAccessible::TextBoundaryType kind,
                        int offset, const QString &at, const QString &before,
                        const QString &after) {
        QTest::newRow(name) << text << kind << offset << at << before << after;
    };
    const QString two = QStringLiteral("00");
    row("char at start", two, QAccessible::CharBoundary, 0, "0", "", "0");
    // The end of a text is a valid offset. For characters it names the empty one after the last,
    // so "at" is empty while "before" is still the second 0.
    row("char at the end", two, QAccessible::CharBoundary, 2, "", "0", "");
    // Offsets outside 0 to the length, here 3 and then -1 for a text of two, have no segment on
    // any side.
    row("char past the end", two, QAccessible::CharBoundary, 3, "", "", "");
    row("char before the start", two, QAccessible::CharBoundary, -1, "", "", "");
    // Unlike a character, a word at the end of the text is the last word, not an empty one. That
    // is what gives a reader the whole field when the caret stands after it.
    row("word of 00 at the caret after it", two, QAccessible::WordBoundary, 2, two, "", "");
    row("word of 00 inside", two, QAccessible::WordBoundary, 1, two, "", "");
    row("word past the end", two, QAccessible::WordBoundary, 3, "", "", "");
    row("sentence of 00 at the end", two, QAccessible::SentenceBoundary, 2, two, "", "");
    row("line of 00 at the end", two, QAccessible::LineBoundary, 2, two, "", "");
    row("whole of 00", two, QAccessible::NoBoundary, 1, two, "", "");
    row("empty text", QString(), QAccessible::WordBoundary, 0, "", "", "");
    row("word in a name", "Master hours", QAccessible::WordBoundary, 2, "Master", "", " ");
    row("space between words", "Master hours", QAccessible::WordBoundary, 6, " ", "Master",
        "hours");
    row("last word at the end", "Master hours", QAccessible::WordBoundary, 12, "hours", " ", "");
    // Neighbouring characters outside words form one segment: the comma and the space are 5 to 7,
    // between "Reset" at 0 to 5 and "then" from 7.
    row("punctuation between words", "Reset, then", QAccessible::WordBoundary, 5, ", ", "Reset",
        "then");
    row("apostrophe inside a word", "don't stop", QAccessible::WordBoundary, 1, "don't", "", " ");
    row("decimal point inside a number", "1.5 s", QAccessible::WordBoundary, 0, "1.5", "", " ");
    // Spaces after a sentence belong to it, so "Two? " runs from 5 to 10 and offset 6 lies inside;
    // "Three" starts at 10.
    row("sentence with its spaces", "One. Two? Three", QAccessible::SentenceBoundary, 6, "Two? ",
        "One. ", "Three");
    row("point inside a sentence", "Take 1.5 now. Go", QAccessible::SentenceBoundary, 0,
        "Take 1.5 now. ", "", "Go");
    row("sentence ends at a line break", "One\nTwo", QAccessible::SentenceBoundary, 1, "One\n", "",
        "Two");
    // The break closes its own line: offset 5 lies in 4 to 8. Nothing follows the last break, so
    // "after" is empty rather than a further line.
    row("line with its break", "One\nTwo\n", QAccessible::LineBoundary, 5, "Two\n", "One\n", "");
    row("paragraph as line", "a b\nc", QAccessible::ParagraphBoundary, 0, "a b\n", "", "c");
    // Offsets count UTF-16 units. The pair takes 1 and 2, so the segment is 1 to 3 and "b" stands
    // at 3.
    row("surrogate pair one character", QString::fromUcs4(U"a\U0001F600b"),
        QAccessible::CharBoundary, 1, QString::fromUcs4(U"\U0001F600"), "a", "b");
    // The combining accent starts no character of its own, so the first segment covers two units,
    // 0 to 2.
    row("mark with its base", QString::fromUcs4(U"e\u0301x"), QAccessible::CharBoundary, 0,
        QString::fromUcs4(U"e\u0301"), "", "x");
}

void TestAccessibility::segments()
{
    QFETCH(QString, text);
    QFETCH(QAccessible::TextBoundaryType, kind);
    QFETCH(int, offset);
    QFETCH(QString, at);
    QFETCH(QString, before);
    QFETCH(QString, after);
    // A negative start is the answer for no segment and reads as empty text. Otherwise end is
    // exclusive, so the length is end - start.
    const auto textOf = [&text](Segment segment) {
        return segment.start < 0 ? QString() : text.mid(segment.start, segment.end - segment.start);
    };
    QCOMPARE(textOf(textsegments::at(text, kind, offset)), at);
    QCOMPARE(textOf(textsegments::before(text, kind, offset)), before);
    QCOMPARE(textOf(textsegments::after(text, kind, offset)), after);
}

// Every line edit and label of the three windows answers every question, and each
// answer is a true segment: the text it names, holding the offset, the one before
// ending where that one starts, the one after starting where it ends.
// A text drawn over several lines, as it reads on one.
void TestAccessibility::oneLine_data()
{
    // The rows fix what becomes of a line break: a space between words, nothing after a hyphen or
    // beside Japanese text.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("words") << QStringLiteral("2026\nThe\nTallyframe\nauthors")
                           << QStringLiteral("2026 The Tallyframe authors");
    QTest::newRow("hyphen kept") << QStringLiteral("2026\nDie\nTallyframe-\nAutoren")
                                 << QStringLiteral("2026 Die Tallyframe-Autoren");
    // A soft hyphen that ends a line goes together with the break; the one inside "Tallyframe"
    // stays where it was.
    QTest::newRow("soft hyphen") << QStringLiteral("Tally\u00ADframe\u00AD\nAutoren")
                                 << QStringLiteral("Tally\u00ADframeAutoren");
    // One Japanese neighbour is enough to join without a space, as in "Tallyframe" before 作者,
    // while the break between "2026" and "Tallyframe" still becomes one.
    QTest::newRow("japanese") << QStringLiteral("2026\nTallyframe\n作者\n一同")
                              << QStringLiteral("2026 Tallyframe作者一同");
    // CR and LF together count as one break and give a single space; a line separator or a lone CR
    // is a break too.
    QTest::newRow("crlf and separator")
        << QStringLiteral("a\r\nb\u2028c\rd") << QStringLiteral("a b c d");
    QTest::newRow("one line") << QStringLiteral("See the README")
                              << QStringLiteral("See the README");
    QTest::newRow("empty") << QString() << QString();
}

void TestAccessibility::oneLine()
{
    QFETCH(QString, text);
    QFETCH(QString, line);
    QCOMPARE(textsegments::oneLine(text), line);
}

// A screen reader reads a secondary window's one unrelated text as it opens: the
// window's texts in its order, each whole and once. Each label says it describes the
// window, and so is not read again by itself; the window itself has no description,
// which Orca 48 would read a second time.
void TestAccessibility::secondaryWindowsGiveTheirTextsWhole_data()
{
    // The first two columns are object names: the action that opens the window, then the window
    // itself. The last is the text expected as one string, its parts joined by single spaces.
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QString>("wholeText");
    QTest::newRow("instructions")
        << QByteArray("Instructions") << QByteArray("frmInstructions")
        << QStringLiteral("1. Enter Master Time Code Address. Tab between fields 2. Enter Slave "
                          "Time Code Address. Tab between fields 3. Click \"Figure\" If you make "
                          "a mistake, click \"Reset\" and start over.");
    QTest::newRow("about") << QByteArray("About") << QByteArray("frmAboutBox")
                           << QStringLiteral(
                                  "Copyright 2026 The Tallyframe authors See the README");
}

void TestAccessibility::secondaryWindowsGiveTheirTextsWhole()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, window);
    QFETCH(QString, wholeText);
    // The opened window is then sought among the application's top-level widgets by its object
    // name. That list holds hidden windows too, so the name alone decides.
    form->findChild<QAction *>(entry)->trigger();
    QWidget *opened = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String(window))
            opened = top;
    }
    // A failed QVERIFY returns from the slot, so what follows can use the pointer without a
    // further check.
    QVERIFY(opened);
    QAccessibleInterface *accessible = accessibleOf(opened);
    QCOMPARE(accessible->role(), QAccessible::Dialog);
    QVERIFY(accessible->text(QAccessible::Description).isEmpty());
    // The joined text is an extra child put in front, so the window's other children count from 1.
    // The index checks below hold child() and indexOfChild() to the same numbering, without which
    // a tool walking the tree would skip or repeat an entry.
    QAccessibleInterface *whole = accessible->child(0);
    QVERIFY(whole && whole->isValid());
    QCOMPARE(whole->role(), QAccessible::StaticText);
    QCOMPARE(whole->text(QAccessible::Name), wholeText);
    QVERIFY(whole->relations().isEmpty());
    QVERIFY(!whole->state().invisible);
    QVERIFY(whole->rect().isEmpty()); // the labels draw it: nothing to find by the mouse
    QCOMPARE(whole->parent(), accessible);
    QCOMPARE(accessible->indexOfChild(whole), 0);
    QCOMPARE(accessible->indexOfChild(accessible->child(1)), 1);
    int texts = 0;
    for (QLabel *label : opened->findChildren<QLabel *>()) {
        const auto relations = accessibleOf(label)->relations();
        // A label that shows a picture has no text to contribute, so it must carry no relation and
        // is not counted.
        if (!label->pixmap().isNull()) {
            QVERIFY(relations.isEmpty());
            continue;
        }
        ++texts;
        // Each relation is a pair whose first part is the interface it leads to, here the window
        // itself.
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.first().first, accessible);
        QVERIFY(!accessibleOf(label)->text(QAccessible::Name).contains(u'\n'));
    }
    // Keeps the loop from passing because it met no text labels.
    QVERIFY(texts >= 3);
    QVERIFY(accessible->relations().isEmpty()); // its caption stays its name
}

void TestAccessibility::everyTextAnswersEveryBoundary()
{
    // Both secondary windows are opened first, so that their labels are among the top-level
    // widgets' children gathered below.
    form->findChild<QAction *>("Instructions")->trigger();
    form->findChild<QAction *>("About")->trigger();
    QList<QWidget *> widgets;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (QLineEdit *edit : window->findChildren<QLineEdit *>())
            widgets << edit;
        for (QLabel *label : window->findChildren<QLabel *>())
            widgets << label;
    }
    // A floor of 41 widgets, so that the loops below cannot pass by finding little or nothing to
    // ask.
    QVERIFY(widgets.size() >= 12 + 24 + 5);
    setFieldText(field("MasterMinutes"), QStringLiteral("3")); // an odd length too
    int asked = 0;
    for (QWidget *widget : widgets) {
        QAccessibleTextInterface *text = accessibleOf(widget)->textInterface();
        QVERIFY2(text, qPrintable(widget->objectName()));
        const QString whole = text->text(0, text->characterCount());
        const int length = int(whole.size());
        for (const QAccessible::TextBoundaryType kind : Kinds) {
            // The offsets run to one past the end. The length itself is the caret after the last
            // character and must be answered; length + 1 is out of range and must give empty text
            // on each side, after which the segment checks are skipped.
            for (int offset = 0; offset <= length + 1; ++offset) {
                const QString where = QStringLiteral("%1 %2 kind %3 offset %4")
                                          .arg(widget->objectName(), whole)
                                          .arg(int(kind))
                                          .arg(offset);
                const Answer at = ask(text, Side::At, kind, offset);
                const Answer before = ask(text, Side::Before, kind, offset);
                const Answer after = ask(text, Side::After, kind, offset);
                // Counted so that the total can be checked at the end. A text of two characters
                // has four offsets, six kinds and three sides, which makes 72 questions.
                asked += 3;
                if (offset > length) {
                    QVERIFY2(at.text.isEmpty() && before.text.isEmpty() && after.text.isEmpty(),
                             qPrintable(where));
                    continue;
                }
                for (const Answer &answer : {at, before, after}) {
                    // Start may equal end: before the first segment and after the last the answer
                    // is an empty one, still within the text.
                    QVERIFY2(0 <= answer.segment.start &&
                                 answer.segment.start <= answer.segment.end &&
                                 answer.segment.end <= length,
                             qPrintable(where));
                    QCOMPARE(answer.text, whole.mid(answer.segment.start,
                                                    answer.segment.end - answer.segment.start));
                }
                const bool endOfText = offset == length;
                // At the end of the text the character asked for is the empty one after it, so
                // neither check below applies to that case.
                if (!endOfText || kind != QAccessible::CharBoundary) {
                    // The offset may equal the segment's end, because at the end of the text the
                    // last segment answers: the word "00" is 0 to 2 and is also right for offset
                    // 2.
                    QVERIFY2(at.segment.start <= offset && offset <= at.segment.end,
                             qPrintable(where));
                    QVERIFY2(length == 0 || !at.text.isEmpty(), qPrintable(where));
                }
                // An empty neighbour means that there is none on that side, so only one with text
                // has to touch the segment at the offset, without gap or overlap.
                if (!before.text.isEmpty())
                    QVERIFY2(before.segment.end == at.segment.start, qPrintable(where));
                if (!after.text.isEmpty())
                    QVERIFY2(after.segment.start == at.segment.end, qPrintable(where));
                if (kind == QAccessible::NoBoundary)
                    QCOMPARE(at.text, whole);
            }
        }
    }
    QVERIFY(asked > 1000);
    // The word a screen reader asks for at the caret after a Tab.
    QLineEdit *hours = field("MasterHours");
    // Neither starting value is a right answer, so the call has to write both bounds for the
    // comparisons below to pass.
    int start = -1;
    int end = -1;
    QCOMPARE(accessibleOf(hours)->textInterface()->textAtOffset(2, QAccessible::WordBoundary,
                                                                &start, &end),
             QStringLiteral("00"));
    QCOMPARE(start, 0);
    QCOMPARE(end, 2);
}

// The Press action does what a press and release of the mouse do: the caption turns
// red and the offset is written. Space and Enter on Figure still do nothing.
// Each entry of a field's context menu is named by its words alone, its key (or its
// access key) given apart.
void TestAccessibility::contextMenuEntriesNamedApartFromTheirKeys()
{
    QLineEdit *hours = field("MasterHours");
    hours->setFocus();
    hours->selectAll();
    QStringList entries;
    // The entries are read inside the callback because the menu is closed as soon as it returns. A
    // failing QVERIFY2 in there leaves only the lambda: the failure is recorded, but the slot
    // itself runs on.
    QVERIFY(withContextMenu(hours, [&](QMenu *menu) {
        QAccessibleInterface *accessible = accessibleOf(menu);
        for (int i = 0; i < accessible->childCount(); ++i) {
            QAccessibleInterface *entry = accessible->child(i);
            const QString name = entry->text(QAccessible::Name);
            if (name.isEmpty())
                continue; // a separator
            QVERIFY2(!name.contains(u'\t'), qPrintable(name));
            // The name and the key are joined by "=", so an entry with neither shortcut nor access
            // key ends in it, as "Delete=" does.
            entries << name + u'=' + entry->text(QAccessible::Accelerator);
        }
    }));
    QCOMPARE(entries,
             (QStringList{"Undo=Alt+U", "Redo=Alt+R", "Cut=Shift+Del", "Copy=Ctrl+Ins",
                          "Copy Address=Alt+A", "Paste=Shift+Ins", "Delete=", "Select All="}));
}

void TestAccessibility::figurePressActionFiguresLikeTheMouse()
{
    setFieldText(field("MasterMinutes"), QStringLiteral("31"));
    setFieldText(field("SlaveFrames"), QStringLiteral("8"));
    QWidget *figure = form->findChild<QWidget *>("Figure");
    figure->setFocus();
    // The keys come first, while the fields already hold a difference: had one of them figured,
    // the offset would no longer be zero. The Press action below then has to do the work alone.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(figure, key);
    QCOMPARE(offsetTexts(), QStringList({"00", "00", "00", "00"}));
    QCOMPARE(form->totalOffset(), 0);

    QAccessibleActionInterface *actions = accessibleOf(figure)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // 31 minutes at 1800 frames each, less 8 frames, is 55792. At 30 frames a second that is 1859
    // seconds and 22 frames, or 30 minutes 59 seconds 22 frames. A figured zero is written "0",
    // not "00".
    QCOMPARE(form->totalOffset(), 31 * 1800 - 8);
    QCOMPARE(offsetTexts(), QStringList({"0", "30", "59", "22"}));
    QCOMPARE(form->findChild<QLabel *>("Label1")->palette().color(QPalette::WindowText),
             QColor(0xFF, 0x00, 0x00));
    // The action must also release the button, not leave it drawn as pressed.
    QVERIFY(!figure->property("down").toBool());
}

void TestAccessibility::offsetFieldsRefuseEdits()
{
    for (const QString &name : OffsetNames) {
        QAccessibleInterface *accessible = accessibleOf(field(name));
        QVERIFY(!accessible->editableTextInterface());
        QVERIFY(accessible->state().readOnly);
        QVERIFY(!accessible->state().editable);
        // Setting the value does not go through the editable interface, so the absence of that
        // interface does not rule out this way in, and it is tried by itself.
        accessible->setText(QAccessible::Value, QStringLiteral("23"));
        QCOMPARE(field(name)->text(), QStringLiteral("00"));
        QVERIFY(accessible->textInterface()); // still read and selected, to be copied
    }
    // The contrast: the same questions give the opposite answers for a field that can be edited.
    QAccessibleInterface *address = accessibleOf(field("MasterHours"));
    QVERIFY(address->editableTextInterface());
    QVERIFY(address->state().editable);
    QVERIFY(!address->state().readOnly);
}

// The ways a tool can change a field. The first three go through the editable text interface,
// SetValue through setText() on the accessible object itself.
enum class Edit { Insert, Replace, Delete, SetValue };
Q_DECLARE_METATYPE(Edit)

// An assistive tool's edit is a paste: what draws nothing goes before the two-character
// limit cuts, letters pass as in a paste, and Delete's range removes what it names.
void TestAccessibility::addressFieldEditsFollowThePasteRules_data()
{
    // Not each edit uses each column: Insert ignores end, Delete ignores the text, and SetValue
    // ignores both positions.
    QTest::addColumn<QString>("before");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");

    QTest::newRow("insert into a full field") << "12" << Edit::Insert << 1 << 1 << "3"
                                              << "12";
    // The field has room for one more, so only "2" of "234" goes in, at the start: "21".
    QTest::newRow("insert into room for one") << "1" << Edit::Insert << 0 << 0 << "234"
                                              << "21";
    // The two direction marks would fill both places if the limit cut first, and the digits would
    // be lost.
    QTest::newRow("insert drops what draws nothing first")
        << "" << Edit::Insert << 0 << 0 << QString::fromUcs4(U"\u200F\u202E12") << "12";
    QTest::newRow("replace the whole text") << "00" << Edit::Replace << 0 << 2 << "1234"
                                            << "12";
    // The replaced range is freed before the limit applies: the first 0 stays, one place is open,
    // and "7" takes it.
    QTest::newRow("replace one character") << "00" << Edit::Replace << 1 << 2 << "79"
                                           << "07";
    // After "5" one UTF-16 unit is left and the emoji needs two, so it is left out whole instead
    // of being cut to a lone half.
    QTest::newRow("replace keeps a surrogate pair whole")
        << "00" << Edit::Replace << 0 << 2 << QString::fromUcs4(U"5\U0001F600") << "5";
    QTest::newRow("delete a range") << "12" << Edit::Delete << 0 << 1 << ""
                                    << "2";
    // A range wholly past the end removes nothing and does not fail.
    QTest::newRow("delete outside the text") << "12" << Edit::Delete << 5 << 9 << ""
                                             << "12";
    // The old value is replaced, not added to. The letter passes, and the limit of two cuts the 9.
    QTest::newRow("set the value") << "00" << Edit::SetValue << 0 << 0 << "2x9"
                                   << "2x";
}

void TestAccessibility::addressFieldEditsFollowThePasteRules()
{
    QFETCH(QString, before);
    QFETCH(Edit, edit);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QLineEdit *seconds = field("SlaveSeconds");
    setFieldText(seconds, before);
    QAccessibleInterface *accessible = accessibleOf(seconds);
    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    switch (edit) {
    case Edit::Insert:
        editable->insertText(start, text);
        break;
    case Edit::Replace:
        editable->replaceText(start, end, text);
        break;
    case Edit::Delete:
        editable->deleteText(start, end);
        break;
    case Edit::SetValue:
        accessible->setText(QAccessible::Value, text);
        break;
    }
    QCOMPARE(seconds->text(), after);
    QTRY_COMPARE(answerer->seen.size(), 0);
}

// The edit returns to the tool before the warning opens; the warning then shows as
// for typing, and the text stays.
void TestAccessibility::overLimitEditAnswersBeforeTheWarning()
{
    QLineEdit *minutes = field("MasterMinutes");
    accessibleOf(minutes)->editableTextInterface()->replaceText(0, 2, QStringLiteral("75"));
    QCOMPARE(minutes->text(), QStringLiteral("75"));
    // These two checks must come before anything that runs the event loop, since the warning opens
    // from there. A box opened inside the edit would keep the tool's call waiting until it was
    // answered.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(answerer->seen.isEmpty());
    // Waiting runs the event loop: the warning shows, and the answerer records it and closes it
    // with Enter.
    QTRY_COMPARE(answerer->seen.size(), 1);
    QCOMPARE(answerer->seen.front().text, QStringLiteral("Enter a number from 0-59"));
    QCOMPARE(minutes->text(), QStringLiteral("75"));
}

// Figure and Reset are announced wherever the focus is; nothing on the screen changes.
void TestAccessibility::offsetAndResetAreAnnounced()
{
    // One hour is 108000 frames, and the slave's 28 minutes 25 seconds 8 frames are 51158. The
    // difference of 56842 is 1894 seconds and 22 frames, spoken below as 31 minutes 34 seconds 22
    // frames.
    setFieldText(field("MasterHours"), QStringLiteral("1"));
    setFieldText(field("SlaveMinutes"), QStringLiteral("28"));
    setFieldText(field("SlaveSeconds"), QStringLiteral("25"));
    setFieldText(field("SlaveFrames"), QStringLiteral("8"));
    // Set up before the click, whose announcement must be the first in the list. The list grows
    // through the test, so the later checks expect sizes 2 and 3.
    const Announcements announcements;
    QWidget *figure = form->findChild<QWidget *>("Figure");
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos(figure));
    QCOMPARE(field("OffsetFrames")->text(), QStringLiteral("22"));
    QCOMPARE(announcements.said(),
             QStringList{QStringLiteral("0 hours 31 minutes 34 seconds 22 frames")});
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Before Qt 6.8 a notification carries it, taking no room.
    QAccessibleInterface *notification = announcer(form);
    // announcer() gives null when there is no notification, so this has to hold before its object
    // is used.
    QVERIFY(notification);
    QVERIFY(notification->object()->property("size").toSize().isEmpty());
#endif

    QAccessibleInterface *frames = accessibleOf(field("OffsetFrames"));
    accessibleOf(form->findChild<QWidget *>("ResetButton"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(frames->text(QAccessible::Value), QStringLiteral("00"));
    QCOMPARE(announcements.said().size(), 2);
    QCOMPARE(announcements.last(), QStringLiteral("offset cleared"));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // The notification may take a moment to hide, so this waits for it instead of looking once.
    QTRY_VERIFY(!static_cast<QWidget *>(announcer(form)->object())->isVisible());
#endif

    // Only the master's hour is set again. The exact hour expected below shows that Reset also
    // cleared the slave's fields; had they stayed, the answer would again be 31 minutes 34 seconds
    // 22 frames.
    setFieldText(field("MasterHours"), QStringLiteral("1"));
    accessibleOf(figure)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(frames->text(QAccessible::Value), QStringLiteral("0"));
    QCOMPARE(announcements.said().size(), 3);
    // The unit's name follows its number: "1 hour" is singular, while zero takes the plural.
    QCOMPARE(announcements.last(), QStringLiteral("1 hour 0 minutes 0 seconds 0 frames"));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QTRY_VERIFY(!static_cast<QWidget *>(announcer(form)->object())->isVisible());
#endif
}

void TestAccessibility::charactersStandWhereTheyAreDrawn_data()
{
    // The window column names the action that opens it, not the window; empty means the calculator
    // itself.
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("text"); // set into a field first; none for a label
    QTest::newRow("left-aligned field") << QByteArray() << QByteArray("MasterHours") << "12";
    QTest::newRow("centred field") << QByteArray() << QByteArray("MasterMinutes") << "34";
    QTest::newRow("one digit") << QByteArray() << QByteArray("SlaveFrames") << "7";
    QTest::newRow("offset field") << QByteArray() << QByteArray("OffsetMinutes") << "40";
    QTest::newRow("offset drawn smaller") << QByteArray() << QByteArray("OffsetHours") << "100";
    QTest::newRow("caption") << QByteArray() << QByteArray("Label1") << QString();
    QTest::newRow("caption of two words") << QByteArray() << QByteArray("Label2") << QString();
    QTest::newRow("unit") << QByteArray() << QByteArray("Label13") << QString();
    QTest::newRow("separator") << QByteArray() << QByteArray("Label4") << QString();
    QTest::newRow("credit, a word a line")
        << QByteArray("About") << QByteArray("Label1") << QString();
    QTest::newRow("step, wrapped")
        << QByteArray("Instructions") << QByteArray("lblInstructions") << QString();
    QTest::newRow("note, wrapped centred")
        << QByteArray("Instructions") << QByteArray("Label5") << QString();
}

// Every character's rectangle holds some of what is drawn of it, the rectangles together
// hold all of the text as drawn, and the point at each one's centre is that character's.
void TestAccessibility::charactersStandWhereTheyAreDrawn()
{
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, name);
    QFETCH(QString, text);
    QWidget *within = form;
    if (!window.isEmpty()) {
        form->findChild<QAction *>(window)->trigger();
        const QWidgetList windows = QApplication::topLevelWidgets();
        // Hidden windows are listed too, so the one just opened is picked by being visible as well
        // as by the prefix of its name.
        const auto opened = std::find_if(windows.cbegin(), windows.cend(), [](QWidget *shown) {
            return shown->isVisible() && shown->objectName().startsWith(QLatin1String("frm"));
        });
        QVERIFY(opened != windows.cend());
        within = *opened;
    }
    // Searched within the chosen window, because an object name can occur in more than one: the
    // rows use Label1 both in the calculator and in About.
    QWidget *widget = within->findChild<QWidget *>(name);
    QVERIFY(widget);
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->setText(text);
        edit->setCursorPosition(int(text.size()) / 2);
    }
    // With the focus on Figure no field draws its caret or a selection.
    form->findChild<QWidget *>("Figure")->setFocus(Qt::TabFocusReason);
    const QList<QPoint> ink = inkOf(widget);
    // Without ink the check at the end, that the rectangles hold what is drawn, would pass over
    // nothing.
    QVERIFY(!ink.isEmpty());

    QAccessibleTextInterface *accessible = accessibleOf(widget)->textInterface();
    const int count = accessible->characterCount();
    QVERIFY(count > 0);
    const QString whole = accessible->text(0, count);
    QList<QRect> rects;
    for (int offset = 0; offset < count; ++offset) {
        // characterRect() answers in screen coordinates. The corner is mapped into the widget so
        // that the rectangle can be compared with the ink; the size needs no mapping.
        const QRect global = accessible->characterRect(offset);
        const QRect rect(widget->mapFromGlobal(global.topLeft()), global.size());
        const QString where = QStringLiteral("%1 at %2: %3,%4 %5x%6")
                                  .arg(whole)
                                  .arg(offset)
                                  .arg(rect.x())
                                  .arg(rect.y())
                                  .arg(rect.width())
                                  .arg(rect.height());
        if (whole[offset].isSpace())
            continue; // a space at a line's end may be drawn nowhere
        QVERIFY2(!rect.isEmpty() && widget->rect().contains(rect), qPrintable(where));
        QVERIFY2(std::any_of(ink.cbegin(), ink.cend(),
                             [&](const QPoint &point) { return rect.contains(point); }),
                 qPrintable(where + " holds nothing drawn"));
        // offsetAtPoint() also takes screen coordinates, hence the unmapped rectangle. The way
        // back from the centre fails if a neighbour's area reaches over it.
        QCOMPARE(accessible->offsetAtPoint(global.center()), offset);
        rects << rect;
    }
    for (const QPoint &point : ink) {
        const bool held = std::any_of(rects.cbegin(), rects.cend(), [&](const QRect &rect) {
            // One pixel of slack on each side allows for strokes that reach slightly past a
            // character's box: one covering x 10 to 17 accepts ink from 9 to 18.
            return rect.adjusted(-1, -1, 1, 1).contains(point);
        });
        QVERIFY2(held, qPrintable(QStringLiteral("%1: drawn at %2,%3 outside every character")
                                      .arg(whole)
                                      .arg(point.x())
                                      .arg(point.y())));
    }
    // A point just outside the widget belongs to no character and must not be drawn to the nearest
    // one.
    QCOMPARE(accessible->offsetAtPoint(widget->mapToGlobal(QPoint(-3, -3))), -1);
}

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the test class, with its Q_OBJECT, is defined in this source and not in a header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
