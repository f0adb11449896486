/*
 * Carries file names from the command line between their raw system bytes and QString.
 * argumentOfBytes keeps every valid UTF-8 sequence as text and turns each other byte into one code
 * unit from U+DC80 to U+DCFF; bytesOfArgument turns those back into bytes. On Unix, a name whose
 * bytes differ from Qt's own encoding of it is reached through system calls. openNamed opens it by
 * descriptor, ReadableName reads it through /proc/self/fd, and WritableName writes to a temporary
 * file in the same folder that commit() renames onto the name. On other systems every name goes to
 * Qt unchanged and commit() has nothing to do.
 */
#include "tool/CommandLineFiles.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tool
{

namespace
{

// Only ByteBase + 0x80 to ByteBase + 0xFF are ever produced, because a byte below 0x80 is always a
// valid sequence by itself. Those code units are lone low surrogates, and sequenceLength rejects
// encoded surrogates, so decoded text cannot contain them.
constexpr char16_t ByteBase = 0xDC00; // a byte b that is not part of UTF-8 travels as ByteBase + b

// The length of the UTF-8 sequence at `at`, 0 when it is not one.
int sequenceLength(const QByteArray& bytes, qsizetype at)
{
    const auto byte = [&bytes](qsizetype k) { return static_cast<unsigned char>(bytes.at(k)); };
    const unsigned char lead = byte(at);
    int length = 0;
    unsigned lowest = 0;
    // ASCII is a whole sequence of one byte.
    if (lead < 0x80)
        return 1;
    // Leads 0x80 to 0xC1 and above 0xF4 fall to the final else as invalid. `lowest` is the
    // smallest code point that needs this length, and it is used to reject overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, lowest = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, lowest = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, lowest = 0x10000;
    else
        return 0;
    // A sequence cut off by the end of the bytes is invalid, so each of its bytes is escaped
    // singly.
    if (at + length > bytes.size())
        return 0;
    // The lead keeps 7 - length payload bits. For length 2, 0x7F >> 2 = 0x1F keeps five bits; for
    // length 4, 0x07 keeps three.
    unsigned code = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        // Every following byte must have the form 10xxxxxx; each contributes its low six bits.
        if ((byte(at + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + k) & 0x3F);
    }
    // E0 80 80 decodes to 0, which is below 0x800, so this overlong form is rejected. Values past
    // U+10FFFF and the surrogate range are rejected as well.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

#ifdef Q_OS_UNIX
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// "a/b" gives "a", "/b" gives "/", and a bare "b" gives ".".
QByteArray folderOf(const QByteArray& name)
{
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0)
        return QByteArray(".");
    return slash == 0 ? QByteArray("/") : name.left(slash);
}

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole name.
QByteArray baseOf(const QByteArray& name)
{
    return name.mid(name.lastIndexOf('/') + 1);
}
#endif

} // namespace

// Each run of valid sequences is converted in one fromUtf8 call, and every other byte is escaped
// singly. For example, bytes 61 FF 62 become "a", U+DCFF, "b".
QString argumentOfBytes(const QByteArray& bytes)
{
    QString out;
    qsizetype plainFrom = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int length = sequenceLength(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        // The pending valid run is flushed before the escape so the output keeps the byte order.
        out += QString::fromUtf8(bytes.mid(plainFrom, at - plainFrom));
        out += QChar(char16_t(ByteBase + static_cast<unsigned char>(bytes.at(at))));
        plainFrom = ++at;
    }
    out += QString::fromUtf8(bytes.mid(plainFrom));
    return out;
}

// For example, "a", U+DCFF, "b" gives back 61 FF 62. The text between escapes is encoded with
// toUtf8.
QByteArray bytesOfArgument(const QString& argument)
{
    QByteArray out;
    qsizetype plainFrom = 0;
    for (qsizetype k = 0; k < argument.size(); ++k) {
        const char16_t u = argument.at(k).unicode();
        // A low surrogate right after a high one is half of a real character, not an escaped byte.
        // It stays in the run and is encoded together with its pair.
        const bool afterHigh = k > 0 && argument.at(k - 1).isHighSurrogate();
        if (u >= ByteBase + 0x80 && u <= ByteBase + 0xFF && !afterHigh) {
            out += argument.mid(plainFrom, k - plainFrom).toUtf8();
            out += static_cast<char>(u - ByteBase);
            plainFrom = k + 1;
        }
    }
    out += argument.mid(plainFrom).toUtf8();
    return out;
}

// A name is plain when Qt's encoding of the QString yields exactly the system bytes. Qt's file
// classes can then be handed the QString directly.
bool isPlainName(const QString& argument)
{
    return QFile::encodeName(argument) == bytesOfArgument(argument);
}

#ifdef Q_OS_UNIX

// A non-plain name is opened with ::open on its exact bytes, and QFile takes over the descriptor
// and closes it. Any mode with the WriteOnly bit creates and truncates the file; every other mode
// opens read-only.
bool openNamed(QFile& file, const QString& argument, QIODevice::OpenMode mode)
{
    if (isPlainName(argument)) {
        file.setFileName(argument);
        return file.open(mode);
    }
    const int flags = (mode & QIODevice::WriteOnly) ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY;
    const int fd = ::open(bytesOfArgument(argument).constData(), flags | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    return file.open(fd, mode, QFileDevice::AutoCloseHandle);
}

// stat comes first so that a missing name, a folder and a special file each get their own text.
// Only a regular file is then opened without blocking and closed again, which shows whether
// permissions allow reading.
QString unreadableBecause(const QString& argument)
{
    const QByteArray name = bytesOfArgument(argument);
    struct stat st {
    };
    if (::stat(name.constData(), &st) != 0)
        return errno == ENOENT ? QStringLiteral("no such file") : systemReason(errno);
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("it is a folder");
    // A pipe waits for a writer and a device may never end: only a plain file is read.
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("it is not a plain file");
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return systemReason(errno);
    ::close(fd);
    return QString();
}

// stat follows links, so two names are the same file when device and inode both match. A name that
// cannot be stat'ed never matches.
bool sameFile(const QString& a, const QString& b)
{
    struct stat sa {
    }, sb{};
    return ::stat(bytesOfArgument(a).constData(), &sa) == 0 &&
           ::stat(bytesOfArgument(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool namedFileExists(const QString& argument)
{
    struct stat st {
    };
    return ::stat(bytesOfArgument(argument).constData(), &st) == 0;
}

// A non-plain name is opened once and read through /proc/self/fd/N, which stays valid while m_fd
// is open. If the open fails, the argument stays the path.
ReadableName::ReadableName(const QString& argument) : m_path(argument)
{
    if (isPlainName(argument))
        return;
    m_fd = ::open(bytesOfArgument(argument).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_fd >= 0)
        m_path = QStringLiteral("/proc/self/fd/") + QString::number(m_fd);
}

ReadableName::~ReadableName()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// The target folder is held open so that the temporary file, the copy of the old content and the
// final rename all address names relative to that descriptor.
WritableName::WritableName(const QString& argument) : m_path(argument)
{
    if (isPlainName(argument))
        return;
    const QByteArray name = bytesOfArgument(argument);
    m_folder = ::open(folderOf(name).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0)
        return; // the program's own write reports the missing folder
    m_name = baseOf(name);
    // The stand-in keeps the name's ending: the commands tell their formats by it.
    const QString base = argumentOfBytes(m_name);
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    const QString ending = dot >= 0 && isPlainName(base.mid(dot)) ? base.mid(dot) : QString();
    // The temporary name is a fixed prefix, the process id and the ending, the ending only when it
    // is plain. This keeps m_path decodable by Qt unchanged. For example, pid 1234 and ending
    // ".txt" give a name ending "-1234.txt".
    m_standIn = QFile::encodeName(QStringLiteral(".ksw410-tool-") +
                                  QString::number(QCoreApplication::applicationPid()) + ending);
    m_path = QStringLiteral("/proc/self/fd/") + QString::number(m_folder) + QLatin1Char('/') +
             QFile::decodeName(m_standIn);
    // A command that adds to an existing file finds its content.
    const int old = ::openat(m_folder, m_name.constData(), O_RDONLY | O_CLOEXEC);
    if (old >= 0) {
        QFile from;
        QFile to(m_path);
        if (from.open(old, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) &&
            to.open(QIODevice::WriteOnly))
            to.write(from.readAll());
    }
}

// commit() clears m_standIn after a successful rename. Only an uncommitted temporary file is
// removed here, before the folder is closed.
WritableName::~WritableName()
{
    if (m_folder < 0)
        return;
    if (!m_standIn.isEmpty())
        ::unlinkat(m_folder, m_standIn.constData(), 0);
    ::close(m_folder);
}

// renameat replaces the named file with the temporary one in a single step within one folder. With
// a plain name or an unopened folder there is nothing to move, and the result is empty.
QString WritableName::commit()
{
    if (m_folder < 0 || m_standIn.isEmpty())
        return QString();
    // On failure m_standIn stays set, so the destructor still removes the temporary file.
    if (::renameat(m_folder, m_standIn.constData(), m_folder, m_name.constData()) != 0)
        return systemReason(errno);
    m_standIn.clear();
    return QString();
}

#else

// Without Unix calls every name goes to Qt as it is.
bool openNamed(QFile& file, const QString& argument, QIODevice::OpenMode mode)
{
    file.setFileName(argument);
    return file.open(mode);
}

QString unreadableBecause(const QString& argument)
{
    const QFileInfo info(argument);
    if (!info.exists())
        return QStringLiteral("no such file");
    if (info.isDir())
        return QStringLiteral("it is a folder");
    if (!info.isFile())
        return QStringLiteral("it is not a plain file");
    QFile f(argument);
    return f.open(QIODevice::ReadOnly) ? QString() : f.errorString();
}

// canonicalFilePath is empty for a missing file, so a missing `a` never matches anything.
bool sameFile(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

bool namedFileExists(const QString& argument)
{
    return QFileInfo::exists(argument);
}

// Here the path is always the argument itself, and commit() reports success without moving
// anything.
ReadableName::ReadableName(const QString& argument) : m_path(argument) {}
ReadableName::~ReadableName() = default;
WritableName::WritableName(const QString& argument) : m_path(argument) {}
WritableName::~WritableName() = default;
QString WritableName::commit()
{
    return QString();
}

#endif

} // namespace tool
