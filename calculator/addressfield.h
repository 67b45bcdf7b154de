#pragma once

#include <QClipboard>
#include <QLineEdit>

// One of the calculator's eight address fields: digits only, its text selected on
// entry, and a warning whenever its text goes over its limit.
class AddressField : public QLineEdit {
    Q_OBJECT
public:
    AddressField(int limit, const QString &warning, QWidget *parent = nullptr);

    int limit() const { return limit_; }
    QString warning() const { return warning_; }
    double value() const;
    bool isOverLimit() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int limit_;
    QString warning_;

    // Pastes, by each route a line edit takes them, drop what draws nothing before
    // the length limit applies.
protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool pastesByKey(const QKeyEvent &event);
    void pasteFrom(QClipboard::Mode mode);
    qsizetype room(bool selectionReplaced) const;
};

// Text set by the program leaves the caret at the start with nothing selected.
void setFieldText(QLineEdit *field, const QString &text);

// The numeric value of a field's text, as the arithmetic reads it.
double fieldValue(const QLineEdit *field);
