#pragma once

#include <QString>

// The program's version, written into every device data file and project and compared when one
// is read.
struct Version {
    int major = 1;
    int minor = 1;
    int revision = 6;

    QString text() const // "1.1.6"
    {
        return QString::number(major) + QLatin1Char('.') + QString::number(minor) + QLatin1Char('.') +
               QString::number(revision);
    }
    bool operator==(const Version&) const = default;
};

inline constexpr Version ProgramVersion{1, 1, 6};
