#pragma once

#include "core/AppError.h"
#include "satellites/TransponderEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// Writes a satellite list file in the order the satellite editor keeps it: "# " + each line of
// the description, a line "#", the column header, then per transponder its line (six fields, each
// followed by a TAB) and one program line (three TABs and the name) per program.
// Windows-1252, CR LF.
class SatelliteListWriter
{
public:
    static const QString HeaderLine;

    static QByteArray toBytes(const QString& description, const QList<TransponderEntry>& transponders);
    static AppError write(QIODevice& device, const QString& description,
                          const QList<TransponderEntry>& transponders);
    // Through a save file: an existing file stays intact until the new one is complete.
    static AppError write(const QString& path, const QString& description,
                          const QList<TransponderEntry>& transponders);
};
