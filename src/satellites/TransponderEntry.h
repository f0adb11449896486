#pragma once

#include <QString>
#include <QStringList>

// One transponder line of a satellite list file with the program lines under it.
// Every field is kept as text, exactly as it stands in the file.
struct TransponderEntry {
    QString frequency;         // MHz; "." and "," are thousands marks ("11.778" is 11778)
    QString polarisation;      // "H" or "V"
    QString transmissionMode;  // "DVB-S" or "DVB-S2"
    QString symbolRate;        // ks/s, e.g. "27500"
    QString fec;               // code rate, e.g. "3/4"
    QString transponderNumber; // free text
    QStringList programs;      // one name per program line

    bool operator==(const TransponderEntry&) const = default;
};
