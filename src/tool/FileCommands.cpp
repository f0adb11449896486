/*
 * Implements the tool's info, check, diff and import commands. Each one parses its own arguments,
 * reports a wrong use through wrongUse and returns one of the shared exit statuses. info, check
 * and diff load files through readDataFile and print what DataFileReport builds. import converts a
 * DVB-S scan table or VDR channels.conf into satellite list bytes and writes them through
 * WritableName, so an output name that is not UTF-8 is written at its exact bytes.
 */
#include "tool/FileCommands.h"

#include "core/AppError.h"
#include "core/DeviceTables.h"
#include "core/FileSystem.h"
#include "datafile/DataFileCodec.h"
#include "satellites/DvbScanTableConverter.h"
#include "satellites/SatelliteListWriter.h"
#include "tool/CommandLineFiles.h"
#include "tool/CommandLineRules.h"
#include "tool/DataFileReport.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <optional>

namespace tool::filecommands
{

namespace
{

// Reads a whole device data file; a one-line message on `err` when it cannot be read or is not
// 408 bytes long.
std::optional<datafile::DataFileContent> readDataFile(const QString& path, QTextStream& err)
{
    // The name is checked first so a missing file, a folder or a special file gets its own reason
    // before any read is tried.
    if (const QString reason = unreadableBecause(path); !reason.isEmpty()) {
        err << ProgramName << ": cannot read " << shownName(path) << ": " << reason << Qt::endl;
        return std::nullopt;
    }
    // A byte more than the file's size tells a file that is too long.
    const ReadableName readable(path);
    QByteArray bytes;
    if (const AppError error = fs::readUserFile(readable.path(), &bytes, path, datafile::FileSize + 1,
                                                fs::BeyondLimit::ReadStart)) {
        err << ProgramName << ": cannot read " << shownName(path) << ": " << error.description << Qt::endl;
        return std::nullopt;
    }
    // An over-long file was read only up to FileSize + 1 bytes, so its real size is taken from the
    // file system for the message. A short file's size is what was read.
    if (bytes.size() != datafile::FileSize) {
        const qint64 size =
            bytes.size() > datafile::FileSize ? QFileInfo(readable.path()).size() : bytes.size();
        err << ProgramName << ": " << shownName(path) << " is " << size << " bytes long, not "
            << datafile::FileSize << Qt::endl;
        return std::nullopt;
    }
    return decodeForInspection(bytes);
}

} // namespace

int runInfo(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QStringList files;
    bool json = false;
    // --json may stand anywhere among the arguments. Any other word starting with "--" is refused,
    // and everything else counts as a file.
    for (const QString& a : args) {
        if (a == QLatin1String("--json"))
            json = true;
        else if (a.startsWith(QLatin1String("--")))
            return wrongUse(QStringLiteral("info"), QStringLiteral("unknown option ") + a, err);
        else
            files << a;
    }
    if (files.size() != 1)
        return wrongUse(QStringLiteral("info"), QStringLiteral("one FILE expected"), err);
    const auto content = readDataFile(files.first(), err);
    if (!content)
        return ExitTrouble;
    if (json) {
        out << QJsonDocument(jsonOf(*content)).toJson(QJsonDocument::Indented);
    } else {
        for (const QString& line : readableInfo(*content))
            out << line << '\n';
    }
    out.flush();
    return ExitOk;
}

int runCheck(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // check takes exactly one argument, and a leading "--" on that argument is refused as an
    // option.
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--")))
        return wrongUse(QStringLiteral("check"), QStringLiteral("one FILE expected"), err);
    const auto content = readDataFile(args.first(), err);
    if (!content)
        return ExitTrouble;
    const QStringList problems = problemsOf(*content);
    for (const QString& line : problems)
        out << line << '\n';
    if (problems.isEmpty())
        out << "ok\n";
    out.flush();
    // A file that was read but has problems ends with ExitFindings, not ExitTrouble.
    return problems.isEmpty() ? ExitOk : ExitFindings;
}

int runDiff(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 2 || args[0].startsWith(QLatin1String("--")) ||
        args[1].startsWith(QLatin1String("--")))
        return wrongUse(QStringLiteral("diff"), QStringLiteral("two FILEs expected"), err);
    // The first file is read before the second, so when both fail only the first one's message
    // appears.
    const auto a = readDataFile(args[0], err);
    if (!a)
        return ExitTrouble;
    const auto b = readDataFile(args[1], err);
    if (!b)
        return ExitTrouble;
    const QStringList lines = differences(*a, *b);
    for (const QString& line : lines)
        out << line << '\n';
    out.flush();
    return lines.isEmpty() ? ExitOk : ExitFindings;
}

// A satellite list file from a DVB-S scan table, as the satellite editor's Import takes it.
int runImport(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const QString command = QStringLiteral("import");
    QString input;
    QString output;
    QString comment;
    QString source;
    // An option takes the next argument as its value. An option with no value left, an unknown
    // dash word and a second input all reach the refusal branch.
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("-o") && hasValue)
            output = args[++i];
        else if (a == QLatin1String("--comment") && hasValue)
            comment = args[++i];
        else if (a == QLatin1String("--source") && hasValue)
            source = args[++i];
        else if (a.startsWith(QLatin1String("-")) || !input.isEmpty())
            return wrongUse(command, QStringLiteral("unexpected argument ") + a, err);
        else
            input = a;
    }
    if (input.isEmpty() || output.isEmpty())
        return wrongUse(command, QStringLiteral("a SCAN-TABLE and -o LIST.txt are expected"), err);
    if (refuseFiles(command, input, output, err))
        return ExitTrouble;
    const ReadableName readable(input);
    const DvbScanTableConverter::Import table = DvbScanTableConverter::importTable(readable.path(), source);
    if (table.error) {
        err << ProgramName << ' ' << command << ": cannot read " << shownName(input) << ": "
            << table.error.description << Qt::endl;
        return ExitTrouble;
    }
    if (table.noSatelliteService()) {
        err << ProgramName << ' ' << command << ": " << shownName(input)
            << " holds no satellite service (only cable or terrestrial channels); nothing written"
            << Qt::endl;
        return ExitFindings;
    }
    // A channels.conf from which no satellite was selected leaves table.source empty. Without
    // --source the user is asked to choose; with one, the name matched no service, and that is
    // reported as a finding.
    if (table.format == DvbScanTableConverter::Import::Format::ChannelsConf && table.source.isEmpty()) {
        const QString satellites = table.sources.join(QStringLiteral(", "));
        if (source.isEmpty())
            return wrongUse(command,
                            shownName(input) + QStringLiteral(" holds the satellites ") + satellites +
                                QStringLiteral(": choose one with --source"),
                            err);
        err << ProgramName << ' ' << command << ": no service of " << source << " in " << shownName(input)
            << " (it holds " << satellites << "); nothing written" << Qt::endl;
        return ExitFindings;
    }
    // --source only chooses among the satellites of a channels.conf, so it is refused for a scan
    // table.
    if (!source.isEmpty() && table.format == DvbScanTableConverter::Import::Format::ScanTable)
        return wrongUse(command,
                        QStringLiteral("--source is for a VDR channels.conf; ") + shownName(input) +
                            QStringLiteral(" is a scan table of one satellite"),
                        err);
    // The counts are printed before the empty check, so a table whose transponders all fell
    // outside the band still shows how many were skipped.
    out << table.transponders.size() << " transponders imported, " << table.skipped << " skipped" << Qt::endl;
    if (table.transponders.isEmpty()) {
        err << ProgramName << ' ' << command << ": no transponder between " << device::SatBandLow << " and "
            << device::SatBandHigh << " MHz in " << input << "; nothing written" << Qt::endl;
        return ExitFindings;
    }
    // The comment's lines as the editor keeps them: CR LF between them.
    comment.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Converting to LF first keeps an existing CR LF from turning into CR CR LF.
    comment.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray bytes = SatelliteListWriter::toBytes(comment, table.transponders);
    // This object must live through both saveFile and commit. For a non-plain name its destructor
    // removes a temporary file that was not committed, so a failed save leaves the named file as
    // it was.
    WritableName writable(output);
    QString failed;
    // commit() runs only after a successful save. Either failure ends in the same one-line
    // message.
    if (const AppError error = fs::saveFile(writable.path(), bytes, output))
        failed = error.description;
    else
        failed = writable.commit();
    if (!failed.isEmpty()) {
        err << ProgramName << ' ' << command << ": cannot write " << shownName(output) << ": " << failed
            << Qt::endl;
        return ExitTrouble;
    }
    return ExitOk;
}

} // namespace tool::filecommands
