#pragma once

#include <QStringList>
#include <QTextStream>

class Printing;
class Settings;

// The companion's commands that start the program without a window and run its menu commands:
// build (Load Project, Save Hex-File), project (Load Hex-File, Save Project), export (a load, then
// the channel list as RTF or PDF) and lint (a load, then Check Plan). Each takes the arguments
// after its name and returns the exit status.
namespace tool::programcommands
{

// What the started program is given from outside.
struct Services {
    Printing* printing = nullptr; // makes the export's PDF files; none: the export writes no PDF
    Settings* settings = nullptr; // the stored settings it starts with; none: nothing stored (English)
};

int runBuild(const QStringList& args, QTextStream& out, QTextStream& err, const Services& services);
int runProject(const QStringList& args, QTextStream& out, QTextStream& err, const Services& services);
int runExport(const QStringList& args, QTextStream& out, QTextStream& err, const Services& services);
// The plan check of a project or device data file: one line per finding on `out`.
int runLint(const QStringList& args, QTextStream& out, QTextStream& err, const Services& services);
// Programs by part of their name in the installation's and the user's satellite lists.
int runFind(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace tool::programcommands
