/*
 * Writes the tool's one-line diagnostics on the error stream. shown renders a name from its raw
 * bytes, refuseFiles stops a command whose input is unreadable or is also its output, and wrongUse
 * names the wrong use with a pointer to --help.
 */
#include "tool/CommandLineUse.h"

#include "tool/CommandLineFiles.h"
#include "tool/ToolCommands.h"

namespace tool
{

const QString ProgramName = QStringLiteral("ksw410-tool");

QString shown(const QString& argument)
{
    return QString::fromUtf8(bytesOfArgument(argument));
}

bool refuseFiles(const QString& command, const QString& input, const QString& output, QTextStream& err)
{
    // The reason text comes from unreadableBecause, so its wording follows the platform's checks.
    const QString reason = unreadableBecause(input);
    if (!reason.isEmpty()) {
        err << ProgramName << ' ' << command << ": cannot read " << shown(input) << ": " << reason
            << Qt::endl;
        return true;
    }
    if (sameFile(input, output)) {
        err << ProgramName << ' ' << command << ": " << shown(output)
            << " is the input file; the output must be another file" << Qt::endl;
        return true;
    }
    return false;
}

// For command "info" and what "one FILE expected" this prints "ksw410-tool info: one FILE expected
// (see ksw410-tool info --help)".
int wrongUse(const QString& command, const QString& what, QTextStream& err)
{
    err << ProgramName << ' ' << command << ": " << what << " (see " << ProgramName << ' ' << command
        << " --help)" << Qt::endl;
    return ExitTrouble;
}

} // namespace tool
