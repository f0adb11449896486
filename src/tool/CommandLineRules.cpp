/*
 * Writes the tool's one-line diagnostics, each beginning with ProgramName and the command, and
 * returns what the caller needs to stop. wrongUse returns ExitTrouble, and refuseFiles returns
 * true.
 */
#include "tool/CommandLineRules.h"

#include "tool/CommandLineFiles.h"

namespace tool
{

// fromUtf8 on the raw bytes shows each escaped byte as a replacement character instead of a
// surrogate.
QString shownName(const QString& argument)
{
    return QString::fromUtf8(bytesOfArgument(argument));
}

int wrongUse(const QString& command, const QString& what, QTextStream& err)
{
    err << ProgramName << ' ' << command << ": " << what << " (see " << ProgramName << ' ' << command
        << " --help)" << Qt::endl;
    return ExitTrouble;
}

bool refuseFiles(const QString& command, const QString& input, const QString& output, QTextStream& err)
{
    const QString reason = unreadableBecause(input);
    if (!reason.isEmpty()) {
        err << ProgramName << ' ' << command << ": cannot read " << shownName(input) << ": " << reason
            << Qt::endl;
        return true;
    }
    // This runs only after the input proved readable, so the comparison is made against an
    // existing file.
    if (sameFile(input, output)) {
        err << ProgramName << ' ' << command << ": " << shownName(output)
            << " is the input file; the output must be another file" << Qt::endl;
        return true;
    }
    return false;
}

} // namespace tool
