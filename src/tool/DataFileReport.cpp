#include "tool/DataFileReport.h"

#include "core/DeviceTables.h"
#include "core/MessageCatalogue.h"

#include <QJsonArray>

namespace tool
{

using datafile::DataFileContent;
using datafile::FileChannel;

namespace
{

constexpr int English = 1;

QString withName(int value, const QString& name)
{
    return name.isEmpty() ? QString::number(value)
                          : QString::number(value) + QStringLiteral(" (") + name + QLatin1Char(')');
}

QString modeName(int mode)
{
    const int message = device::workingModeCaptionMessage(mode);
    return message != 0 ? GetMessageText(message, English, device::DeviceKsw410) : QString();
}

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

void checkRange(QStringList& problems, const QString& at, datafile::Field field, int value)
{
    if (!datafile::inRange(field, value))
        problems << outOfRange(at + datafile::fieldName(field), value, datafile::rangeText(field));
}

// A level is written as a level code; its level has the range of the field.
void checkLevelCode(QStringList& problems, const QString& at, datafile::Field field, int code)
{
    if (!datafile::isThermometerCode(code))
        problems << at + datafile::fieldName(field) + QStringLiteral(": byte ") + QString::number(code) +
                        QStringLiteral(" is not a level code");
    else
        checkRange(problems, at, field, datafile::ThermometerLevel(code));
}

} // namespace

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
    f << Field{QStringLiteral("header"), c.identification};
    f << Field{QStringLiteral("device"), QLatin1Char('"') + c.deviceName + QLatin1Char('"')};
    f << Field{QStringLiteral("listNumber"), c.listNumber >= 0
                                                 ? QString::number(c.listNumber)
                                                 : QLatin1Char('"') + c.listNumberText + QLatin1Char('"')};
    f << Field{QStringLiteral("version"), c.version.text()};
    f << Field{QStringLiteral("raster"), c.raster};
    f << Field{QStringLiteral("workingModeCode"), QString::number(c.workingModeCode)};
    f << Field{QStringLiteral("workingMode"), withName(c.workingMode(), modeName(c.workingMode()))};
    for (int i = 0; i < device::InputCount; ++i) {
        const datafile::FileInput& in = c.inputs[i];
        f << Field{inputName(i) + QStringLiteral("band"), withName(in.band, device::BandName(in.band))};
        f << Field{inputName(i) + QStringLiteral("diseqc"),
                   withName(in.diseqc, device::diseqcName(in.diseqc))};
        f << Field{inputName(i) + QStringLiteral("satellite"), in.satellite};
    }
    for (int n = 1; n <= device::ChannelCount; ++n) {
        const FileChannel& ch = c.channels[n - 1];
        const std::array<std::pair<const char*, int>, 9> values{{{"lnb", ch.lnb},
                                                                 {"inputIf", ch.inputIf},
                                                                 {"inputAgc", ch.inputAgc},
                                                                 {"inputAmplifier", ch.inputAmplifier()},
                                                                 {"outputIf", ch.outputIf},
                                                                 {"outputAgc", ch.outputAgc},
                                                                 {"amplifierStep", ch.amplifierStep()},
                                                                 {"kind", ch.kind},
                                                                 {"enabled", ch.enabled}}};
        for (const auto& [name, value] : values)
            f << Field{channelName(n) + QLatin1String(name), QString::number(value)};
    }
    f << Field{QStringLiteral("checksumOk"), c.checksumOk ? QStringLiteral("yes") : QStringLiteral("no")};
    return f;
}

QJsonObject jsonOf(const DataFileContent& c)
{
    QJsonObject o;
    o.insert(QStringLiteral("header"), c.identification);
    o.insert(QStringLiteral("device"), c.deviceName);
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
        checkLevelCode(p, at, Field::InputAmplifier, ch.inputAmplifierCode);
        checkRange(p, at, Field::OutputIf, ch.outputIf);
        checkRange(p, at, Field::OutputAgc, ch.outputAgc);
        checkLevelCode(p, at, Field::AmplifierStep, ch.amplifierCode);
        checkRange(p, at, Field::Kind, ch.kind);
        checkRange(p, at, Field::Enabled, ch.enabled);
    }
    return p;
}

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
