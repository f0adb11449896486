#pragma once

#include <QStringList>
#include <QTextStream>

class Printing;

// The command-line companion: one command per first argument, each with its own --help.
namespace tool
{

// Exit statuses shared by the commands.
constexpr int ExitOk = 0;
constexpr int ExitFindings = 1; // check found problems, diff found differences
constexpr int ExitTrouble = 2;  // unreadable file, not 408 bytes, wrong use
constexpr int ExitErrors = 3;   // lint found errors in the plan

// Runs the companion with its arguments (without the program name); writes results to `out`,
// one-line failures to `err`; returns the exit status. `printing` makes the PDF output of the
// export command; without it the command cannot write PDF files.
int runTool(const QStringList& arguments, QTextStream& out, QTextStream& err, Printing* printing = nullptr);

} // namespace tool
