#include "satellites/SatelliteListReader.h"

#include "core/Cp1252.h"
#include "core/FileSystem.h"
#include "core/Numbers.h"

#include <QFile>
#include <QIODevice>

namespace
{

const QChar Tab = QLatin1Char('\t');

bool isLineEndOnly(const QString& field)
{
    return field.isEmpty() || field == QLatin1String("\r") || field == QLatin1String("\n") ||
           field == QLatin1String("\r\n");
}

// Band index for a polarisation ("H" or "V", either case) and a frequency in MHz; -1 for none.
int bandOf(QStringView polarisation, double frequency)
{
    const bool high = frequency > device::LowBandTop;
    if (polarisation.compare(QLatin1String("V"), Qt::CaseInsensitive) == 0)
        return high ? 2 : 0;
    if (polarisation.compare(QLatin1String("H"), Qt::CaseInsensitive) == 0)
        return high ? 3 : 1;
    return -1;
}

AppError readError(const QString& path, int number, const QString& description)
{
    return AppError{number, path, description};
}

} // namespace

int BandSplit::total() const
{
    int n = 0;
    for (const QStringList& band : bands)
        n += static_cast<int>(band.size());
    return n;
}

SatelliteLineKind SatelliteListReader::kindOf(QStringView line)
{
    if (line.isEmpty())
        return SatelliteLineKind::Empty;
    if (line.front() == QLatin1Char('#'))
        return SatelliteLineKind::Comment;
    if (line.front() == Tab)
        return SatelliteLineKind::Program;
    return SatelliteLineKind::Transponder;
}

QString SatelliteListReader::entryTextOf(const QString& frequencyField)
{
    QString text = isLineEndOnly(frequencyField) ? QStringLiteral("0") : frequencyField;
    text.remove(QLatin1Char(','));
    text.remove(QLatin1Char('.'));
    return text;
}

bool SatelliteListReader::isNumber(const QString& text)
{
    return numbers::isNumber(text, numbers::SatelliteListFrequency);
}

std::optional<BandEntry> SatelliteListReader::bandEntryOf(QStringView line)
{
    if (line.size() <= 1 || kindOf(line) != SatelliteLineKind::Transponder)
        return std::nullopt;
    // Only the first two fields matter; the frequency field ends at the first TAB.
    const qsizetype firstTab = line.indexOf(Tab);
    if (firstTab < 0)
        return std::nullopt;
    const qsizetype secondTab = line.indexOf(Tab, firstTab + 1);
    const QStringView polarisation = line.mid(firstTab + 1, secondTab < 0 ? -1 : secondTab - firstTab - 1);
    if (bandOf(polarisation, 0) < 0)
        return std::nullopt;

    const QString text = entryTextOf(line.left(firstTab).toString());
    if (!isNumber(text))
        return std::nullopt;
    const double value = numbers::numberOfText(text);
    if (!(value > 0))
        return std::nullopt;
    const int band = bandOf(polarisation, value);
    if (band < 0)
        return std::nullopt;
    return BandEntry{text, band};
}

BandSplit SatelliteListReader::readBands(const QByteArray& bytes)
{
    BandSplit split;
    const QString text = cp1252::decode(bytes);
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = n;
        if (const auto entry = bandEntryOf(QStringView(text).mid(start, end - start)))
            split.bands[entry->band].append(entry->text);
        start = end + 1;
    }
    return split;
}

BandSplit SatelliteListReader::readBands(QIODevice& device)
{
    if (!device.isReadable()) {
        BandSplit split;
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
        const qint64 n = device.readLine(piece, sizeof piece);
        if (n <= 0)
            break;
        line.append(piece, static_cast<qsizetype>(n));
        if (piece[n - 1] == '\n')
            break;
    }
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
    const QString line = readLine(device);
    QString kept;
    kept.reserve(line.size());
    int tabs = 0;
    for (QChar c : line) {
        if (c == Tab && ++tabs > 3)
            continue;
        kept.append(c);
    }
    return kept;
}

QString SatelliteListReader::frequencyKeyOf(const QString& line)
{
    QString key;
    for (QChar c : line.left(6)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            key.append(c);
    }
    return key;
}

QStringList SatelliteListReader::findTransponder(QIODevice& device, const QString& frequencyDigits)
{
    while (!device.atEnd()) {
        // Empty, comment and program lines are passed over before they are decoded.
        const QByteArray raw = rawLineOf(device);
        if (raw.isEmpty() || raw.front() == '#' || raw.front() == '\t')
            continue;
        const QString line = cp1252::decode(raw);
        if (frequencyKeyOf(line) != frequencyDigits)
            continue;
        QStringList found{line};
        while (!device.atEnd()) {
            const QString program = readProgramLine(device);
            if (kindOf(program) != SatelliteLineKind::Program)
                break;
            found.append(program);
            if (program.size() <= 2)
                break;
        }
        return found;
    }
    return {};
}
