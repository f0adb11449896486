#pragma once

#include <QStringList>
#include <QTextStream>

// The companion's commands on files alone, without the program: info, check and diff read device
// data files; import turns a DVB-S scan table into a satellite list file. Each takes the
// arguments after its name and returns the exit status.
namespace tool::filecommands
{

int runInfo(const QStringList& args, QTextStream& out, QTextStream& err);
int runCheck(const QStringList& args, QTextStream& out, QTextStream& err);
int runDiff(const QStringList& args, QTextStream& out, QTextStream& err);
int runImport(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace tool::filecommands
