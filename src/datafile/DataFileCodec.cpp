/*
 * Builds and takes apart the 408-byte device data file. checkPlan tests every value against what
 * its bytes can hold. encode then lays out the header, the raster name, the input block with the
 * working mode, the input-side entries, the output-side entries, the satellite names and the
 * checksum, ending sections with CR LF. decode reads the same offsets back into a DataFileContent
 * and compares the checksum. The offset constants are running sums of these pieces, so changing
 * the size of one piece moves every later offset.
 */
#include "datafile/DataFileCodec.h"

#include "core/Cp1252.h"
#include "core/FileSystem.h"

#include <algorithm>

namespace datafile
{

namespace
{

const QByteArray CrLf("\r\n");
const QByteArray Mark("-02 CHL");

QString fourDigits(int n)
{
    // Zero-padded to four digits: 240 gives "0240".
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

// A name field: left-aligned, cut after 30 characters, padded with blanks.
QByteArray nameField(const QString& name)
{
    // The name is cut first by characters, then by bytes, and padded with blanks, so the field is
    // always 30 bytes: "abc" gives 3 letters and 27 blanks.
    QByteArray bytes = cp1252::encode(name.left(NameFieldLength)).left(NameFieldLength);
    bytes.append(QByteArray(NameFieldLength - bytes.size(), ' '));
    return bytes;
}

QByteArray word(int value)
{
    return FrequencyBytes(value);
}

QByteArray pair(int value)
{
    // A zero byte and then the value's low byte, so every value takes two bytes.
    return QByteArray(1, '\0') + char(value);
}

// The text up to and including "REV": device name, "-02", " CHL", list number, "REV".
QByteArray headerText(const DataFilePlan& plan)
{
    return cp1252::encode(plan.deviceName) + Mark + fourDigits(plan.listNumber).toLatin1() + "REV";
}

QByteArray header(const DataFilePlan& plan)
{
    QByteArray out = headerText(plan);
    out += char(plan.version.major);
    out += char(plan.version.minor);
    out += char(plan.version.revision);
    // A name of at most 13 characters makes the text at most 13 + 7 + 4 + 3 = 27 bytes. With the 3
    // version bytes that is 30, so after checkPlan the padding count is never negative.
    out.append(QByteArray(HeaderSize - out.size(), '\0'));
    return out;
}

QByteArray inputBlock(const DataFilePlan& plan)
{
    QByteArray out;
    for (int i = 0; i < device::InputCount; ++i)
        out += pair(i + 1) + pair(plan.inputs[i].band) + pair(plan.inputs[i].diseqc);
    return out;
}

QByteArray inputSide(const ChannelRecord& r)
{
    return pair(r.lnb) + word(r.inputIf) + pair(r.inputAgc) + pair(ThermometerCode(r.inputAmplifier)) +
           pair(r.enabled);
}

QByteArray outputSide(const ChannelRecord& r, bool userBandCapable)
{
    // Without user band support every channel is written as a plain channel, whatever its record
    // says.
    const int kind = userBandCapable ? r.kind : device::KindChannel;
    // Unlike the input side, kind and enabled are single bytes here, so both sides stay ten bytes.
    return pair(r.lnb) + word(r.outputIf) + pair(r.outputAgc) + pair(ThermometerCode(r.amplifierStep)) +
           char(kind) + char(r.enabled);
}

AppError doesNotFit(const QString& where, const QString& field, qint64 value)
{
    return valueDoesNotFit(where, field, value);
}

bool fitsByte(qint64 v)
{
    return v >= 0 && v <= 255;
}

} // namespace

AppError checkPlan(const DataFilePlan& plan)
{
    // The order of the checks decides which fault is reported: header, working mode, inputs, then
    // channels from 1 upward. The first failure ends the check.
    if (plan.deviceName.size() > MaxDeviceNameLength)
        return doesNotFit(QStringLiteral("Header"), QStringLiteral("DeviceName length"),
                          plan.deviceName.size());
    if (plan.listNumber < 0 || plan.listNumber > 9999)
        return doesNotFit(QStringLiteral("Header"), QStringLiteral("list number"), plan.listNumber);
    const std::array<std::pair<const char*, int>, 3> version{{{"major version", plan.version.major},
                                                              {"minor version", plan.version.minor},
                                                              {"revision", plan.version.revision}}};
    for (const auto& [field, value] : version) {
        if (!fitsByte(value))
            return doesNotFit(QStringLiteral("Header"), QLatin1String(field), value);
    }
    if (!fitsByte(ModeCode(plan.workingMode)))
        return doesNotFit(QStringLiteral("Working mode"), QStringLiteral("ModeCode"), plan.workingMode);
    for (int i = 0; i < device::InputCount; ++i) {
        const QString where = QStringLiteral("LNB") + QString::number(i + 1);
        if (!inRange(Field::Band, plan.inputs[i].band))
            return doesNotFit(where, fieldName(Field::Band), plan.inputs[i].band);
        if (!inRange(Field::Diseqc, plan.inputs[i].diseqc))
            return doesNotFit(where, fieldName(Field::Diseqc), plan.inputs[i].diseqc);
    }
    for (int n = 1; n <= device::ChannelCount; ++n) {
        const ChannelRecord& r = plan.records[n - 1];
        if (const std::optional<Field> field = firstOutOfRange(r, plan.userBandCapable)) {
            return doesNotFit(QStringLiteral("Channel ") + QString::number(n), fieldName(*field),
                              valueOf(r, *field, plan.userBandCapable));
        }
    }
    return AppError{};
}

QByteArray encode(const DataFilePlan& plan)
{
    // The 30-byte header and CR LF put the raster name at 32, and 30 more bytes plus CR LF put the
    // input block at 64.
    QByteArray out = header(plan) + CrLf + nameField(plan.rasterName) + CrLf;
    // The pair(0) makes byte ModeOffset zero and places the mode code at ModeOffset + 1, where
    // decode reads it. CR LF then brings the input sides to 94.
    out += inputBlock(plan) + pair(0) + pair(ModeCode(plan.workingMode)) + CrLf;
    for (const ChannelRecord& r : plan.records)
        out += inputSide(r);
    for (const ChannelRecord& r : plan.records)
        out += outputSide(r, plan.userBandCapable);
    out += CrLf;
    for (const InputSettings& input : plan.inputs)
        out += nameField(input.satellite) + CrLf;
    // Byte 404 is zero, so the sum over these 405 bytes equals the sum of bytes 0..403 that
    // checksumOf uses. A sum of 10 gives checksum 245.
    out += '\0';
    out += char(255 - ByteSum(out, 0));
    out += CrLf;
    return out;
}

AppError write(QIODevice& device, const DataFilePlan& plan, const QString& source)
{
    return fs::writeBytes(device, encode(plan), source);
}

AppError save(const QString& path, const DataFilePlan& plan, const QString& source)
{
    return fs::saveFile(
        path, [&](QIODevice& device) { return write(device, plan, source); }, source);
}

QString identification(const DataFilePlan& plan)
{
    // Decodes the header bytes up to "REV" back to text and appends the dotted version text
    // instead of the three raw version bytes.
    return cp1252::decode(headerText(plan)) + plan.version.text();
}

int deviceNameLengthOf(const QByteArray& bytes)
{
    // The mark's position equals the name length: a six-character name puts "-02 CHL" at 6. A mark
    // found after position 13 gives -1.
    const int at = bytes.left(HeaderSize).indexOf(Mark);
    return at >= 0 && at <= MaxDeviceNameLength ? at : -1;
}

DataFileContent decode(const QByteArray& bytes, int deviceNameLength)
{
    DataFileContent c;
    // Short input is padded with zeros and long input is cut to 408 bytes, so every offset below
    // can be read. The content alone does not show the original size.
    c.bytes = bytes.left(FileSize);
    c.bytes.append(QByteArray(FileSize - c.bytes.size(), '\0'));
    auto byte = [&c](int offset) { return static_cast<unsigned char>(c.bytes.at(offset)); };
    auto wordAt = [&byte](int offset) { return byte(offset) * 256 + byte(offset + 1); };

    // Lengths outside 0..13 are clamped. h is L + 13 because the name (L bytes), the mark (7) and
    // the list number (4) put "REV" at L + 11 to L + 13.
    const int L = qBound(0, deviceNameLength, MaxDeviceNameLength);
    const int h = L + 13; // the "V" of "REV"
    c.deviceNameLength = L;
    // With L = 0 this reads zero bytes and gives an empty name.
    c.deviceName = BytesToText(c.bytes, 0, L - 1);
    c.listNumberText = BytesToText(c.bytes, L + 7, 3);
    const bool digits = std::all_of(c.listNumberText.begin(), c.listNumberText.end(), [](QChar ch) {
        return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    });
    c.listNumber = digits && c.listNumberText.size() == 4 ? c.listNumberText.toInt() : -1;
    c.version = Version{byte(h + 1), byte(h + 2), byte(h + 3)};
    c.identification = BytesToText(c.bytes, 0, h) + c.version.text();
    c.raster = BytesToText(c.bytes, RasterOffset, NameFieldLength - 1);
    while (c.raster.endsWith(QLatin1Char(' ')))
        c.raster.chop(1);
    c.workingModeCode = byte(ModeOffset + 1);

    for (int i = 0; i < device::InputCount; ++i) {
        // Each input entry is three pairs, so its odd bytes 1, 3 and 5 hold the number, band and
        // DiSEqC value.
        const int e = InputBlockOffset + InputEntrySize * i;
        FileInput& input = c.inputs[i];
        input.number = byte(e + 1);
        input.band = byte(e + 3);
        input.diseqc = byte(e + 5);
        input.satellite =
            BytesToText(c.bytes, SatelliteNamesOffset + SatelliteEntrySize * i, NameFieldLength - 1);
        while (input.satellite.endsWith(QLatin1Char(' ')))
            input.satellite.chop(1);
    }
    for (int n = 0; n < device::ChannelCount; ++n) {
        FileChannel& ch = c.channels[n];
        // Input side: pairs at 0, 4, 6 and 8 and the word at 2-3. The output side differs only in
        // kind and enabled, single bytes at 8 and 9.
        const int e = InputSideOffset + ChannelEntrySize * n;
        ch.lnb = byte(e + 1);
        ch.inputIf = wordAt(e + 2);
        ch.inputAgc = byte(e + 5);
        ch.inputAmplifierCode = byte(e + 7);
        ch.inputEnabled = byte(e + 9);
        const int o = OutputSideOffset + ChannelEntrySize * n;
        ch.outputLnb = byte(o + 1);
        ch.outputIf = wordAt(o + 2);
        ch.outputAgc = byte(o + 5);
        ch.amplifierCode = byte(o + 7);
        ch.kind = byte(o + 8);
        ch.enabled = byte(o + 9);
    }
    c.checksum = byte(ChecksumOffset);
    c.checksumOk = c.checksum == checksumOf(c.bytes);
    return c;
}

} // namespace datafile
