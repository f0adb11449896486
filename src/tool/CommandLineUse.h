#pragma once

#include <QString>
#include <QTextStream>

// How the companion's commands speak about their use and their files: one line on the error
// stream, beginning with the program's name and the command's.
namespace tool
{

extern const QString ProgramName;

// A file name as messages show it (bytes that are not UTF-8 as replacement characters).
QString shown(const QString& argument);
// The line about a wrong use of `command`, with the hint to its help; returns ExitTrouble.
int wrongUse(const QString& command, const QString& what, QTextStream& err);
// One line and true when the input cannot be read or the output would replace it: the command
// does not start then.
bool refuseFiles(const QString& command, const QString& input, const QString& output, QTextStream& err);

} // namespace tool
