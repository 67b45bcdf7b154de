// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded storm of user events against the real windows, with the calculator's
// invariants checked after every one. A failure names its seed and event index;
// TALLYFRAME_STORM_SEEDS=<seed> TALLYFRAME_STORM_EVENTS=<count> repeats it exactly.
#include "../exactoffset.h"
#include "../testsupport.h"
#include "assembly.h"
#include "form1.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <cstdlib>
#include <random>

namespace {

// Drives one calculator window with random keys, clicks, pastes and window changes, while keeping
// its own expectation of the total, the offset fields and the caption colour. run() alternates
// step(), which sends an event and updates that expectation, with check(), which compares it with
// the window, and stops at the first difference. A press on Figure fixes the expected total at
// once, but the expected fields follow only when the hold ends. The random choices come from one
// seeded generator, so adding, removing or reordering a draw changes the events that follow it for
// a given seed.
const char *const AddressNames[] = {"MasterHours", "MasterMinutes", "MasterSeconds", "MasterFrames",
                                    "SlaveHours",  "SlaveMinutes",  "SlaveSeconds",  "SlaveFrames"};
const char *const OffsetNames[] = {"OffsetHours", "OffsetMinutes", "OffsetSeconds", "OffsetFrames"};

// Splits a frame count at 30 frames a second, so 109835 gives "1", "1", "1", "5". Nothing is
// padded: zero gives "0", not the "00" of a reset field. Division truncates towards zero, so a
// negative count carries its sign into each nonzero part, as -31 gives "0", "0", "-1", "-1".
QStringList splitTexts(std::int64_t n)
{
    const std::int64_t h = n / 108000, m = n % 108000 / 1800, s = n % 1800 / 30, f = n % 30;
    return {QString::number(h), QString::number(m), QString::number(s), QString::number(f)};
}

// Takes a comma-separated list and skips empty pieces; a piece that is not a number becomes seed
// 0. The fixed seeds apply only when nothing is left.
QList<quint64> seeds()
{
    const QByteArray given = qgetenv("TALLYFRAME_STORM_SEEDS");
    QList<quint64> result;
    for (const QByteArray &seed : given.split(','))
        if (!seed.isEmpty())
            result << seed.toULongLong();
    return result.isEmpty() ? QList<quint64>{1, 2, 3, 4, 20261220} : result;
}

// An unset or non-numeric variable reads as 0, so it falls back to the default just as zero and
// negative counts do.
int eventsPerSeed()
{
    const int given = qEnvironmentVariableIntValue("TALLYFRAME_STORM_EVENTS");
    return given > 0 ? given : 40000;
}

// Counts the times a window loses the activation: a hold on Figure ends there.
class DeactivationCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 0 or 1, and returning false lets the event go on to the window.
        count += event->type() == QEvent::WindowDeactivate;
        return false;
    }
};

} // namespace

class Storm {
public:
    Storm(quint64 seed, const MessageBoxAnswerer *answerer)
        : random_(seed)
        , seed_(seed)
        , answerer_(answerer)
    {
    }

    bool run(int events)
    {
        // release() hands the window over as a raw pointer, so it has to be deleted by hand after
        // the loop.
        form_ = assembly::calculator().release();
        form_->installEventFilter(&deactivations_);
        form_->show();
        form_->activateWindow();
        if (!QTest::qWaitForWindowActive(form_))
            return fail(-1, "the calculator never became active");
        // The order of the names matters later: index 0 is the master hours and index 4 the slave
        // hours.
        for (const char *name : AddressNames)
            address_ << form_->findChild<QLineEdit *>(name);
        for (const char *name : OffsetNames)
            offset_ << form_->findChild<QLineEdit *>(name);
        shown_ = {"00", "00", "00", "00"};
        for (index_ = 0; index_ < events; ++index_) {
            step();
            if (!check())
                break;
        }
        // Buttons still down are let go while the window exists. release() may leave the second
        // one down, hence the separate test after it.
        if (held_ != Qt::NoButton)
            release();
        if (second_ != Qt::NoButton)
            QTest::mouseRelease(form_->windowHandle(), second_, {}, windowPos(widget("Figure")));
        delete form_;
        for (QWidget *window : QApplication::topLevelWidgets()) // secondary windows
            if (window->objectName().startsWith("frm"))
                delete window;
        return failure_.isEmpty();
    }

    QString failure() const { return failure_; }

private:
    // Both ends of the distribution are included, so this gives 0 to n - 1 and n must be at least
    // 1. The standard leaves the distribution's algorithm open, so a seed may give other events
    // with another standard library.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return pick(100) < percent; }

    // Keys go to whatever has the focus, which may be in a secondary window. The calculator is
    // brought back only when no widget or window is active, and stands in itself if that gives no
    // focus.
    QWidget *focus()
    {
        if (!QApplication::focusWidget() || !QApplication::activeWindow())
            reactivate(form_);
        return QApplication::focusWidget() ? QApplication::focusWidget() : form_;
    }

    QWidget *widget(const char *name) { return form_->findChild<QWidget *>(name); }

    QString randomText()
    {
        // Beyond ASCII digits the pool has digits of other scripts, control and format characters,
        // a null and characters that take a surrogate pair, so four characters can make up to
        // eight UTF-16 units.
        static const char32_t pool[] = {
            U'0',      U'5',      U'9',      U'.',          U'-',          U'a',
            U'Z',      U' ',      U'\n',     U'\t',         U'\u00A9',     U'\u0663',
            U'\uFF15', U'\u202E', U'\u0000', U'\U0001F600', U'\U00010000', U'\uFFFD'};
        QString text;
        const int length = pick(5);
        for (int i = 0; i < length; ++i) {
            const char32_t c = chance(50) ? char32_t(U'0' + pick(10)) : pool[pick(std::size(pool))];
            text += QString::fromUcs4(&c, 1);
        }
        return text;
    }

    // Called before the event is sent, so that the focus named is the one the event meets. Only
    // the last ten notes are kept.
    void note(const QString &event)
    {
        recent_.append(QStringLiteral("#%1 %2 (focus %3)")
                           .arg(index_)
                           .arg(event, QApplication::focusWidget()
                                           ? QApplication::focusWidget()->objectName()
                                           : "none"));
        if (recent_.size() > 10)
            recent_.removeFirst();
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget *target = focus();
        note(QStringLiteral("key %1 %2")
                 .arg(QKeySequence(k | modifiers).toString())
                 .arg(int(k), 0, 16));
        // Space or Enter on Quit would end the storm; that is a test of its own.
        const bool clicks = k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter;
        // The key is already noted here, so a skipped one still shows among the last events.
        if (target->objectName() == "QuitButton" && clicks)
            return;
        QTest::keyClick(target, k, modifiers);
        // The model follows the click only after it was delivered; Space or Return on another
        // widget leaves the model alone.
        if (target->objectName() == "ResetButton" && clicks)
            resetModel();
    }

    void resetModel()
    {
        // A reset shows "00" in each field, while splitTexts(0) would give "0"; check() compares
        // the texts exactly.
        total_ = 0;
        shown_ = {"00", "00", "00", "00"};
        red_ = false;
    }

    // Sends the key together with a control character as its text. Unlike key(), it never updates
    // the model, so it must not carry a key that would click Reset.
    void x11Key(Qt::Key k, Qt::KeyboardModifiers modifiers, const char *text)
    {
        QWidget *target = focus();
        note(QStringLiteral("X11 key %1").arg(QKeySequence(k | modifiers).toString()));
        QTest::sendKeyEvent(QTest::Press, target, k, QString::fromLatin1(text), modifiers);
        QTest::sendKeyEvent(QTest::Release, target, k, QString::fromLatin1(text), modifiers);
    }

    void press(Qt::MouseButton button)
    {
        // Comes before the deactivation count is taken below, so that a change of windows here is
        // not mistaken for the end of this hold.
        reactivate(form_); // clicking a window activates it on a desktop
        note(QStringLiteral("press %1").arg(int(button)));
        QWidget *figure = widget("Figure");
        if (held_ == Qt::NoButton) {
            held_ = button;
            atPress_.clear();
            for (QLineEdit *field : address_)
                atPress_ << field->text();
            // The expected total is computed from the fields as they stand before the press is
            // delivered. shown_ stays as it was, since the offset fields must keep their old text
            // during the hold.
            total_ = exact::offset(atPress_);
            red_ = true;
            // check() compares against these two counts to see whether the hold ended early. They
            // are taken before the press because the press itself may bring up a warning.
            warningsAtPress_ = answerer_->seen.size();
            deactivationsAtPress_ = deactivations_.count;
            holdEnded_ = false;
        }
        QTest::mousePress(form_->windowHandle(), button, {}, windowPos(figure));
    }

    // Lets go of the held button and then of a second one, if any, as a hand does.
    void release()
    {
        note(QStringLiteral("release %1").arg(int(held_)));
        QTest::mouseRelease(form_->windowHandle(), held_, {}, windowPos(widget("Figure")));
        held_ = Qt::NoButton;
        // If the hold ended early, check() has already moved the total into shown_.
        if (!holdEnded_)
            shown_ = splitTexts(total_);
        holdEnded_ = false;
        // In the other 30 percent the second button stays down, and the next step() lets it go
        // before doing anything else.
        if (second_ != Qt::NoButton && chance(70)) {
            QTest::mouseRelease(form_->windowHandle(), second_, {}, windowPos(widget("Figure")));
            second_ = Qt::NoButton;
        }
    }

    bool menu(Qt::Key entry)
    {
        note(QStringLiteral("menu %1").arg(QKeySequence(entry).toString()));
        reactivate(form_);
        QTest::keyClick(form_, Qt::Key_O, Qt::AltModifier);
        auto *options = form_->findChild<QMenu *>("options");
        // Waits up to a second for the menu; false means that the entry's key was never sent.
        if (!QTest::qWaitFor([&] { return options->isVisible(); }, 1000))
            return false;
        QTest::keyClick(options, entry);
        return true;
    }

    void step()
    {
        // One draw chooses the event through the rising limits below. During a hold, 0 to 24 go to
        // the buttons; 68 to 84 fall through the tests that need no held button and reach
        // keyboardReset(); 85 to 99 do nothing.
        const int kind = pick(100);
        if (held_ == Qt::NoButton && second_ != Qt::NoButton) {
            note("release the second button after the first");
            QTest::mouseRelease(form_->windowHandle(), second_, {}, windowPos(widget("Figure")));
            second_ = Qt::NoButton;
            return;
        }
        // A warning box ended the hold; the hand that held the button lets go next.
        if (held_ != Qt::NoButton &&
            (holdEnded_ || kind < 25)) { // let go, or press or let go a second button
            // A held middle button also gets the left one as its second.
            const Qt::MouseButton other =
                held_ == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton;
            // After an early end no new second button is pressed: one that is down goes up in this
            // step, and the held one in the next.
            if (second_ != Qt::NoButton && (holdEnded_ || chance(50))) {
                note("release the second button");
                QTest::mouseRelease(form_->windowHandle(), second_, {},
                                    windowPos(widget("Figure")));
                second_ = Qt::NoButton;
            } else if (second_ == Qt::NoButton && !holdEnded_ && chance(20)) {
                note("press a second button");
                second_ = other;
                QTest::mousePress(form_->windowHandle(), other, {}, windowPos(widget("Figure")));
            } else {
                release();
            }
            return;
        }
        if (kind < 30) {
            key(Qt::Key(Qt::Key_0 + pick(10)));
        } else if (kind < 40) {
            static const Qt::Key others[] = {
                Qt::Key_A,      Qt::Key_Minus, Qt::Key_Period, Qt::Key_Space,  Qt::Key_Backspace,
                Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Left,
                Qt::Key_Right,  Qt::Key_Home,  Qt::Key_End};
            key(others[pick(std::size(others))], chance(20) ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (kind < 46) {
            static const Qt::Key shortcuts[] = {Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_Z,
                                                Qt::Key_A, Qt::Key_Y, Qt::Key_K, Qt::Key_H};
            const Qt::Key k = shortcuts[pick(std::size(shortcuts))];
            if (chance(50)) {
                // Ctrl with a letter gives its place in the alphabet as text: C is 3 and Z is 26.
                // A gives 1, so the text is never cut short by a zero.
                const char text[] = {char(k - Qt::Key_A + 1), 0};
                x11Key(k, Qt::ControlModifier, text);
            } else {
                key(k, chance(30) ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            }
        } else if (kind < 48) {
            // Key and text are drawn separately, so Delete may come with the text of Backspace and
            // the other way round.
            x11Key(chance(50) ? Qt::Key_Delete : Qt::Key_Backspace, {},
                   chance(50) ? "\x7f" : "\x08");
        } else if (kind < 60) {
            key(chance(70) ? Qt::Key_Tab : Qt::Key_Backtab);
        } else if (kind < 66) {
            QApplication::clipboard()->setText(randomText());
            // Percent encoding keeps control and non-ASCII characters readable in the failure
            // message.
            note("clipboard " + QApplication::clipboard()->text().toUtf8().toPercentEncoding());
            key(Qt::Key_Insert, Qt::ShiftModifier);
        } else if (kind < 67) {
            key(Qt::Key_Insert, Qt::ControlModifier);
        } else if (kind < 68) {
            key(Qt::Key_Delete, Qt::ShiftModifier);
        } else if (kind < 70 && held_ == Qt::NoButton) {
            contextMenuPaste();
        } else if (kind < 82 && held_ == Qt::NoButton) {
            static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton,
                                                      Qt::MiddleButton};
            press(buttons[pick(3)]);
        } else if (kind < 85) {
            keyboardReset();
        } else if (kind < 87 && held_ == Qt::NoButton) {
            QLineEdit *field = address_[pick(8)];
            reactivate(form_);
            note("click " + field->objectName());
            // The braces evaluate the two draws from left to right, so the position repeats for a
            // seed.
            QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                              windowPos(field, {pick(20), pick(25)}));
        } else if (held_ == Qt::NoButton) {
            windowsAndMenu();
        }
    }

    // key() keeps the model up to date when Space or Return lands on Reset.
    void keyboardReset()
    {
        // Does nothing unless Reset already has the focus. This can happen during a hold, and the
        // total is then 0, so letting go is expected to show "0" in each field.
        if (focus() == widget("ResetButton"))
            key(chance(50) ? Qt::Key_Space : Qt::Key_Return);
    }

    void contextMenuPaste()
    {
        auto *field = qobject_cast<QLineEdit *>(focus());
        if (!field)
            return;
        QApplication::clipboard()->setText(randomText());
        note("context menu paste");
        // The event goes straight to the field, so the menu opens without a mouse click, and
        // nothing further happens if no popup came up.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, field->rect().center(),
                                field->mapToGlobal(field->rect().center()));
        QApplication::sendEvent(field, &event);
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup)
            return;
        for (QAction *action : popup->actions())
            if (action->text().startsWith("&Paste") && action->isEnabled() && chance(80))
                action->trigger();
        popup->close();
        // Lets pending events run before check() looks at the fields.
        QTest::qWait(0);
    }

    void windowsAndMenu()
    {
        switch (pick(6)) {
        case 0:
            // Stays false if the menu did not open, so check() does not expect hours that were
            // never set.
            hourSet_ = menu(Qt::Key_1); // checked against the fields after this event
            break;
        case 1:
            menu(Qt::Key_I);
            break;
        case 2:
            menu(Qt::Key_A);
            break;
        case 3: // close a secondary window by its button or its title bar
        case 4:
            for (QWidget *window : QApplication::topLevelWidgets()) {
                // Only the first visible secondary window is closed, because the loop breaks after
                // it; with none open the event does nothing.
                if (!window->isVisible() || !window->objectName().startsWith("frm"))
                    continue;
                note("close " + window->objectName());
                if (chance(50)) {
                    window->windowHandle()->close();
                } else {
                    // The window may be destroyed while events run in the wait. The pointer then
                    // becomes null, which ends the wait and also stops the key from being sent.
                    const QPointer<QWidget> target = window;
                    window->activateWindow();
                    if (QTest::qWaitFor([&] { return !target || target->isActiveWindow(); },
                                        1000) &&
                        target && QApplication::focusWidget())
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                }
                break;
            }
            break;
        default: {
            QWidget *reset = widget("ResetButton");
            reactivate(form_);
            note("click Reset");
            QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, windowPos(reset));
            // The model can be reset without conditions because step() comes here only when no
            // button is held.
            resetModel();
            break;
        }
        }
    }

    // Always returns false, so that a caller can record the failure and leave in one statement.
    // Index -1 stands for a failure before the first event.
    bool fail(int index, const QString &what)
    {
        failure_ = QStringLiteral("seed %1, event %2: %3\nlast events:\n  %4")
                       .arg(seed_)
                       .arg(index)
                       .arg(what, recent_.join("\n  "));
        return false;
    }

    bool check()
    {
        // This has to come before the comparisons: a warning or a lost activation since the press
        // makes the window show its offset while the button is still down, and shown_ must follow
        // first.
        if (held_ != Qt::NoButton && !holdEnded_ &&
            (answerer_->seen.size() > warningsAtPress_ ||
             deactivations_.count > deactivationsAtPress_)) {
            holdEnded_ = true;
            shown_ = splitTexts(total_);
        }
        QStringList texts;
        for (QLineEdit *field : address_) {
            if (field->text().size() > 2)
                return fail(
                    index_,
                    QStringLiteral("%1 holds '%2'").arg(field->objectName(), field->text()));
            texts << field->text();
        }
        // The flag is cleared at once, since later events may change the hours again.
        if (hourSet_) {
            hourSet_ = false;
            if (texts[0] != "01" || texts[4] != "01")
                return fail(index_,
                            "Default to 1 Hour left the hours at " + texts[0] + ", " + texts[4]);
        }
        QStringList shown;
        for (QLineEdit *field : offset_)
            shown << field->text();
        if (shown != shown_)
            return fail(index_, QStringLiteral("offset shows %1, expected %2")
                                    .arg(shown.join(':'), shown_.join(':')));
        // The total must match from the press on, even while the fields still show the previous
        // offset.
        if (form_->totalOffset() != total_)
            return fail(index_, QStringLiteral("TotalOffset %1, expected %2 from %3")
                                    .arg(form_->totalOffset())
                                    .arg(total_)
                                    .arg(atPress_.join('|')));
        // Compares the window with itself once no button is held. "00" in all four is let through
        // because splitTexts() never pads.
        if (held_ == Qt::NoButton && shown != QStringList{"00", "00", "00", "00"} &&
            shown != splitTexts(form_->totalOffset()))
            return fail(index_, "the offset fields disagree with TotalOffset");
        const QColor caption =
            form_->findChild<QLabel *>("Label1")->palette().color(QPalette::WindowText);
        // The caption is red from a press until a reset, and yellow otherwise.
        if (caption != (red_ ? QColor(255, 0, 0) : QColor(255, 255, 0)))
            return fail(index_, "the caption is " + caption.name());
        // Counts visible windows by name, so that opening Instructions or About again must not
        // give a second one.
        int instructions = 0, about = 0;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            instructions += window->objectName() == "frmInstructions" && window->isVisible();
            about += window->objectName() == "frmAboutBox" && window->isVisible();
        }
        if (instructions > 1 || about > 1)
            return fail(index_, QStringLiteral("%1 Instructions and %2 About windows")
                                    .arg(instructions)
                                    .arg(about));
        return true;
    }

    std::mt19937_64 random_;
    quint64 seed_;
    // Not owned; it must outlive the run, since check() reads its list of answered warnings after
    // each event.
    const MessageBoxAnswerer *answerer_;
    qsizetype warningsAtPress_ = 0;
    DeactivationCounter deactivations_;
    int deactivationsAtPress_ = 0;
    bool holdEnded_ = false; // by a warning box or a lost activation: shows the offset at once
    Form1 *form_ = nullptr;
    QList<QLineEdit *> address_, offset_;
    // The texts expected in the offset fields, and the address fields as they were at the last
    // press.
    QStringList shown_, atPress_;
    std::int64_t total_ = 0;
    bool red_ = false;
    bool hourSet_ = false;
    Qt::MouseButton held_ = Qt::NoButton;
    Qt::MouseButton second_ = Qt::NoButton; // down during the hold, and maybe after it
    int index_ = 0;
    QString failure_;
    QStringList recent_;
};

class TestStorm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { assembly::setUp(); }

    void storm_data()
    {
        QTest::addColumn<quint64>("seed");
        // The value's type must be that of the column and of the fetch in storm(), hence quint64
        // in all three.
        for (const quint64 seed : seeds())
            QTest::addRow("seed %llu", seed) << seed;
    }

    void storm()
    {
        QFETCH(quint64, seed);
        // Declared before the storm, which keeps a pointer to it, and so destroyed after it.
        MessageBoxAnswerer answerer;
        Storm storm(seed, &answerer);
        // The result is kept until the summary is printed, because a failed QVERIFY2 returns from
        // the function.
        const bool passed = storm.run(eventsPerSeed());
        qInfo("seed %llu: %d events, %lld warnings answered", seed, eventsPerSeed(),
              qint64(answerer.seen.size()));
        QVERIFY2(passed, qPrintable(storm.failure()));
    }
};

QTEST_MAIN(TestStorm)
#include "tst_storm.moc"
