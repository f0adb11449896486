#include "satellites/SatelliteListDocument.h"

#include "core/Cp1252.h"
#include "core/MessageNumbers.h"
#include "core/Numbers.h"
#include "satellites/SatelliteListReader.h"

namespace
{

const QChar Tab = QLatin1Char('\t');
const QString CrLf = QStringLiteral("\r\n");

// The lines of a file: split at LF, a CR before the LF dropped; no line after a final line end.
// Views into `text`, which outlives them.
QList<QStringView> linesOf(const QString& text)
{
    QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QStringView& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

// The first field of a program line that is not empty.
QString programNameOf(QStringView line)
{
    qsizetype start = 0;
    while (start < line.size()) {
        qsizetype end = line.indexOf(Tab, start);
        if (end < 0)
            end = line.size();
        if (end > start)
            return line.mid(start, end - start).toString();
        start = end + 1;
    }
    return QString();
}

} // namespace

QString SatelliteListDocument::cleanFrequency(const QString& text)
{
    QString clean = text;
    clean.remove(QLatin1Char('.'));
    clean.remove(QLatin1Char(','));
    return clean;
}

int SatelliteListDocument::frequencyFault(const QString& text)
{
    const QString clean = cleanFrequency(text);
    if (!SatelliteListReader::isNumber(clean))
        return msg::FrequencyNotANumber;
    const double value = numbers::numberOfText(clean);
    if (value < LowestFrequency)
        return msg::FrequencyTooLow;
    if (value > HighestFrequency)
        return msg::FrequencyTooHigh;
    return 0;
}

SatelliteListDocument SatelliteListDocument::read(const QByteArray& bytes)
{
    SatelliteListDocument doc;
    QStringList comments;
    bool closedByHash = false;  // the last comment line was "#" alone, the line closing the block
    QStringList orphans;        // program names above the first transponder
    bool namesFromLine = false; // the last transponder's programs are the name on its own line
    int lineNumber = 0;
    const QString text = cp1252::decode(bytes);
    for (const QStringView line : linesOf(text)) {
        ++lineNumber;
        if (line.startsWith(QLatin1Char('#'))) {
            if (line.startsWith(QLatin1String("#Frequenz")))
                continue;
            comments.append(line.mid(line.startsWith(QLatin1String("# ")) ? 2 : 1).toString());
            closedByHash = line == QLatin1String("#");
            continue;
        }
        if (line.isEmpty())
            continue;
        if (line.front() == Tab) { // a program line: its first field is empty
            const QString name = programNameOf(line);
            if (name.isEmpty())
                continue;
            if (doc.transponders.isEmpty()) {
                orphans.append(name);
                continue;
            }
            // Program lines take the place of a name written on the transponder line itself.
            if (namesFromLine)
                doc.transponders.last().programs.clear();
            namesFromLine = false;
            doc.transponders.last().programs.append(name);
            continue;
        }
        const QList<QStringView> fields = line.split(Tab);
        const auto field = [&fields](qsizetype k) {
            return k < fields.size() ? fields[k].toString() : QString();
        };
        const QString frequency = field(0);
        if (frequencyFault(frequency) != 0) {
            doc.refusedLine = lineNumber;
            return doc;
        }
        TransponderEntry t;
        t.frequency = cleanFrequency(frequency);
        t.polarisation = field(1);
        t.transmissionMode = field(2);
        t.symbolRate = field(3);
        t.fec = field(4);
        t.transponderNumber = field(5);
        namesFromLine = fields.size() > 6 && !fields[6].isEmpty();
        if (namesFromLine)
            t.programs.append(field(6));
        doc.transponders.append(t);
    }
    if (closedByHash)
        comments.removeLast();
    comments += orphans;
    doc.description = comments.join(CrLf);
    return doc;
}
