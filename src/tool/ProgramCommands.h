#pragma once

#include <QStringList>
#include <QTextStream>

class Printing;

// The companion's commands that start the program without a window on an installation folder,
// load their input as its menu commands do and write or check what it holds. Each takes its
// arguments (after the command's name), writes one-line failures to `err` and returns the exit
// status; the program's own messages go to `err` too.
namespace tool
{

// build PROJECT -o OUT.hex: the device data file of a project.
int runBuild(const QStringList& args, QTextStream& out, QTextStream& err);
// project DEVICE.hex -o OUT.cfg: the project of a device data file.
int runProject(const QStringList& args, QTextStream& out, QTextStream& err);
// export INPUT -o OUTPUT: the channel list as RTF, or as PDF through `printing`.
int runExport(const QStringList& args, QTextStream& out, QTextStream& err, Printing* printing);
// lint INPUT: the plan check, one line per finding on `out`.
int runLint(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace tool
