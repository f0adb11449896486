#pragma once

#include <QString>
#include <QTextStream>

// What every command of the companion keeps to: its exit statuses, and the one line it writes
// when it is used wrongly or cannot use the files it is given.
namespace tool
{

inline constexpr char ProgramName[] = "ksw410-tool";

// Exit statuses shared by the commands.
constexpr int ExitOk = 0;
constexpr int ExitFindings = 1; // check found problems, diff found differences
constexpr int ExitTrouble = 2;  // unreadable file, not 408 bytes, wrong use
constexpr int ExitErrors = 3;   // lint found errors in the plan

// A file name as messages show it (bytes that are not UTF-8 as replacement characters).
QString shownName(const QString& argument);

// "ksw410-tool COMMAND: WHAT (see ksw410-tool COMMAND --help)"; returns ExitTrouble.
int wrongUse(const QString& command, const QString& what, QTextStream& err);

// One line and true when the input cannot be read or the output would replace it: the command
// does not start then.
bool refuseFiles(const QString& command, const QString& input, const QString& output, QTextStream& err);

} // namespace tool
