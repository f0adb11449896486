#pragma once

#include "platform/Settings.h"

// Settings through QSettings in the native format: the registry under the current user on
// Windows (HKEY_CURRENT_USER\Software\<organisation>\<application>), a per-user file elsewhere.
class QtSettings : public Settings
{
public:
    explicit QtSettings(QString organisation) : m_organisation(std::move(organisation)) {}
    std::optional<QString> value(const QString& application, const QString& key) const override;
    bool setValue(const QString& application, const QString& key, const QString& value) override;

private:
    QString m_organisation;
};
