/*
 * Parses DVB-S scan tables line by line into transponder entries, filtering and removing repeats
 * as it goes. addTable splits the text into lines. A section header starts a Block, KEY = VALUE
 * lines fill it, and lines without '=' are tried as the one-line form. Each finished block passes
 * through addBlock, which normalises the mode, polarisation and frequency, counts rejects and
 * repeats, and keeps the MHz frequency alongside each entry in m_frequencies. transponders()
 * returns the entries in stable frequency order, while importTable hands a VDR channels.conf to
 * VdrChannelsConverter instead.
 */
#include "satellites/DvbScanTableConverter.h"

#include "core/DeviceTables.h"
#include "core/FileSystem.h"
#include "core/Numbers.h"
#include "satellites/VdrChannelsConverter.h"

#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace
{

constexpr int LowestSat = device::SatBandLow;
constexpr int HighestSat = device::SatBandHigh;
// Tables of one position list the same transponder a MHz or two apart; no two carriers of one
// polarisation lie that close.
constexpr int SameTransponderSpan = 2;
// Frequencies at or above this are kHz, symbol rates symbols/s; below it MHz and ks/s.
constexpr double FineUnitLimit = 100000;

// Upper case without the separators the tables use in their spellings ("PSK/8", "DVB-S2").
QString squeezed(const QString& text)
{
    // For example, " dvb-s2 " becomes "DVBS2" and "PSK/8" becomes "PSK8".
    QString s = text.trimmed().toUpper();
    s.remove(QLatin1Char('-'));
    s.remove(QLatin1Char('_'));
    s.remove(QLatin1Char('/'));
    s.remove(QLatin1Char(' '));
    return s;
}

// The words of a line between runs of ASCII blanks (space, tab, line and form feeds, CR).
QStringList wordsOf(QStringView line)
{
    const auto blank = [](QChar c) {
        const char16_t u = c.unicode();
        // Tab through carriage return is the range 9 to 13, which covers tab, line feed, vertical
        // tab, form feed and CR.
        return u == ' ' || (u >= '\t' && u <= '\r');
    };
    QStringList words;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && blank(line[i]))
            ++i;
        const qsizetype start = i;
        while (i < line.size() && !blank(line[i]))
            ++i;
        if (i > start)
            words.append(line.mid(start, i - start).toString());
    }
    return words;
}

int wholeUnits(const QString& text)
{
    double v = numbers::numberOfText(text);
    // Converts to whole MHz or ks/s: 11727000 is at or above 100000 and becomes 11727, while 27500
    // stays 27500.
    if (v >= FineUnitLimit)
        v /= 1000.0;
    // A number beyond int stays beyond every range the import takes, instead of wrapping round.
    return static_cast<int>(std::clamp<long long>(numbers::roundHalfEven(v), std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

} // namespace

QString DvbScanTableConverter::transmissionModeOf(const QString& deliverySystem, const QString& modulation)
{
    QString system = squeezed(deliverySystem);
    // "SYS_DVBS2" squeezes to "SYSDVBS2"; dropping the prefix lets it match "DVBS2".
    if (system.startsWith(QLatin1String("SYS")))
        system = system.mid(3);
    if (system == QLatin1String("DVBS"))
        return QStringLiteral("DVB-S");
    if (system == QLatin1String("DVBS2"))
        return QStringLiteral("DVB-S2");
    if (!system.isEmpty())
        return QString(); // a system of another kind (DVB-T, DVB-C, ISDB-S ...)
    // No delivery system: the modulation tells; QPSK is the DVB-S modulation.
    const QString mod = squeezed(modulation);
    // An empty modulation also counts as DVB-S, so a block with neither key is taken as DVB-S.
    if (mod.isEmpty() || mod == QLatin1String("QPSK") || mod == QLatin1String("PSK"))
        return QStringLiteral("DVB-S");
    if (mod == QLatin1String("8PSK") || mod == QLatin1String("PSK8") || mod.contains(QLatin1String("APSK")))
        return QStringLiteral("DVB-S2");
    return QString();
}

QString DvbScanTableConverter::polarisationOf(const QString& polarization)
{
    const QString p = squeezed(polarization);
    // Any other spelling, such as circular L or R, gives an empty text and the block is skipped.
    if (p == QLatin1String("HORIZONTAL") || p == QLatin1String("H"))
        return QStringLiteral("H");
    if (p == QLatin1String("VERTICAL") || p == QLatin1String("V"))
        return QStringLiteral("V");
    return QString();
}

QString DvbScanTableConverter::fecOf(const QString& innerFec)
{
    static const QStringList rates{QStringLiteral("1/2"), QStringLiteral("1/3"), QStringLiteral("1/4"),
                                   QStringLiteral("2/3"), QStringLiteral("2/5"), QStringLiteral("3/4"),
                                   QStringLiteral("3/5"), QStringLiteral("4/5"), QStringLiteral("5/6"),
                                   QStringLiteral("7/8"), QStringLiteral("8/9"), QStringLiteral("9/10")};
    QString fec = innerFec.trimmed();
    fec.remove(QLatin1Char(' '));
    // "FEC_3_4" becomes "FEC/3/4" here and "3/4" after the prefix, which is matched without regard
    // to case.
    fec.replace(QLatin1Char('_'), QLatin1Char('/')); // FEC_3_4
    if (fec.startsWith(QLatin1String("FEC/"), Qt::CaseInsensitive))
        fec = fec.mid(4);
    return rates.contains(fec) ? fec : QString(); // AUTO and NONE name no code rate
}

void DvbScanTableConverter::addBlock(const Block& block)
{
    const QString mode = transmissionModeOf(block.deliverySystem, block.modulation);
    const QString pol = polarisationOf(block.polarization);
    const int frequency = wholeUnits(block.frequency);
    // A block failing any of these tests is counted once as skipped, never as a duplicate.
    if (mode.isEmpty() || pol.isEmpty() || frequency < LowestSat || frequency > HighestSat) {
        ++m_skipped;
        return;
    }
    // Each new block is compared with every transponder taken: after 11727 V, both 11728 V and
    // 11729 V are duplicates, while 11727 H and 11730 V are kept.
    for (qsizetype i = 0; i < m_transponders.size(); ++i) {
        if (std::abs(m_frequencies.at(i) - frequency) <= SameTransponderSpan &&
            m_transponders.at(i).polarisation == pol) {
            ++m_duplicates;
            return;
        }
    }
    TransponderEntry t;
    t.frequency = QString::number(frequency);
    t.polarisation = pol;
    t.transmissionMode = mode;
    const int sr = wholeUnits(block.symbolRate);
    // A symbol rate that converts to zero or less leaves the field empty instead of rejecting the
    // transponder.
    t.symbolRate = sr > 0 ? QString::number(sr) : QString();
    t.fec = fecOf(block.innerFec);
    m_transponders.append(t);
    m_frequencies.append(frequency);
}

bool DvbScanTableConverter::addOneLine(const QString& line)
{
    const QStringList words = wordsOf(line);
    // words.value gives an empty text for a missing position, so a short line yields empty fields
    // rather than failing here.
    const QString kind = words.value(0).toUpper();
    // The one-line forms of terrestrial, cable and ATSC tables name transponders of another kind.
    if (kind == QLatin1String("T") || kind == QLatin1String("T2") || kind == QLatin1String("C") ||
        kind == QLatin1String("A")) {
        ++m_skipped;
        return true;
    }
    if (kind != QLatin1String("S") && kind != QLatin1String("S1") && kind != QLatin1String("S2"))
        return false;
    Block block;
    // S and S1 lines become DVB-S; the modulation stays empty, so the delivery system alone
    // decides the mode.
    block.deliverySystem = kind == QLatin1String("S2") ? QStringLiteral("DVBS2") : QStringLiteral("DVBS");
    block.frequency = words.value(1);
    block.polarization = words.value(2);
    block.symbolRate = words.value(3);
    // Words after the FEC, such as the roll-off and modulation of S2 lines, are not read.
    block.innerFec = words.value(4);
    addBlock(block);
    return true;
}

void DvbScanTableConverter::addTable(const QByteArray& utf8Text)
{
    const QStringList lines = QString::fromUtf8(utf8Text).split(QLatin1Char('\n'));
    Block block;
    bool inBlock = false;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // A header closes the block before it; the header's own name is not kept.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            if (inBlock)
                addBlock(block);
            block = Block{};
            inBlock = true;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) {
            // A line without '=' is tried as the one-line form whether or not a block is open; its
            // result is not checked, and the open block keeps collecting keys afterwards.
            addOneLine(line);
            continue;
        }
        // KEY = VALUE lines before the first header belong to no block and are dropped.
        if (!inBlock)
            continue;
        // Keys are matched in upper case; unknown keys are ignored, and a repeated key overwrites
        // the earlier value.
        const QString key = line.left(eq).trimmed().toUpper();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("DELIVERY_SYSTEM"))
            block.deliverySystem = value;
        else if (key == QLatin1String("FREQUENCY"))
            block.frequency = value;
        else if (key == QLatin1String("POLARIZATION"))
            block.polarization = value;
        else if (key == QLatin1String("SYMBOL_RATE"))
            block.symbolRate = value;
        else if (key == QLatin1String("INNER_FEC"))
            block.innerFec = value;
        else if (key == QLatin1String("MODULATION"))
            block.modulation = value;
    }
    // The last block has no following header to close it.
    if (inBlock)
        addBlock(block);
}

AppError DvbScanTableConverter::addTable(const QString& path)
{
    QByteArray bytes;
    if (const AppError error = fs::readUserFile(path, &bytes, path))
        return error;
    addTable(bytes);
    return AppError{};
}

DvbScanTableConverter::Import DvbScanTableConverter::importTable(const QString& path, const QString& source)
{
    Import result;
    QByteArray bytes;
    result.error = fs::readUserFile(path, &bytes, path);
    if (result.error)
        return result;
    // The content, not the file name, decides the format; a channels.conf never passes through the
    // scan-table filter here.
    if (VdrChannelsConverter::recognises(bytes)) {
        const VdrChannelsConverter conf(bytes);
        result.format = Import::Format::ChannelsConf;
        result.sources = conf.satelliteSources();
        // A named source is matched through sourceLike; without one, a source is taken only when
        // the file has a single satellite. Otherwise the import returns with its sources listed
        // but no transponders.
        if (!source.isEmpty())
            result.source = conf.sourceLike(source);
        else if (result.sources.size() == 1)
            result.source = result.sources.first();
        if (result.source.isEmpty())
            return result;
        const VdrChannelsConverter::Result taken = conf.convert(result.source);
        result.transponders = taken.transponders;
        result.skipped = taken.skipped;
        return result;
    }
    DvbScanTableConverter converter;
    converter.addTable(bytes);
    result.transponders = converter.transponders();
    // Skipped and duplicate entries are reported as one count.
    result.skipped = converter.skipped() + converter.duplicates();
    return result;
}

QList<TransponderEntry> DvbScanTableConverter::transponders() const
{
    // Indices are sorted rather than entries because the numeric frequency lives in the parallel
    // m_frequencies list; stable_sort keeps entries of equal frequency in the order they were
    // added.
    QList<qsizetype> order(m_transponders.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](qsizetype a, qsizetype b) { return m_frequencies.at(a) < m_frequencies.at(b); });
    QList<TransponderEntry> sorted;
    sorted.reserve(order.size());
    for (const qsizetype i : order)
        sorted.append(m_transponders.at(i));
    return sorted;
}
