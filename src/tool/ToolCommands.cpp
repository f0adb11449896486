#include "tool/ToolCommands.h"

#include "core/FileSystem.h"
#include "datafile/DataFileCodec.h"
#include "datafile/DataFileCommands.h"
#include "documents/DocumentCommands.h"
#include "plan/PlanCheck.h"
#include "project/ProjectLoad.h"
#include "project/ProjectSave.h"
#include "satellites/DvbScanTableConverter.h"
#include "satellites/SatelliteListWriter.h"
#include "tool/CommandLineFiles.h"
#include "tool/DataFileReport.h"
#include "tool/HeadlessProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <QFile>
#include <QJsonDocument>
#include <algorithm>
#include <functional>
#include <optional>

namespace tool
{

namespace
{

const QString ProgramName = QStringLiteral("ksw410-tool");

struct Command {
    QString name;
    QString summary;
    QString help;
    std::function<int(const QStringList&, QTextStream&, QTextStream&)> run;
};

// A file name as messages show it (bytes that are not UTF-8 as replacement characters).
QString shown(const QString& argument)
{
    return QString::fromUtf8(bytesOfArgument(argument));
}

// One line and true when the input cannot be read or the output would replace it: the command
// does not start then.
bool refuseFiles(const QString& command, const QString& input, const QString& output, QTextStream& err)
{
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

// Reads a whole device data file; a one-line message on `err` when it cannot be read or is not
// 408 bytes long.
std::optional<datafile::DataFileContent> readDataFile(const QString& path, QTextStream& err)
{
    if (const QString reason = unreadableBecause(path); !reason.isEmpty()) {
        err << ProgramName << ": cannot read " << shown(path) << ": " << reason << Qt::endl;
        return std::nullopt;
    }
    // A byte more than the file's size tells a file that is too long.
    const ReadableName readable(path);
    QByteArray bytes;
    if (const AppError error = fs::readUserFile(readable.path(), &bytes, path, datafile::FileSize + 1,
                                                fs::BeyondLimit::ReadStart)) {
        err << ProgramName << ": cannot read " << shown(path) << ": " << error.description << Qt::endl;
        return std::nullopt;
    }
    if (bytes.size() != datafile::FileSize) {
        const qint64 size =
            bytes.size() > datafile::FileSize ? QFileInfo(readable.path()).size() : bytes.size();
        err << ProgramName << ": " << shown(path) << " is " << size << " bytes long, not "
            << datafile::FileSize << Qt::endl;
        return std::nullopt;
    }
    return decodeForInspection(bytes);
}

int wrongUse(const QString& command, const QString& what, QTextStream& err)
{
    err << ProgramName << ' ' << command << ": " << what << " (see " << ProgramName << ' ' << command
        << " --help)" << Qt::endl;
    return ExitTrouble;
}

int runInfo(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QStringList files;
    bool json = false;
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
    return problems.isEmpty() ? ExitOk : ExitFindings;
}

int runDiff(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 2 || args[0].startsWith(QLatin1String("--")) ||
        args[1].startsWith(QLatin1String("--")))
        return wrongUse(QStringLiteral("diff"), QStringLiteral("two FILEs expected"), err);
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

// Options of the commands that run the program: INPUT -o OUTPUT [--app DIR] [--list-number N]
// [--recommended-levels] [--ignore-checksum].
struct ProgramRun {
    QString input;
    QString output;
    HeadlessProgram::Options options;
};

struct RunOptions {
    bool listNumber = false;     // --list-number N
    bool ignoreChecksum = false; // --ignore-checksum
};

std::optional<ProgramRun> parseProgramRun(const QString& command, const QStringList& args,
                                          const RunOptions& allowed, QTextStream& err)
{
    ProgramRun run;
    run.options.appDir = QCoreApplication::applicationDirPath();
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("-o") && hasValue) {
            run.output = args[++i];
        } else if (a == QLatin1String("--app") && hasValue) {
            run.options.appDir = args[++i];
        } else if (a == QLatin1String("--list-number") && hasValue && allowed.listNumber) {
            bool ok = false;
            const int n = args[++i].toInt(&ok);
            if (!ok || n < 0 || n > 4095) {
                wrongUse(command, QStringLiteral("--list-number takes a number from 0 to 4095"), err);
                return std::nullopt;
            }
            run.options.listNumber = n;
        } else if (a == QLatin1String("--recommended-levels")) {
            run.options.recommendedLevels = true;
        } else if (a == QLatin1String("--ignore-checksum") && allowed.ignoreChecksum) {
            run.options.ignoreChecksum = true;
        } else if (a.startsWith(QLatin1String("-")) || !run.input.isEmpty()) {
            wrongUse(command, QStringLiteral("unexpected argument ") + a, err);
            return std::nullopt;
        } else {
            run.input = a;
        }
    }
    if (run.input.isEmpty() || run.output.isEmpty()) {
        wrongUse(command, QStringLiteral("an input file and -o OUTPUT are expected"), err);
        return std::nullopt;
    }
    if (!QFileInfo(run.options.appDir).isDir()) {
        err << ProgramName << ' ' << command << ": no installation folder " << run.options.appDir << Qt::endl;
        return std::nullopt;
    }
    if (refuseFiles(command, run.input, run.output, err))
        return std::nullopt;
    // Names that are not UTF-8 are reached through their folders' descriptors, by absolute paths.
    if (isPlainName(run.input))
        run.input = QFileInfo(run.input).absoluteFilePath();
    if (isPlainName(run.output))
        run.output = QFileInfo(run.output).absoluteFilePath();
    return run;
}

// Starts the program, loads the input with `load` and writes the output with `save`, both run
// as the menu commands run; any error report ends the command with status 1.
int runProgram(const ProgramRun& run, QTextStream& err, const std::function<bool(HeadlessProgram&)>& load,
               const std::function<void(HeadlessProgram&)>& save)
{
    HeadlessProgram program(run.options, err);
    if (!program.start())
        return ExitFindings;
    const ReadableName input(run.input);
    program.chooser().setNextPath(input.path());
    const bool loaded = load(program);
    if (!loaded || program.errorReported())
        return ExitFindings;
    WritableName output(run.output);
    program.chooser().setNextPath(output.path());
    save(program);
    if (program.errorReported() || !QFileInfo::exists(output.path()))
        return ExitFindings;
    if (const QString failed = output.commit(); !failed.isEmpty()) {
        err << ProgramName << ": cannot write " << shown(run.output) << ": " << failed << Qt::endl;
        return ExitFindings;
    }
    return ExitOk;
}

// Loads the chosen file as Load Project (a project) or Load Hex-File (a device data file) does;
// false when nothing was loaded.
bool loadInput(HeadlessProgram& p, bool project)
{
    if (project)
        return project::LoadProject(p.session(), [&p](int k) { p.form().mDevKSW_Click(k); });
    return datafile::LoadHexFile(p.session());
}

int runBuild(const QStringList& args, QTextStream&, QTextStream& err)
{
    const auto run = parseProgramRun(QStringLiteral("build"), args, {.listNumber = true}, err);
    if (!run)
        return ExitTrouble;
    return runProgram(
        *run, err,
        [](HeadlessProgram& p) {
            return project::LoadProject(p.session(), [&p](int k) { p.form().mDevKSW_Click(k); });
        },
        [](HeadlessProgram& p) { datafile::SaveHexFile(p.session()); });
}

int runProject(const QStringList& args, QTextStream&, QTextStream& err)
{
    const auto run = parseProgramRun(QStringLiteral("project"), args, {.ignoreChecksum = true}, err);
    if (!run)
        return ExitTrouble;
    return runProgram(
        *run, err,
        [](HeadlessProgram& p) { return datafile::LoadHexFile(p.session()); },
        [](HeadlessProgram& p) { project::SaveProject(p.session()); });
}

// A satellite list file from a DVB-S scan table, as the satellite editor's Import takes it.
int runImport(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const QString command = QStringLiteral("import");
    QString input;
    QString output;
    QString comment;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("-o") && hasValue)
            output = args[++i];
        else if (a == QLatin1String("--comment") && hasValue)
            comment = args[++i];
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
    const DvbScanTableConverter::Import table = DvbScanTableConverter::importTable(readable.path());
    if (table.error) {
        err << ProgramName << ' ' << command << ": cannot read " << shown(input) << ": "
            << table.error.description << Qt::endl;
        return ExitTrouble;
    }
    out << table.transponders.size() << " transponders imported, " << table.skipped << " skipped" << Qt::endl;
    if (table.transponders.isEmpty()) {
        err << ProgramName << ' ' << command << ": no transponder between 10700 and 12750 MHz in " << input
            << "; nothing written" << Qt::endl;
        return ExitFindings;
    }
    // The comment's lines as the editor keeps them: CR LF between them.
    comment.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    comment.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray bytes = SatelliteListWriter::toBytes(comment, table.transponders);
    WritableName writable(output);
    QString failed;
    if (const AppError error = fs::saveFile(writable.path(), bytes, output))
        failed = error.description;
    else
        failed = writable.commit();
    if (!failed.isEmpty()) {
        err << ProgramName << ' ' << command << ": cannot write " << shown(output) << ": " << failed
            << Qt::endl;
        return ExitTrouble;
    }
    return ExitOk;
}

int runExport(const QStringList& args, QTextStream&, QTextStream& err, Printing* printing)
{
    const QString command = QStringLiteral("export");
    auto run = parseProgramRun(command, args, {.ignoreChecksum = true}, err);
    if (!run)
        return ExitTrouble;
    const bool project = run->input.endsWith(QLatin1String(".cfg"), Qt::CaseInsensitive);
    if (!project && !run->input.endsWith(QLatin1String(".hex"), Qt::CaseInsensitive))
        return wrongUse(command, QStringLiteral("INPUT is a project (.cfg) or a device data file (.hex)"), err);
    const bool pdf = run->output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    if (!pdf && !run->output.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
        return wrongUse(command, QStringLiteral("OUTPUT ends in .rtf or .pdf"), err);
    if (pdf && !printing) {
        err << ProgramName << ' ' << command << ": PDF output is not available here" << Qt::endl;
        return ExitTrouble;
    }
    run->options.printing = printing;
    return runProgram(
        *run, err, [project](HeadlessProgram& p) { return loadInput(p, project); },
        [pdf](HeadlessProgram& p) {
            if (pdf)
                documents::ExportChannelListPdf(p.session());
            else
                documents::ExportChannelList(p.session());
        });
}

// The plan check of a project or device data file: one line per finding on `out`.
int runLint(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const QString command = QStringLiteral("lint");
    HeadlessProgram::Options options;
    options.appDir = QCoreApplication::applicationDirPath();
    QString input;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--app") && i + 1 < args.size())
            options.appDir = args[++i];
        else if (a.startsWith(QLatin1String("-")) || !input.isEmpty())
            return wrongUse(command, QStringLiteral("unexpected argument ") + a, err);
        else
            input = a;
    }
    if (input.isEmpty())
        return wrongUse(command, QStringLiteral("a PROJECT.cfg or DEVICE.hex is expected"), err);
    const bool project = input.endsWith(QLatin1String(".cfg"), Qt::CaseInsensitive);
    if (!project && !input.endsWith(QLatin1String(".hex"), Qt::CaseInsensitive))
        return wrongUse(command, QStringLiteral("INPUT is a project (.cfg) or a device data file (.hex)"),
                        err);
    if (const QString reason = unreadableBecause(input); !reason.isEmpty()) {
        err << ProgramName << ' ' << command << ": cannot read " << shown(input) << ": " << reason << Qt::endl;
        return ExitTrouble;
    }
    if (!QFileInfo(options.appDir).isDir()) {
        err << ProgramName << ' ' << command << ": no installation folder " << options.appDir << Qt::endl;
        return ExitTrouble;
    }
    HeadlessProgram program(options, err);
    if (!program.start())
        return ExitTrouble;
    const ReadableName readable(input);
    program.chooser().setNextPath(QFileInfo(readable.path()).absoluteFilePath());
    if (!loadInput(program, project) || program.errorReported()) {
        err << ProgramName << ' ' << command << ": " << shown(input) << " could not be loaded" << Qt::endl;
        return ExitTrouble;
    }
    const QList<plancheck::Finding> findings = plancheck::CheckPlan(program.session());
    for (const plancheck::Finding& f : findings)
        out << plancheck::findingLine(program.session(), f) << '\n';
    if (findings.isEmpty())
        out << "ok\n";
    out.flush();
    if (findings.isEmpty())
        return ExitOk;
    return plancheck::hasErrors(findings) ? ExitErrors : ExitFindings;
}

// The command table; later commands join it here.
QList<Command> commands(Printing* printing)
{
    return {
        {QStringLiteral("info"), QStringLiteral("show the content of a device data file"),
         QStringLiteral(
             "Usage: ksw410-tool info FILE [--json]\n\n"
             "Shows the content of a device data file (408 bytes) for reading at a glance: the header\n"
             "text (device, list number, version), the raster name, the working mode with the code it\n"
             "is read from and whether the checksum holds; then the four inputs as a table (band,\n"
             "DiSEqC command, satellite name) and the nine output channels, one table row each: input\n"
             "(LNB), input IF and satellite frequency, output IF, input AGC, input amplifier, output\n"
             "AGC, amplifier step in dB, kind (channel or user band) and enabled. Frequencies in MHz.\n\n"
             "  --json  one JSON object with the keys header, device, listNumber, version, raster,\n"
             "          workingModeCode, workingMode, inputs (band, diseqc, satellite),\n"
             "          channels (lnb, inputIf, inputAgc, inputAmplifier, outputIf, outputAgc,\n"
             "          amplifierStep, kind, enabled) and checksumOk.\n\n"
             "Exit status: 0 shown, 2 the file cannot be read or is not 408 bytes long.\n"),
         runInfo},
        {QStringLiteral("check"), QStringLiteral("check a device data file"),
         QStringLiteral(
             "Usage: ksw410-tool check FILE\n\n"
             "Checks that the file is 408 bytes long, that its checksum holds and that every field\n"
             "lies in its range: band 0 to 3, DiSEqC 0 to 4, input 0 to 4, levels 0 to 31,\n"
             "amplifier step 0 to 5, IF 0 or 950 to 2200, kind 6 or 7, enabled 0 or 1.\n"
             "Prints one line per problem, or \"ok\".\n\n"
             "Exit status: 0 sound, 1 problems found, 2 the file cannot be read or is not 408 bytes long.\n"),
         runCheck},
        {QStringLiteral("diff"), QStringLiteral("show the fields in which two device data files differ"),
         QStringLiteral(
             "Usage: ksw410-tool diff A B\n\n"
             "Prints one line per field that differs between the device data files A and B, named as\n"
             "by info: \"name: value in A -> value in B\".\n\n"
             "Exit status: 0 no differences, 1 differences found, 2 a file cannot be read or is not\n"
             "408 bytes long.\n"),
         runDiff},
        {QStringLiteral("build"), QStringLiteral("write the device data file of a project"),
         QStringLiteral(
             "Usage: ksw410-tool build PROJECT -o OUT.hex [--app DIR] [--list-number N] "
             "[--recommended-levels]\n\n"
             "Starts the program without a window on the installation data of DIR (default: the folder\n"
             "of ksw410-tool), loads PROJECT as Load Project does and writes the device data file OUT.hex\n"
             "as Save Hex-File does. The installation folder is read, never written.\n"
             "Every message the program shows goes to standard error as one line \"title: text\".\n"
             "Questions are answered OK/Yes, except \"Hardware settings stored in file are different\",\n"
             "answered Yes (take the recommended levels of HW.cfg) only with --recommended-levels.\n\n"
             "  --list-number N  the list number written into the file (0 to 4095); default: from the "
             "clock\n\n"
             "Exit status: 0 written, 1 the program reported an error (nothing written), 2 wrong use,\n"
             "the input cannot be read or OUTPUT is the input file.\n"),
         runBuild},
        {QStringLiteral("project"), QStringLiteral("make a project of a device data file"),
         QStringLiteral(
             "Usage: ksw410-tool project DEVICE.hex -o OUT.cfg [--app DIR] [--recommended-levels]\n"
             "                          [--ignore-checksum]\n\n"
             "Starts the program without a window on the installation data of DIR (default: the folder\n"
             "of ksw410-tool), loads DEVICE.hex as Load Hex-File does and saves the project OUT.cfg as\n"
             "Save Project does. Messages and questions as for build; a device data file whose checksum\n"
             "does not match is damaged and not loaded (\"load it anyway?\" is answered No).\n\n"
             "  --ignore-checksum  load a damaged file all the same\n\n"
             "Exit status: 0 written, 1 the program reported an error (nothing written), 2 wrong use,\n"
             "the input cannot be read or OUTPUT is the input file.\n"),
         runProject},
        {QStringLiteral("import"), QStringLiteral("make a satellite list file of a DVB-S scan table"),
         QStringLiteral(
             "Usage: ksw410-tool import SCAN-TABLE -o LIST.txt [--comment TEXT]\n\n"
             "Reads a DVB-S scan table, in the dvbv5 channel format of the dtv-scan-tables package\n"
             "([CHANNEL] blocks with DELIVERY_SYSTEM, FREQUENCY, POLARIZATION, SYMBOL_RATE, INNER_FEC)\n"
             "or in the older one-line format (\"S 11727000 V 27500000 3/4\", S2 for DVB-S2), and\n"
             "writes the satellite list file LIST.txt that the program reads, as the satellite\n"
             "editor's Import would fill it: frequencies in MHz, symbol rates in kS/s, H or V,\n"
             "DVB-S or DVB-S2, the code rate when the table names one. Transponders outside 10700 to\n"
             "12750 MHz, with circular polarisation, of another delivery system or repeating one\n"
             "taken already are skipped. Prints \"N transponders imported, M skipped\".\n\n"
             "  --comment TEXT  the description at the top of the file (a line break in TEXT starts\n"
             "                  a new comment line)\n\n"
             "Exit status: 0 written, 1 no transponder to write (nothing written), 2 the table cannot\n"
             "be read, LIST.txt cannot be written, or wrong use.\n"),
         runImport},
        {QStringLiteral("export"), QStringLiteral("write the channel list of a project or device data file"),
         QStringLiteral(
             "Usage: ksw410-tool export INPUT -o OUTPUT [--app DIR] [--recommended-levels]\n"
             "                          [--ignore-checksum]\n\n"
             "Starts the program without a window on the installation data of DIR (default: the folder\n"
             "of ksw410-tool), loads INPUT, a project (.cfg) as Load Project does or a device data file\n"
             "(.hex) as Load Hex-File does, and writes its channel list to OUTPUT: ending in .rtf as\n"
             "\"Export to RichTextFile\" writes it, ending in .pdf as the printed list of \"Export as "
             "PDF...\"\n"
             "(the default paper size, 0.8 inch margins). An existing OUTPUT is replaced.\n"
             "Messages and questions as for build; a damaged device data file as for project.\n\n"
             "Exit status: 0 written, 1 the program reported an error (nothing written), 2 wrong use,\n"
             "the input cannot be read or OUTPUT is the input file.\n"),
         [printing](const QStringList& args, QTextStream& out, QTextStream& err) {
             return runExport(args, out, err, printing);
         }},
        {QStringLiteral("lint"), QStringLiteral("check the channel plan of a project or device data file"),
         QStringLiteral(
             "Usage: ksw410-tool lint INPUT [--app DIR]\n\n"
             "Starts the program without a window on the installation data of DIR (default: the folder\n"
             "of ksw410-tool), loads INPUT, a project (.cfg) as Load Project does or a device data file\n"
             "(.hex) as Load Hex-File does, and runs File > Check Plan... on it. Prints one line per\n"
             "finding, \"ChN error: ...\" or \"ChN warning: ...\", or \"ok\". Errors: an enabled channel\n"
             "without input frequency, a channel on an input set to unused, output channels that\n"
             "overlap, an output frequency outside the working mode's window, a user band carrying a\n"
             "transponder, a transponder that does not match its input's band. Warnings: two channels\n"
             "carrying the same transponder, a channel kept with a DiSEqC command other than its\n"
             "input's, levels far from HW.cfg's recommended ones.\n"
             "Nothing is written; messages of the loading go to standard error.\n\n"
             "Exit status: 0 no findings, 1 warnings only, 3 errors, 2 INPUT cannot be read or loaded,\n"
             "or wrong use.\n"),
         runLint},
    };
}

QString overview()
{
    const QList<Command> all = commands(nullptr);
    QString text =
        QStringLiteral("Usage: ksw410-tool COMMAND [ARGUMENTS]\n\n"
                       "Companion of the KSW410 configuration program for device data files, projects and\n"
                       "channel lists.\n\n"
                       "Commands:\n");
    for (const Command& c : all)
        text += QStringLiteral("  ") + c.name.leftJustified(8) + c.summary + QLatin1Char('\n');
    text += QStringLiteral("\nksw410-tool COMMAND --help shows the help of a command.\n");
    return text;
}

bool isHelp(const QString& a)
{
    return a == QLatin1String("--help") || a == QLatin1String("-h");
}

} // namespace

int runTool(const QStringList& arguments, QTextStream& out, QTextStream& err, Printing* printing)
{
    if (arguments.isEmpty()) {
        err << ProgramName << ": a command is expected (see " << ProgramName << " --help)" << Qt::endl;
        return ExitTrouble;
    }
    const QString name = arguments.first();
    if (isHelp(name) || name == QLatin1String("help")) {
        out << overview();
        out.flush();
        return ExitOk;
    }
    for (const Command& c : commands(printing)) {
        if (c.name != name)
            continue;
        const QStringList rest = arguments.mid(1);
        if (std::any_of(rest.begin(), rest.end(), isHelp)) {
            out << c.help;
            out.flush();
            return ExitOk;
        }
        return c.run(rest, out, err);
    }
    err << ProgramName << ": unknown command " << name << " (see " << ProgramName << " --help)" << Qt::endl;
    return ExitTrouble;
}

} // namespace tool
