/*
 * Turns the bytes of a satellite list file into the editor's document in one pass over lines read
 * in the EditorLines form. Comment lines gather into the description, transponder lines become
 * entries, and program lines attach to the entry above them. frequencyFault decides where reading
 * stops, and the grid uses it to check frequencies as well.
 */
#include "satellites/SatelliteListDocument.h"

#include "core/Cp1252.h"
#include "core/MessageNumbers.h"
#include "core/Numbers.h"
#include "satellites/SatelliteListLines.h"
#include "satellites/SatelliteListReader.h"

namespace
{

const QString CrLf = QStringLiteral("\r\n");

// The first field of a program line that is not empty.
QString programNameOf(const satellites::SatelliteListLines& line)
{
    for (qsizetype k = 0; k < line.fieldCount(); ++k) {
        // A program line begins with a TAB, so field 0 is empty: "\t\tAstra HD" gives "Astra HD".
        if (!line.field(k).isEmpty())
            return line.field(k).toString();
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

msg::Number SatelliteListDocument::frequencyFault(const QString& text)
{
    const QString clean = cleanFrequency(text);
    // The thousands marks go first, so "11.778" is checked as 11778.
    if (!SatelliteListReader::isNumber(clean))
        return msg::FrequencyNotANumber;
    const double value = numbers::numberOfText(clean);
    if (value < LowestFrequency)
        return msg::FrequencyTooLow;
    if (value > HighestFrequency)
        return msg::FrequencyTooHigh;
    return msg::Number{};
}

SatelliteListDocument SatelliteListDocument::read(const QByteArray& bytes)
{
    SatelliteListDocument doc;
    QStringList comments;
    bool closedByHash = false;  // the last comment line was "#" alone, the line closing the block
    QStringList orphans;        // program names above the first transponder
    bool namesFromLine = false; // the last transponder's programs are the name on its own line
    const QString text = cp1252::decode(bytes);
    satellites::SatelliteListLines lines(text, satellites::EditorLines);
    while (lines.next()) {
        const QStringView line = lines.text();
        switch (lines.kind()) {
        case SatelliteLineKind::Empty:
            continue;
        case SatelliteLineKind::Comment:
            if (line.startsWith(QLatin1String("#Frequenz")))
                continue;
            comments.append(line.mid(line.startsWith(QLatin1String("# ")) ? 2 : 1).toString());
            // This is set on every comment line, so only the last comment line of the file decides
            // whether a closing "#" is dropped.
            closedByHash = line == QLatin1String("#");
            continue;
        case SatelliteLineKind::Program: {
            const QString name = programNameOf(lines);
            if (name.isEmpty())
                continue;
            if (doc.transponders.isEmpty()) {
                orphans.append(name);
                continue;
            }
            // Program lines take the place of a name written on the transponder line itself.
            if (namesFromLine)
                doc.transponders.last().programs.clear();
            // Cleared only once, so later program lines add to the list: a name X on the
            // transponder line followed by program lines A and B gives A and B.
            namesFromLine = false;
            doc.transponders.last().programs.append(name);
            continue;
        }
        case SatelliteLineKind::Transponder:
            break;
        }
        const QString frequency = lines.frequency();
        if (frequencyFault(frequency) != 0) {
            // Reading stops here: the document keeps the transponders before this line but no
            // description, and isRead() returns false.
            doc.refusedLine = lines.number();
            return doc;
        }
        TransponderEntry t;
        // The frequency is stored already without "," and "."; an empty field is stored as "0".
        t.frequency = frequency;
        t.polarisation = lines.field(1).toString();
        t.transmissionMode = lines.field(2).toString();
        t.symbolRate = lines.field(3).toString();
        t.fec = lines.field(4).toString();
        t.transponderNumber = lines.field(5).toString();
        namesFromLine = !lines.field(6).isEmpty();
        if (namesFromLine)
            t.programs.append(lines.field(6).toString());
        doc.transponders.append(t);
    }
    if (closedByHash)
        comments.removeLast();
    comments += orphans;
    doc.description = comments.join(CrLf);
    return doc;
}
