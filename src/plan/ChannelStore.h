#pragma once

#include "core/AppError.h"
#include "core/Records.h"

#include <QByteArray>
#include <QString>

class Session;

// The channel plan store <App>/Data/PrjData.txt: nine 28-byte records, one per output channel,
// little-endian, no padding. The program holds the store's bytes in memory once read: reads come
// from there while the file is unchanged (a file changed, replaced or removed behind the program's
// back is read again, with its error), and every write goes to the file at once, so that the file
// is up to date after every change.
namespace store
{

constexpr int RecordCount = 9;
constexpr int FileSize = RecordCount * ChannelRecord::Size;

QString storePath(const Session& session);

// How often this process has opened the store file and written to it: a regression that brings back
// reads and writes record by record shows here as a number.
struct StoreCounts {
    int opens = 0;
    int writes = 0;
};
StoreCounts storeCounts();

QByteArray encodeRecord(const ChannelRecord& record);
// Decodes up to 28 bytes; missing bytes read as zeros.
ChannelRecord decodeRecord(const QByteArray& bytes);
ChannelRecord defaultRecord();

// Recreates the store with nine default records. Returns the error when it cannot be created.
AppError ResetStore(Session& session);

// Record n (1..9). Any other n: msg::RecordNotAvailable and a record of zeros, without touching the file.
// A store that is shorter than the record reads the missing bytes as zeros.
// A store that cannot be opened or read gives a record of zeros and its error: in `*error` when the
// caller takes it (and reports it), otherwise shown here in the system error report.
ChannelRecord ReadRecord(Session& session, int n, AppError* error = nullptr);
// Writes record n (1..9). Any other n: msg::RecordNotAvailable and nothing is written.
[[nodiscard]] AppError WriteRecord(Session& session, int n, const ChannelRecord& record);

// The store file's bytes as they are, to be put back later by WriteStoreBytes. Returns the error
// when the file cannot be read.
[[nodiscard]] AppError ReadStoreBytes(const Session& session, QByteArray* bytes);
// Puts bytes read by ReadStoreBytes back: written over the file from its start in place, then the
// file cut to their length. Returns the error when the file cannot take them.
[[nodiscard]] AppError WriteStoreBytes(Session& session, const QByteArray& bytes);

// Replaces levels of 0 by the recommended ones of HW.cfg. Stops at the first record that cannot be
// read or written and returns its error.
[[nodiscard]] AppError CompleteLevels(Session& session);
// Record n with its levels of 0 replaced as CompleteLevels replaces them.
ChannelRecord withRecommendedLevels(const Session& session, int n, ChannelRecord record);

// Operations on the nine in-memory output channels.
void ClearChannels(Session& session);
bool IsChannelPlanEmpty(const Session& session);
void UpdateChannelFromRecord(Session& session, int n, const ChannelRecord& record);

} // namespace store
