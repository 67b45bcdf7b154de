// SPDX-License-Identifier: GPL-3.0-or-later

#include "addressfield.h"

#include "pastedtext.h"
#include "timecode.h"
#include "timecodeclipboard.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>

#include <algorithm>

namespace {

// Whether the key press produces a character other than a digit. This goes by the
// character the key stands for, not the text the platform attaches: X11 gives
// Delete the text "\x7f" although Delete types nothing, Ctrl+V arrives as "\x16"
// from X11 but as "v" from QTest, and some platforms give Backspace no text.
bool producesNonDigit(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Delete:
        return false;
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Space:
        return true;
    default:
        break;
    }
    const QString text = event.text();
    const bool letter = event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z;
    if (event.modifiers().testFlag(Qt::ControlModifier) && (letter || !text.isEmpty()))
        return true; // a control character
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return true;
    }
    return false;
}

// Where the selection starts (its anchor) and where the caret stands; the same place
// when nothing is selected.
struct Selection {
    int anchor;
    int caret;
};

Selection selectionOf(const QLineEdit &field)
{
    const int caret = field.cursorPosition();
    if (!field.hasSelectedText())
        return {caret, caret};
    const int start = field.selectionStart();
    return {caret == start ? start + field.selectionLength() : start, caret};
}

void restore(QLineEdit &field, const Selection &selection)
{
    if (selection.anchor == selection.caret)
        field.setCursorPosition(selection.caret);
    else
        field.setSelection(selection.anchor, selection.caret - selection.anchor);
}

} // namespace

AddressField::AddressField(int limit, const QString &warning, QWidget *parent)
    : QLineEdit(parent)
    , limit_(limit)
    , warning_(warning)
{
    // Digits come from key presses only, never from an input method's composition.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setValidator(new VisibleTextValidator(this));
}

double AddressField::value() const
{
    return fieldValue(this);
}

bool AddressField::isOverLimit() const
{
    return !text().isEmpty() && value() > limit_;
}

void AddressField::keyPressEvent(QKeyEvent *event)
{
    if (producesNonDigit(*event)) {
        event->accept();
        return;
    }
    if (pastesByKey(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool AddressField::event(QEvent *event)
{
    // QLineEdit drops the selection of an unfocused line edit whenever its window is
    // activated again; an address field keeps what the user left in it.
    if (event->type() == QEvent::WindowActivate)
        return QWidget::event(event);
    return QLineEdit::event(event);
}

// Entering the field is moving into it: Tab, Shift+Tab, a click, the program's own
// setFocus, and the window's first activation, which hands the focus to MasterHours at
// start. The focus coming back to a field it never left (its window activated again, a
// menu, context menu or the menu bar giving the keyboard back) enters nothing.
bool AddressField::isEntry(Qt::FocusReason reason) const
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::OtherFocusReason:
        return true;
    case Qt::ActiveWindowFocusReason:
        return !heldAtDeactivation_;
    default:
        return false;
    }
}

void AddressField::focusInEvent(QFocusEvent *event)
{
    const Selection before = selectionOf(*this);
    QLineEdit::focusInEvent(event); // selects all on some reasons
    if (!isEntry(event->reason())) {
        restore(*this, before);
        return;
    }
    const int start = std::min(before.anchor, before.caret);
    const int length = int(text().size()) - start;
    if (length > 0)
        setSelection(start, length);
    else
        setCursorPosition(start);
}

void AddressField::focusOutEvent(QFocusEvent *event)
{
    heldAtDeactivation_ = event->reason() == Qt::ActiveWindowFocusReason;
    const Selection before = selectionOf(*this);
    QLineEdit::focusOutEvent(event); // drops the selection
    restore(*this, before);
}

// Shift+Insert, and on X11 also F18 and the Paste key; Ctrl+Shift+Insert pastes the
// X selection there, as the line edit does.
bool AddressField::pastesByKey(const QKeyEvent &event)
{
    if (!event.matches(QKeySequence::Paste))
        return false;
    const bool selection = event.key() == Qt::Key_Insert &&
                           event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
    return true;
}

void AddressField::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    deselect(); // the middle button pastes the X selection at the caret its press set
    pasteFrom(QClipboard::Selection);
    event->accept();
}

void AddressField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    for (QAction *action : menu->actions()) {
        if (!action->text().startsWith(QLineEdit::tr("&Paste")))
            continue;
        action->disconnect(this);
        connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    connect(addCopyEntry(menu, tr("Copy &Address")), &QAction::triggered, this,
            &AddressField::copyAddressRequested);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// A drop inserts at the drop point with nothing selected, so only the free room counts.
void AddressField::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    if (const auto whole = wholeTimecodeIn(event->mimeData()->text())) {
        QDragLeaveEvent leave; // takes down the drop caret the drag showed
        QLineEdit::dragLeaveEvent(&leave);
        event->acceptProposedAction();
        emit wholeAddressPasted(*whole);
        return;
    }
    QMimeData kept;
    kept.setText(pastableText(event->mimeData()->text(), room(false)));
    QDropEvent filtered(event->position(), event->possibleActions(), &kept, event->buttons(),
                        event->modifiers());
    filtered.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&filtered);
    event->setDropAction(filtered.dropAction());
    event->setAccepted(filtered.isAccepted());
}

void AddressField::pasteFrom(QClipboard::Mode mode)
{
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (const auto whole = wholeTimecodeIn(pasted)) {
        emit wholeAddressPasted(*whole);
        return;
    }
    if (pasted.isEmpty() && !hasSelectedText())
        return; // as a line edit does: an empty paste only replaces a selection
    insert(pastableText(pasted, room(true)));
}

// How many characters an insertion may add before the length limit refuses them.
qsizetype AddressField::room(bool selectionReplaced) const
{
    const qsizetype staying = text().size() - (selectionReplaced ? selectedText().size() : 0);
    return std::max<qsizetype>(0, maxLength() - staying);
}

void setFieldText(QLineEdit *field, const QString &text)
{
    field->setText(text);
    field->setCursorPosition(0);
}

double fieldValue(const QLineEdit *field)
{
    return timecode::ComponentValue(field->text().toStdString());
}
