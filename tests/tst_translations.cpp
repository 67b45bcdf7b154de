// SPDX-License-Identifier: GPL-3.0-or-later

// The program in the language its environment asks for (run once per language, the
// code of the catalogue expected in TALLYFRAME_EXPECTED_LANGUAGE): the program's words
// and Qt's, English where no installed font has the language's script, every text drawn
// whole in its control, and none drawn too small to read.

#include "addressfield.h"
#include "announcements.h"
#include "assembly.h"
#include "form1.h"
#include "testsupport.h"
#include "textgeometry.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTranslator>

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void speaksTheExpectedLanguage();
    void spokenOffsetAndWarningInTheLanguage();
    void qtWordsInTheLanguage();
    void contextMenuKeysWork();
    void everyTextShowsWhole_data();
    void everyTextShowsWhole();
    void everyControlShowsItsText_data();
    void everyControlShowsItsText();
    void noTextTooSmall();
    void fallbackInTheLanguagesFont_data();
    void fallbackInTheLanguagesFont();

private:
    QString catalogue(const char *context, const char *source, int n = -1) const;
    QWidget *open(const char *entry, const char *window, Form1 *calculator = nullptr);
    QHash<QString, int> textSizes(Form1 *calculator);

    QString expected;
    bool scriptInstalled = true;
    QTranslator reference;
    QTranslator english;
    // Owned by the test from init() to cleanup().
    Form1 *form = nullptr;
};

void TestTranslations::initTestCase()
{
    expected = qEnvironmentVariable("TALLYFRAME_EXPECTED_LANGUAGE");
    QVERIFY2(!expected.isEmpty(), "TALLYFRAME_EXPECTED_LANGUAGE names no language");
    QVERIFY2(reference.load(QStringLiteral(":/i18n/tallyframe_") + expected),
             qPrintable("no catalogue of " + expected + " in the program"));
    QVERIFY(english.load(QStringLiteral(":/i18n/tallyframe_en")));
    assembly::setUp();
    // The scripts the languages are written in besides Latin, which every font has.
    const QHash<QLocale::Script, QFontDatabase::WritingSystem> scripts = {
        {QLocale::JapaneseScript, QFontDatabase::Japanese},
        {QLocale::SimplifiedHanScript, QFontDatabase::SimplifiedChinese},
        {QLocale::TraditionalHanScript, QFontDatabase::TraditionalChinese},
        {QLocale::KoreanScript, QFontDatabase::Korean},
        {QLocale::CyrillicScript, QFontDatabase::Cyrillic}};
    const auto script = scripts.constFind(QLocale(expected).script());
    if (script != scripts.constEnd())
        scriptInstalled = !QFontDatabase::families(*script).isEmpty();
    qInfo("%s: a font of its script is %s", qPrintable(expected),
          scriptInstalled ? "installed" : "missing: English expected");
}

void TestTranslations::init()
{
    // release() hands the form over to this class, so the delete in cleanup() is what frees it.
    form = assembly::calculator().release();
    showAndActivate(form);
}

// QtTest calls this after a failed test too, so an early return from a check leaves no form
// behind. Windows opened from the menu are closed with it, and open() does not find them visible
// in the next row.
void TestTranslations::cleanup()
{
    QApplication::closeAllWindows();
    delete form;
}

// What the expected language's catalogue says, the English where it says nothing or where
// no installed font has the language's script.
QString TestTranslations::catalogue(const char *context, const char *source, int n) const
{
    QString text = (scriptInstalled ? reference : english).translate(context, source, nullptr, n);
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    return text.replace(QLatin1String("%n"), QString::number(n));
}

// Samples each way a text reaches the user: labels, a button, an accessible name and a menu title.
// The menu title is compared with its mnemonic mark, which a translation may place elsewhere.
void TestTranslations::speaksTheExpectedLanguage()
{
    const struct {
        const char *object;
        const char *source;
    } labels[] = {{"Label2", "MASTER ADDRESS"}, {"Label10", "Hrs"}, {"Label17", "Frames"}};
    for (const auto &[object, source] : labels)
        QCOMPARE(form->findChild<QLabel *>(object)->text(), catalogue("Form1", source));
    QCOMPARE(form->findChild<QPushButton *>("Figure")->text(), catalogue("Form1", "Figure"));
    QCOMPARE(form->findChild<QLineEdit *>("SlaveFrames")->accessibleName(),
             catalogue("Form1", "Slave frames"));
    QCOMPARE(form->menuBar()->actions().front()->text(), catalogue("Form1", "&Options"));
}

void TestTranslations::spokenOffsetAndWarningInTheLanguage()
{
    // The offset as a screen reader says it in each language: one sentence, its parts in
    // the language's order and joined its way, each unit in the number's form.
    const QHash<QString, QStringList> spoken = {
        {"en", {"1 hour 0 minutes 5 seconds 2 frames", "2 hours 1 minute 1 second 1 frame"}},
        {"de", {"1 Stunde 0 Minuten 5 Sekunden 2 Frames", "2 Stunden 1 Minute 1 Sekunde 1 Frame"}},
        {"es",
         {"1 hora 0 minutos 5 segundos 2 fotogramas", "2 horas 1 minuto 1 segundo 1 fotograma"}},
        {"fr", {"1 heure 0 minute 5 secondes 2 images", "2 heures 1 minute 1 seconde 1 image"}},
        {"it", {"1 ora 0 minuti 5 secondi 2 fotogrammi", "2 ore 1 minuto 1 secondo 1 fotogramma"}},
        {"ja", {"1時間0分5秒2フレーム", "2時間1分1秒1フレーム"}},
        {"ko", {"1시간 0분 5초 2프레임", "2시간 1분 1초 1프레임"}},
        {"nl", {"1 uur 0 minuten 5 seconden 2 frames", "2 uur 1 minuut 1 seconde 1 frame"}},
        {"pl", {"1 godzina 0 minut 5 sekund 2 klatki", "2 godziny 1 minuta 1 sekunda 1 klatka"}},
        {"pt_BR", {"1 hora 0 minuto 5 segundos 2 quadros", "2 horas 1 minuto 1 segundo 1 quadro"}},
        {"ru", {"1 час 0 минут 5 секунд 2 кадра", "2 часа 1 минута 1 секунда 1 кадр"}},
        {"zh_CN", {"1 小时 0 分钟 5 秒 2 帧", "2 小时 1 分钟 1 秒 1 帧"}},
        {"zh_TW", {"1 小時 0 分鐘 5 秒 2 影格", "2 小時 1 分鐘 1 秒 1 影格"}},
    };
    QVERIFY2(spoken.contains(expected), qPrintable("no spoken offset of " + expected + " here"));
    // Figured from the master address alone, the slave's all zeros.
    const QStringList masters[] = {{"01", "00", "05", "02"}, {"02", "01", "01", "01"}};
    const char *fields[] = {"MasterHours", "MasterMinutes", "MasterSeconds", "MasterFrames"};
    QWidget *figure = form->findChild<QPushButton *>("Figure");
    for (int i = 0; i < 2; ++i) {
        for (int field = 0; field < 4; ++field)
            setFieldText(form->findChild<QLineEdit *>(fields[field]), masters[i][field]);
        const Announcements announcements;
        QTest::mouseClick(figure, Qt::LeftButton);
        QCOMPARE(announcements.said(), QStringList{spoken[scriptInstalled ? expected : "en"][i]});
    }

    MessageBoxAnswerer answerer;
    QLineEdit *minutes = form->findChild<QLineEdit *>("MasterMinutes");
    minutes->setFocus(Qt::TabFocusReason);
    typeKeys(form, QStringLiteral("75"));
    QTRY_COMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.front().text, catalogue("Form1", "Enter a number from 0-59"));
    QCOMPARE(answerer.seen.front().buttons,
             QStringList{QCoreApplication::translate("QPlatformTheme", "OK")});
}

// Qt's own catalogue of the language is the system's; English is Qt's own.
void TestTranslations::qtWordsInTheLanguage()
{
    QTranslator qt;
    const bool system = qt.load(QLocale(expected), QStringLiteral("qtbase"), QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QVERIFY2(system || expected == QLatin1String("en"),
             qPrintable("no qtbase_" + expected + ".qm, which qt6-translations-l10n installs"));
    const QString copy =
        system && scriptInstalled ? qt.translate("QLineEdit", "&Copy") : QStringLiteral("&Copy");
    const QStringList texts = contextMenuTexts(form->findChild<QLineEdit *>("SlaveHours"));
    QVERIFY2(std::any_of(texts.begin(), texts.end(),
                         [&](const QString &text) { return text.startsWith(copy); }),
             qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(catalogue("AddressField", "Copy &Address")),
             qPrintable(texts.join(u'|')));
}

// The keys the menu names in the language are the ones that work, and its Paste entry
// still pastes the program's way.
void TestTranslations::contextMenuKeysWork()
{
    QLineEdit *hours = form->findChild<QLineEdit *>("SlaveHours");
    hours->setFocus(Qt::TabFocusReason);
    const QStringList texts = contextMenuTexts(hours);
    // Finds the entry by its words before the tab and returns the whole line, key included, or an
    // empty string if there is none.
    const auto entry = [&](const char *source) {
        const QString text = QLineEdit::tr(source);
        const auto found = std::find_if(texts.begin(), texts.end(), [&](const QString &t) {
            return t.section(u'\t', 0, 0) == text;
        });
        return found == texts.end() ? QString() : *found;
    };
    // Presses what the menu names after the tab. NativeText makes Qt read key names in the current
    // language, such as "Strg" for Ctrl in German.
    const auto key = [&](const QString &text) {
        const QKeyCombination combination =
            QKeySequence(text.section(u'\t', 1), QKeySequence::NativeText)[0];
        QTest::keyClick(hours, combination.key(), combination.keyboardModifiers());
    };
    const QString copy = entry("&Copy");
    const QString paste = entry("&Paste");
    // Must come before key(): an entry without a tab would give an empty key sequence, and there
    // would be nothing to press.
    QVERIFY2(copy.contains(u'\t') && paste.contains(u'\t'), qPrintable(texts.join(u'|')));
    // Selects only the first digit, so a clipboard holding exactly "0" shows that the key copied
    // the selection.
    hours->setSelection(0, 1);
    key(copy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0"));
    QApplication::clipboard()->setText(QStringLiteral("7"));
    hours->selectAll();
    key(paste);
    QCOMPARE(hours->text(), QStringLiteral("7"));

    // An address pasted into the hours field is spread over the slave's four fields, so the last
    // one is checked as well as the first.
    QApplication::clipboard()->setText(QStringLiteral("01:02:03:04"));
    QVERIFY(!chooseFromContextMenu(hours, QLineEdit::tr("&Paste")).isEmpty());
    QTRY_COMPARE(form->findChild<QLineEdit *>("SlaveFrames")->text(), QStringLiteral("04"));
    QCOMPARE(hours->text(), QStringLiteral("01"));
}

// Both columns are object names, which do not change with the language. An empty entry means the
// calculator itself, which needs no menu.
void TestTranslations::everyTextShowsWhole_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("window");
    QTest::newRow("calculator") << QByteArray() << QByteArray("Form1");
    QTest::newRow("instructions") << QByteArray("Instructions") << QByteArray("frmInstructions");
    QTest::newRow("about") << QByteArray("About") << QByteArray("frmAboutBox");
}

namespace {

// Where a control's text may be drawn: the control, as far as its window shows it.
QRect visibleRoom(const QWidget *control)
{
    // The result is in the control's own coordinates, hence the shift back after cutting at the
    // window. A control 30 wide that starts at 90 in a window 100 wide has a room of 10.
    const QRect inWindow(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    return inWindow.intersected(control->window()->rect())
        .translated(-inWindow.topLeft())
        .intersected(control->contentsRect());
}

// Where a wrapped label starts a line that its text does not start: inside a word, or
// anywhere in a text that sets its own line breaks (as Japanese does, between phrases).
QString brokenInside(const QLabel *label)
{
    const QString text = label->text();
    if (!label->wordWrap())
        return {};
    const bool ownBreaks = text.contains(u'\n');
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    int top = textgeometry::characterRect(*label, 0).top();
    for (int i = 1; i < text.size(); ++i) {
        const QRect character = textgeometry::characterRect(*label, i);
        if (character.isEmpty() || character.top() <= top)
            continue;
        top = character.top();
        if (text[i - 1] == u'\n')
            continue;
        words.setPosition(i);
        if (ownBreaks || !words.isAtBoundary())
            return QStringLiteral("a line starts at \"%1\"").arg(text.mid(i));
    }
    return {};
}

QString wholeProblem(const QLabel *label)
{
    const QRect room = visibleRoom(label);
    const QFontMetrics metrics(label->font());
    const QString text = label->text();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // Laid out in the label's own width, as QLabel does; then it must lie inside the room,
    // a line's own text at least where a single line stands in a box lower than its font.
    QRect drawn = metrics.boundingRect(label->contentsRect(), flags, text);
    if (!label->wordWrap() && !text.contains(u'\n')) {
        const QRect ink = metrics.tightBoundingRect(text);
        drawn.setTop(drawn.center().y() - ink.height() / 2);
        drawn.setHeight(ink.height());
    }
    if (!room.contains(drawn))
        return QStringLiteral("drawn at %1,%2 %3x%4 in %5,%6 %7x%8")
            .arg(drawn.x())
            .arg(drawn.y())
            .arg(drawn.width())
            .arg(drawn.height())
            .arg(room.x())
            .arg(room.y())
            .arg(room.width())
            .arg(room.height());
    if (const QString broken = brokenInside(label); !broken.isEmpty())
        return broken;
    // No piece between two line breaks is itself broken.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype end = breaks.toNextBoundary(); end > 0; end = breaks.toNextBoundary()) {
        const QString piece = text.mid(start, end - start).trimmed();
        if (metrics.horizontalAdvance(piece) > label->contentsRect().width())
            return QStringLiteral("\"%1\" broken").arg(piece);
        start = end;
    }
    return {};
}

// Compares widths only, with the room the style leaves inside the button's frame.
QString wholeProblem(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // TextShowMnemonic keeps the & that marks a mnemonic out of the measured width.
    const int needed = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, option.text).width();
    if (needed > room.width())
        return QStringLiteral("%1 pixels wide in %2").arg(needed).arg(room.width());
    return {};
}

} // namespace

QWidget *TestTranslations::open(const char *entry, const char *window, Form1 *calculator)
{
    if (!calculator)
        calculator = form;
    if (!entry[0])
        return calculator;
    const auto actions = calculator->menuBar()->actions().front()->menu()->actions();
    for (QAction *action : actions) {
        if (action->objectName() == QLatin1String(entry))
            action->trigger();
    }
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(window) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Whole inside its control as far as its window shows it, and no smaller than is read.
void TestTranslations::everyTextShowsWhole()
{
    constexpr int SmallestReadPixels = 7;
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, window);
    QWidget *opened = open(entry.constData(), window.constData());
    QVERIFY(opened);
    QTRY_VERIFY(opened->isVisible());
    QStringList problems;
    // Collects problems instead of stopping at the first, so one run lists every text that needs
    // work. Fit and size are checked separately, and a control may be listed for both.
    const auto note = [&](const QWidget *control, const QString &text, const QString &problem) {
        if (!problem.isEmpty())
            problems << QStringLiteral("%1 \"%2\": %3").arg(control->objectName(), text, problem);
        // QFontInfo gives the size of the font really used, which can differ from the one asked
        // for.
        const int size = QFontInfo(control->font()).pixelSize();
        if (size < SmallestReadPixels)
            problems << QStringLiteral("%1 \"%2\": %3 pixels high")
                            .arg(control->objectName(), text)
                            .arg(size);
    };
    int seen = 0;
    for (const QLabel *label : opened->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->isVisible())
            continue;
        note(label, label->text(), wholeProblem(label));
        ++seen;
    }
    for (const QPushButton *button : opened->findChildren<QPushButton *>()) {
        note(button, button->text(), wholeProblem(button));
        ++seen;
    }
    // Without this, a window in which no texts were found would pass with an empty list of
    // problems.
    QVERIFY(seen > 1);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void TestTranslations::everyControlShowsItsText_data()
{
    everyTextShowsWhole_data();
}

void TestTranslations::fallbackInTheLanguagesFont_data()
{
    everyTextShowsWhole_data();
}

namespace {

// One text as a control draws it: where, in which font, on the control's picture.
struct DrawnText {
    QWidget *control;
    QString text;
    QRect area;
    QFont font;
};

QList<DrawnText> drawnTexts(QWidget *window)
{
    QList<DrawnText> texts;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->text().isEmpty() && label->isVisible())
            texts.append({label, label->text(), label->contentsRect(), label->font()});
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        texts.append({button, button->text(), contents.adjusted(2, 2, -2, -2), button->font()});
    }
    return texts;
}

double luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

// Pixels of area that stand out from its most common colour, as a text's strokes do.
int inkedPixels(const QImage &picture, const QRect &area)
{
    constexpr double Ink = 1.6; // contrast with the ground above which a pixel is ink
    const double ratio = picture.devicePixelRatio();
    const QRectF scaled(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio);
    const QRect within = scaled.toRect().intersected(picture.rect());
    QHash<QRgb, int> counts;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    QRgb ground = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > counts.value(ground, -1))
            ground = count.key();
    }
    const double groundLuminance = luminance(ground);
    int inked = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        const double a = luminance(count.key()), b = groundLuminance;
        if ((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) > Ink)
            inked += count.value();
    }
    return inked;
}

// The characters of text that leave ink: neither spaces nor the access key's mark.
QString printed(const QString &text)
{
    QString shown = text;
    shown.remove(u'&');
    shown.remove(QRegularExpression(QStringLiteral("\\s")));
    return shown;
}

// A character no font of the text's fallback has is laid out as glyph 0, the font's
// missing-glyph sign.
QString missingGlyphs(const QString &text, const QFont &font)
{
    QTextLayout layout(QString(text).remove(u'&').replace(u'\n', u' '), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList missing;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun &run : runs) {
        if (run.glyphIndexes().contains(0))
            missing << run.rawFont().familyName();
    }
    return missing.isEmpty() ? QString()
                             : QStringLiteral("missing glyphs in %1").arg(missing.join(u','));
}

// The writing system of the language's script, as fonts tell what they cover.
QFontDatabase::WritingSystem writingSystem(const QLocale &language)
{
    switch (language.script()) {
    case QLocale::SimplifiedHanScript:
        return QFontDatabase::SimplifiedChinese;
    case QLocale::TraditionalHanScript:
        return QFontDatabase::TraditionalChinese;
    case QLocale::JapaneseScript:
        return QFontDatabase::Japanese;
    case QLocale::KoreanScript:
        return QFontDatabase::Korean;
    case QLocale::CyrillicScript:
        return QFontDatabase::Cyrillic;
    default:
        return QFontDatabase::Latin;
    }
}

// The family that draws each character of a text in a font, as Qt lays it out.
QStringList drawingFamilies(const QString &text, const QFont &font)
{
    QStringList families;
    for (const QChar character : text) {
        if (character.isSpace() || character.isSurrogate())
            continue;
        QTextLayout layout(QString(character), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        families << (runs.isEmpty() ? QString() : runs.front().rawFont().familyName());
    }
    return families;
}

} // namespace

// Each text in glyphs of its font, none an empty or boxed missing-glyph sign, and ink on
// the control's picture where the text stands. Without fonts of the language's script
// the texts are English, which Latin fonts draw.
void TestTranslations::everyControlShowsItsText()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, window);
    QWidget *opened = open(entry.constData(), window.constData());
    QVERIFY(opened);
    QTRY_VERIFY(opened->isVisible());
    QList<DrawnText> texts = drawnTexts(opened);
    QVERIFY(texts.size() > 1);
    if (opened == form) {
        QMenuBar *bar = form->menuBar();
        QAction *options = bar->actions().front();
        texts.append({bar, options->text(), bar->actionGeometry(options), bar->font()});
        QMenu *menu = options->menu();
        menu->popup(form->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(menu->isVisible());
        for (QAction *action : menu->actions())
            texts.append({menu, action->text(), menu->actionGeometry(action), menu->font()});
    }
    QHash<const QWidget *, QImage> pictures;
    QStringList problems;
    for (const DrawnText &drawn : std::as_const(texts)) {
        if (!pictures.contains(drawn.control))
            pictures.insert(drawn.control, drawn.control->grab().toImage());
        const QString name =
            QStringLiteral("%1 \"%2\"").arg(drawn.control->objectName(), drawn.text);
        const QString missing = missingGlyphs(drawn.text, drawn.font);
        if (!missing.isEmpty())
            problems << name + QStringLiteral(": ") + missing;
        // A stroke or more for every character that is drawn at all.
        const int characters = int(printed(drawn.text).size());
        const int inked = inkedPixels(pictures.value(drawn.control), drawn.area);
        if (inked < characters)
            problems << name + QStringLiteral(": %1 pixels of ink for %2 characters")
                                   .arg(inked)
                                   .arg(characters);
    }
    if (opened == form)
        form->menuBar()->actions().front()->menu()->hide();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

namespace {

// Every text in English, the sources' words, whatever the catalogues installed say.
class SourceWords : public QTranslator {
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QString::fromUtf8(sourceText);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// The pixel size of the font of each text of each window, by window and control.
QHash<QString, int> TestTranslations::textSizes(Form1 *calculator)
{
    QHash<QString, int> sizes;
    const std::pair<const char *, const char *> windows[] = {
        {"", "Form1"}, {"Instructions", "frmInstructions"}, {"About", "frmAboutBox"}};
    for (const auto &[entry, name] : windows) {
        QWidget *opened = open(entry, name, calculator);
        if (!opened)
            return {};
        for (const DrawnText &drawn : drawnTexts(opened)) {
            sizes.insert(opened->objectName() + u'/' + drawn.control->objectName(),
                         QFontInfo(drawn.font).pixelSize());
        }
        if (opened != calculator)
            opened->close();
    }
    return sizes;
}

// No text smaller than the smallest the windows are drawn in (8.25 points, the units
// under the fields) less a quarter point, nor more than 2 points below its English size:
// a translation that runs long is shortened or wraps, not drawn tiny.
void TestTranslations::noTextTooSmall()
{
    constexpr double SmallestPoints = 8;
    constexpr double MostBelowEnglish = 2;
    constexpr double PointsPerPixel = 72.0 / 96.0;
    const QHash<QString, int> sizes = textSizes(form);
    QVERIFY(sizes.size() > 10);
    SourceWords sources;
    QCoreApplication::installTranslator(&sources);
    std::unique_ptr<Form1> inEnglish = assembly::calculator();
    showAndActivate(inEnglish.get());
    const QHash<QString, int> englishSizes = textSizes(inEnglish.get());
    QCoreApplication::removeTranslator(&sources);
    QCOMPARE(englishSizes.keys().size(), sizes.size());
    QStringList problems;
    for (auto size = sizes.cbegin(); size != sizes.cend(); ++size) {
        const double points = size.value() * PointsPerPixel;
        const double inEnglishPoints = englishSizes.value(size.key()) * PointsPerPixel;
        if (points < SmallestPoints || points < inEnglishPoints - MostBelowEnglish)
            problems << QStringLiteral("%1: %2 points, %3 in English")
                            .arg(size.key())
                            .arg(points)
                            .arg(inEnglishPoints);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

// What a control's own family cannot draw comes from one family that draws the language,
// not from whichever fontconfig picks by the desktop's locale: Chinese in the language's
// own forms of the Han characters (Noto's faces of them, where the fonts the package
// recommends are installed), never in a Japanese font's mixed with another's.
void TestTranslations::fallbackInTheLanguagesFont()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, window);
    const QFontDatabase::WritingSystem system = writingSystem(QLocale(expected));
    if (QFontDatabase::families(system).isEmpty())
        QSKIP("no font of the language's writing system is installed");
    const QHash<QString, QStringList> ownForms = {
        {"zh_CN", {"Noto Sans CJK SC", "Noto Serif CJK SC"}},
        {"zh_TW", {"Noto Sans CJK TC", "Noto Serif CJK TC"}},
    };
    QStringList expectedFamilies = ownForms.value(expected);
    if (!QFontDatabase::families().contains(expectedFamilies.value(0)))
        expectedFamilies.clear();
    QWidget *opened = open(entry.constData(), window.constData());
    QVERIFY(opened);
    QList<std::pair<QString, QFont>> texts;
    for (const QLabel *label : opened->findChildren<QLabel *>())
        texts.append({label->text(), label->font()});
    for (const QPushButton *button : opened->findChildren<QPushButton *>())
        texts.append({button->text(), button->font()});
    if (opened == form) {
        for (const QAction *action : form->menuBar()->actions())
            texts.append({action->text(), form->menuBar()->font()});
    }
    QStringList problems;
    int fallenBack = 0;
    for (const auto &[text, font] : texts) {
        QStringList others = drawingFamilies(text, font);
        others.removeAll(QFontInfo(font).family());
        others.removeDuplicates();
        fallenBack += others.isEmpty() ? 0 : 1;
        if (others.size() > 1 ||
            (others.size() == 1 &&
             (!QFontDatabase::writingSystems(others.front()).contains(system) ||
              (!expectedFamilies.isEmpty() && !expectedFamilies.contains(others.front())))))
            problems << QStringLiteral("\"%1\" in %2 and %3")
                            .arg(text, QFontInfo(font).family(), others.join(QStringLiteral(", ")));
    }
    QVERIFY(!texts.isEmpty());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    if (fallenBack == 0)
        qInfo("every text in its control's own family");
}

// Needs a full QApplication for windows, clipboard and focus. One run covers one language, the one
// named in the environment.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
