/*
 * Reads and writes the channel plan store file as fixed 28-byte little-endian records and keeps a
 * copy of its bytes in session.storeMemory, together with the file's stamp. currentBytes serves
 * reads from that copy while the stamp still matches, and otherwise rereads the whole file. Every
 * write that reaches the file first forgets the copy, then writes and flushes, and holds the new
 * bytes again only after success (WriteRecord only when it knew the file's bytes before). The
 * module-level counts record each open and write for storeCounts. The last functions move data
 * between records and the session's in-memory output channels without touching the file.
 */
#include "plan/ChannelStore.h"

#include "core/DeviceTables.h"
#include "core/FileSystem.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Reports.h"
#include "core/Session.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cerrno>

namespace store
{

namespace
{

// Record numbers are 1-based, from 1 to RecordCount (9).
bool validNumber(int n)
{
    return n >= 1 && n <= RecordCount;
}

void recordNotAvailable(Session& session)
{
    reports::ShowInformation(session, msg::RecordNotAvailable, reports::applicationTitle());
}

template <class T> void put(QByteArray& out, int offset, T value)
{
    // Writes little-endian whatever the host order; the caller must have sized out to hold the
    // value at offset.
    qToLittleEndian<T>(value, out.data() + offset);
}

template <class T> T get(const QByteArray& in, int offset)
{
    return qFromLittleEndian<T>(in.constData() + offset);
}

// Shared by every session in the process; only the open and write paths increment it.
StoreCounts counts;

// Takes what was just written into the memory, with the file's new stamp.
void hold(Session& session, const QByteArray& bytes)
{
    Session::StoreMemory& m = session.storeMemory;
    m.bytes = bytes;
    m.stamp = fs::stampOf(storePath(session));
    // Held only when the stamp shows a file of exactly these bytes' size; otherwise the next read
    // goes to disk.
    m.held = m.stamp.isFile && m.stamp.size == bytes.size();
}

void forget(Session& session)
{
    // Resets the memory to its defaults, so nothing is held until the next successful read or
    // write.
    session.storeMemory = Session::StoreMemory{};
}

// The store's bytes: from memory while the file is the one last read or written, otherwise read
// from the file (and held). Anything changed on disk behind the program's back is read again.
AppError currentBytes(const Session& session, const QByteArray** bytes)
{
    // The const_cast lets reads through a const session still refresh the cached bytes.
    Session::StoreMemory& m = const_cast<Session&>(session).storeMemory;
    if (m.held && fs::stampOf(storePath(session)) == m.stamp) {
        *bytes = &m.bytes;
        return AppError{};
    }
    // The old copy is dropped before reading, so a failing read leaves nothing held.
    m = Session::StoreMemory{};
    QFile f(storePath(session));
    ++counts.opens;
    if (!f.open(QIODevice::ReadOnly)) {
        // A missing file gives FileNotFound; any other open failure is mapped from Qt's error.
        if (!f.exists())
            return AppError{ErrNo::FileNotFound, reports::applicationTitle(), f.errorString()};
        return AppError{fs::errorNumber(f.error(), true), reports::applicationTitle(), f.errorString()};
    }
    // The stamp is taken before readAll, and the bytes are held only when the stamp's size matches
    // what was read.
    const fs::FileStamp before = fs::stampOf(storePath(session));
    QByteArray read = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return AppError{fs::errorNumber(f.error(), true), reports::applicationTitle(), f.errorString()};
    m.bytes = read;
    m.stamp = before;
    m.held = before.isFile && before.size == read.size();
    *bytes = &m.bytes;
    return AppError{};
}

} // namespace

StoreCounts storeCounts()
{
    return counts;
}

QString storePath(const Session& session)
{
    return session.folders.writePath(QStringLiteral("Data/PrjData.txt"));
}

QByteArray encodeRecord(const ChannelRecord& r)
{
    // Ten 16-bit fields and two 32-bit ones at offsets 14 and 18 fill the 28 bytes with no gap.
    QByteArray out(ChannelRecord::Size, '\0');
    put<qint16>(out, 0, r.reserved);
    put<qint16>(out, 2, r.enabled);
    put<qint16>(out, 4, r.lnb);
    put<qint16>(out, 6, r.bandIndex);
    put<qint16>(out, 8, r.diseqcIndex);
    put<qint16>(out, 10, r.inputAgc);
    put<qint16>(out, 12, r.inputAmplifier);
    put<qint32>(out, 14, r.inputIf);
    put<qint32>(out, 18, r.outputIf);
    put<qint16>(out, 22, r.outputAgc);
    put<qint16>(out, 24, r.amplifierStep);
    put<qint16>(out, 26, r.kind);
    return out;
}

ChannelRecord decodeRecord(const QByteArray& bytes)
{
    QByteArray in = bytes.left(ChannelRecord::Size);
    // Short input is padded with zeros: 10 bytes get 18 zero bytes, so every field from offset 10
    // on decodes as 0.
    in.append(QByteArray(ChannelRecord::Size - in.size(), '\0'));
    ChannelRecord r;
    r.reserved = get<qint16>(in, 0);
    r.enabled = get<qint16>(in, 2);
    r.lnb = get<qint16>(in, 4);
    r.bandIndex = get<qint16>(in, 6);
    r.diseqcIndex = get<qint16>(in, 8);
    r.inputAgc = get<qint16>(in, 10);
    r.inputAmplifier = get<qint16>(in, 12);
    r.inputIf = get<qint32>(in, 14);
    r.outputIf = get<qint32>(in, 18);
    r.outputAgc = get<qint16>(in, 22);
    r.amplifierStep = get<qint16>(in, 24);
    r.kind = get<qint16>(in, 26);
    return r;
}

ChannelRecord defaultRecord()
{
    // Only the levels get defaults; every other field keeps ChannelRecord's own initial value.
    ChannelRecord r;
    r.inputAgc = device::DefaultInputAgc;
    r.inputAmplifier = device::DefaultInputAmplifier;
    r.outputAgc = device::DefaultOutputAgc;
    r.amplifierStep = device::DefaultAmplifierStep;
    return r;
}

AppError ResetStore(Session& session)
{
    // Memory is forgotten first, so no old bytes survive a failure below.
    forget(session);
    const QString path = storePath(session);
    if (QFileInfo::exists(path))
        QFile::remove(path);
    QFile f(path);
    ++counts.opens;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return AppError{fs::errorNumber(f.error(), false), reports::applicationTitle(), f.errorString()};
    }
    QByteArray all;
    // All nine records go out in one write of 9 × 28 = 252 bytes, which is counted once.
    for (int n = 1; n <= RecordCount; ++n)
        all += encodeRecord(defaultRecord());
    errno = 0;
    ++counts.writes;
    if (f.write(all) != all.size() || !f.flush())
        return fs::failureOf(f, true, reports::applicationTitle());
    f.close();
    hold(session, all);
    return AppError{};
}

ChannelRecord ReadRecord(Session& session, int n, AppError* error)
{
    // An out-of-range number shows a box and returns a default record without reading the file.
    if (!validNumber(n)) {
        recordNotAvailable(session);
        return ChannelRecord{};
    }
    // Example: record 3 starts at (3 − 1) × 28 = 56, so a 60-byte store yields 4 bytes and the
    // rest decode as zeros.
    const QByteArray* bytes = nullptr;
    // With an error pointer the caller reports the error; without one it is shown here.
    if (const AppError e = currentBytes(session, &bytes)) {
        if (error)
            *error = e;
        else
            reports::ShowSystemError(session, e);
        return ChannelRecord{};
    }
    // A store cut short reads the missing bytes as zeros; only a failing read is an error.
    return decodeRecord(bytes->mid(qsizetype(n - 1) * ChannelRecord::Size, ChannelRecord::Size));
}

AppError WriteRecord(Session& session, int n, const ChannelRecord& record)
{
    // An out-of-range number is shown to the user but returns no error, so callers carry on.
    if (!validNumber(n)) {
        recordNotAvailable(session);
        return AppError{};
    }
    // What the file holds after this write, when the memory knows the file as it is now.
    Session::StoreMemory& m = session.storeMemory;
    // Known only when memory is held and the file's stamp is unchanged since it was taken.
    const bool known = m.held && fs::stampOf(storePath(session)) == m.stamp;
    // Example: record 3 starts at offset 56 and covers bytes 56 to 83.
    const qint64 offset = qint64(n - 1) * ChannelRecord::Size;
    const QByteArray bytes = encodeRecord(record);
    // A record the file holds already, byte for byte, needs no write.
    if (known && m.bytes.size() >= offset + bytes.size() && m.bytes.mid(offset, bytes.size()) == bytes)
        return AppError{};
    // The held bytes are copied before forget clears them; if any step below fails, memory stays
    // empty and the next read goes to the file.
    QByteArray after = known ? m.bytes : QByteArray();
    forget(session);

    QFile f(storePath(session));
    ++counts.opens;
    // ReadWrite keeps the existing content, so only this record's 28 bytes are replaced.
    if (!f.open(QIODevice::ReadWrite))
        return AppError{fs::errorNumber(f.error(), f.exists()), reports::applicationTitle(), f.errorString()};
    // A store cut short between operations is filled up with zeros before the record.
    if (f.size() < offset && !f.resize(offset))
        return AppError{ErrNo::DeviceIo, reports::applicationTitle(), f.errorString()};
    errno = 0;
    // Flushed here: a record the disk did not take is an error, not a loss found later.
    ++counts.writes;
    // Seek, write and flush must all succeed; a short write counts as a failure.
    if (!f.seek(offset) || f.write(bytes) != bytes.size() || !f.flush())
        return fs::failureOf(f, true, reports::applicationTitle());
    f.close();
    if (known) {
        // A store shorter than this record is extended with zeros, as the file was resized; a
        // 30-byte store and record 3 give a held copy of 84 bytes.
        if (after.size() < offset + bytes.size())
            after.resize(offset + bytes.size(), '\0');
        after.replace(offset, bytes.size(), bytes);
        // Only a write into known bytes is held again; otherwise the next read rereads the file.
        hold(session, after);
    }
    return AppError{};
}

AppError ReadStoreBytes(const Session& session, QByteArray* bytes)
{
    const QByteArray* held = nullptr;
    if (const AppError e = currentBytes(session, &held))
        return e;
    *bytes = *held;
    return AppError{};
}

AppError WriteStoreBytes(Session& session, const QByteArray& bytes)
{
    // In place, as WriteRecord writes: the file takes back bytes it held, so a full disk does not
    // stand in the way.
    forget(session);
    QFile f(storePath(session));
    ++counts.opens;
    if (!f.open(QIODevice::ReadWrite))
        return AppError{fs::errorNumber(f.error(), f.exists()), reports::applicationTitle(), f.errorString()};
    errno = 0;
    ++counts.writes;
    // Writes from offset 0, since the file was just opened.
    if (f.write(bytes) != bytes.size() || !f.flush())
        return fs::failureOf(f, true, reports::applicationTitle());
    // A file longer than the bytes is cut to their length after the write.
    if (f.size() != bytes.size() && !f.resize(bytes.size()))
        return AppError{ErrNo::DeviceIo, reports::applicationTitle(), f.errorString()};
    f.close();
    hold(session, bytes);
    return AppError{};
}

ChannelRecord withRecommendedLevels(const Session& session, int n, ChannelRecord r)
{
    const HardwareDefaultRow row = session.hardwareRow(n);
    // Only levels of 0 are replaced; inputAmplifier and all non-level fields stay as read.
    if (r.inputAgc == 0)
        r.inputAgc = row.inputAgc;
    if (r.outputAgc == 0)
        r.outputAgc = row.outputAgc;
    if (r.amplifierStep == 0)
        r.amplifierStep = row.amplifierStep;
    return r;
}

AppError CompleteLevels(Session& session)
{
    // WriteRecord skips unchanged bytes, so while memory holds the file, records without zero
    // levels are not written again.
    for (int n = 1; n <= RecordCount; ++n) {
        AppError error;
        // The error pointer keeps ReadRecord from showing its own box; the caller reports the
        // returned error.
        ChannelRecord r = ReadRecord(session, n, &error);
        if (error)
            return error;
        r = withRecommendedLevels(session, n, r);
        if (const AppError failed = WriteRecord(session, n, r))
            return failed;
    }
    return AppError{};
}

void ClearChannels(Session& session)
{
    // Only the in-memory channels are cleared; the store file is not touched.
    for (int n = 1; n <= RecordCount; ++n)
        session.channel(n) = OutputChannel{};
}

bool IsChannelPlanEmpty(const Session& session)
{
    for (int n = 1; n <= RecordCount; ++n) {
        if (!session.outputChannels.at(n).isEmpty())
            return false;
    }
    return true;
}

void UpdateChannelFromRecord(Session& session, int n, const ChannelRecord& record)
{
    // Out-of-range numbers are ignored silently, unlike in ReadRecord and WriteRecord.
    if (n < 1 || n > RecordCount)
        return;
    OutputChannel& c = session.channel(n);
    // Only the low byte of the LNB field is kept.
    c.lnb = static_cast<uint8_t>(record.lnb & 0xFF);
    c.bandIndex = record.bandIndex;
    c.diseqcIndex = record.diseqcIndex;
    c.kind = record.kind;
    c.ifFrequency = static_cast<int16_t>(record.inputIf);
    // Bands 0 and 1 add LoLow to the IF and bands 2 and 3 add LoHigh; any other band leaves
    // satFrequency as it was.
    if (record.bandIndex == 0 || record.bandIndex == 1)
        c.satFrequency = static_cast<int16_t>(record.inputIf + device::LoLow);
    else if (record.bandIndex == 2 || record.bandIndex == 3)
        c.satFrequency = static_cast<int16_t>(record.inputIf + device::LoHigh);
}

} // namespace store
