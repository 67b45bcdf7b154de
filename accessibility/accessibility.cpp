// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "textgeometry.h"
#include "textsegments.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QValidator>
#include <utility>

namespace accessibility {

namespace {

int requestsAnswering = 0;
int quietFields = 0;
int quietMenus = 0;

bool isTextEvent(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextAttributeChanged:
    case QAccessible::TextColumnChanged:
        return true;
    default:
        return false;
    }
}

// Qt hands every event to the one update handler installed, instead of to the
// platform's bridge; this passes on all but the quietened ones by asking again with
// no handler.
QAccessible::UpdateHandler handlerBefore = nullptr; // one installed before ours, if any

bool quietened(const QAccessibleEvent *event)
{
    if (quietFields > 0 && isTextEvent(event->type()) &&
        event->object() != QApplication::focusObject())
        return true;
    return quietMenus > 0 && event->type() == QAccessible::Focus &&
           (qobject_cast<QMenu *>(event->object()) || qobject_cast<QMenuBar *>(event->object()));
}

void passOn(QAccessibleEvent *event)
{
    if (quietened(event))
        return;
    if (handlerBefore) {
        handlerBefore(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOn);
}

// The widget that carries announcements (below).
constexpr char AnnouncerName[] = "Announcer";
// The property that presentAsDialog sets.
constexpr char DialogMark[] = "accessibleAsDialog";

// Whether object is a window given to presentAsDialog: the Instructions and About windows.
bool presentedAsDialog(const QObject *object)
{
    return object && object->property(DialogMark).toBool();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr QAccessible::RelationFlag DescriptionOf = QAccessible::Described;
#else
// Qt 6.4 names no description relation: each text says it labels the window instead,
// the window naming no label of its own, so that its caption stays its name.
constexpr QAccessible::RelationFlag DescriptionOf = QAccessible::Labelled;
#endif

// Marks the time an assistive tool's request takes to carry out.
class Answering {
public:
    Answering() { ++requestsAnswering; }
    ~Answering() { --requestsAnswering; }
    Answering(const Answering &) = delete;
    Answering &operator=(const Answering &) = delete;
};

// A rectangle of widget's, where it stands on the screen; none stays none.
QRect onScreen(const QWidget *widget, const QRect &rect)
{
    if (rect.isEmpty())
        return {};
    return {widget->mapToGlobal(rect.topLeft()), rect.size()};
}

// Qt's own answers to a text boundary question loop for ever at the end of a text
// (6.4 and 6.8) or find no word there (6.11); these find the boundaries themselves.
class TextAnswers : public QAccessibleTextInterface {
public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind, int *startOffset,
                             int *endOffset) const override
    {
        return answer(textsegments::before(wholeText(), kind, offset), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind, int *startOffset,
                            int *endOffset) const override
    {
        return answer(textsegments::after(wholeText(), kind, offset), startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType kind, int *startOffset,
                         int *endOffset) const override
    {
        return answer(textsegments::at(wholeText(), kind, offset), startOffset, endOffset);
    }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = wholeText();
        const int start = qBound(0, startOffset, int(all.size()));
        const int end = endOffset < 0 ? int(all.size()) : qBound(start, endOffset, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(wholeText().size()); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        (void)offset;
        return {};
    }
    // The character drawn at point, where the rectangles of characterRect say.
    int offsetAtPoint(const QPoint &point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point))
                return offset;
        }
        return -1;
    }

protected:
    virtual QString wholeText() const = 0;

private:
    QString answer(textsegments::Segment segment, int *startOffset, int *endOffset) const
    {
        *startOffset = segment.start;
        *endOffset = segment.end;
        if (segment.start < 0)
            return {};
        return wholeText().mid(segment.start, segment.end - segment.start);
    }
};

// A line edit whose text an assistive tool edits by the rules of a paste: its own, when
// it is a PasteTaker; else the field's validator and length limit apply as to a
// paste. A read-only field offers no
// editing at all (Qt's bridge answers every edit it passes on as done).
class AccessibleLineEdit : public QAccessibleWidget,
                           public TextAnswers,
                           public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface && !edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Both bases name a text(): the interface's, of a kind, and the text's, of a range.
    using TextAnswers::text;
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return wholeText();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = edit()->isReadOnly();
        state.editable = !edit()->isReadOnly();
        state.selectableText = true;
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        return state;
    }

    // -- the caret and the selection
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        const int start = clamped(startOffset);
        edit()->setSelection(start, clamped(endOffset) - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(clamped(position)); }
    QRect characterRect(int offset) const override
    {
        return onScreen(edit(), textgeometry::characterRect(*edit(), offset));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(clamped(endIndex));
        edit()->setCursorPosition(clamped(startIndex));
    }

    // -- editing
    void deleteText(int startOffset, int endOffset) override
    {
        const Answering answering;
        const int start = clamped(startOffset);
        const int end = clamped(endOffset);
        if (edit()->isReadOnly() || end <= start)
            return;
        edit()->setSelection(start, end - start);
        edit()->del();
    }
    void insertText(int offset, const QString &text) override
    {
        const int at = clamped(offset);
        replaceText(at, at, text);
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        const Answering answering;
        const int start = clamped(startOffset);
        const int end = std::max(start, clamped(endOffset));
        if (auto *taker = dynamic_cast<PasteTaker *>(edit()); taker && !edit()->isReadOnly()) {
            taker->takePaste(start, end, text);
            return;
        }
        const QString kept = pasted(text, end - start);
        if (edit()->isReadOnly() || (kept.isEmpty() && end == start))
            return;
        if (end > start)
            edit()->setSelection(start, end - start);
        else
            edit()->setCursorPosition(start);
        edit()->insert(kept);
    }

protected:
    QString wholeText() const override
    {
        return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : edit()->displayText();
    }

private:
    int clamped(int offset) const { return qBound(0, offset, int(edit()->text().size())); }

    // What a paste of text over replaced characters leaves: what the validator lets
    // through, then no more than the length limit has room for, a surrogate pair whole.
    QString pasted(const QString &text, int replaced) const
    {
        QString kept = text;
        if (const QValidator *validator = edit()->validator()) {
            int position = int(kept.size());
            validator->validate(kept, position);
        }
        const qsizetype room = edit()->maxLength() - (edit()->text().size() - replaced);
        if (kept.size() > room) {
            qsizetype cut = std::max<qsizetype>(0, room);
            if (cut > 0 && kept[cut - 1].isHighSurrogate())
                --cut;
            kept.truncate(cut);
        }
        return kept;
    }
};

// The text answers of a text that is only read: no caret, nothing an assistive tool
// can select, nothing to scroll.
class StaticTextAnswers : public TextAnswers {
public:
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
};

class AccessibleLabel : public QAccessibleWidget, public StaticTextAnswers {
public:
    explicit AccessibleLabel(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QLabel *label() const { return static_cast<QLabel *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::Role role() const override
    {
        return label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }

    using TextAnswers::text;
    // Read as one text, however many lines it is drawn on.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return textsegments::oneLine(wholeText());
        return QAccessibleWidget::text(t);
    }

    // The texts of a secondary window describe it (below).
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (describes() && (match & DescriptionOf))
            found.append(
                {QAccessible::queryAccessibleInterface(label()->parentWidget()), DescriptionOf});
        return found;
    }

    // Whether the label is one of the texts of a secondary window.
    bool describes() const
    {
        return role() == QAccessible::StaticText && presentedAsDialog(label()->parentWidget());
    }

    QRect characterRect(int offset) const override
    {
        return onScreen(label(), textgeometry::characterRect(*label(), offset));
    }

protected:
    QString wholeText() const override
    {
        const QString text = label()->text();
        const bool rich = label()->textFormat() == Qt::RichText ||
                          (label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (!rich)
            return text;
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
};

// A secondary window's texts as one, in the window's order: the one text of the window
// a screen reader picks out and reads as it opens, as it reads a message box's one
// label. The labels draw it; it has no place of its own on the screen.
class AccessibleWindowText : public QAccessibleInterface, public StaticTextAnswers {
public:
    explicit AccessibleWindowText(QAccessibleInterface *window)
        : windowInterface(window)
    {
    }

    bool isValid() const override { return windowInterface->isValid(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return windowInterface; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? wholeText() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this)
                                                  : nullptr;
    }

    using TextAnswers::text;
    QRect characterRect(int) const override { return {}; }

protected:
    QString wholeText() const override;

private:
    QAccessibleInterface *windowInterface;
};

// A secondary window is a dialog to assistive tools, announced by its caption: a
// screen reader reads a dialog's texts as it opens, as it reads a message box, and a
// frame's not at all. Screen readers pick out of a window's labels only the ones of
// three words or more, each different text once (Orca 43 and 48), and Orca 48 and 51
// say a dialog's description twice over as it opens: so each label says it describes
// the window, which keeps it from being picked out, and the window gives its texts
// whole as one more text of its own, which is.
class AccessibleSecondaryWindow : public QAccessibleWidget {
public:
    explicit AccessibleSecondaryWindow(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Dialog)
    {
    }

    ~AccessibleSecondaryWindow() override
    {
        if (wholeTextId)
            QAccessible::deleteAccessibleInterface(wholeTextId);
    }

    // The whole text first, then the window's widgets.
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index != 0)
            return QAccessibleWidget::child(index - 1);
        if (!wholeTextId)
            wholeTextId = QAccessible::registerAccessibleInterface(
                new AccessibleWindowText(const_cast<AccessibleSecondaryWindow *>(this)));
        return QAccessible::accessibleInterface(wholeTextId);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (wholeTextId && child == QAccessible::accessibleInterface(wholeTextId))
            return 0;
        const int index = QAccessibleWidget::indexOfChild(child);
        return index < 0 ? index : index + 1;
    }

    // Its texts, whole and each once, in the window's order.
    QString wholeText() const
    {
        QStringList texts;
        for (QAccessibleInterface *label : labels())
            texts << label->text(QAccessible::Name);
        return texts.join(u' ');
    }

private:
    QList<QAccessibleInterface *> labels() const
    {
        QList<QAccessibleInterface *> found;
        for (QObject *child : widget()->children()) {
            auto *label = qobject_cast<QLabel *>(child);
            if (!label || !label->isVisibleTo(widget()))
                continue;
            auto *accessible =
                dynamic_cast<AccessibleLabel *>(QAccessible::queryAccessibleInterface(label));
            if (accessible && accessible->describes())
                found << accessible;
        }
        return found;
    }

    mutable QAccessible::Id wholeTextId = 0;
};

QString AccessibleWindowText::wholeText() const
{
    return static_cast<AccessibleSecondaryWindow *>(windowInterface)->wholeText();
}

// A push button's Press action is what a press and release of the left mouse button
// over it do, for buttons such as Figure that work on the mouse buttons themselves.
class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(QPushButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            QString caption = button()->text();
            caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            return caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.defaultButton = button()->isDefault();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction() || !widget()->isEnabled()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        const Answering answering;
        const QPointer<QPushButton> target = button();
        const QPointF centre = QRectF(target->rect()).center();
        const QPointF global = target->mapToGlobal(centre);
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        if (!target)
            return;
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// Qt speaks of a top-level widget that is no main window or dialog as a mere
// client area; the secondary windows, the windows given to presentAsDialog whatever
// their class, are dialogs (above).
QAccessibleInterface *programInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (presentedAsDialog(object))
        return new AccessibleSecondaryWindow(widget);
    if (className == QLatin1String("QWidget") &&
        object->objectName() == QLatin1String(AnnouncerName))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String("QLineEdit"))
        return new AccessibleLineEdit(static_cast<QLineEdit *>(widget));
    if (className == QLatin1String("QLabel"))
        return new AccessibleLabel(static_cast<QLabel *>(widget));
    if (className == QLatin1String("QPushButton")) {
        auto *button = static_cast<QPushButton *>(widget);
        if (!button->isCheckable() && !button->menu())
            return new AccessibleButton(button);
    }
    return nullptr;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The widget that carries announcements: a screen reader speaks a notification as it
// shows. Shown for an instant and of no size, it draws nothing and takes no input.
QWidget *announcerOf(QWidget *window)
{
    if (auto *found =
            window->findChild<QWidget *>(QLatin1String(AnnouncerName), Qt::FindDirectChildrenOnly))
        return found;
    auto *announcer = new QWidget(window);
    announcer->setObjectName(QLatin1String(AnnouncerName));
    announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
    announcer->setFocusPolicy(Qt::NoFocus);
    announcer->setGeometry(0, 0, 0, 0);
    return announcer;
}
#endif

void quieten(int &count)
{
    if (quietFields + quietMenus == 0)
        handlerBefore = QAccessible::installUpdateHandler(passOn);
    ++count;
}

void unquieten(int &count)
{
    --count;
    if (quietFields + quietMenus == 0)
        QAccessible::installUpdateHandler(std::exchange(handlerBefore, nullptr));
}

// Keeps the menus' focus unspoken while a key press that chooses one of a menu's
// entries is carried out (above): until the events it brings have been handled.
class QuietAccessKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress &&
            choosesOneEntry(*static_cast<QMenu *>(watched), *static_cast<QKeyEvent *>(event))) {
            quieten(quietMenus);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { unquieten(quietMenus); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // Whether the key is the access key of exactly one of the entries: Qt carries that
    // one out, where it makes each of several current in turn.
    static bool choosesOneEntry(const QMenu &menu, const QKeyEvent &key)
    {
        if (key.text().isEmpty() || (key.modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier)))
            return false;
        const auto pressed = Qt::Key(key.text().toUpper().at(0).unicode());
        int entries = 0;
        for (const QAction *action : menu.actions()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            if (action->isVisible() && !mnemonic.isEmpty() && mnemonic[0].key() == pressed)
                ++entries;
        }
        return entries == 1;
    }
};

} // namespace

QuietFields::QuietFields()
{
    quieten(quietFields);
}

QuietFields::~QuietFields()
{
    unquieten(quietFields);
}

void chooseEntriesQuietly(QMenu *menu)
{
    menu->installEventFilter(new QuietAccessKeys(menu));
}

void install()
{
    QAccessible::installFactory(programInterface);
}

void presentAsDialog(QWidget *window)
{
    window->setProperty(DialogMark, true);
}

bool answeringRequest()
{
    return requestsAnswering > 0;
}

void announce(QWidget *within, const QString &message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 announces through the platform's own announcement signal, which Orca 48
    // speaks, where it no longer speaks a notification that shows.
    QAccessibleAnnouncementEvent event(within, message);
    QAccessible::updateAccessibility(&event);
#else
    // Qt 6.4 has no announcement event; a notification that shows is spoken instead.
    QWidget *announcer = announcerOf(within->window());
    announcer->hide();
    announcer->setAccessibleName(message);
    announcer->show();
    QMetaObject::invokeMethod(announcer, &QWidget::hide, Qt::QueuedConnection);
#endif
}

} // namespace accessibility
