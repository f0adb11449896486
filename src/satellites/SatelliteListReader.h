#pragma once

#include "core/AppError.h"
#include "core/DeviceTables.h"
#include "satellites/SatelliteListLines.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QIODevice;

// A transponder that the band split keeps: the entry text (the frequency without separators)
// and its band index (0 Vertical Low, 1 Horizontal Low, 2 Vertical High, 3 Horizontal High).
struct BandEntry {
    QString text;
    int band = -1;
    bool operator==(const BandEntry&) const = default;
};

// The band index of a transponder (as BandEntry counts them) from its polarisation ("H" or "V",
// either case) and its frequency in MHz; -1 for any other polarisation.
int bandOfTransponder(QStringView polarisation, double frequency);

// The transponders of one satellite list file, split into the four bands in file order.
struct BandSplit {
    std::array<QStringList, device::BandCount> bands;
    AppError error; // the file could not be opened or read

    int total() const;
};

// Reads satellite list files (Windows-1252, CR LF) the way the band split and the transponder
// lookup of the channel list see them: their lines in the forms satellites::BandSplitLines and
// satellites::LookupLines. A line is the text up to the next LF; a CR before the LF stays part of
// the line, so the last field of a line carries it.
class SatelliteListReader
{
public:
    static SatelliteLineKind kindOf(QStringView line) { return satellites::SatelliteListLines::kindOf(line); }
    static SatelliteLineKind kindOf(const QString& line) { return kindOf(QStringView(line)); }

    // The band entry of one line, or nothing when the band split skips the line: comments, program
    // lines, lines of one character or less, lines without a polarisation field, a frequency that
    // is not a number greater than 0, and a polarisation other than H or V (the CR counts).
    static std::optional<BandEntry> bandEntryOf(QStringView line);

    static BandSplit readBands(const QByteArray& bytes);
    static BandSplit readBands(QIODevice& device);
    static BandSplit readBands(const QString& path);

    // The next line of an open file: the characters up to the next LF (not included) or the end.
    static QString readLine(QIODevice& device);
    // The same, but only the first three TABs of the line are kept; every later TAB is dropped.
    static QString readProgramLine(QIODevice& device);

    // The look-up key of a transponder line: the digits among its first six characters
    // ("11,778\tH" gives "11778").
    static QString frequencyKeyOf(const QString& line);
    // The transponder whose key is `frequencyDigits`, read on from the device's position (to its
    // end): its line, then the program lines after it (as readProgramLine reads them) up to the
    // first line that does not start with a TAB, or including the first one of two characters or
    // less. Comment, program and empty lines are never a transponder line. Empty when no
    // transponder line has the key.
    static QStringList findTransponder(QIODevice& device, const QString& frequencyDigits);
    static QStringList findTransponder(const QByteArray& bytes, const QString& frequencyDigits);

    // The frequency text of a transponder line as an entry: "," and "." removed.
    static QString entryTextOf(const QString& frequencyField);
    // Whether an entry text is a number in the sense of the band split (numbers::SatelliteListFrequency).
    static bool isNumber(const QString& text);
};
