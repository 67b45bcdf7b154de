// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include "fonts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace translations {

namespace {

constexpr QLatin1StringView Embedded(":/i18n");
constexpr QLatin1StringView English("en");

// Printed on a terminal, as the command line's answers are, words are drawn by the
// terminal's fonts, and no font can be asked for before a QGuiApplication exists.
bool onScreen()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance());
}

bool loadDesktopLanguage(QTranslator &translator)
{
    return translator.load(QLocale::system(), QStringLiteral("tallyframe"), QStringLiteral("_"),
                           Embedded);
}

bool loadEnglish(QTranslator &translator)
{
    return translator.load(QLatin1StringView("tallyframe_") + English, Embedded);
}

// A catalogue whose words are given only where the installed fonts draw them: for a
// language whose script no installed font has, each text falls back to the English
// one, which every Latin font draws, rather than to empty boxes or to nothing. English
// words themselves are not checked.
class DrawnWords : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isEmpty() || !onScreen_ || language() == English)
            return text;
        // A text with no letter of its own, such as the pattern that joins the spoken
        // offset's parts, goes with its language: joined the Japanese way, English
        // parts would run together.
        const bool ownLetters =
            std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
        return (ownLetters ? isDrawn(text) : isDrawn(languageName())) ? text : QString();
    }

private:
    QString languageName() const { return QLocale(language()).nativeLanguageName(); }

    bool isDrawn(const QString &text) const
    {
        auto known = drawn_.constFind(text);
        if (known == drawn_.constEnd())
            known = drawn_.insert(text, fonts::drawable(text));
        return *known;
    }

    const bool onScreen_ = onScreen();
    mutable QHash<QString, bool> drawn_;
};

} // namespace

bool loadProgramWords(QTranslator &translator)
{
    return loadDesktopLanguage(translator) || loadEnglish(translator);
}

void install()
{
    // The desktop's catalogue comes first; English has one too, for its plural forms, and
    // it is what a desktop gets whose languages the program has none of, and what any text
    // of another language falls back to where the fonts lack its script. An English
    // desktop's catalogue is that one: loaded once, and a Latin font draws all its words.
    auto *program = new DrawnWords(QCoreApplication::instance());
    if (!loadDesktopLanguage(*program)) {
        delete program;
        program = nullptr;
    }
    const bool english = program && program->language() == English;
    if (!english) {
        auto *fallback = new QTranslator(QCoreApplication::instance());
        if (loadEnglish(*fallback))
            QCoreApplication::installTranslator(fallback);
        else
            delete fallback;
    }
    // Installed last, it is asked first.
    if (program)
        QCoreApplication::installTranslator(program);
    const QString language = program ? program->language() : QString(English);
    // English names no script of its own, and wants no locale made from its name.
    if (onScreen())
        fonts::setTextLanguage(program && !english ? QLocale(language) : QLocale::c());
    // Qt's catalogue by its file name: the language is known, and a QLocale tried every
    // name its locale could have, each file missing an open that failed.
    auto *qt = new DrawnWords(QCoreApplication::instance());
    if (qt->load(QLatin1String("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace translations
