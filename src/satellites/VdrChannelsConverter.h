#pragma once

#include "satellites/TransponderEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Turns a VDR channels.conf into the transponders of a satellite list file, with the programs of
// each. A channels.conf has one service a line,
//   NAME[,SHORT NAME][;PROVIDER]:FREQUENCY:PARAMETERS:SOURCE:SYMBOL RATE:VPID:APID:...
// and group lines beginning with ":". A satellite service has a source "S" + orbital position
// ("S19.2E", "S13E"); its frequency is in MHz, its symbol rate in ks/s, and its parameters carry
// the polarisation (H, V; L and R are circular), the delivery system (S0 DVB-S, S1 DVB-S2) and the
// code rate (C34 is 3/4). Receivers keep every reception kind in one file; only the services of
// one satellite go into one satellite list.
class VdrChannelsConverter
{
public:
    // Whether the text is a channels.conf: some line has the form of a service.
    static bool recognises(const QByteArray& bytes);

    explicit VdrChannelsConverter(const QByteArray& bytes);

    // The satellite sources of the file's services, each once, as the file first spells it.
    QStringList satelliteSources() const { return m_sources; }
    // The source of the file spelling the same orbital position as `source` ("S13E" and
    // "S13.0E" are one); empty when the file has none there.
    QString sourceLike(const QString& source) const;

    // The transponders of the satellite `source` in ascending order of frequency, each with its
    // programs in file order: the services of one transponder (the same frequency and
    // polarisation) are merged, and a program name is taken once per transponder. Services a MHz
    // apart stay apart, each with the frequency the file gives it. The name of a program is the
    // service's name up to the first "," or ";".
    struct Result {
        QList<TransponderEntry> transponders;
        int skipped = 0; // services of the source outside 10700 to 12750 MHz or circular
    };
    Result convert(const QString& source) const;

    // Parameter spellings to the texts of the satellite list file; empty when unknown.
    static QString polarisationOf(const QString& parameters);
    static QString transmissionModeOf(const QString& parameters);
    static QString fecOf(const QString& parameters);
    // The program name of a service's name field.
    static QString programNameOf(const QString& nameField);

private:
    struct Service {
        QString name;
        QString frequency;
        QString parameters;
        QString source;
        QString symbolRate;
    };
    QList<Service> m_services; // satellite services only
    QStringList m_sources;
};
