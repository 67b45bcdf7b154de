// SPDX-License-Identifier: GPL-3.0-or-later

// The program's style draws what Fusion draws, its standard icons included, which it
// reads only when they are first used.
#include "fusionstyle.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>
#include <memory>

class TestStyle : public QObject {
    Q_OBJECT
private slots:
    void standardIconsAreFusions_data();
    void standardIconsAreFusions();
    void menuBarOverflowArrowIsFusions();
    void buttonsOfOneColourDrawFromOneSet();
};

// Fusion as it is, noting the palette key of each push button it is asked to draw.
class PaletteKeys : public QProxyStyle {
public:
    PaletteKeys()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_PushButton)
            keys.append(option->palette.cacheKey());
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QList<qint64> keys;
};

void TestStyle::standardIconsAreFusions_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("icon");
    QTest::newRow("menu bar overflow") << QStyle::SP_ToolBarHorizontalExtensionButton;
    QTest::newRow("message box warning") << QStyle::SP_MessageBoxWarning;
    QTest::newRow("title bar close") << QStyle::SP_TitleBarCloseButton;
    QTest::newRow("line edit clear") << QStyle::SP_LineEditClearButton;
    QTest::newRow("arrow right") << QStyle::SP_ArrowRight;
}

void TestStyle::standardIconsAreFusions()
{
    QFETCH(QStyle::StandardPixmap, icon);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    FusionStyle style;
    const QIcon expected = fusion->standardIcon(icon);
    const QIcon deferred = style.standardIcon(icon);
    QCOMPARE(deferred.isNull(), expected.isNull());
    QCOMPARE(deferred.availableSizes(), expected.availableSizes());
    for (const int size : {8, 16, 32}) {
        QCOMPARE(deferred.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
        QCOMPARE(deferred.pixmap(size).toImage(), expected.pixmap(size).toImage());
        QCOMPARE(deferred.pixmap(QSize(size, size), 2.0).toImage(),
                 expected.pixmap(QSize(size, size), 2.0).toImage());
        QCOMPARE(deferred.pixmap(size, QIcon::Disabled).toImage(),
                 expected.pixmap(size, QIcon::Disabled).toImage());
    }
    // A copy detached before its first use, as QIcon does before changing one, reads
    // the icon on its own and gets the same as a fresh one (Qt 6.8 keeps the pixmaps
    // it made of an icon among its sizes, so the one used above, which the style
    // hands out again, answers otherwise).
    FusionStyle unused;
    const QIcon shared = unused.standardIcon(icon);
    QIcon copy = shared;
    copy.detach();
    QCOMPARE(copy.pixmap(16).toImage(), fusion->standardIcon(icon).pixmap(16).toImage());
}

// The arrow a menu bar shows when its menus do not fit, drawn with the style in use.
void TestStyle::menuBarOverflowArrowIsFusions()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    FusionStyle style;
    QMenuBar bar;
    bar.setStyle(&style);
    bar.addMenu(QStringLiteral("&Options"));
    auto *arrow = bar.findChild<QToolButton *>();
    QVERIFY(arrow);
    const QIcon expected =
        fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar);
    QCOMPARE(arrow->icon().pixmap(arrow->iconSize()).toImage(),
             expected.pixmap(arrow->iconSize()).toImage());
}

// Fusion keeps a button's pixmaps under its palette's key, new for every palette: the
// OK of each warning box would add its own pixmaps, and its icon's, to the cache.
void TestStyle::buttonsOfOneColourDrawFromOneSet()
{
    FusionStyle style;
    auto *fusion = new PaletteKeys;
    style.setBaseStyle(fusion);
    QPushButton first(QStringLiteral("OK"));
    QPushButton second(QStringLiteral("OK"));
    QPushButton blue(QStringLiteral("Figure"));
    first.setPalette(QPalette(Qt::darkGray));
    second.setPalette(QPalette(Qt::darkGray));
    blue.setPalette(QPalette(Qt::blue));
    QVERIFY(first.palette().cacheKey() != second.palette().cacheKey());
    for (QPushButton *button : {&first, &second, &blue}) {
        button->setStyle(&style);
        button->grab();
    }
    QCOMPARE(fusion->keys.size(), 3);
    QCOMPARE(fusion->keys.at(1), fusion->keys.at(0));
    QVERIFY(fusion->keys.at(2) != fusion->keys.at(0));
    QCOMPARE(style.standardIcon(QStyle::SP_DialogOkButton, nullptr, &second).cacheKey(),
             style.standardIcon(QStyle::SP_DialogOkButton, nullptr, &first).cacheKey());
}

QTEST_MAIN(TestStyle)
#include "tst_style.moc"
