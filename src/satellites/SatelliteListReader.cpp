/*
 * Reads satellite list files for lookups besides the editor. readBands sorts each transponder
 * line's frequency text into one of four bands by polarisation and by whether it lies above
 * device::LowBandTop. findTransponder finds a transponder by the digits of its frequency and
 * returns its line together with its program lines. Both decode the whole text and walk it with
 * SatelliteListLines in their own form.
 */
#include "satellites/SatelliteListReader.h"

#include "core/Cp1252.h"
#include "core/FileSystem.h"
#include "core/Numbers.h"

#include <QFile>
#include <QIODevice>

namespace
{

using satellites::SatelliteListLines;

// The band entry of the reader's current line (read in the form BandSplitLines). A line of one
// character has no second field; so neither has a transponder line without a polarisation.
std::optional<BandEntry> bandEntryOfLine(const SatelliteListLines& line)
{
    if (line.kind() != SatelliteLineKind::Transponder || !line.hasField(1))
        return std::nullopt;
    const QStringView polarisation = line.field(1);
    // Frequency 0 here only tests that the polarisation is V or H, before any frequency is read.
    if (bandOfTransponder(polarisation, 0) < 0)
        return std::nullopt;
    const QString text = line.frequency();
    if (!SatelliteListReader::isNumber(text))
        return std::nullopt;
    const double value = numbers::numberOfText(text);
    // The negation refuses zero, negative values and NaN alike.
    if (!(value > 0))
        return std::nullopt;
    return BandEntry{text, bandOfTransponder(polarisation, value)};
}

AppError readError(const QString& path, int number, const QString& description)
{
    return AppError{number, path, description};
}

} // namespace

int bandOfTransponder(QStringView polarisation, double frequency)
{
    // The bands are 0 V low, 1 H low, 2 V high and 3 H high; a frequency equal to LowBandTop is
    // still low, and any other polarisation gives -1.
    const bool high = frequency > device::LowBandTop;
    if (polarisation.compare(QLatin1String("V"), Qt::CaseInsensitive) == 0)
        return high ? 2 : 0;
    if (polarisation.compare(QLatin1String("H"), Qt::CaseInsensitive) == 0)
        return high ? 3 : 1;
    return -1;
}

int BandSplit::total() const
{
    int n = 0;
    for (const QStringList& band : bands)
        n += static_cast<int>(band.size());
    return n;
}

QString SatelliteListReader::entryTextOf(const QString& frequencyField)
{
    return SatelliteListLines::frequencyOfField(frequencyField);
}

bool SatelliteListReader::isNumber(const QString& text)
{
    return numbers::isNumber(text, numbers::SatelliteListFrequency);
}

std::optional<BandEntry> SatelliteListReader::bandEntryOf(QStringView line)
{
    SatelliteListLines lines(line, satellites::BandSplitLines);
    return lines.next() ? bandEntryOfLine(lines) : std::nullopt;
}

BandSplit SatelliteListReader::readBands(const QByteArray& bytes)
{
    BandSplit split;
    const QString text = cp1252::decode(bytes);
    SatelliteListLines lines(text, satellites::BandSplitLines);
    while (lines.next()) {
        if (const auto entry = bandEntryOfLine(lines))
            split.bands[entry->band].append(entry->text);
    }
    return split;
}

BandSplit SatelliteListReader::readBands(QIODevice& device)
{
    if (!device.isReadable()) {
        BandSplit split;
        // An unreadable device gives an error with no source path and no bands.
        split.error = readError(QString(), ErrNo::DeviceIo, QStringLiteral("Device not open for reading"));
        return split;
    }
    return readBands(device.readAll());
}

BandSplit SatelliteListReader::readBands(const QString& path)
{
    QByteArray bytes;
    if (const AppError error = fs::readUserFile(path, &bytes, path)) {
        BandSplit split;
        split.error = error;
        return split;
    }
    BandSplit split = readBands(bytes);
    if (split.error)
        split.error.source = path;
    return split;
}

namespace
{

// The bytes of the next line without its LF, read in small pieces: QIODevice::readLine() without
// a size takes a buffer of its own chunk size for every line, however short.
QByteArray rawLineOf(QIODevice& device)
{
    QByteArray line;
    char piece[256];
    for (;;) {
        // Each call stops at LF, at the end, or after 255 bytes, leaving room for the terminating
        // zero; a piece without a final LF means the line goes on.
        const qint64 n = device.readLine(piece, sizeof piece);
        if (n <= 0)
            break;
        line.append(piece, static_cast<qsizetype>(n));
        if (piece[n - 1] == '\n')
            break;
    }
    // The CR before the LF stays, as LookupLines expects.
    if (line.endsWith('\n'))
        line.chop(1);
    return line;
}

} // namespace

QString SatelliteListReader::readLine(QIODevice& device)
{
    return cp1252::decode(rawLineOf(device));
}

QString SatelliteListReader::readProgramLine(QIODevice& device)
{
    // Keeps the first three TABs, the count LookupLines uses.
    return SatelliteListLines::withTabsKept(readLine(device), satellites::LookupLines.programTabs);
}

QString SatelliteListReader::frequencyKeyOf(const QString& line)
{
    return SatelliteListLines::digitKeyOf(line);
}

QStringList SatelliteListReader::findTransponder(QIODevice& device, const QString& frequencyDigits)
{
    return findTransponder(device.readAll(), frequencyDigits);
}

QStringList SatelliteListReader::findTransponder(const QByteArray& bytes, const QString& frequencyDigits)
{
    const QString text = cp1252::decode(bytes);
    SatelliteListLines lines(text, satellites::LookupLines);
    while (lines.next()) {
        if (lines.kind() != SatelliteLineKind::Transponder || lines.frequency() != frequencyDigits)
            continue;
        QStringList found{lines.text().toString()};
        while (lines.next() && lines.kind() == SatelliteLineKind::Program) {
            found.append(lines.text().toString());
            // A program line of two characters or fewer, such as a TAB with its CR, is added and
            // then ends the list.
            if (lines.text().size() <= 2)
                break;
        }
        // Only the first matching transponder is returned; without a match the list is empty.
        return found;
    }
    return {};
}
