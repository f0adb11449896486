/*
 * Parses a VDR channels.conf into satellite services and turns the services of one orbital
 * position into satellite list transponders. The constructor decodes the bytes as UTF-8, or as
 * Latin-1 when that fails. It keeps each line that passes isServiceLine and has a satellite
 * source, and it records each orbital position once in m_sources through sourceLike. convert
 * filters the kept services by position and merges them by rounded MHz frequency and polarisation
 * into transponders with their program names, then sorts them by frequency. The parameter helpers
 * read single letters of the PARAMETERS field regardless of case.
 */
#include "satellites/VdrChannelsConverter.h"

#include "core/DeviceTables.h"
#include "core/Numbers.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <numeric>

namespace
{

// NAME:FREQUENCY:PARAMETERS:SOURCE:SYMBOL RATE:VPID:APID:TPID:CAID:SID:NID:TID:RID; older
// receivers wrote fewer of the ids at the end, never fewer than the conditional-access id.
constexpr int LeastFields = 9;
// Frequencies and symbol rates at or above this were written in kHz and symbols/s.
constexpr double FineUnitLimit = 100000;

const QRegularExpression& satelliteSource()
{
    // The pattern is anchored at both ends and needs S, a decimal position, then E or W in either
    // case: "S19.2E" captures "19.2" and "E", and "S19.2E1" does not match.
    static const QRegularExpression re(QStringLiteral("^S(\\d+(?:\\.\\d+)?)([EW])$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The orbital position of a satellite source in tenths of a degree, east positive; NoPosition
// for a source of another kind.
constexpr int NoPosition = 0x7fffffff;
int positionOf(const QString& source)
{
    const QRegularExpressionMatch m = satelliteSource().match(source.trimmed());
    if (!m.hasMatch())
        return NoPosition;
    // The position is counted in tenths with half-even rounding: "19.2" gives 192 and "13" gives
    // 130, so "S13E" and "S13.0E" compare equal, and "S5W" gives -50.
    const int tenths = static_cast<int>(numbers::roundHalfEven(m.captured(1).toDouble() * 10));
    return m.captured(2).compare(QLatin1String("W"), Qt::CaseInsensitive) == 0 ? -tenths : tenths;
}

// A channels.conf is UTF-8 today; older receivers wrote Latin-1.
QString textOf(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // When the UTF-8 decoder reports any error, the whole file is decoded again as Latin-1, which
    // maps every byte; a file is never decoded partly one way and partly the other.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QStringList fieldsOf(const QString& line)
{
    return line.split(QLatin1Char(':'));
}

// A service line: enough fields, a frequency that is a number and a source that begins with a
// letter (S satellite, C cable, T terrestrial, A ATSC, I IPTV ...).
bool isServiceLine(const QString& line)
{
    // Group lines (":") and comment lines ("#") are turned away before the split, so their fields
    // never count.
    if (line.isEmpty() || line.startsWith(QLatin1Char(':')) || line.startsWith(QLatin1Char('#')))
        return false;
    const QStringList fields = fieldsOf(line);
    if (fields.size() < LeastFields)
        return false;
    bool isNumber = false;
    fields.at(1).trimmed().toDouble(&isNumber);
    const QString source = fields.at(3).trimmed();
    return isNumber && !source.isEmpty() && source.at(0).isLetter();
}

int wholeUnits(const QString& text)
{
    // Values at or above 100000 are divided by 1000 until they fall below it: 11778000 gives
    // 11778, and 27500 stays 27500. The result is then rounded half-even.
    double v = numbers::numberOfText(text);
    while (v >= FineUnitLimit)
        v /= 1000.0;
    return static_cast<int>(numbers::roundHalfEven(v));
}

// The value after parameter letter `letter` ("C34" gives "34"); `present` tells a letter without
// digits ("H") from a missing one.
QString parameter(const QString& parameters, QChar letter, bool* present = nullptr)
{
    // Matching works on the uppercased text and takes the first occurrence of the letter. In
    // "HC34S1", 'C' gives "34", and 'H' gives "" with present set to true.
    const QString p = parameters.toUpper();
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (p.at(i) != letter.toUpper())
            continue;
        qsizetype end = i + 1;
        while (end < p.size() && p.at(end).isDigit())
            ++end;
        if (present)
            *present = true;
        return p.mid(i + 1, end - i - 1);
    }
    if (present)
        *present = false;
    return QString();
}

} // namespace

bool VdrChannelsConverter::recognises(const QByteArray& bytes)
{
    // A single service-shaped line anywhere is enough, and any source letter counts, so a file
    // with only cable services is recognised but yields no satellite services.
    const QStringList lines = textOf(bytes).split(QLatin1Char('\n'));
    return std::any_of(lines.cbegin(), lines.cend(),
                       [](const QString& l) { return isServiceLine(l.trimmed()); });
}

VdrChannelsConverter::VdrChannelsConverter(const QByteArray& bytes)
{
    for (const QString& raw : textOf(bytes).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (!isServiceLine(line))
            continue;
        const QStringList f = fieldsOf(line);
        // The name field is kept untrimmed here, because programNameOf trims it later; the other
        // four fields are trimmed.
        Service s{f.at(0), f.at(1).trimmed(), f.at(2).trimmed(), f.at(3).trimmed(), f.at(4).trimmed()};
        const int position = positionOf(s.source);
        // Sources that are not satellites (C, T, A, I ...) are dropped here, so every kept service
        // has a real position.
        if (position == NoPosition)
            continue;
        // sourceLike is empty only when no earlier source has this position, so m_sources keeps
        // the first spelling of each position: "S13.0E" after "S13E" adds nothing.
        if (sourceLike(s.source).isEmpty())
            m_sources.append(s.source);
        m_services.append(s);
    }
}

QString VdrChannelsConverter::sourceLike(const QString& source) const
{
    const int position = positionOf(source);
    if (position == NoPosition)
        return QString();
    for (const QString& known : m_sources) {
        if (positionOf(known) == position)
            return known;
    }
    return QString();
}

QString VdrChannelsConverter::polarisationOf(const QString& parameters)
{
    // The first of H, V, L or R in the parameters decides. A circular letter yields an empty
    // result, which convert counts as skipped.
    for (const QChar c : parameters.toUpper()) {
        if (c == QLatin1Char('H'))
            return QStringLiteral("H");
        if (c == QLatin1Char('V'))
            return QStringLiteral("V");
        if (c == QLatin1Char('L') || c == QLatin1Char('R'))
            return QString(); // circular
    }
    return QString();
}

// Only S1 gives DVB-S2; S0, a bare S, any other value or no S at all gives DVB-S.
QString VdrChannelsConverter::transmissionModeOf(const QString& parameters)
{
    // Without S the receiver takes DVB-S.
    return parameter(parameters, QLatin1Char('S')) == QLatin1String("1") ? QStringLiteral("DVB-S2")
                                                                         : QStringLiteral("DVB-S");
}

QString VdrChannelsConverter::fecOf(const QString& parameters)
{
    const QString c = parameter(parameters, QLatin1Char('C'));
    static const QStringList rates{QStringLiteral("1/2"), QStringLiteral("1/3"), QStringLiteral("1/4"),
                                   QStringLiteral("2/3"), QStringLiteral("2/5"), QStringLiteral("3/4"),
                                   QStringLiteral("3/5"), QStringLiteral("4/5"), QStringLiteral("5/6"),
                                   QStringLiteral("7/8"), QStringLiteral("8/9"), QStringLiteral("9/10")};
    for (const QString& rate : rates) {
        // A rate matches when its text without the slash equals the C value: C34 gives "3/4" and
        // C910 gives "9/10".
        if (QString(rate).remove(QLatin1Char('/')) == c)
            return rate;
    }
    return QString(); // C0 is automatic, and no code rate is named
}

QString VdrChannelsConverter::programNameOf(const QString& nameField)
{
    QString name = nameField;
    // The name is cut at the first "," or ";", dropping the short name and the provider:
    // "Name,N;Prov" gives "Name".
    const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[,;]")));
    if (end >= 0)
        name.truncate(end);
    // The receiver writes a ":" of a name as "|".
    name.replace(QLatin1Char('|'), QLatin1Char(':'));
    return name.trimmed();
}

VdrChannelsConverter::Result VdrChannelsConverter::convert(const QString& source) const
{
    Result result;
    const int position = positionOf(source);
    QList<int> frequencies; // of each transponder taken, in MHz
    // A source that is not a satellite gives NoPosition, which no kept service has, so its result
    // is empty.
    for (const Service& s : m_services) {
        if (positionOf(s.source) != position)
            continue;
        const int frequency = wholeUnits(s.frequency);
        const QString pol = polarisationOf(s.parameters);
        // A circular or missing polarisation, or a frequency outside the band limits, only raises
        // the skipped count.
        if (pol.isEmpty() || frequency < device::SatBandLow || frequency > device::SatBandHigh) {
            ++result.skipped;
            continue;
        }
        // frequencies and result.transponders are appended together, so the same index finds a
        // transponder in both; at equal to the size means this frequency and polarisation are new.
        qsizetype at = 0;
        while (at < frequencies.size() &&
               !(frequencies.at(at) == frequency && result.transponders.at(at).polarisation == pol))
            ++at;
        if (at == frequencies.size()) {
            TransponderEntry t;
            t.frequency = QString::number(frequency);
            t.polarisation = pol;
            t.transmissionMode = transmissionModeOf(s.parameters);
            const int sr = wholeUnits(s.symbolRate);
            // Symbol rate, mode and FEC come from the first service of a transponder only; a
            // symbol rate of zero or less leaves the field empty.
            t.symbolRate = sr > 0 ? QString::number(sr) : QString();
            t.fec = fecOf(s.parameters);
            result.transponders.append(t);
            frequencies.append(frequency);
        }
        const QString name = programNameOf(s.name);
        QStringList& programs = result.transponders[at].programs;
        // An empty name, or one already on this transponder, is not added again.
        if (!name.isEmpty() && !programs.contains(name))
            programs.append(name);
    }
    // The indices are sorted rather than the transponders, because frequencies is a parallel list.
    // The stable sort keeps H and V of one frequency in the order first seen.
    QList<qsizetype> order(frequencies.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return frequencies.at(a) < frequencies.at(b); });
    QList<TransponderEntry> sorted;
    for (const qsizetype i : order)
        sorted.append(result.transponders.at(i));
    result.transponders = sorted;
    return result;
}
