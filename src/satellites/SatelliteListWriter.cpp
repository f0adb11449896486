/*
 * Turns a description and a list of transponders into the text of a satellite list file, then
 * hands the bytes to a device or to a save file at a path. toBytes builds the whole text in memory
 * and encodes it once as Windows-1252. Both write overloads go through toBytes, and the path
 * overload passes the device overload to fs::saveFile as its callback.
 */
#include "satellites/SatelliteListWriter.h"

#include "core/Cp1252.h"
#include "core/FileSystem.h"

#include <QIODevice>

namespace
{
const QString CrLf = QStringLiteral("\r\n");
const QChar Tab = QLatin1Char('\t');
} // namespace

// The heading is joined from three pieces so that its non-ASCII character enters as Unicode text
// and passes through the same Windows-1252 encoding as the rest.
const QString SatelliteListWriter::HeaderLine = QStringLiteral("#Frequenz (MHz)\tPol.\t") +
                                                QString::fromUtf8("\u00dcbertragungsart") +
                                                QStringLiteral("\tSR\tFEC\tTpNo.\tSendername");

QByteArray SatelliteListWriter::toBytes(const QString& description,
                                        const QList<TransponderEntry>& transponders)
{
    QString text;
    if (!description.isEmpty()) {
        // Each CR LF-separated line of the description becomes its own "# " line; an empty
        // description writes no such line, only the "#" line below.
        for (const QString& line : description.split(CrLf))
            text += QStringLiteral("# ") + line + CrLf;
    }
    text += QStringLiteral("#") + CrLf;
    text += HeaderLine + CrLf;
    for (const TransponderEntry& t : transponders) {
        // A frequency cell holding nothing but CR LF counts as empty, so the row writes neither
        // its transponder line nor its programs.
        if (t.frequency.isEmpty() || t.frequency == CrLf)
            continue; // a row without a frequency is no transponder
        // Every field, the last included, is followed by a TAB, so a transponder line always
        // carries six TABs before its CR LF.
        for (const QString& field :
             {t.frequency, t.polarisation, t.transmissionMode, t.symbolRate, t.fec, t.transponderNumber})
            text += field + Tab;
        text += CrLf;
        for (const QString& program : t.programs) {
            // Empty program names are dropped, so a bare "\t\t\t" line is never written.
            if (!program.isEmpty())
                text += QStringLiteral("\t\t\t") + program + CrLf;
        }
    }
    return cp1252::encode(text);
}

AppError SatelliteListWriter::write(QIODevice& device, const QString& description,
                                    const QList<TransponderEntry>& transponders)
{
    const QByteArray bytes = toBytes(description, transponders);
    // Writing fewer bytes than were encoded counts as a failure; the error carries the device's
    // error string and no path.
    if (device.write(bytes) != bytes.size())
        return AppError{ErrNo::DeviceIo, QString(), device.errorString()};
    return AppError{};
}

AppError SatelliteListWriter::write(const QString& path, const QString& description,
                                    const QList<TransponderEntry>& transponders)
{
    return fs::saveFile(
        path, [&](QIODevice& device) { return write(device, description, transponders); }, path);
}
