#include "platform/InstanceLock.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

#ifdef Q_OS_UNIX

// An advisory lock on an open file: nothing is written and nothing waits for the disk, so taking
// it costs the program's start nothing. The file itself stays when the program ends; only the lock
// goes.
struct InstanceLock::Held {
    int fd = -1;
    ~Held()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

InstanceLock::Result InstanceLock::take(const QString& path)
{
    auto held = std::make_unique<Held>();
    held->fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (held->fd < 0)
        return Result::Failed;
    if (::flock(held->fd, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? Result::InUse : Result::Failed;
    m_held = std::move(held);
    return Result::Taken;
}

#else

struct InstanceLock::Held {
    explicit Held(const QString& path) : file(path) {}
    QLockFile file;
};

InstanceLock::Result InstanceLock::take(const QString& path)
{
    auto held = std::make_unique<Held>(path);
    held->file.setStaleLockTime(0); // stale only when its program is gone, however young
    if (held->file.tryLock(0)) {
        m_held = std::move(held);
        return Result::Taken;
    }
    return held->file.error() == QLockFile::LockFailedError ? Result::InUse : Result::Failed;
}

#endif

InstanceLock::InstanceLock() = default;
InstanceLock::~InstanceLock() = default;
