#pragma once

#include "core/AppError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// An initialisation file ("[Section]" lines followed by "key=value" lines) held in memory, read and
// written the way the Windows private profile functions do it:
// - section and key names are matched without regard to letter case, blanks around them ignored;
// - blanks around a value are not part of it; a missing key (or file) reads as the empty text;
//   values are read up to 254 characters;
// - writing a key replaces its line when the section has it, otherwise appends the line at the end
//   of the section; a missing section is appended at the end of the file;
// - NUL characters (and line breaks, which would split the line) are removed from written values;
// - blank lines and lines that are neither section nor key lines are kept as they are.
// Only the first section of a name counts, and within it the first line of a key.
// The file is Windows-1252 with CR LF line ends.
class IniFile
{
public:
    static constexpr int MaxValueLength = 254;

    IniFile() = default;

    static IniFile fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const;

    // Reads a file. A file that does not exist gives an empty document without an error; a file
    // that exists but cannot be read gives the error (classic number, `source`, the system's text).
    static IniFile load(const QString& path, const QString& source, AppError* error = nullptr);
    // Writes the document onto an open device; a failure carries `source`.
    AppError write(QIODevice& device, const QString& source) const;
    // Writes the document through the save helper: the old file stays intact until the new one is
    // complete.
    AppError save(const QString& path, const QString& source) const;

    QString value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);

    bool isEmpty() const { return m_lines.isEmpty(); }
    const QStringList& lines() const { return m_lines; }

    // The classic one-key operations on a file path.
    static QString readString(const QString& path, const QString& section, const QString& key);
    static AppError writeString(const QString& path, const QString& section, const QString& key,
                                const QString& value, const QString& source);

private:
    struct Span {
        int header = -1;    // line of "[section]", -1 when the section is missing
        int end = -1;       // first line after the section
        int lastEntry = -1; // last line of the section that is not blank (the header at least)
    };
    Span findSection(const QString& section) const;
    int findKey(const Span& span, const QString& key) const; // line, or -1

    QStringList m_lines;
};
