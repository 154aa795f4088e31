// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// Loads the translation files for a locale and installs those that are found. Each translator
// belongs to the application object, which therefore has to exist before Load_Translations runs;
// one that fails to load is deleted at once.
void Install(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
}

void Load_Translations(const QLocale& locale)
{
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt asks the translator installed last first, so these come before the program's own.
    Install(locale, QStringLiteral("qtbase"), qtFolder);
    Install(locale, QStringLiteral("qtmultimedia"), qtFolder);
    // Built into the program from translations/*.ts.
    Install(locale, QStringLiteral("tarnvale"), QStringLiteral(":/translations"));
}
