#pragma once

#include <QString>
#include <QTranslator>

// Qt's own texts in the program's language: the file, print and preview dialogs and the standard
// buttons of every box (OK, Cancel, Yes, No). Qt's translations of the system (Debian's
// qt6-translations-l10n) are loaded for the chosen language; without them Qt speaks English.
class QtTranslations
{
public:
    // folder: where Qt's translation files are; empty: Qt's own place for them.
    explicit QtTranslations(QString folder = QString());
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Qt speaks the program's language (0 German, 1 English, 2 the third language, whose texts
    // are the English ones). A language already followed changes nothing.
    void follow(int language);
    // Whether a translation of Qt is in use (false for English, and when none was found).
    bool translated() const { return m_installed; }

private:
    QString m_folder;
    QTranslator m_translator;
    int m_language = -1;
    bool m_installed = false;
};
