/*
 * Turns a decoded device data file into text for the command-line tool. fieldsOf flattens the file
 * into named fields in a fixed order, and differences compares two such lists position by
 * position. readableInfo lays the same content out as aligned tables, and jsonOf as one object.
 * problemsOf lists a wrong checksum and every value outside the range that datafile gives for its
 * field. Mode, band and DiSEqC names come from the device tables and the message catalogue, with
 * the bare number where no name exists.
 */
#include "tool/DataFileReport.h"

#include "core/DeviceTables.h"
#include "core/MessageCatalogue.h"

#include <QJsonArray>

#include <algorithm>

namespace tool
{

using datafile::DataFileContent;
using datafile::FileChannel;

namespace
{

// The language number passed to GetMessageText for mode captions.
constexpr int English = 1;

// For example, 3 with name "X" gives "3 (X)", and 3 with an empty name gives "3".
QString withName(int value, const QString& name)
{
    return name.isEmpty() ? QString::number(value)
                          : QString::number(value) + QStringLiteral(" (") + name + QLatin1Char(')');
}

// A mode whose caption message is 0 gets an empty name, so withName and named show only the
// number.
QString modeName(int mode)
{
    const int message = device::workingModeCaptionMessage(mode);
    return message != 0 ? GetMessageText(message, English, device::DeviceKsw410) : QString();
}

// The zero-based index is shown counting from 1, with a trailing blank so a field name can follow:
// index 0 gives "input 1 ".
QString inputName(int i)
{
    return QStringLiteral("input ") + QString::number(i + 1) + QLatin1Char(' ');
}
QString channelName(int n)
{
    return QStringLiteral("channel ") + QString::number(n) + QLatin1Char(' ');
}

QString outOfRange(const QString& name, int value, const QString& range)
{
    return name + QStringLiteral(": ") + QString::number(value) + QStringLiteral(" is not in ") + range;
}

// Adds one line naming the field, its value and its allowed range when the value is outside that
// range.
void checkRange(QStringList& problems, const QString& at, datafile::Field field, int value)
{
    if (!datafile::inRange(field, value))
        problems << outOfRange(at + datafile::fieldName(field), value, datafile::rangeText(field));
}

// A level is written as a level code; its level has the range of the field.
void checkLevelCode(QStringList& problems, const QString& at, datafile::Field field, int code)
{
    // A byte that is not a level code is reported as such and is not range-checked. Otherwise the
    // level it decodes to is checked against the field's range.
    if (!datafile::isThermometerCode(code))
        problems << at + datafile::fieldName(field) + QStringLiteral(": byte ") + QString::number(code) +
                        QStringLiteral(" is not a level code");
    else
        checkRange(problems, at, field, datafile::ThermometerLevel(code));
}

// Columns padded to their widest cell, two blanks apart; right-aligned columns for numbers.
QStringList tableLines(const QList<QStringList>& rows, const QList<bool>& rightAligned)
{
    // There is one width per alignment flag, so no row may have more cells than rightAligned has
    // entries.
    QList<qsizetype> widths(rightAligned.size(), 0);
    for (const QStringList& row : rows) {
        for (int c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    }
    QStringList lines;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (int c = 0; c < row.size(); ++c)
            cells << (rightAligned[c] ? row[c].rightJustified(widths[c]) : row[c].leftJustified(widths[c]));
        QString line = cells.join(QStringLiteral("  "));
        // Padding of a left-aligned last column, or empty trailing cells, would leave blanks at
        // the end of the line; they are chopped.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        lines << line;
    }
    return lines;
}

// A value with its name, or the bare number where the value has none.
QString named(int value, const QString& name)
{
    return name.isEmpty() ? QString::number(value) : name;
}

// LNB 0 shows as "-", and 2 shows as "LNB2".
QString lnbText(int lnb)
{
    return lnb == 0 ? QStringLiteral("-") : QStringLiteral("LNB") + QString::number(lnb);
}

// The satellite frequency of a channel: its input IF on the LO of its input's band.
QString satelliteFrequency(const DataFileContent& c, const FileChannel& ch)
{
    // lnb indexes the inputs from 1. An lnb outside 1..InputCount or an input IF of 0 gives "-".
    // For example, an input IF of 1200 on a band whose LO is 9750 gives 10950.
    if (ch.lnb < 1 || ch.lnb > device::InputCount || ch.inputIf == 0)
        return QStringLiteral("-");
    const int band = c.inputs[ch.lnb - 1].band;
    // A band outside the table gives "?" rather than passing it to bandLo.
    if (band < 0 || band >= device::BandCount)
        return QStringLiteral("?");
    return QString::number(ch.inputIf + device::bandLo(band));
}

QString amplifierStepText(int step)
{
    // The step is an index into the texts; an index outside the list shows as the number.
    const QStringList steps = device::amplifierStepTexts();
    return step >= 0 && step < steps.size() ? steps.at(step) : QString::number(step);
}

QString kindText(int kind)
{
    if (kind == device::KindChannel)
        return QStringLiteral("channel");
    if (kind == device::KindUserBand)
        return QStringLiteral("user band");
    return QString::number(kind);
}

QString enabledText(int enabled)
{
    if (enabled == 0)
        return QStringLiteral("no");
    if (enabled == 1)
        return QStringLiteral("yes");
    return QString::number(enabled);
}

} // namespace

// deviceNameLengthOf is negative when the header mark is not found. The default device name's
// length is used then, so a damaged file still decodes for inspection.
DataFileContent decodeForInspection(const QByteArray& bytes)
{
    int length = datafile::deviceNameLengthOf(bytes);
    if (length < 0)
        length = static_cast<int>(device::DeviceKsw410.size());
    return datafile::decode(bytes, length);
}

QList<Field> fieldsOf(const DataFileContent& c)
{
    QList<Field> f;
    // Eight single fields are reserved (header through workingMode, plus checksumOk), then three
    // per input and nine per channel, matching the appends below.
    f.reserve(8 + 3 * device::InputCount + 9 * device::ChannelCount);
    f << Field{QStringLiteral("header"), c.identification};
    f << Field{QStringLiteral("device"), QLatin1Char('"') + c.deviceName + QLatin1Char('"')};
    // A negative list number is shown as its quoted raw text instead.
    f << Field{QStringLiteral("listNumber"), c.listNumber >= 0
                                                 ? QString::number(c.listNumber)
                                                 : QLatin1Char('"') + c.listNumberText + QLatin1Char('"')};
    f << Field{QStringLiteral("version"), c.version.text()};
    f << Field{QStringLiteral("raster"), c.raster};
    f << Field{QStringLiteral("workingModeCode"), QString::number(c.workingModeCode)};
    f << Field{QStringLiteral("workingMode"), withName(c.workingMode(), modeName(c.workingMode()))};
    for (int i = 0; i < device::InputCount; ++i) {
        const datafile::FileInput& in = c.inputs[i];
        const QString at = inputName(i);
        f << Field{at + QStringLiteral("band"), withName(in.band, device::BandName(in.band))};
        f << Field{at + QStringLiteral("diseqc"), withName(in.diseqc, device::diseqcName(in.diseqc))};
        f << Field{at + QStringLiteral("satellite"), in.satellite};
    }
    for (int n = 1; n <= device::ChannelCount; ++n) {
        const FileChannel& ch = c.channels[n - 1];
        // Every channel yields the same nine names in the same order. The list therefore has the
        // same length and order for any two files, and differences relies on that.
        const std::array<std::pair<const char*, int>, 9> values{{{"lnb", ch.lnb},
                                                                 {"inputIf", ch.inputIf},
                                                                 {"inputAgc", ch.inputAgc},
                                                                 {"inputAmplifier", ch.inputAmplifier()},
                                                                 {"outputIf", ch.outputIf},
                                                                 {"outputAgc", ch.outputAgc},
                                                                 {"amplifierStep", ch.amplifierStep()},
                                                                 {"kind", ch.kind},
                                                                 {"enabled", ch.enabled}}};
        const QString at = channelName(n);
        for (const auto& [name, value] : values)
            f << Field{at + QLatin1String(name), QString::number(value)};
    }
    f << Field{QStringLiteral("checksumOk"), c.checksumOk ? QStringLiteral("yes") : QStringLiteral("no")};
    return f;
}

// Returns four blocks separated by empty lines: a two-column summary, the inputs table, the
// channels table and a note on units.
QStringList readableInfo(const DataFileContent& c)
{
    const int mode = c.workingMode();
    QStringList lines = tableLines(
        {{QStringLiteral("Header"), c.identification},
         {QStringLiteral("Raster"), c.raster},
         {QStringLiteral("Working mode"), QString::number(mode) + QLatin1Char(' ') + modeName(mode) +
                                              QStringLiteral(" (code ") + QString::number(c.workingModeCode) +
                                              QLatin1Char(')')},
         {QStringLiteral("Checksum"), c.checksumOk ? QStringLiteral("ok") : QStringLiteral("wrong")}},
        {false, false});

    QList<QStringList> inputs{{QStringLiteral("Input"), QStringLiteral("Band"), QStringLiteral("DiSEqC"),
                               QStringLiteral("Satellite")}};
    for (int i = 0; i < device::InputCount; ++i) {
        const datafile::FileInput& in = c.inputs[i];
        // Each input row is labelled from lnbText(i + 1), so the labels match the LNB column of
        // the channels table.
        inputs << QStringList{lnbText(i + 1), named(in.band, device::BandName(in.band)),
                              named(in.diseqc, device::diseqcName(in.diseqc)), in.satellite};
    }
    lines << QString() << tableLines(inputs, {false, false, false, false});

    QList<QStringList> channels{{QStringLiteral("Ch"), QStringLiteral("LNB"), QStringLiteral("In IF"),
                                 QStringLiteral("SAT"), QStringLiteral("Out IF"), QStringLiteral("In AGC"),
                                 QStringLiteral("In amp"), QStringLiteral("Out AGC"),
                                 QStringLiteral("Amp step"), QStringLiteral("Kind"),
                                 QStringLiteral("Enabled")}};
    for (int n = 1; n <= device::ChannelCount; ++n) {
        const FileChannel& ch = c.channels[n - 1];
        channels << QStringList{QString::number(n),
                                lnbText(ch.lnb),
                                QString::number(ch.inputIf),
                                satelliteFrequency(c, ch),
                                QString::number(ch.outputIf),
                                QString::number(ch.inputAgc),
                                QString::number(ch.inputAmplifier()),
                                QString::number(ch.outputAgc),
                                amplifierStepText(ch.amplifierStep()),
                                kindText(ch.kind),
                                enabledText(ch.enabled)};
    }
    // There is one flag per header column: numeric columns are right-aligned, and the LNB, Kind
    // and Enabled texts are left-aligned.
    lines << QString()
          << tableLines(channels, {true, false, true, true, true, true, true, true, true, false, false});
    lines << QString() << QStringLiteral("Frequencies in MHz; In amp: the input amplifier setting.");
    return lines;
}

QJsonObject jsonOf(const DataFileContent& c)
{
    QJsonObject o;
    o.insert(QStringLiteral("header"), c.identification);
    o.insert(QStringLiteral("device"), c.deviceName);
    // A negative list number becomes JSON null; its raw text is not included here.
    o.insert(QStringLiteral("listNumber"), c.listNumber >= 0 ? QJsonValue(c.listNumber) : QJsonValue());
    o.insert(QStringLiteral("version"), c.version.text());
    o.insert(QStringLiteral("raster"), c.raster);
    o.insert(QStringLiteral("workingModeCode"), c.workingModeCode);
    o.insert(QStringLiteral("workingMode"), c.workingMode());
    QJsonArray inputs;
    for (const datafile::FileInput& in : c.inputs) {
        inputs.append(QJsonObject{{QStringLiteral("band"), in.band},
                                  {QStringLiteral("diseqc"), in.diseqc},
                                  {QStringLiteral("satellite"), in.satellite}});
    }
    o.insert(QStringLiteral("inputs"), inputs);
    QJsonArray channels;
    for (const FileChannel& ch : c.channels) {
        channels.append(QJsonObject{{QStringLiteral("lnb"), ch.lnb},
                                    {QStringLiteral("inputIf"), ch.inputIf},
                                    {QStringLiteral("inputAgc"), ch.inputAgc},
                                    {QStringLiteral("inputAmplifier"), ch.inputAmplifier()},
                                    {QStringLiteral("outputIf"), ch.outputIf},
                                    {QStringLiteral("outputAgc"), ch.outputAgc},
                                    {QStringLiteral("amplifierStep"), ch.amplifierStep()},
                                    {QStringLiteral("kind"), ch.kind},
                                    {QStringLiteral("enabled"), ch.enabled}});
    }
    o.insert(QStringLiteral("channels"), channels);
    o.insert(QStringLiteral("checksumOk"), c.checksumOk);
    return o;
}

QStringList problemsOf(const DataFileContent& c)
{
    QStringList p;
    if (!c.checksumOk) {
        // The stored checksum is compared with one recomputed from the raw bytes, and both appear
        // in the line.
        p << QStringLiteral("checksum: byte 405 is ") + QString::number(c.checksum) +
                 QStringLiteral(", expected ") + QString::number(datafile::checksumOf(c.bytes));
    }
    using datafile::Field;
    for (int i = 0; i < device::InputCount; ++i) {
        const datafile::FileInput& in = c.inputs[i];
        checkRange(p, inputName(i), Field::InputNumber, in.number);
        checkRange(p, inputName(i), Field::Band, in.band);
        checkRange(p, inputName(i), Field::Diseqc, in.diseqc);
    }
    for (int n = 1; n <= device::ChannelCount; ++n) {
        const FileChannel& ch = c.channels[n - 1];
        const QString at = channelName(n);
        checkRange(p, at, Field::Lnb, ch.lnb);
        checkRange(p, at, Field::InputIf, ch.inputIf);
        checkRange(p, at, Field::InputAgc, ch.inputAgc);
        // The input amplifier and the amplifier step are stored as level codes, so checkLevelCode
        // checks the code before the level.
        checkLevelCode(p, at, Field::InputAmplifier, ch.inputAmplifierCode);
        checkRange(p, at, Field::OutputIf, ch.outputIf);
        checkRange(p, at, Field::OutputAgc, ch.outputAgc);
        checkLevelCode(p, at, Field::AmplifierStep, ch.amplifierCode);
        checkRange(p, at, Field::Kind, ch.kind);
        checkRange(p, at, Field::Enabled, ch.enabled);
    }
    return p;
}

// Both lists come from fieldsOf and so pair up by index. A field equal in both files gives no
// line; a differing one gives, for example, "channel 3 inputIf: 1200 -> 1250".
QStringList differences(const DataFileContent& a, const DataFileContent& b)
{
    const QList<Field> fa = fieldsOf(a);
    const QList<Field> fb = fieldsOf(b);
    QStringList lines;
    for (int k = 0; k < fa.size(); ++k) {
        if (fa[k].value != fb[k].value)
            lines << fa[k].name + QStringLiteral(": ") + fa[k].value + QStringLiteral(" -> ") + fb[k].value;
    }
    return lines;
}

} // namespace tool
