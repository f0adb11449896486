/*
 * Keeps the settings of every application in one hash, keyed by both names joined.
 */
#include "platform/Settings.h"

namespace
{
QString fullKey(const QString& application, const QString& key)
{
    // The newline keeps application "a" with key "bc" apart from "ab" with "c".
    return application + QLatin1Char('\n') + key;
}
} // namespace

std::optional<QString> MemorySettings::value(const QString& application, const QString& key) const
{
    const auto it = m_values.constFind(fullKey(application, key));
    if (it == m_values.cend())
        return std::nullopt;
    return *it;
}

bool MemorySettings::setValue(const QString& application, const QString& key, const QString& value)
{
    // Replaces any earlier value and cannot fail here.
    m_values.insert(fullKey(application, key), value);
    return true;
}
