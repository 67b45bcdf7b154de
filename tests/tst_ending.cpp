// SPDX-License-Identifier: GPL-3.0-or-later

// How the program ends: these run the application's own event loop, as main does.
#include "assembly.h"
#include "form1.h"
#include "testsupport.h"

#include <QAction>
#include <QPointer>
#include <QTimer>

namespace {

// Runs the application's event loop with the steps queued one after another; gives
// up (and says so) if the loop is still running once the steps are all done and a
// generous grace has passed.
class LoopRun {
public:
    explicit LoopRun(QList<std::function<void()>> steps)
        : steps_(std::move(steps))
    {
    }

    // Returns whether the loop ended by itself; counts how many steps ran before.
    bool run()
    {
        // The first step is queued rather than called, so it runs inside exec(); an exit asked for
        // before exec() starts would have no effect.
        QTimer::singleShot(0, &context_, [this] { next(); });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [this] {
            stuck_ = true;
            QCoreApplication::exit(1);
        });
        // The 20 seconds start before the loop does, so the steps' own time counts against them
        // too.
        guard.start(20000);
        QCoreApplication::exec();
        return !stuck_;
    }
    int stepsRun = 0;

private:
    void next()
    {
        if (steps_.isEmpty())
            return;
        // Taken off the list before it is called, so a step runs once at most. A step that asks
        // the loop to end still returns here and is counted.
        steps_.takeFirst()();
        ++stepsRun;
        // Queued only after the step returns, which gives its events 10 ms to be handled. If that
        // step ended the loop, the next one never runs and stepsRun shows it.
        QTimer::singleShot(10, &context_, [this] { next(); });
    }

    QList<std::function<void()>> steps_;
    bool stuck_ = false;
    // Declared last and so destroyed first: a pending timer is dropped before steps_ goes away.
    QObject context_; // steps still queued when the loop ends die with it
};

// A hidden window counts as absent, so the null result also serves as the test that a window has
// closed.
QWidget *topLevel(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    }
    return nullptr;
}

// The click goes to the native window at the button's place, so Qt itself finds the widget under
// the pointer, as with a real mouse.
void click(QWidget *button)
{
    QTest::mouseClick(button->window()->windowHandle(), Qt::LeftButton, {}, windowPos(button));
}

} // namespace

class TestEnding : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void quitClosesEveryWindow_data();
    void quitClosesEveryWindow();
    void calculatorClosedFirstWaitsForLastWindow_data();
    void calculatorClosedFirstWaitsForLastWindow();
    void secondaryClosedFirstLeavesCalculatorRunning();
};

void TestEnding::initTestCase()
{
    assembly::setUp();
}

void TestEnding::quitClosesEveryWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("space") << "space";
    QTest::newRow("enter") << "enter";
}

void TestEnding::quitClosesEveryWindow()
{
    QFETCH(QString, how);
    const std::unique_ptr<Form1> calculator = assembly::calculator();
    Form1 &form = *calculator;
    showAndActivate(&form);
    form.findChild<QAction *>("Instructions")->trigger();
    form.findChild<QAction *>("About")->trigger();
    QWidget *quit = form.findChild<QWidget *>("QuitButton");
    // The step captures by reference, so what it uses has to be declared before the loop and
    // outlive run().
    LoopRun loop({[&] {
        QVERIFY(topLevel("frmInstructions") && topLevel("frmAboutBox"));
        // The other two windows were opened after the calculator, and the key presses need the
        // calculator active again.
        reactivate(&form);
        if (how == "mouse") {
            click(quit);
        } else {
            quit->setFocus(Qt::TabFocusReason);
            QTest::keyClick(quit, how == "space" ? Qt::Key_Space : Qt::Key_Enter);
        }
    }});
    QVERIFY2(loop.run(), "the event loop kept running after Quit");
    QCOMPARE(loop.stepsRun, 1);
    QVERIFY(!form.isVisible());
    QVERIFY(!topLevel("frmInstructions"));
    QVERIFY(!topLevel("frmAboutBox"));
}

void TestEnding::calculatorClosedFirstWaitsForLastWindow_data()
{
    // The rows have to supply the QByteArray columns entry, window and button that the test
    // fetches.
    addSecondaryWindowRows();
}

void TestEnding::calculatorClosedFirstWaitsForLastWindow()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, button);
    const std::unique_ptr<Form1> calculator = assembly::calculator();
    Form1 &form = *calculator;
    showAndActivate(&form);
    form.findChild<QAction *>(entry)->trigger();
    bool runningWithOnlySecondary = false;
    LoopRun loop({[&] { form.windowHandle()->close(); }, // the title bar's close button
                  [&] {
                      // Stored and checked after the loop: a failing check at this point would
                      // skip the click that lets the loop end.
                      runningWithOnlySecondary = !form.isVisible() && topLevel(window);
                      click(topLevel(window)->findChild<QWidget *>(button));
                  }});
    QVERIFY2(loop.run(), "the program did not end with its last window");
    QCOMPARE(loop.stepsRun, 2);
    QVERIFY(runningWithOnlySecondary);
}

void TestEnding::secondaryClosedFirstLeavesCalculatorRunning()
{
    const std::unique_ptr<Form1> calculator = assembly::calculator();
    Form1 &form = *calculator;
    showAndActivate(&form);
    form.findChild<QAction *>("About")->trigger();
    bool calculatorStillUp = false;
    LoopRun loop({[&] { topLevel("frmAboutBox")->windowHandle()->close(); },
                  [&] {
                      calculatorStillUp = form.isVisible() && !topLevel("frmAboutBox");
                      form.windowHandle()->close();
                  }});
    QVERIFY(loop.run());
    // A count of 2 proves that closing the About box did not end the loop, since the second step
    // could not have run otherwise.
    QCOMPARE(loop.stepsRun, 2);
    QVERIFY(calculatorStillUp);
}

// QTEST_MAIN creates the application but does not call exec() around the tests, which is why
// LoopRun does.
QTEST_MAIN(TestEnding)
#include "tst_ending.moc"
