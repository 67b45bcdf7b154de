// SPDX-License-Identifier: GPL-3.0-or-later

#include "addressfield.h"

#include "timecode.h"

#include <QFocusEvent>
#include <QKeyEvent>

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

} // namespace

AddressField::AddressField(int limit, const QString &warning, QWidget *parent)
    : QLineEdit(parent)
    , limit_(limit)
    , warning_(warning)
{
    // Digits come from key presses only, never from an input method's composition.
    setAttribute(Qt::WA_InputMethodEnabled, false);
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
    QLineEdit::keyPressEvent(event);
}

void AddressField::focusInEvent(QFocusEvent *event)
{
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    QLineEdit::focusInEvent(event);
    // A menu or context menu closing hands the focus back; that is no entry.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    const int length = int(text().size()) - start;
    if (length > 0)
        setSelection(start, length);
    else
        setCursorPosition(start);
}

void AddressField::focusOutEvent(QFocusEvent *event)
{
    const int start = selectionStart();
    const int length = selectionLength();
    const bool caretAtStart = cursorPosition() == start;
    QLineEdit::focusOutEvent(event); // drops the selection
    if (length <= 0)
        return;
    if (caretAtStart)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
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
