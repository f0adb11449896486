#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Comma-separated fields as the program's text files write them: a field ends at a comma or at
// the line end; blanks before a field are skipped; a field that begins with a double quote ends
// at the next double quote, and the quotes are not part of the value.
namespace fields
{

// The classic numbers of a field that cannot be read.
constexpr int Overflow = 6;      // a number the field cannot take
constexpr int TypeMismatch = 13; // missing, or no number

QStringList splitFields(const QString& line);

// Splits Windows-1252 text into lines at CR LF, LF or CR; a final line end does not start a line.
QStringList splitLines(const QByteArray& bytes);

// A whole number out of a field: 0 when read, TypeMismatch when the field is no number,
// Overflow when it is one that does not fit [min, max] (or any double at all).
int readInteger(const QString& field, qint64 min, qint64 max, qint64* value);
// The same as a yes or no.
bool toInteger(const QString& field, qint64 min, qint64 max, qint64* value);

} // namespace fields
