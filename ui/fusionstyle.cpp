// SPDX-License-Identifier: GPL-3.0-or-later

#include "fusionstyle.h"

#include "look.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <functional>
#include <utility>

namespace {

// An icon that is made by `make` the first time anything is asked of it.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : make_(std::move(make))
    {
    }

    // Each asks the icon for exactly what its own engine gives: sizes in device
    // pixels, at a device pixel ratio of 1 unless a scale is given.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        if (scale <= 1.0)
            return pixmap(size, mode, state);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.8 asks in device-independent pixels.
        return icon().pixmap(size, scale, mode, state);
#else
        // Qt 6.4 asks in device pixels.
        return icon().pixmap(size / scale, scale, mode, state);
#endif
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override
    {
        return icon().name();
    }
    bool isNull() override
    {
        return icon().isNull();
    }
    QString key() const override
    {
        return QStringLiteral("DeferredIconEngine");
    }
    QIconEngine *clone() const override
    {
        return new DeferredIconEngine(*this);
    }

private:
    const QIcon &icon()
    {
        if (make_) {
            icon_ = make_();
            make_ = nullptr;
        }
        return icon_;
    }

    std::function<QIcon()> make_;
    QIcon icon_;
};

// A solid frame just inside rect, FocusFrameWidth wide.
void drawFocusFrame(QPainter *painter, const QRect &rect)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(look::FocusIndicator);
    const int width = look::FocusFrameWidth;
    const QRect inner = rect.adjusted(width, width, -width, -width);
    painter->drawRect(QRect(rect.topLeft(), QSize(rect.width(), width)));
    painter->drawRect(QRect(QPoint(rect.left(), inner.bottom() + 1), QSize(rect.width(), width)));
    painter->drawRect(QRect(QPoint(rect.left(), inner.top()), QSize(width, inner.height())));
    painter->drawRect(QRect(QPoint(inner.right() + 1, inner.top()), QSize(width, inner.height())));
    painter->restore();
}

} // namespace

FusionStyle::FusionStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QIcon FusionStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                const QWidget *widget) const
{
    if (option) // an option is not kept for later
        return QProxyStyle::standardIcon(icon, option, widget);
    const bool rightToLeft = widget ? widget->isRightToLeft() : QGuiApplication::isRightToLeft();
    QIcon &made = icons_[{int(icon), rightToLeft}];
    if (made.isNull()) {
        QPointer<const QWidget> asker(widget);
        QPointer<QStyle> base(baseStyle());
        made = QIcon(new DeferredIconEngine([icon, asker, base] {
            return base ? base->standardIcon(icon, nullptr, asker.data()) : QIcon();
        }));
    }
    return made;
}

// Fusion hides a button's focus until the keyboard is used and frames a field's in a
// darker shade of the highlight, which hardly shows on these dark grounds.
void FusionStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_FrameFocusRect:
        drawFocusFrame(painter, option->rect);
        return;
    case PE_FrameLineEdit:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (option->state & State_HasFocus)
            drawFocusFrame(painter, option->rect);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

// Fusion marks a focused push button only by a faint outline in the highlight colour.
void FusionStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        button && element == CE_PushButton) {
        QStyleOptionButton shared = *button;
        shared.palette = sharedPalette(button->palette);
        QProxyStyle::drawControl(element, &shared, painter, widget);
    } else {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    if (element == CE_PushButton && (option->state & State_HasFocus))
        drawFocusFrame(painter, subElementRect(SE_PushButtonFocusRect, option, widget));
}

const QPalette &FusionStyle::sharedPalette(const QPalette &palette) const
{
    for (const QPalette &known : std::as_const(palettes_)) {
        if (known == palette)
            return known;
    }
    palettes_.append(palette);
    return palettes_.constLast();
}

// Etched, a disabled text is drawn a second time a pixel off in the Light colour.
int FusionStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                           QStyleHintReturn *returnData) const
{
    if (hint == SH_EtchDisabledText)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
