// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QClipboard>
#include <QLineEdit>

#include "accessibility.h"
#include "timecode.h"

class PastedText;
class QMenu;

// One of the calculator's eight address fields: digits only, its text selected on
// entry, and a warning whenever its text goes over its limit.
class AddressField : public QLineEdit, public accessibility::PasteTaker {
    Q_OBJECT
public:
    AddressField(int limit, const QString &warning, QWidget *parent = nullptr);

    // The four fields, hours to frames, of the address the field belongs to, which its
    // Copy Address entry copies.
    void setAddress(const QList<const QLineEdit *> &fields) { address_ = fields; }
    void takePaste(int start, int end, const QString &text) override;

    QString warning() const { return warning_; }
    timecode::Component value() const;
    bool isOverLimit() const;

signals:
    // A paste that is a whole timecode goes to the field's whole address instead.
    void wholeAddressPasted(const QStringList &fields);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // Pastes, by each route a line edit takes them, drop what draws nothing before
    // the length limit applies.
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool isEntry(Qt::FocusReason reason) const;
    bool pastesByKey(const QKeyEvent &event);
    QMenu *editMenu();
    void pasteFrom(QClipboard::Mode mode);
    void paste(const PastedText &pasted);
    bool takeWhole(const PastedText &pasted);
    void copyAddress();
    qsizetype room(bool selectionReplaced) const;
    void showSelection(bool shown);

    int limit_;
    QString warning_;
    QList<const QLineEdit *> address_;
    // The field held the focus when its window was deactivated, so the window's next
    // activation gives the focus back rather than entering the field.
    bool heldAtDeactivation_ = false;
    // The focus came in by a press of the left button that has not yet come up.
    bool keepOnPress_ = false;
    bool selectionShown_ = true;
};

// Text set by the program leaves the caret at the start with nothing selected.
void setFieldText(QLineEdit *field, const QString &text);

// The numeric value of a field's text, as the arithmetic reads it.
timecode::Component fieldValue(const QLineEdit *field);
