// SPDX-License-Identifier: GPL-3.0-or-later

#include "textgeometry.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace textgeometry {

namespace {

// The span of the character at offset on its line, from one edge to the other
// whichever way the text runs.
std::pair<qreal, qreal> span(const QTextLine &line, int offset)
{
    const int end = std::min(offset + 1, line.textStart() + line.textLength());
    const qreal from = line.cursorToX(offset);
    const qreal to = line.cursorToX(std::max(end, offset));
    return std::minmax(from, to);
}

} // namespace

// The line edit lays its text out on one line in its own font, and says where it
// draws its caret, its alignment and scrolling included: a rectangle centred on the
// caret, on the text's line. The other characters stand where the layout puts them
// beside the caret.
QRect characterRect(const QLineEdit &edit, int offset)
{
    const QString text = edit.displayText();
    if (offset < 0 || offset >= text.size())
        return {};
    QTextLayout layout(text, edit.font());
    QTextOption option;
    option.setTextDirection(edit.layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    const int cursorWidth = edit.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &edit);
    const QRectF caret = edit.inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    const qreal caretX = caret.center().x() - (cursorWidth - 1) / 2.0;
    const qreal origin = caretX - std::round(line.cursorToX(edit.cursorPosition()));
    const auto [left, right] = span(line, offset);
    return QRectF(origin + left, caret.top(), right - left, line.ascent() + line.descent())
        .toAlignedRect();
}

// As QLabel draws plain text: QPainter::drawText into its contents rectangle less its
// margin and indent, each line aligned on its own, whole lines only.
QRect characterRect(const QLabel &label, int offset)
{
    const QString text = label.text();
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (offset < 0 || offset >= text.size() || rich || !label.pixmap().isNull())
        return {};

    QRectF area = label.contentsRect();
    const int margin = label.margin();
    area.adjust(margin, margin, -margin, -margin);
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(u'x') / 2 - margin;
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        else if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + indent);
        else if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - indent);
    }

    QString laidOut = text;
    laidOut.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laidOut, label.font());
    QTextOption option;
    option.setTextDirection(label.layoutDirection());
    option.setAlignment(Qt::AlignLeft);
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    if (!label.wordWrap())
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(label.font()).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.wordWrap() ? std::max<qreal>(0, area.width()) : 0x01000000);
        height = std::ceil(height + leading);
        line.setPosition({0, height});
        height += line.ascent() + line.descent();
        if (height >= area.height())
            break;
    }
    layout.endLayout();

    const QTextLine line = layout.lineForTextPosition(offset);
    if (!line.isValid())
        return {};
    qreal top = area.top() + line.y();
    if (align & Qt::AlignBottom)
        top += area.height() - height;
    else if (align & Qt::AlignVCenter)
        top += (area.height() - height) / 2;
    qreal left = area.left();
    if (align & Qt::AlignRight)
        left += area.width() - line.horizontalAdvance();
    else if (align & Qt::AlignHCenter)
        left += (area.width() - line.horizontalAdvance()) / 2;
    const auto [from, to] = span(line, offset);
    return QRectF(left + from, top, to - from, line.ascent() + line.descent()).toAlignedRect();
}

} // namespace textgeometry
