// SPDX-License-Identifier: GPL-3.0-or-later

#include "assembly.h"
#include "form1.h"
#include "testsupport.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSet>

// Drives the calculator form and its Instructions and About windows with simulated keys, clicks
// and close requests, and checks how the windows open, look, take focus, close and appear to
// assistive tools. Qt Test calls init and cleanup around each data row, so a row begins with its
// own form in the shared pointer and must end with no secondary window left. Tests reach a
// secondary window through choose, which gives null on failure, and then examine the live widgets.
// A slot ending in _data supplies the rows for the test whose name it extends.
class TestWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuOpensOneWindowInFront_data();
    void menuOpensOneWindowInFront();
    void okButtonClosesAndDiscards_data();
    void okButtonClosesAndDiscards();
    void aboutTitleBarCloseDiscards();
    void f1OpensInstructionsFromEveryWindow_data();
    void f1OpensInstructionsFromEveryWindow();
    void keysStandBesideTheirControls();
    void onlyTheButtonTakesFocus_data();
    void onlyTheButtonTakesFocus();
    void toolWindowFlags();
    void resizingAboutMovesNothing();
    void calculatorStaysUsable();
    void aboutPictureAndIcons();
    void calculatorIconSizes_data();
    void calculatorIconSizes();
    void aboutTexts();
    void spokenOfAsDialogsByTheirCaptions_data();
    void spokenOfAsDialogsByTheirCaptions();
    void keptWithTheCalculator_data();
    void keptWithTheCalculator();

private:
    QWidget *choose(const char *entry, const char *window);
    QStringList fieldTexts() const;
    static QWidget *topLevel(const char *name);
    static int countTopLevels(const char *name);

    // Owned here: init takes the form over and cleanup deletes it, so the pointer is valid only
    // between those two calls.
    Form1 *form = nullptr;
};

void TestWindows::initTestCase()
{
    assembly::setUp();
}

void TestWindows::init()
{
    form = assembly::calculator().release();
    showAndActivate(form);
}

void TestWindows::cleanup()
{
    delete form;
    // The secondary windows have no parent widget, so Qt's parent ownership does not delete them
    // along with the form. Their end is waited for, because a window left over would be found by
    // topLevel in the next row and pass for a newly opened one.
    QTRY_COMPARE(countTopLevels("frmInstructions") + countTopLevels("frmAboutBox"), 0);
}

// Gives the first match, shown or hidden, or null when there is none.
QWidget *TestWindows::topLevel(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name))
            return window;
    }
    return nullptr;
}

// Hidden windows count too, so one that was hidden instead of deleted still shows up in the total.
int TestWindows::countTopLevels(const char *name)
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += window->objectName() == QLatin1String(name);
    return count;
}

// The texts follow the form's child order, so two lists taken at different times can be compared
// entry by entry to show that no field changed.
QStringList TestWindows::fieldTexts() const
{
    QStringList texts;
    for (const QLineEdit *field : form->findChildren<QLineEdit *>())
        texts << field->text();
    return texts;
}

// Picks an entry of the Options menu with its access keys, then waits for the window.
QWidget *TestWindows::choose(const char *entry, const char *window)
{
    // A secondary window opened earlier in the same test may be the active one, so the calculator
    // is brought back before it gets the menu key.
    reactivate(form);
    QTest::keyClick(form, Qt::Key_O, Qt::AltModifier);
    auto *options = form->findChild<QMenu *>("options");
    // The entry's key is meant for the open menu, so it is held back until the menu shows. Failure
    // is reported as null because QVERIFY returns without a value and cannot be used in this
    // function; callers check the result instead.
    if (!QTest::qWaitFor([&] { return options->isVisible(); }))
        return nullptr;
    // Any entry other than "Instructions" is taken to be About, so a third entry would need a case
    // of its own here.
    const Qt::Key key = qstrcmp(entry, "Instructions") == 0 ? Qt::Key_I : Qt::Key_A;
    QTest::keyClick(options, key);
    // The window is looked up once, straight after the key, so the menu entry has to create it
    // before keyClick returns. Only its activation, which depends on the window system, is waited
    // for.
    QWidget *opened = topLevel(window);
    if (!opened || !QTest::qWaitFor([&] { return opened->isActiveWindow(); }))
        return nullptr;
    return opened;
}

void TestWindows::menuOpensOneWindowInFront_data()
{
    // The same rows also serve the focus, accessibility and transient parent tests, which fetch
    // the columns they need by name: entry, window, title and button.
    addSecondaryWindowRows();
}

void TestWindows::menuOpensOneWindowInFront()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, window);
    QFETCH(QString, title);

    QPointer<QWidget> first = choose(entry, window);
    QVERIFY(first);
    QCOMPARE(first->windowTitle(), title);
    QVERIFY(form->isVisible());

    showAndActivate(form); // the window falls behind
    QPointer<QWidget> second = choose(entry, window);
    // A window that was closed and made anew would have cleared the first pointer, so equality
    // shows that the entry raised the existing window.
    QCOMPARE(second, first);
    QCOMPARE(countTopLevels(window), 1);
    QVERIFY(second->isActiveWindow());
}

void TestWindows::okButtonClosesAndDiscards_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("how");
    // Five ways for two windows make ten rows. "enter" is the key on the numeric keypad and
    // "return" the one on the main keyboard, which Qt reports as different keys.
    for (const char *how : {"mouse", "space", "enter", "return", "escape"}) {
        QTest::addRow("instructions, %s", how)
            << QByteArray("Instructions") << QByteArray("frmInstructions")
            << QByteArray("cmdInstructions") << how;
        QTest::addRow("about, %s", how)
            << QByteArray("About") << QByteArray("frmAboutBox") << QByteArray("OKButton") << how;
    }
}

void TestWindows::okButtonClosesAndDiscards()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, button);
    QFETCH(QString, how);

    QPointer<QWidget> opened = choose(entry, window);
    QVERIFY(opened);
    auto *ok = opened->findChild<QPushButton *>(button);
    // The button must have the focus as soon as the window opens, or a user's key press would not
    // reach it. The key below is sent to the button directly and would not reveal that.
    QCOMPARE(QApplication::focusWidget(), ok);
    if (how == "mouse") {
        // The click goes to the native window at the button's position, so Qt has to find the
        // widget under the pointer. A widget lying over the button would take the click and fail
        // the row.
        QTest::mouseClick(opened->windowHandle(), Qt::LeftButton, {}, windowPos(ok));
    } else {
        const Qt::Key key = how == "space"    ? Qt::Key_Space
                            : how == "enter"  ? Qt::Key_Enter
                            : how == "escape" ? Qt::Key_Escape
                                              : Qt::Key_Return;
        QTest::keyClick(ok, key);
    }
    // The QPointer turns null when the window is destroyed; waiting lets the event loop carry out
    // a deferred deletion.
    QTRY_VERIFY(!opened); // deleted, not just hidden
    QVERIFY(form->isVisible());

    // Opening the window again shows that the menu entry does not hold on to the deleted one.
    QPointer<QWidget> again = choose(entry, window);
    QVERIFY(again);
    QCOMPARE(countTopLevels(window), 1);
}

void TestWindows::aboutTitleBarCloseDiscards()
{
    QPointer<QWidget> about = choose("About", "frmAboutBox");
    QVERIFY(about);
    // Closing the QWindow instead of the widget sends the request in from the window system's
    // side, where a click in the title bar also arrives.
    about->windowHandle()->close(); // what the window manager's close button asks for
    QTRY_VERIFY(!about);
    QVERIFY(form->isVisible());
}

void TestWindows::f1OpensInstructionsFromEveryWindow_data()
{
    QTest::addColumn<QByteArray>("from");  // the window with the focus
    QTest::addColumn<QByteArray>("focus"); // its widget that has it
    QTest::newRow("calculator, address field") << QByteArray("Form1") << QByteArray("SlaveHours");
    QTest::newRow("calculator, offset field") << QByteArray("Form1") << QByteArray("OffsetHours");
    QTest::newRow("calculator, Figure") << QByteArray("Form1") << QByteArray("Figure");
    QTest::newRow("about") << QByteArray("frmAboutBox") << QByteArray("OKButton");
    QTest::newRow("instructions") << QByteArray("frmInstructions") << QByteArray("cmdInstructions");
}

// F1 does what the Instructions entry does, wherever the focus is, and nothing else.
void TestWindows::f1OpensInstructionsFromEveryWindow()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, focus);
    // The secondary window of the row has to exist before topLevel can find it below; the
    // calculator is already open from init.
    if (from == "frmAboutBox")
        QVERIFY(choose("About", from));
    else if (from == "frmInstructions")
        QVERIFY(choose("Instructions", from));
    QWidget *window = from == "Form1" ? form : topLevel(from);
    showAndActivate(window);
    auto *target = window->findChild<QWidget *>(focus);
    target->setFocus(Qt::TabFocusReason);
    // Taken before the key press, to show afterwards that F1 typed nothing into a field and
    // cleared none.
    const QStringList before = fieldTexts();

    QTest::keyClick(target, Qt::Key_F1);
    QWidget *instructions = topLevel("frmInstructions");
    QVERIFY(instructions);
    QTRY_VERIFY(instructions->isActiveWindow());
    // In the row that starts from the Instructions window itself, this shows that F1 reuses the
    // window instead of opening a second one.
    QCOMPARE(countTopLevels("frmInstructions"), 1);
    QCOMPARE(fieldTexts(), before);
    QCOMPARE(form->totalOffset(), 0);
    QVERIFY(window->isVisible());
}

// Each key is told where a user looks for it: Ctrl+Q on Quit, which a screen reader
// reads as the button's description; the menu entries carry only their access keys.
void TestWindows::keysStandBesideTheirControls()
{
    auto *quit = form->findChild<QPushButton *>("QuitButton");
    QVERIFY2(quit->toolTip().contains(QStringLiteral("Ctrl+Q")), qPrintable(quit->toolTip()));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(quit);
    QCOMPARE(accessible->text(QAccessible::Description), quit->toolTip());
    for (const char *name : {"Instructions", "Hour1", "About"}) {
        const QAction *entry = form->findChild<QAction *>(name);
        // The shortcut is checked both as a property and in the text, since Qt menus show whatever
        // follows a tab in an entry's text in the shortcut column.
        QVERIFY(entry->shortcut().isEmpty());
        QVERIFY(!entry->text().contains(u'\t'));
    }
}

void TestWindows::onlyTheButtonTakesFocus_data()
{
    addSecondaryWindowRows();
}

void TestWindows::onlyTheButtonTakesFocus()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, button);
    QWidget *opened = choose(entry, window);
    QVERIFY(opened);
    QWidget *ok = opened->findChild<QWidget *>(button);
    QCOMPARE(QApplication::focusWidget(), ok);
    // With a single widget in the focus chain, Tab and Backtab both lead back to it. A label or
    // picture that accepted the focus would take it in one of the two directions.
    QTest::keyClick(ok, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), ok);
}

void TestWindows::toolWindowFlags()
{
    QWidget *instructions = choose("Instructions", "frmInstructions");
    QVERIFY(instructions);
    // These hints must all be absent from the Instructions window. About is checked below without
    // the system menu hint, so that one is left open there.
    const Qt::WindowFlags noButtons =
        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint;
    QCOMPARE(instructions->windowType(), Qt::Tool);
    QVERIFY(instructions->windowFlags().testFlag(Qt::CustomizeWindowHint));
    QVERIFY(instructions->windowFlags().testFlag(Qt::WindowTitleHint));
    QVERIFY(!instructions->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!(instructions->windowFlags() & noButtons));
    // Equal limits leave the window only one possible size.
    QCOMPARE(instructions->minimumSize(), instructions->maximumSize()); // not resizable
    QVERIFY(!instructions->parentWidget());

    QWidget *about = choose("About", "frmAboutBox");
    QVERIFY(about);
    QCOMPARE(about->windowType(), Qt::Tool);
    QVERIFY(about->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(
        !(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(about->minimumSize() != about->maximumSize()); // sizable
    QVERIFY(!about->parentWidget());
}

void TestWindows::resizingAboutMovesNothing()
{
    QWidget *about = choose("About", "frmAboutBox");
    QVERIFY(about);
    QList<QRect> before;
    // The list of children is kept and used again after each resize, so that every index still
    // pairs a widget with its own rectangle in before.
    const QList<QWidget *> children = about->findChildren<QWidget *>();
    for (QWidget *child : children)
        before << child->geometry();
    // Both sizes are worked out before the first resize, so the second is half of the original: a
    // 400 by 300 window goes to 800 by 600 and then to 200 by 150.
    for (const QSize size : {about->size() * 2, about->size() / 2}) {
        about->resize(size);
        // A window manager may apply the size late, and the children are compared only once it has
        // taken effect.
        QTRY_COMPARE(about->size(), size);
        for (int i = 0; i < children.size(); ++i)
            QCOMPARE(children[i]->geometry(), before[i]);
    }
}

void TestWindows::calculatorStaysUsable()
{
    QVERIFY(choose("Instructions", "frmInstructions"));
    QVERIFY(choose("About", "frmAboutBox"));
    // Both secondary windows stay open while the calculator is used, so a modal one would block
    // the typing below.
    showAndActivate(form);
    auto *hours = form->findChild<QLineEdit *>("MasterHours");
    hours->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(hours, "12");
    QCOMPARE(hours->text(), QStringLiteral("12"));
    QVERIFY(topLevel("frmInstructions")->isVisible());
    QVERIFY(topLevel("frmAboutBox")->isVisible());
}

void TestWindows::aboutPictureAndIcons()
{
    QWidget *about = choose("About", "frmAboutBox");
    QVERIFY(about);
    auto *picture = about->findChild<QLabel *>("Image1");
    // This is the size of the picture itself; scaled contents let the label stretch it to its own
    // size.
    QCOMPARE(picture->pixmap().size(), QSize(120, 165));
    QVERIFY(picture->hasScaledContents());
    QCOMPARE(picture->pixmap().depth(), 32); // loaded from a 24-bit bitmap

    const QIcon own = about->windowIcon();
    const QIcon calculator = form->windowIcon();
    // QIcon may return a smaller pixmap than asked for but never a larger one, so a full-size
    // result means the icon holds an image at least that large.
    for (const int size : {16, 32}) {
        QCOMPARE(own.pixmap(size).size(), QSize(size, size));
        QCOMPARE(calculator.pixmap(size).size(), QSize(size, size));
        QVERIFY(own.pixmap(size).toImage() != calculator.pixmap(size).toImage());
    }
}

void TestWindows::calculatorIconSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("sixteenColours");
    for (const int size : {16, 24, 32, 48, 64})
        QTest::addRow("%d", size) << size << (size == 16 || size == 32);
}

// Each size is an image of its own, not one scaled from another: the 16-colour sizes
// keep their palette and hard edges, the larger ones are drawn with smooth edges.
void TestWindows::calculatorIconSizes()
{
    QFETCH(int, size);
    QFETCH(bool, sixteenColours);
    QTRY_VERIFY(!form->windowIcon().isNull()); // given once the window is shown
    const QIcon icon = form->windowIcon();
    // Without this check a 48 pixel image scaled down from the 64 pixel one would pass the size
    // comparison below.
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    // The ratio of 1.0 keeps one image pixel per icon pixel on high-density screens too.
    const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    QSet<QRgb> colours;
    bool softEdge = false;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The value includes alpha, so fully transparent pixels count towards the limit of 16
            // as well.
            colours.insert(pixel);
            // Only partial transparency marks a smooth edge; a hard-edged image has alpha values
            // of 0 and 255 alone.
            softEdge = softEdge || (qAlpha(pixel) > 0 && qAlpha(pixel) < 255);
        }
    }
    QCOMPARE(softEdge, !sixteenColours);
    if (sixteenColours)
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
}

void TestWindows::aboutTexts()
{
    QWidget *about = choose("About", "frmAboutBox");
    QVERIFY(about);
    auto *copyright = about->findChild<QLabel *>("Label3");
    QCOMPARE(copyright->text(), QStringLiteral("\u00A9"));
    // The text would compare equal even if the font had no such glyph, so the font is asked as
    // well.
    QVERIFY(QFontMetrics(copyright->font()).inFont(QChar(0x00A9)));

    auto *credit = about->findChild<QLabel *>("Label1");
    QVERIFY(credit->text().simplified().contains(QStringLiteral("2026 The Tallyframe authors")));
    // Measures the text wrapped to the label's width. The result may be larger than the rectangle
    // passed in, which is how text that does not fit is noticed.
    const QRect needed =
        QFontMetrics(credit->font())
            .boundingRect(QRect(QPoint(), credit->size()),
                          int(credit->alignment()) | Qt::TextWordWrap, credit->text());
    QVERIFY2(needed.height() <= credit->height() && needed.width() <= credit->width(),
             "the credit line is cut off");
    QCOMPARE(about->findChild<QPushButton *>("OKButton")->text(),
             QStringLiteral("What a handsome kid!"));
}

void TestWindows::spokenOfAsDialogsByTheirCaptions_data()
{
    addSecondaryWindowRows();
}

void TestWindows::spokenOfAsDialogsByTheirCaptions()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, window);
    QFETCH(QString, title);
    QWidget *opened = choose(entry, window);
    QVERIFY(opened);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(opened);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Dialog);
    QCOMPARE(accessible->text(QAccessible::Name), title);
    // The button has to be the last accessible child, so a widget added after it would fail here.
    // A window without children yields null, which the next line catches.
    const QAccessibleInterface *ok = accessible->child(accessible->childCount() - 1);
    QVERIFY(ok && ok->object() == opened->findChild<QPushButton *>());
}

void TestWindows::keptWithTheCalculator_data()
{
    addSecondaryWindowRows();
}

// The Instructions window is transient for the calculator, which is what a compositor
// goes by; the About window, which lies over the calculator, is not, so the calculator
// can be raised above it. Both stay top-level windows of their own.
void TestWindows::keptWithTheCalculator()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, window);
    QWidget *opened = choose(entry, window);
    QVERIFY(opened);
    QWindow *const expected = entry == "Instructions" ? form->windowHandle() : nullptr;
    QCOMPARE(opened->windowHandle()->transientParent(), expected);
    QVERIFY(!opened->parentWidget());
    // Qt does not set this attribute on tool windows by default, so it is checked explicitly.
    QVERIFY(opened->testAttribute(Qt::WA_QuitOnClose));
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
