#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the encoding of every text file of the program.
// Latin-1 plus the table for 0x80..0x9F; a character it cannot write becomes '?'.
namespace cp1252
{
QString decode(const QByteArray& bytes);
QByteArray encode(const QString& text);
} // namespace cp1252
