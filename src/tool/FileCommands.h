#pragma once

#include <QStringList>
#include <QTextStream>

// The companion's commands that work on files alone, without starting the program: each takes
// its arguments (after the command's name), writes its results to `out` and one-line failures to
// `err`, and returns the exit status.
namespace tool
{

// info FILE [--json]: the content of a device data file.
int runInfo(const QStringList& args, QTextStream& out, QTextStream& err);
// check FILE: the fields of a device data file that lie outside their ranges.
int runCheck(const QStringList& args, QTextStream& out, QTextStream& err);
// diff A B: the fields in which two device data files differ.
int runDiff(const QStringList& args, QTextStream& out, QTextStream& err);
// import SCAN-TABLE -o LIST.txt [--comment TEXT]: a satellite list file from a DVB-S scan table,
// as the satellite editor's Import takes it.
int runImport(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace tool
