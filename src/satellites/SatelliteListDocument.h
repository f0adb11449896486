#pragma once

#include "core/DeviceTables.h"
#include "core/MessageNumbers.h"
#include "satellites/TransponderEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A satellite list file as the satellite editor sees it: the description of its comment lines and
// its transponders with their programs. Written back through SatelliteListWriter, a document read
// from a file the editor wrote gives the same bytes again.
struct SatelliteListDocument {
    // The frequencies the editor accepts, in MHz.
    static constexpr int LowestFrequency = device::SatBandLow;
    static constexpr int HighestFrequency = device::SatBandHigh;

    QString description; // the comment lines, CR LF between them
    QList<TransponderEntry> transponders;
    // The first transponder line whose frequency the editor refuses (counted from 1); 0 when read.
    int refusedLine = 0;

    bool isRead() const { return refusedLine == 0; }

    // The lines are read in the form satellites::EditorLines (a CR at the line end dropped).
    // Comment lines lose their "#" and one blank after it; the header line and the closing "#"
    // line that the editor writes are left out. Program lines belong to the transponder above
    // them; a program line without a name is dropped, and program names above the first
    // transponder join the description so that they are not lost. Reading stops at a transponder
    // whose frequency is not a number or lies outside 10700 to 12750 MHz.
    static SatelliteListDocument read(const QByteArray& bytes);

    // The catalogue number of the complaint about a frequency text ("." and "," are thousands
    // marks): msg::FrequencyNotANumber, msg::FrequencyTooLow or msg::FrequencyTooHigh; 0 when the
    // frequency is sound.
    static msg::Number frequencyFault(const QString& text);
    // The frequency text without its thousands marks.
    static QString cleanFrequency(const QString& text);
};
