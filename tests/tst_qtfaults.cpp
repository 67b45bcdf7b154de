// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own behaviour that the program works around, on plain Qt widgets with none of
// the program's code: each test passes while Qt still has the fault and fails once it
// has not, which is when the workaround can go. accessibility/qtfaults.h lists the
// faults of Qt's accessibility and what answers each; the context menus' entries are
// found in calculator/standardentries.cpp, and their keys told apart from their names
// in calculator/contextmenukey.cpp.
#include <QAccessible>
#include <QApplication>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// What the process of its own started with this argument does: asks for the word at
// the end of a line edit's text and prints the answer and its bounds.
constexpr char AskWordAtEnd[] = "--ask-word-at-end";
constexpr char WordAtEndText[] = "12 34";

int askWordAtEnd()
{
    QLineEdit edit(QString::fromLatin1(WordAtEndText));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&edit)->textInterface();
    int start = 0;
    int end = 0;
    const QString word =
        text->textAtOffset(int(edit.text().size()), QAccessible::WordBoundary, &start, &end);
    std::printf("%s %d %d\n", qPrintable(word), start, end);
    return 0;
}

} // namespace

class TestQtFaults : public QObject {
    Q_OBJECT
private slots:
    void wordAtEndOfLineEdit();
    void labelHasNoTextInterface();
    void editingPastTheLineEdit_data();
    void editingPastTheLineEdit();
    void topLevelWidgetIsClient();
    void contextMenuEntryNames_data();
    void contextMenuEntryNames();
    void menuEntryKeyReadInItsName();
};

// Qt 6.4 and 6.8 loop for ever, 6.11 answers no word; "34", from 3 to 5, is meant.
void TestQtFaults::wordAtEndOfLineEdit()
{
    QProcess asker;
    asker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    asker.start(QCoreApplication::applicationFilePath(), {QLatin1String(AskWordAtEnd)});
    QVERIFY2(asker.waitForStarted(), qPrintable(asker.errorString()));
    QByteArray answer = "no answer in 5 seconds";
    if (asker.waitForFinished(5000)) {
        QCOMPARE(asker.exitStatus(), QProcess::NormalExit);
        QCOMPARE(asker.exitCode(), 0);
        answer = asker.readAllStandardOutput().trimmed();
    } else {
        asker.kill();
        asker.waitForFinished();
    }
    QVERIFY2(answer == "no answer in 5 seconds" || answer == "-1 -1",
             qPrintable("Qt's line edit answers \"" + answer +
                        "\": the program's text interfaces may give way to Qt's own"));
}

void TestQtFaults::labelHasNoTextInterface()
{
    QLabel label(QStringLiteral("Offset between the addresses"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(accessible);
    QVERIFY2(!accessible->textInterface(), "Qt gives a label a text interface now");
}

void TestQtFaults::editingPastTheLineEdit_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("digitsOnly");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("textWithFault");
    QTest::newRow("into a read-only field") << true << false << "5"
                                            << "512";
    QTest::newRow("what the validator refuses") << false << true << "x"
                                                << "x12";
}

// The text the line edit ends with, as no key or paste could have left it.
void TestQtFaults::editingPastTheLineEdit()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, digitsOnly);
    QFETCH(QString, inserted);
    QFETCH(QString, textWithFault);
    QLineEdit edit(QStringLiteral("12"));
    edit.setReadOnly(readOnly);
    if (digitsOnly)
        edit.setValidator(new QIntValidator(0, 999, &edit));
    QAccessibleEditableTextInterface *editing =
        QAccessible::queryAccessibleInterface(&edit)->editableTextInterface();
    QVERIFY2(editing, "Qt offers no editing of this line edit now");
    editing->insertText(0, inserted);
    QCOMPARE(edit.text(), textWithFault);
}

void TestQtFaults::topLevelWidgetIsClient()
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Instructions"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Client);
}

// Each entry the program looks for, by its object name and by Qt's words for it.
void TestQtFaults::contextMenuEntryNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("cut") << "edit-cut"
                         << "Cu&t";
    QTest::newRow("copy") << "edit-copy"
                          << "&Copy";
    QTest::newRow("paste") << "edit-paste"
                           << "&Paste";
}

// Qt 6.4 names none of the entries, 6.8 and 6.11 each: the version check in
// standardentries.cpp stands between them.
void TestQtFaults::contextMenuEntryNames()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    const QList<QAction *> actions = menu->actions();
    const auto entry = std::find_if(actions.begin(), actions.end(), [&](const QAction *action) {
        return action->text().section(u'\t', 0, 0) == text;
    });
    QVERIFY(entry != actions.end());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE((*entry)->objectName(), name);
#else
    QVERIFY2((*entry)->objectName().isEmpty(),
             "Qt names the entries on this version: find them by name here too");
#endif
}

// Qt writes an entry's key into its text behind a tab (6.4, 6.8, 6.11), which assistive
// tools read as part of its name and not as its key; a shortcut they read as its key.
void TestQtFaults::menuEntryKeyReadInItsName()
{
    QMenu menu;
    menu.addAction(QStringLiteral("Cu&t\tShift+Del"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&menu);
    QVERIFY(accessible && accessible->childCount() == 1);
    QAccessibleInterface *entry = accessible->child(0);
    QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Cut\tShift+Del"));
    QVERIFY(entry->text(QAccessible::Accelerator) != QLatin1String("Shift+Del"));
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], AskWordAtEnd) == 0)
        return askWordAtEnd();
    TestQtFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qtfaults.moc"
