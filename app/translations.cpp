// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include "fonts.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace translations {

namespace {

// A catalogue whose words are given only where the installed fonts draw them: for a
// language whose script no installed font has, each text falls back to the English
// one, which every Latin font draws, rather than to empty boxes or to nothing.
class DrawnWords : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isEmpty())
            return text;
        auto known = drawn_.constFind(text);
        if (known == drawn_.constEnd())
            known = drawn_.insert(text, fonts::drawable(text));
        return *known ? text : QString();
    }

private:
    mutable QHash<QString, bool> drawn_;
};

} // namespace

void install()
{
    const QString embedded = QStringLiteral(":/i18n");
    // English has a catalogue too, for its plural forms; it is what a desktop gets whose
    // languages the program has none of, and what any text of another language falls
    // back to where the fonts lack its script.
    auto *english = new QTranslator(QCoreApplication::instance());
    if (english->load(QStringLiteral("tallyframe_en"), embedded))
        QCoreApplication::installTranslator(english);
    auto *program = new DrawnWords(QCoreApplication::instance());
    if (!program->load(QLocale::system(), QStringLiteral("tallyframe"), QStringLiteral("_"),
                       embedded)) {
        delete program;
        program = nullptr;
    } else {
        QCoreApplication::installTranslator(program);
    }
    const QString language = program ? program->language() : english->language();
    auto *qt = new DrawnWords(QCoreApplication::instance());
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace translations
