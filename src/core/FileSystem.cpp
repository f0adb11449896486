#include "core/FileSystem.h"

#include "core/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#else
#include <QTimeZone>
#endif

namespace fs
{

namespace
{

// A write that the process's file-size limit stopped says so: the system's text for it does not
// always come through ("Unknown error").
AppError namingTheSizeLimit(AppError error, qint64 size)
{
#ifdef Q_OS_UNIX
    struct rlimit limit {
    };
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<quint64>(size) > static_cast<quint64>(limit.rlim_cur)) {
        error.description = QStringLiteral("File too large: the file-size limit of this process is %1 bytes")
                                .arg(static_cast<quint64>(limit.rlim_cur));
    }
#else
    Q_UNUSED(size);
#endif
    return error;
}

} // namespace

namespace
{

// A name against a pattern of '*' (any run of characters) and '?' (one character), without regard
// to case, as the system's file listings match them. Done here rather than by a name filter of the
// listing, which would compile a regular expression for every listing.
bool matchesWildcard(QStringView name, QStringView pattern)
{
    qsizetype n = 0, p = 0, star = -1, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            star = p++;
            resume = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == QLatin1Char('?') ||
                    QStringView(name.mid(n, 1)).compare(pattern.mid(p, 1), Qt::CaseInsensitive) == 0)) {
            ++n;
            ++p;
        } else if (star >= 0) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

// The names of `dir` (with the given filters) that match `pattern`.
QStringList matchingNames(const QDir& dir, const QString& pattern, QDir::Filters filters)
{
    // Character sets ("[ab]") are left to the listing's own filter.
    if (pattern.contains(QLatin1Char('[')))
        return dir.entryList({pattern}, filters, QDir::NoSort);
    QStringList names = dir.entryList(filters, QDir::NoSort);
    names.removeIf([&](const QString& name) { return !matchesWildcard(name, pattern); });
    return names;
}

} // namespace

bool FileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo fi(path);
    const QString name = fi.fileName();
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?')))
        return fi.exists();
    const QDir dir = fi.dir();
    if (!dir.exists())
        return false;
    return !matchingNames(dir, name, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)
                .isEmpty();
}

std::unique_ptr<QTemporaryDir> makeRunFolder(QString* why)
{
    // QTemporaryDir makes the folder with owner-only rights and a random name part.
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/ksw410-XXXXXX"));
    if (!folder->isValid()) {
        if (why)
            *why = folder->errorString();
        return nullptr;
    }
    return folder;
}

FileStamp stampOf(const QString& path)
{
    FileStamp stamp;
#ifdef Q_OS_UNIX
    struct stat st {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.isFile = S_ISREG(st.st_mode);
    stamp.size = st.st_size;
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return stamp;
    stamp.exists = true;
    stamp.isFile = info.isFile();
    stamp.size = info.size();
    stamp.modifiedNs = info.lastModified(QTimeZone::UTC).toMSecsSinceEpoch() * 1000000;
#endif
    return stamp;
}

void DeleteChannelListFile(Session& session)
{
    const QString path = session.tempPath(QStringLiteral("tmpstream.txt"));
    if (QFileInfo::exists(path))
        QFile::remove(path); // nothing keeps the file open between operations; other failures are ignored
    session.letEventsRun();
}

QStringList listFolder(const QString& folder, const QString& pattern)
{
    QStringList names = matchingNames(QDir(folder), pattern, QDir::Files | QDir::Hidden);
    sortFileNames(names);
    return names;
}

void sortFileNames(QStringList& names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

bool isPlainFileName(const QString& folder, const QString& name, const QString& suffix)
{
    if (name.trimmed().isEmpty() || name.contains(QStringLiteral("..")))
        return false;
    static const QString refused = QStringLiteral("<>:\"/\\|?*");
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || refused.contains(c))
            return false;
    }
    const QDir dir(folder);
    const QFileInfo file(dir.filePath(name + suffix));
    return file.fileName() == name + suffix &&
           QDir::cleanPath(file.absolutePath()) == QDir::cleanPath(dir.absolutePath());
}

bool copyTree(const QString& from, const QString& to, QString* why)
{
    if (!QDir().mkpath(to)) {
        if (why)
            *why = QDir::toNativeSeparators(to) + QStringLiteral(": cannot create the folder");
        return false;
    }
    const QDir src(from);
    for (const QFileInfo& fi :
         src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + QLatin1Char('/') + fi.fileName();
        if (fi.isDir()) {
            if (!copyTree(fi.filePath(), target, why))
                return false;
            continue;
        }
        QFile file(fi.filePath());
        if (!file.copy(target)) {
            if (why) {
                const AppError e =
                    namingTheSizeLimit(AppError{ErrNo::DeviceIo, QString(), file.errorString()}, fi.size());
                *why = QDir::toNativeSeparators(fi.filePath()) + QStringLiteral(": ") + e.description;
            }
            return false;
        }
    }
    return true;
}

int errorNumber(int fileError, bool exists)
{
    switch (fileError) {
    case QFileDevice::NoError:
        return 0;
    case QFileDevice::OpenError:
        return exists ? ErrNo::PermissionDenied : ErrNo::PathNotFound;
    case QFileDevice::PermissionsError:
        return ErrNo::PermissionDenied;
    case QFileDevice::ReadError:
        return ErrNo::InputPastEnd;
    case QFileDevice::WriteError:
        return ErrNo::DeviceIo;
    case QFileDevice::ResourceError:
        return ErrNo::DiskFull;
    default:
        return ErrNo::PathFileAccess;
    }
}

AppError readUserFile(const QString& path, QByteArray* bytes, const QString& source, qint64 limit,
                      BeyondLimit beyond)
{
    bytes->clear();
    const QFileInfo info(path);
    if (!info.exists())
        return AppError{ErrNo::FileNotFound, source, QStringLiteral("File not found")};
    // Only a regular file has an end that its size tells; a folder, the zero device or a pipe
    // is not read at all.
    if (!info.isFile())
        return AppError{ErrNo::PathFileAccess, source, path + QStringLiteral(" is not a file")};
    if (beyond == BeyondLimit::Refuse && info.size() > limit) {
        return AppError{ErrNo::PathFileAccess, source,
                        path + QStringLiteral(" is larger than %1 bytes").arg(limit)};
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return AppError{errorNumber(f.error(), true), source, f.errorString()};
    // One byte more than the limit shows a file that grew since its size was taken. The buffer is
    // sized by the file, not by the limit (a read of n bytes takes n bytes of memory first): the
    // first read asks for the size taken and a byte, the rest comes in pieces up to the limit.
    constexpr qint64 Piece = 64 * 1024;
    QByteArray read = f.read(std::min(info.size(), limit) + 1);
    while (f.error() == QFileDevice::NoError && read.size() <= limit) {
        const QByteArray more = f.read(std::min(limit + 1 - read.size(), Piece));
        if (more.isEmpty())
            break;
        read.append(more);
    }
    if (f.error() != QFileDevice::NoError)
        return AppError{errorNumber(f.error(), true), source, f.errorString()};
    if (read.size() > limit) {
        if (beyond == BeyondLimit::Refuse) {
            return AppError{ErrNo::PathFileAccess, source,
                            path + QStringLiteral(" is larger than %1 bytes").arg(limit)};
        }
        read.truncate(limit);
    }
    *bytes = std::move(read);
    return AppError{};
}

AppError writeBytes(QIODevice& device, const QByteArray& bytes, const QString& source)
{
    if (device.write(bytes) == bytes.size())
        return AppError{};
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    const int number =
        file && file->error() != QFileDevice::NoError ? errorNumber(file->error(), true) : ErrNo::DeviceIo;
    return AppError{number, source, device.errorString()};
}

AppError failureOf(const QFileDevice& f, bool exists, const QString& source)
{
    const int systemError = errno;
    const int number = errorNumber(f.error(), exists);
    if (number != 0)
        return AppError{number, source, f.errorString()};
    bool full = systemError == ENOSPC || systemError == EFBIG;
#ifdef EDQUOT
    full = full || systemError == EDQUOT; // a user's quota is full
#endif
    return AppError{full ? ErrNo::DiskFull : ErrNo::DeviceIo, source,
                    systemError != 0 ? QString::fromLocal8Bit(std::strerror(systemError))
                                     : QStringLiteral("The file could not be written completely")};
}

AppError saveFile(const QString& path, const DeviceWriter& write, const QString& source)
{
    QSaveFile f(path);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly))
        return failureOf(f, QFileInfo::exists(path), source);
    AppError error = write(f);
    // Flushed here, not by commit(): Qt 6.4's commit() can rename a file whose last flush failed.
    if (!error) {
        errno = 0;
        if (!f.flush())
            error = failureOf(f, true, source);
    }
    if (error) {
        f.cancelWriting();
        error.source = source;
        return namingTheSizeLimit(error, f.pos());
    }
    errno = 0;
    if (!f.commit())
        return namingTheSizeLimit(failureOf(f, true, source), f.pos());
    return AppError{};
}

AppError saveFile(const QString& path, const QByteArray& bytes, const QString& source)
{
    return saveFile(
        path, [&](QIODevice& device) { return writeBytes(device, bytes, source); }, source);
}

} // namespace fs
