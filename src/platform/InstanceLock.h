#pragma once

#include <QString>

#include <memory>

// A lock that one running program holds on a file for as long as it lives. The system drops it
// when the program ends, however it ends, so a lock file left behind by an ended program is taken
// over without asking who wrote it.
class InstanceLock
{
public:
    enum class Result {
        Taken,   // this program holds the lock now
        InUse,   // another running program holds it
        Failed   // the lock file cannot be opened (a missing folder, no rights)
    };

    InstanceLock();
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Result take(const QString& path);

private:
    struct Held;
    std::unique_ptr<Held> m_held;
};
