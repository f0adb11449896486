#pragma once

#include "core/AppError.h"
#include "satellites/TransponderEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Turns DVB-S scan tables into the transponders of a satellite list file. Two forms are read:
// the dvbv5 channel format ("[name]" blocks of KEY = VALUE lines with FREQUENCY in kHz and
// SYMBOL_RATE in symbols/s) and the older one-line form, one transponder a line:
// "S 11727000 V 27500000 3/4" (S for DVB-S, S2 for DVB-S2, then frequency, polarisation, symbol
// rate and FEC; S2 lines go on with roll-off and modulation).
// Several tables of one orbital position may be added; a transponder is taken once (the first
// table wins; the same polarisation within 2 MHz counts as the same transponder), and the result
// is in ascending order of frequency.
// Kept: DVB-S and DVB-S2 transponders with horizontal or vertical polarisation between 10700 and
// 12750 MHz; everything else (other delivery systems, circular polarisation, C band) is counted
// as skipped.
class DvbScanTableConverter
{
public:
    void addTable(const QByteArray& utf8Text);
    AppError addTable(const QString& path);

    QList<TransponderEntry> transponders() const;
    int skipped() const { return m_skipped; }
    int duplicates() const { return m_duplicates; }

    // One table read for a satellite list: its transponders, and how many of its entries were
    // left out (outside the band, of another kind, or a repeat of a transponder taken).
    // A VDR channels.conf (recognised by its content) is read by VdrChannelsConverter for one
    // satellite: `source` if the file has services there, else its only satellite. The import
    // then names the file's satellites and the one taken; it has no transponder when the file
    // holds no satellite service at all, when `source` is not among its satellites, or when the
    // file has several and none was named.
    struct Import {
        enum class Format { ScanTable, ChannelsConf };
        QList<TransponderEntry> transponders;
        int skipped = 0;
        AppError error; // the table could not be read
        Format format = Format::ScanTable;
        QStringList sources; // a channels.conf: its satellite sources ("S19.2E"), as it spells them
        QString source;      // the one imported; empty when none was
        // A channels.conf of cable or terrestrial services only: nothing to take.
        bool noSatelliteService() const { return format == Format::ChannelsConf && sources.isEmpty(); }
    };
    static Import importTable(const QString& path, const QString& source = QString());

    // Spellings of the scan tables to the texts of the satellite list file; empty when unknown.
    static QString transmissionModeOf(const QString& deliverySystem, const QString& modulation);
    static QString polarisationOf(const QString& polarization);
    static QString fecOf(const QString& innerFec);

private:
    struct Block {
        QString deliverySystem;
        QString frequency;
        QString polarization;
        QString symbolRate;
        QString innerFec;
        QString modulation;
    };
    void addBlock(const Block& block);
    // A line of the one-line form; false when the line is not one.
    bool addOneLine(const QString& line);

    QList<TransponderEntry> m_transponders;
    QList<int> m_frequencies; // of each transponder taken, in MHz
    int m_skipped = 0;
    int m_duplicates = 0;
};
