// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include "fonts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace translations {

void install()
{
    const QString embedded = QStringLiteral(":/i18n");
    auto *program = new QTranslator(QCoreApplication::instance());
    // English has a catalogue too, for its plural forms, and is what a desktop gets
    // whose languages the program has none of.
    if (!program->load(QLocale::system(), QStringLiteral("tallyframe"), QStringLiteral("_"),
                       embedded) &&
        !program->load(QStringLiteral("tallyframe_en"), embedded))
        return;
    QCoreApplication::installTranslator(program);
    fonts::setTextLanguage(QLocale(program->language()));
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLocale(program->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace translations
