/*
 * Installs Qt's German translation of its own texts while the program's language is 0, and removes
 * it for any other language or on destruction.
 */
#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QtTranslations::QtTranslations(QString folder)
    : m_folder(folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : std::move(folder))
{
}

QtTranslations::~QtTranslations()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

void QtTranslations::follow(int language)
{
    // m_language starts at -1, so the first call always runs.
    if (language == m_language)
        return;
    m_language = language;
    if (m_installed) {
        QCoreApplication::removeTranslator(&m_translator);
        m_installed = false;
    }
    // Qt's texts are English already; only German needs a translation.
    if (language != 0)
        return;
    // A failed load leaves m_installed false and Qt in English.
    if (m_translator.load(QStringLiteral("qtbase_de"), m_folder))
        m_installed = QCoreApplication::installTranslator(&m_translator);
}
