// SPDX-License-Identifier: GPL-3.0-or-later

#include "addressfield.h"

#include "contextmenukey.h"
#include "pastedtext.h"
#include "standardentries.h"
#include "timecodeclipboard.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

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
    // No input method composes in the field; what one commits all the same is held to
    // digits in inputMethodEvent.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setValidator(new VisibleTextValidator(this));
}

timecode::Component AddressField::value() const
{
    return fieldValue(this);
}

bool AddressField::isOverLimit() const
{
    return !text().isEmpty() && value() > timecode::Component(limit_);
}

void AddressField::keyPressEvent(QKeyEvent *event)
{
    if (opensContextMenu(this, *event) || producesNonDigit(*event)) {
        event->accept();
        return;
    }
    if (pastesByKey(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Compose sequences and dead keys reach the field as input-method commits, not as
// key presses: of what they commit, only the ten digits are kept, as from the keys.
void AddressField::inputMethodEvent(QInputMethodEvent *event)
{
    QString digits;
    for (const QChar c : event->commitString()) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    QInputMethodEvent kept;
    kept.setCommitString(digits);
    QLineEdit::inputMethodEvent(&kept);
    event->accept();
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
    showSelection(true);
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
    keepOnPress_ = event->reason() == Qt::MouseFocusReason;
}

void AddressField::focusOutEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    heldAtDeactivation_ = reason == Qt::ActiveWindowFocusReason;
    keepOnPress_ = false;
    // The line edit keeps the selection only where the window or a popup takes the
    // focus; told so, it keeps it and hides the caret for every reason.
    QFocusEvent keeping(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QLineEdit::focusOutEvent(&keeping);
    showSelection(reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason);
}

// The field the user left keeps its selection, drawn in the field's own colours so
// that it looks like any other: only where the focus is does a selection show.
void AddressField::showSelection(bool shown)
{
    if (shown == selectionShown_)
        return;
    selectionShown_ = shown;
    QPalette palette = this->palette();
    const QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive,
                                           QPalette::Disabled};
    if (shown) {
        // A palette of only the roles the field set itself, the highlight's left out,
        // so that the window's highlight is inherited again.
        QPalette own;
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorRole = QPalette::ColorRole(role);
            if (colorRole == QPalette::Highlight || colorRole == QPalette::HighlightedText)
                continue;
            for (const QPalette::ColorGroup group : groups) {
                if (palette.isBrushSet(group, colorRole))
                    own.setBrush(group, colorRole, palette.brush(group, colorRole));
            }
        }
        palette = own;
    } else {
        for (const QPalette::ColorGroup group : groups) {
            palette.setBrush(group, QPalette::Highlight, palette.brush(group, QPalette::Base));
            palette.setBrush(group, QPalette::HighlightedText,
                             palette.brush(group, QPalette::Text));
        }
    }
    setPalette(palette);
}

// The press that brings the focus in leaves the selection the entry made, as Tab
// would; later presses place the caret, and a drag or a double-click selects.
void AddressField::mousePressEvent(QMouseEvent *event)
{
    if (keepOnPress_ && event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    keepOnPress_ = false;
    QLineEdit::mousePressEvent(event);
}

void AddressField::mouseMoveEvent(QMouseEvent *event)
{
    keepOnPress_ = false;
    QLineEdit::mouseMoveEvent(event);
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
    if (std::exchange(keepOnPress_, false) && event->button() == Qt::LeftButton) {
        event->accept(); // nothing for the X selection: the user selected nothing
        return;
    }
    if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    deselect(); // the middle button pastes the X selection at the caret its press set
    pasteFrom(QClipboard::Selection);
    event->accept();
}

namespace {

// The line edit's own entry, in Qt's words: Qt's catalogue translates it, so the
// program's leaves it out.
constexpr char QtPasteEntry[] = "&Paste";

// The menu names the Ctrl+letter shortcuts, which the digit filter discards here; it
// names instead the keys that do work in the field, or none.
void nameWorkingKeys(QMenu &menu)
{
    for (QAction *action : menu.actions())
        action->setText(action->text().section(u'\t', 0, 0));
    const struct {
        StandardEntry entry;
        QKeyCombination key;
    } working[] = {{StandardEntry::Cut, Qt::SHIFT | Qt::Key_Delete},
                   {StandardEntry::Copy, Qt::CTRL | Qt::Key_Insert},
                   {StandardEntry::Paste, Qt::SHIFT | Qt::Key_Insert}};
    for (const auto &[entry, key] : working) {
        if (QAction *action = standardEntry(menu, entry))
            action->setText(action->text() + u'\t' +
                            QKeySequence(key).toString(QKeySequence::NativeText));
    }
}

QStringList addressTexts(const QList<const QLineEdit *> &fields)
{
    QStringList texts;
    for (const QLineEdit *field : fields)
        texts << field->text();
    return texts;
}

} // namespace

void AddressField::copyAddress()
{
    if (const std::optional<QString> text = addressTimecode(addressTexts(address_)))
        QGuiApplication::clipboard()->setText(*text);
}

// The line edit's own entries, in Qt's words and with its theme's icons. Qt's menu asks
// the clipboard for its text as it is built, to enable Paste, and Paste asks again:
// another program's clipboard may take seconds to answer each time, or send a
// gigabyte. This menu asks once, and Paste pastes what was read, unless the clipboard
// or the field has changed since.
QMenu *AddressField::editMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const qsizetype roomAtOpening = room(true);
    const PastedText offer = PastedText::read(
        QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard), roomAtOpening);
    const QString textAtOpening = text();
    auto changed = std::make_shared<bool>(false);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, menu,
            [changed] { *changed = true; });
    const auto pasteRead = [this, offer, changed, roomAtOpening, textAtOpening] {
        if (*changed || text() != textAtOpening || room(true) != roomAtOpening)
            pasteFrom(QClipboard::Clipboard);
        else
            paste(offer);
    };
    const bool selected = hasSelectedText();
    const struct {
        const char *text;
        const char *icon;
        bool enabled;
        std::function<void()> act;
    } entries[] = {
        {"&Undo", "edit-undo", isUndoAvailable(), [this] { undo(); }},
        {"&Redo", "edit-redo", isRedoAvailable(), [this] { redo(); }},
        {nullptr, nullptr, false, {}},
        {"Cu&t", "edit-cut", selected, [this] { cut(); }},
        {"&Copy", "edit-copy", selected, [this] { copy(); }},
        {QtPasteEntry, "edit-paste", !offer.isEmpty(), pasteRead},
        {"Delete", "edit-delete", selected, [this] { del(); }},
        {nullptr, nullptr, false, {}},
        {"Select All", "edit-select-all", !text().isEmpty() && selectedText() != text(),
         [this] { selectAll(); }},
    };
    for (const auto &entry : entries) {
        if (!entry.text) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QLineEdit::tr(entry.text));
        action->setObjectName(QLatin1String(entry.icon));
        action->setIcon(QIcon::fromTheme(QLatin1String(entry.icon)));
        action->setEnabled(entry.enabled);
        connect(action, &QAction::triggered, this, entry.act);
    }
    return menu;
}

void AddressField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = editMenu();
    nameWorkingKeys(*menu);
    if (!address_.isEmpty()) {
        QAction *copy = addCopyEntry(menu, tr("Copy &Address"));
        // Text that no timecode carries is not copied as one.
        copy->setEnabled(addressTimecode(addressTexts(address_)).has_value());
        connect(copy, &QAction::triggered, this, &AddressField::copyAddress);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    popUpContextMenu(menu, event->globalPos());
}

void AddressField::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

// Files and links carry a text as well, their names, which is no number to paste.
void AddressField::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(event);
}

// A drop inserts at the drop point with nothing selected, so only the free room counts.
void AddressField::dropEvent(QDropEvent *event)
{
    const QMimeData *offer = event->mimeData();
    if (!offer->hasText() && !offer->hasUrls()) {
        QLineEdit::dropEvent(event);
        return;
    }
    const PastedText pasted = PastedText::read(offer, room(false));
    if (pasted.kind() != PastedText::Kind::Field) {
        QDragLeaveEvent leave; // takes down the drop caret the drag showed
        QLineEdit::dragLeaveEvent(&leave);
        event->setAccepted(takeWhole(pasted));
        if (event->isAccepted())
            event->acceptProposedAction();
        return;
    }
    QMimeData kept;
    kept.setText(pasted.fieldText());
    QDropEvent filtered(event->position(), event->possibleActions(), &kept, event->buttons(),
                        event->modifiers());
    filtered.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&filtered);
    event->setDropAction(filtered.dropAction());
    event->setAccepted(filtered.isAccepted());
}

void AddressField::pasteFrom(QClipboard::Mode mode)
{
    paste(PastedText::read(QGuiApplication::clipboard()->mimeData(mode), room(true)));
}

void AddressField::paste(const PastedText &pasted)
{
    if (pasted.kind() != PastedText::Kind::Field) {
        takeWhole(pasted);
        return;
    }
    // No text, as from a clipboard whose owner never answered, takes nothing away; text
    // that draws nothing only replaces a selection, as a line edit's paste does.
    if (pasted.isEmpty() || (pasted.fieldText().isEmpty() && !hasSelectedText()))
        return;
    insert(pasted.fieldText());
}

// What an assistive tool writes is pasted over the characters it replaces.
void AddressField::takePaste(int start, int end, const QString &text)
{
    const qsizetype staying = this->text().size() - (end - start);
    const PastedText pasted = PastedText::read(text, std::max<qsizetype>(0, maxLength() - staying));
    if (pasted.kind() != PastedText::Kind::Field) {
        takeWhole(pasted);
        return;
    }
    if (pasted.fieldText().isEmpty() && end == start)
        return;
    if (end > start)
        setSelection(start, end - start);
    else
        setCursorPosition(start);
    insert(pasted.fieldText());
}

// What a paste brings that is not for the field alone: files and links, refused; a
// whole timecode, for the address; or one that no address holds, refused whole so
// that no field keeps a part of it, with the bell and a word to a screen reader.
// Whether the paste was taken.
bool AddressField::takeWhole(const PastedText &pasted)
{
    switch (pasted.kind()) {
    case PastedText::Kind::WholeAddress:
        emit wholeAddressPasted(pasted.address());
        return true;
    case PastedText::Kind::OversizedTimecode:
        QApplication::beep();
        accessibility::announce(
            this, pasted.timecode().isEmpty()
                      ? tr("Not pasted: the text is too long to be an address")
                      : tr("Not pasted: %1 has more digits than an address field holds")
                            .arg(pasted.timecode()));
        return false;
    case PastedText::Kind::Refused:
    case PastedText::Kind::Field:
        break;
    }
    return false;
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

timecode::Component fieldValue(const QLineEdit *field)
{
    return timecode::ComponentValue(field->text().toStdString());
}
