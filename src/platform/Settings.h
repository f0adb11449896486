#pragma once

#include <QHash>
#include <QString>
#include <optional>

// Stored settings of the current user, kept between runs (the registry on Windows).
// A setting lives under an application name and a key.
class Settings
{
public:
    virtual ~Settings() = default;
    // The stored text, or nothing when the setting has never been stored.
    virtual std::optional<QString> value(const QString& application, const QString& key) const = 0;
    // Stores the text; false when it could not be stored.
    virtual bool setValue(const QString& application, const QString& key, const QString& value) = 0;
};

// Settings that live as long as the object: for tests and the command-line companion, which must
// not change what the user's program has stored.
class MemorySettings : public Settings
{
public:
    std::optional<QString> value(const QString& application, const QString& key) const override;
    bool setValue(const QString& application, const QString& key, const QString& value) override;
    // How many values are kept.
    qsizetype size() const { return m_values.size(); }

private:
    QHash<QString, QString> m_values;
};
