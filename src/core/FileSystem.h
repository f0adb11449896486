#pragma once

#include "core/AppError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QFileDevice;
class QIODevice;
class QTemporaryDir;
class Session;

// File-system helpers shared by every part of the program.
namespace fs
{

// True when a listing of `path` (files and folders; '*' and '?' allowed in the last element)
// yields at least one name. False for an empty path or any error while listing.
bool FileExists(const QString& path);

// The folder of this run's temporary files (the channel list text, the per-band store): a new
// folder with a name of its own in the system's temporary folder, open to its owner only, removed
// with its content when the returned object goes. Two programs running at once, of two users or
// from two folders, never share a temporary file. Null when the folder cannot be made (`why` then
// says why).
std::unique_ptr<QTemporaryDir> makeRunFolder(QString* why = nullptr);

// What the file system says of a path without opening it: enough to tell that a file was changed,
// replaced or removed since it was last looked at (a write moves the modification time; a file
// replaced by another has another identity).
struct FileStamp {
    bool exists = false;
    bool isFile = false;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
FileStamp stampOf(const QString& path);

// Deletes <TEMP>tmpstream.txt, the channel list text, if it exists. Failures are ignored.
void DeleteChannelListFile(Session& session);

// Names in `folder` matching `pattern`, sorted by name without regard to case.
QStringList listFolder(const QString& folder, const QString& pattern);
// Sorts names as listFolder lists them.
void sortFileNames(QStringList& names);

// True when the name a user typed, followed by `suffix`, names a file directly in `folder`: not
// blank, and without a path separator, drive colon, "..", control character or any other character
// Windows refuses in file names. Names typed into the editors go through this before they become a
// path, so that no name writes or deletes outside the application folder.
bool isPlainFileName(const QString& folder, const QString& name, const QString& suffix);

// No file a user hands the program comes anywhere near this size (a satellite list of every
// transponder in the sky is a few hundred kilobytes): larger ones are refused before they are read.
constexpr qint64 UserFileLimit = 16 * 1024 * 1024;

// What a read does with a file larger than its limit.
enum class BeyondLimit {
    Refuse,   // refuses it, without reading a byte
    ReadStart // reads the limit's worth of bytes; the caller sees by their number that it is too long
};

// Reads the file a user handed the program into `bytes`, at most `limit` bytes of it. A missing
// path is error 53; a folder, a device (the zero device never ends), a pipe or socket, or a file
// beyond the limit that is to be refused is error 75 with its reason; every error carries `source`.
AppError readUserFile(const QString& path, QByteArray* bytes, const QString& source,
                      qint64 limit = UserFileLimit, BeyondLimit beyond = BeyondLimit::Refuse);

// The error of a file operation that failed, read right after it (errno included). Qt does not
// always give one: a write that the system cuts short and then refuses (a disk that fills up in the
// middle of a buffer) leaves QFileDevice::NoError. Such a failure still is one, never error 0: the
// disk is full (61) when the system says so, otherwise a device error (57).
AppError failureOf(const QFileDevice& file, bool exists, const QString& source);

// Writes all of `bytes` to an open device. When the device takes fewer: its error (the classic
// number of a file's error, otherwise 57), `source` and the device's own text.
AppError writeBytes(QIODevice& device, const QByteArray& bytes, const QString& source);

// Writes a file's content onto an open device; an error stops the save.
using DeviceWriter = std::function<AppError(QIODevice&)>;

// Runs `write` on a save file for `path`: the old file stays intact until the new one is complete,
// and a failure leaves no partial file. Every failure carries `source`.
AppError saveFile(const QString& path, const DeviceWriter& write, const QString& source);
// The same for content that is at hand as bytes.
AppError saveFile(const QString& path, const QByteArray& bytes, const QString& source);

// Copies the folder `from` with everything below it into `to` (created when missing). On a
// failure `why` (when given) names the file and the cause.
bool copyTree(const QString& from, const QString& to, QString* why = nullptr);

// Maps a QFileDevice error to the classic runtime error number.
int errorNumber(int fileError, bool exists);

} // namespace fs
