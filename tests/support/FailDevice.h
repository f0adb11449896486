#pragma once

#include <QBuffer>

// A device that breaks down once `failAfter` bytes have been written to it, as a disk that fills
// up: a write takes the bytes up to that mark, and every write after it fails with an error text.
// The bytes it took stay in buffer() and, when given, go on to `passTo` as well, so that a writer
// can be made to break down in the middle of a real file.
class FailDevice : public QBuffer
{
public:
    explicit FailDevice(qint64 failAfter, QIODevice* passTo = nullptr);

    // True once a write has been refused.
    bool failed() const { return m_failed; }

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    qint64 m_failAfter;
    QIODevice* m_passTo;
    qint64 m_written = 0;
    bool m_failed = false;
};
