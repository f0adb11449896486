#pragma once

#include "core/AppError.h"
#include "core/Records.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// A raster file <App>/<name>.map: one line per raster position, four comma-separated fields:
// the output frequency text, the channel number, a spare number and the kind (6 user band,
// 7 ordinary channel). Only the first nine lines count.
namespace rasterfile
{

struct ReadResult {
    QList<RasterChannel> positions; // the positions read, in order, at most nine
    bool failed = false;            // a line could not be read at position positions.size()
    AppError error;                 // why: 13 "Type mismatch" (a field missing or no number), 6 "Overflow"
};

// Reads the positions of a raster file's bytes; reading stops at the first line that lacks a
// field or has a field that is not a number or does not fit its field.
ReadResult parse(const QByteArray& bytes);

// The raster editor's form of a position: "\"10964MHz\",1,1,7".
QByteArray formatLine(const RasterChannel& position);

// A raster file's bytes: the line of each position, in order, each ending in CR LF.
QByteArray toBytes(const QList<RasterChannel>& positions);
// Writes those bytes onto an open device; a failure carries `source`.
AppError write(QIODevice& device, const QList<RasterChannel>& positions, const QString& source);
// Writes them to `path` through the save helper: an existing file stays intact until the new one is
// complete.
AppError save(const QString& path, const QList<RasterChannel>& positions, const QString& source);

} // namespace rasterfile
