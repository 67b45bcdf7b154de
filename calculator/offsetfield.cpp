// SPDX-License-Identifier: GPL-3.0-or-later

#include "offsetfield.h"

#include "contextmenukey.h"
#include "fonts.h"
#include "timecodeclipboard.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace {

// QLineEdit keeps this much clear between its contents rectangle and its text, a side.
constexpr int TextMargin = 2;

} // namespace

OffsetField::OffsetField(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, &OffsetField::fitText);
}

void OffsetField::keyPressEvent(QKeyEvent *event)
{
    if (opensContextMenu(this, *event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void OffsetField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    connect(addCopyEntry(menu, tr("Copy &Offset")), &QAction::triggered, this,
            &OffsetField::copyOffsetRequested);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    popUpContextMenu(menu, event->globalPos());
}

// The width the text is laid out in: the style's contents rectangle less the margins.
int OffsetField::textRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.marginsRemoved(textMargins()).width() - 2 * TextMargin;
}

// As QLineEdit decides whether its text must scroll: a pixel is kept for the caret.
bool OffsetField::fits(const QFont &font) const
{
    const double width = QFontMetricsF(font, this).horizontalAdvance(text());
    return int(std::ceil(width)) + 1 <= textRoom();
}

// The field's own font where the text fits in it; otherwise the largest pixel size of
// the same family and weight that fits.
void OffsetField::fitText()
{
    setFont(QFont()); // back to the font the field inherits
    if (fits(font()))
        return;
    QFont sizeOnly; // family and weight stay inherited
    sizeOnly.setPixelSize(fonts::fittingPixelSize(
        font(), [this](const QFont &candidate) { return fits(candidate); }));
    setFont(sizeOnly);
}
