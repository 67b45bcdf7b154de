// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include "twips.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace fonts {

namespace {

// Whether one of the installed families is `family`. Looked up in Qt's list of
// families, which it fills for any text anyway; QFontDatabase::hasFamily would also
// run fontconfig's substitution rules for each name asked, a cost that grows with
// the fonts installed.
bool isInstalled(const QStringList &installed, const QString &family)
{
    // A family that more than one foundry makes is listed once per foundry.
    const QString withFoundry = family + QLatin1String(" [");
    return std::any_of(installed.begin(), installed.end(), [&](const QString &name) {
        return name.compare(family, Qt::CaseInsensitive) == 0 ||
               name.startsWith(withFoundry, Qt::CaseInsensitive);
    });
}

// The family to ask for: the named one where it is installed, else the first
// installed look-alike, metric-compatible ones first so the layout looks as drawn.
// Naming an installed family spares Qt a fontconfig fallback search per font.
QString installedFamily(const QString &family)
{
    static const QHash<QString, QStringList> lookAlikes = {
        {QLatin1String(TimesNewRoman),
         {"Liberation Serif", "Tinos", "Nimbus Roman", "DejaVu Serif"}},
        {QLatin1String(MsSansSerif), {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"}},
    };
    static QHash<QString, QString> resolved;
    auto found = resolved.constFind(family);
    if (found != resolved.constEnd())
        return *found;
    const QStringList installed = QFontDatabase::families();
    const auto listed = [&](const QString &name) { return isInstalled(installed, name); };
    QString choice = family;
    if (!listed(family)) {
        const QStringList candidates = lookAlikes.value(family);
        const auto first = std::find_if(candidates.begin(), candidates.end(), listed);
        if (first != candidates.end())
            choice = *first;
    }
    resolved.insert(family, choice);
    return choice;
}

// The family that draws the Han characters in the forms of the language the texts are
// in. Qt takes the font for them from fontconfig by the desktop's locale, which need
// not be the program's language: under an English locale a Chinese text came out in a
// Japanese font's forms, in another font for the characters that one lacks. Empty for
// a language whose Han characters the locale's font may draw, or where no font of
// them is installed.
QString &hanSerif()
{
    static QString family;
    return family;
}
QString &hanSans()
{
    static QString family;
    return family;
}

// The pieces of text between the places where a line may break: after spaces and
// hyphens, and between most characters of Chinese and Japanese, which have no spaces.
QStringList unbreakable(const QString &text)
{
    QStringList pieces;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype end = breaks.toNextBoundary(); end > 0; end = breaks.toNextBoundary()) {
        pieces << text.mid(start, end - start).trimmed();
        start = end;
    }
    return pieces;
}

} // namespace

bool drawable(const QString &text)
{
    // Every family falls back to the same installed fonts for what it lacks, so the
    // application's font answers for all of them.
    const QFontMetrics metrics(QGuiApplication::font());
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(), [&](uint character) {
        return QChar::isSpace(character) || !QChar::isPrint(character) ||
               metrics.inFontUcs4(character);
    });
}

void setTextLanguage(const QLocale &language)
{
    static const struct {
        QLocale::Script script;
        const char *serif;
        const char *sans;
    } hanFamilies[] = {
        {QLocale::SimplifiedHanScript, "Noto Serif CJK SC", "Noto Sans CJK SC"},
        {QLocale::TraditionalHanScript, "Noto Serif CJK TC", "Noto Sans CJK TC"},
    };
    hanSerif().clear();
    hanSans().clear();
    const auto found =
        std::find_if(std::begin(hanFamilies), std::end(hanFamilies),
                     [&](const auto &han) { return han.script == language.script(); });
    if (found == std::end(hanFamilies))
        return;
    const QStringList installed = QFontDatabase::families();
    if (isInstalled(installed, QLatin1String(found->serif)))
        hanSerif() = QLatin1String(found->serif);
    if (isInstalled(installed, QLatin1String(found->sans)))
        hanSans() = QLatin1String(found->sans);
    // Qt's own controls too: the menus, the context menus, the warning box.
    if (!hanSans().isEmpty()) {
        QFont application = QGuiApplication::font();
        application.setFamilies({QFontInfo(application).family(), hanSans()});
        QGuiApplication::setFont(application);
    }
}

QFont font(const QString &family, double points, bool bold)
{
    QFont f(installedFamily(family));
    // The Han characters from the language's own font, before any fontconfig would add.
    const bool serif = family == QLatin1String(TimesNewRoman);
    if (const QString &han = serif ? hanSerif() : hanSans(); !han.isEmpty())
        f.setFamilies({f.family(), han});
    f.setPixelSize(
        static_cast<int>(std::lround(points * layout::TwipsPerPoint / layout::TwipsPerPixel)));
    f.setBold(bold);
    f.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    return f;
}

int fittingPixelSize(const QFont &font, const std::function<bool(const QFont &)> &fits)
{
    constexpr int SmallestPixelSize = 6;
    QFont smaller = font;
    int size = QFontInfo(font).pixelSize();
    smaller.setPixelSize(size);
    while (size > SmallestPixelSize && !fits(smaller))
        smaller.setPixelSize(--size);
    return size;
}

void fitText(QLabel *label)
{
    const QRect room(QPoint(0, 0), label->size());
    const QStringList words = unbreakable(label->text());
    QFont font = label->font();
    font.setPixelSize(fittingPixelSize(font, [&](const QFont &candidate) {
        const QFontMetrics metrics(candidate);
        // Qt breaks a word that is too long anywhere; here words stay whole.
        const bool wordsFit = std::all_of(words.begin(), words.end(), [&](const QString &word) {
            return metrics.horizontalAdvance(word) <= room.width();
        });
        const QRect needed =
            metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
        return wordsFit && needed.height() <= room.height();
    }));
    label->setFont(font);
}

void fitCaption(QPushButton *button)
{
    // Clear of the frame's inner edge on either side, as the style draws its captions.
    constexpr int CaptionMargin = 3;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const int room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width() -
        2 * CaptionMargin;
    QFont font = button->font();
    font.setPixelSize(fittingPixelSize(font, [&](const QFont &candidate) {
        return QFontMetrics(candidate).size(Qt::TextShowMnemonic, option.text).width() <= room;
    }));
    button->setFont(font);
}

} // namespace fonts
