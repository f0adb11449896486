/*
 * Reads and writes string settings, opening a fresh QSettings for the organisation and application
 * on each call.
 */
#include "platform/ui/QtSettings.h"

#include <QSettings>

std::optional<QString> QtSettings::value(const QString& application, const QString& key) const
{
    const QSettings settings(m_organisation, application);
    // An absent key gives nullopt, unlike a key stored empty.
    if (!settings.contains(key))
        return std::nullopt;
    return settings.value(key).toString();
}

bool QtSettings::setValue(const QString& application, const QString& key, const QString& value)
{
    QSettings settings(m_organisation, application);
    settings.setValue(key, value);
    // Sync first, so that the status reflects this write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
