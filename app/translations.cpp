// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace translations {

bool loadProgramWords(QTranslator &translator)
{
    const QString embedded = QStringLiteral(":/i18n");
    // English has a catalogue too, for its plural forms, and is what a desktop gets
    // whose languages the program has none of.
    return translator.load(QLocale::system(), QStringLiteral("tallyframe"), QStringLiteral("_"),
                           embedded) ||
           translator.load(QStringLiteral("tallyframe_en"), embedded);
}

void install()
{
    auto *program = new QTranslator(QCoreApplication::instance());
    if (!loadProgramWords(*program))
        return;
    QCoreApplication::installTranslator(program);
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLocale(program->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace translations
