/*
 * Converts raster files between bytes and lists of RasterChannel. parse splits the bytes into
 * lines and comma-separated fields and checks the three numbers. formatLine and toBytes build the
 * same four-field form, ending each line in CR LF, and write and save hand it to the file-system
 * helpers.
 */
#include "raster/RasterFile.h"

#include "core/Cp1252.h"
#include "core/FieldReader.h"
#include "core/FileSystem.h"

#include <limits>

namespace rasterfile
{

ReadResult parse(const QByteArray& bytes)
{
    ReadResult result;
    const QStringList lines = fields::splitLines(bytes);
    // Lines past the ninth are ignored; a shorter file gives fewer positions.
    for (int p = 0; p < 9 && p < lines.size(); ++p) {
        const QStringList f = fields::splitFields(lines.at(p));
        qint64 channel = 0, spare = 0, kind = 0;
        // The checks run in order and the first failure wins; channel and spare take the 32-bit
        // range, the kind the 16-bit range.
        int error = f.size() < 4 ? fields::TypeMismatch : 0;
        if (!error)
            error = fields::readInteger(f.at(1), std::numeric_limits<qint32>::min(),
                                        std::numeric_limits<qint32>::max(), &channel);
        if (!error)
            error = fields::readInteger(f.at(2), std::numeric_limits<qint32>::min(),
                                        std::numeric_limits<qint32>::max(), &spare);
        if (!error)
            error = fields::readInteger(f.at(3), -32768, 32767, &kind);
        if (error) {
            // The positions read before the bad line stay in the result.
            result.failed = true;
            result.error = AppError{error, QString(),
                                    error == fields::Overflow ? QStringLiteral("Overflow")
                                                             : QStringLiteral("Type mismatch")};
            return result;
        }
        result.positions.append(RasterChannel{f.at(0), static_cast<int>(channel), static_cast<int>(spare),
                                              static_cast<int16_t>(kind)});
    }
    return result;
}

QByteArray formatLine(const RasterChannel& position)
{
    return "\"" + cp1252::encode(position.frequencyText) + "\"," + QByteArray::number(position.channelNumber) +
           "," + QByteArray::number(position.spareNumber) + "," + QByteArray::number(position.kind);
}

QByteArray toBytes(const QList<RasterChannel>& positions)
{
    QByteArray out;
    for (const RasterChannel& position : positions)
        out += formatLine(position) + "\r\n";
    return out;
}

AppError write(QIODevice& device, const QList<RasterChannel>& positions, const QString& source)
{
    return fs::writeBytes(device, toBytes(positions), source);
}

AppError save(const QString& path, const QList<RasterChannel>& positions, const QString& source)
{
    return fs::saveFile(
        path, [&](QIODevice& device) { return write(device, positions, source); }, source);
}

} // namespace rasterfile
