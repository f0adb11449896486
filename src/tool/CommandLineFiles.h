#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Files named on the command line. A name is the bytes the system knows the file by; a QString
// cannot carry a name that is not UTF-8, so such bytes travel as the code units U+DC80 to U+DCFF
// (one per byte) and every file access of the companion goes back to the bytes.
namespace tool
{

// An argument as the companion keeps it, and back.
QString argumentOfBytes(const QByteArray& bytes);
QByteArray bytesOfArgument(const QString& argument);
// True when Qt's own file names reach the file (the name is UTF-8).
bool isPlainName(const QString& argument);

// Opens the file named by `argument`.
bool openNamed(QFile& file, const QString& argument, QIODevice::OpenMode mode);

// Why the file named by `argument` cannot be read ("no such file", "it is a folder", the system's
// reason); empty when it can.
QString unreadableBecause(const QString& argument);
// True when both arguments name the same file, links resolved.
bool sameFile(const QString& a, const QString& b);
// True when a file of that name exists.
bool namedFileExists(const QString& argument);

// A path by which the program's code reads the file named by `argument` while this object lives:
// the name itself when it is plain.
class ReadableName
{
public:
    explicit ReadableName(const QString& argument);
    ~ReadableName();
    ReadableName(const ReadableName&) = delete;
    ReadableName& operator=(const ReadableName&) = delete;
    QString path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};

// The path the program's code writes the file named by `argument` to: the name itself when it is
// plain, otherwise a stand-in in the same folder (holding the old file's content, when there is
// one) that commit() moves onto the name, byte for byte, in one step.
class WritableName
{
public:
    explicit WritableName(const QString& argument);
    ~WritableName();
    WritableName(const WritableName&) = delete;
    WritableName& operator=(const WritableName&) = delete;
    QString path() const { return m_path; }
    // Moves the stand-in into place; an error text when that fails.
    QString commit();

private:
    QString m_path;
    QByteArray m_name;    // the file's name in its folder (stand-in in use)
    QByteArray m_standIn; // the stand-in's name in the same folder
    int m_folder = -1;
};

} // namespace tool
