/*
 * Cuts writes off at the failure mark and passes each accepted byte on to the optional second
 * device as well.
 */
#include "support/FailDevice.h"

#include <algorithm>

FailDevice::FailDevice(qint64 failAfter, QIODevice* passTo) : m_failAfter(failAfter), m_passTo(passTo) {}

qint64 FailDevice::writeData(const char* data, qint64 length)
{
    // With a mark of 10 and 8 bytes written, a 5-byte write takes 2 and returns 2; the next write
    // takes 0 and returns -1.
    const qint64 taken = std::min(length, std::max<qint64>(0, m_failAfter - m_written));
    if (taken > 0) {
        if (QBuffer::writeData(data, taken) != taken || (m_passTo && m_passTo->write(data, taken) != taken))
            return -1;
        m_written += taken;
    }
    if (taken < length) {
        m_failed = true;
        setErrorString(QStringLiteral("The test device is full"));
        return taken > 0 ? taken : -1;
    }
    return taken;
}
