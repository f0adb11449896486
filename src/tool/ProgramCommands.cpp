/*
 * Turns the arguments of build, project, export, lint and find into HeadlessProgram options and
 * runs them. The first three share parseProgramRun, which starts from the installed folders, reads
 * INPUT, -o OUTPUT and the options each command allows, and makes plain names absolute. runProgram
 * then starts the program, gives the file chooser each path just before the load and the save that
 * the command passes in, and commits the output. lint and find read their own arguments: lint
 * starts the program and loads but writes nothing, while find searches the satellite lists without
 * starting it.
 */
#include "tool/ProgramCommands.h"

#include "core/DataFolders.h"
#include "core/DeviceTables.h"
#include "datafile/DataFileCommands.h"
#include "documents/DocumentCommands.h"
#include "plan/PlanCheck.h"
#include "project/ProjectLoad.h"
#include "project/ProjectSave.h"
#include "satellites/ProgramSearch.h"
#include "tool/CommandLineFiles.h"
#include "tool/CommandLineRules.h"
#include "tool/HeadlessProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <optional>

namespace tool::programcommands
{

namespace
{

// Options of the commands that run the program: INPUT -o OUTPUT [--app DIR] [--list-number N]
// [--recommended-levels] [--ignore-checksum].
struct ProgramRun {
    // As given, or absolute once parseProgramRun has made a plain name absolute.
    QString input;
    QString output;
    HeadlessProgram::Options options;
};

// The folders the program finds beside the companion, as the program itself finds them: the
// installation, and the user's own rasters and lists when those are kept apart from it.
void useInstalledFolders(HeadlessProgram::Options& options)
{
    // The installation and user folders are located from the folder holding this executable and
    // the standard user folder.
    const DataFolders folders =
        DataFolders::locate(QCoreApplication::applicationDirPath(), DataFolders::standardUserFolder());
    options.appDir = folders.installation();
    // userDir is set only when the user's files are kept apart; empty tells HeadlessProgram to
    // copy no user files.
    options.userDir = folders.separate() ? folders.user() : QString();
}

// --app DIR: that folder alone.
void useFolder(HeadlessProgram::Options& options, const QString& dir)
{
    options.appDir = dir;
    // With --app the user's rasters and lists are not laid over DIR; a later --app replaces an
    // earlier one.
    options.userDir.clear();
}

// Which command-specific options a command accepts; a disallowed one is reported like any unknown
// word beginning with "-".
struct RunOptions {
    bool listNumber = false;     // --list-number N
    bool ignoreChecksum = false; // --ignore-checksum
};

std::optional<ProgramRun> parseProgramRun(const QString& command, const QStringList& args,
                                          const RunOptions& allowed, const Services& services,
                                          QTextStream& err)
{
    ProgramRun run;
    useInstalledFolders(run.options);
    run.options.settings = services.settings;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // An option at the very end with nothing after it, such as a final "-o", falls through to
        // the unexpected-argument branch.
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("-o") && hasValue) {
            // A repeated -o keeps the last value.
            run.output = args[++i];
        } else if (a == QLatin1String("--app") && hasValue) {
            useFolder(run.options, args[++i]);
        } else if (a == QLatin1String("--list-number") && hasValue && allowed.listNumber) {
            bool ok = false;
            const int n = args[++i].toInt(&ok);
            // toInt rejects text such as "12a"; the bounds then turn away "4096" and "-1", and the
            // whole parse stops.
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
    // Checked only after the whole line is read, so the folder checked is the last --app given, or
    // the installed one.
    if (!QFileInfo(run.options.appDir).isDir()) {
        err << ProgramName << ' ' << command << ": no installation folder " << run.options.appDir << Qt::endl;
        return std::nullopt;
    }
    // When refuseFiles refuses the pair, the command stops here with no further line of its own.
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
    // A failed start ends with the same status as an error report.
    if (!program.start())
        return ExitFindings;
    const ReadableName input(run.input);
    // The chooser is given each path just before the command that asks for a file: the input
    // before the load, the output before the save.
    program.chooser().setNextPath(input.path());
    const bool loaded = load(program);
    // A load that returned true but showed an error or critical box still stops the run, and
    // nothing is saved.
    if (!loaded || program.errorReported())
        return ExitFindings;
    WritableName output(run.output);
    program.chooser().setNextPath(output.path());
    save(program);
    // The save returns nothing, so success is judged by the boxes shown and by a file at the
    // output path; commit then returns an empty string, or the reason it failed.
    if (program.errorReported() || !QFileInfo::exists(output.path()))
        return ExitFindings;
    if (const QString failed = output.commit(); !failed.isEmpty()) {
        err << ProgramName << ": cannot write " << shownName(run.output) << ": " << failed << Qt::endl;
        return ExitFindings;
    }
    return ExitOk;
}

// Loads the chosen file as Load Project (a project) or Load Hex-File (a device data file) does;
// false when nothing was loaded.
bool loadInput(HeadlessProgram& p, bool project)
{
    // The callback lets the project load switch the device through the form's device menu handler,
    // with the index it passes.
    if (project)
        return project::LoadProject(p.session(), [&p](int k) { p.form().mDevKSW_Click(k); });
    return datafile::LoadHexFile(p.session());
}

} // namespace

int runBuild(const QStringList& args, QTextStream&, QTextStream& err, const Services& services)
{
    // Only --list-number is allowed: the input is a project, so --ignore-checksum is an unexpected
    // argument here.
    const auto run = parseProgramRun(QStringLiteral("build"), args, {.listNumber = true}, services, err);
    if (!run)
        return ExitTrouble;
    return runProgram(
        *run, err,
        [](HeadlessProgram& p) {
            // The same load as loadInput(p, true).
            return project::LoadProject(p.session(), [&p](int k) { p.form().mDevKSW_Click(k); });
        },
        [](HeadlessProgram& p) { datafile::SaveHexFile(p.session()); });
}

int runProject(const QStringList& args, QTextStream&, QTextStream& err, const Services& services)
{
    // The input is a device data file, so --ignore-checksum is allowed and --list-number is not.
    const auto run =
        parseProgramRun(QStringLiteral("project"), args, {.ignoreChecksum = true}, services, err);
    if (!run)
        return ExitTrouble;
    return runProgram(
        *run, err, [](HeadlessProgram& p) { return datafile::LoadHexFile(p.session()); },
        [](HeadlessProgram& p) { project::SaveProject(p.session()); });
}

int runExport(const QStringList& args, QTextStream&, QTextStream& err, const Services& services)
{
    const QString command = QStringLiteral("export");
    auto run = parseProgramRun(command, args, {.ignoreChecksum = true}, services, err);
    if (!run)
        return ExitTrouble;
    // The kind follows the extension, without regard to case: "Plan.CFG" loads as a project,
    // "dev.Hex" as a device data file, anything else is wrong use.
    const bool project = run->input.endsWith(QLatin1String(".cfg"), Qt::CaseInsensitive);
    if (!project && !run->input.endsWith(QLatin1String(".hex"), Qt::CaseInsensitive))
        return wrongUse(command, QStringLiteral("INPUT is a project (.cfg) or a device data file (.hex)"),
                        err);
    const bool pdf = run->output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    if (!pdf && !run->output.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
        return wrongUse(command, QStringLiteral("OUTPUT ends in .rtf or .pdf"), err);
    // PDF needs a Printing from outside; RTF does not, so "out.rtf" runs where "out.pdf" stops
    // here with ExitTrouble.
    if (pdf && !services.printing) {
        err << ProgramName << ' ' << command << ": PDF output is not available here" << Qt::endl;
        return ExitTrouble;
    }
    // Only export hands the printer to the program.
    run->options.printing = services.printing;
    return runProgram(
        *run, err, [project](HeadlessProgram& p) { return loadInput(p, project); },
        [pdf](HeadlessProgram& p) {
            if (pdf)
                documents::ExportChannelListPdf(p.session());
            else
                documents::ExportChannelList(p.session());
        });
}

int runLint(const QStringList& args, QTextStream& out, QTextStream& err, const Services& services)
{
    const QString command = QStringLiteral("lint");
    HeadlessProgram::Options options;
    useInstalledFolders(options);
    options.settings = services.settings;
    QString input;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // lint takes only --app besides INPUT; -o and every other option are unexpected, since
        // nothing is written.
        if (a == QLatin1String("--app") && i + 1 < args.size())
            useFolder(options, args[++i]);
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
    // Readability is checked before the installation folder and before any start, so an unreadable
    // input ends with its reason.
    if (const QString reason = unreadableBecause(input); !reason.isEmpty()) {
        err << ProgramName << ' ' << command << ": cannot read " << shownName(input) << ": " << reason
            << Qt::endl;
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
    // Unlike runProgram, a failed start or load gives ExitTrouble here, keeping ExitFindings and
    // ExitErrors for the plan's findings.
    if (!loadInput(program, project) || program.errorReported()) {
        err << ProgramName << ' ' << command << ": " << shownName(input) << " could not be loaded"
            << Qt::endl;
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
    // With findings, any error gives ExitErrors, while warnings alone give ExitFindings.
    return plancheck::hasErrors(findings) ? ExitErrors : ExitFindings;
}

// Programs by part of their name in the satellite lists the program offers its inputs.
int runFind(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const QString command = QStringLiteral("find");
    // No settings or printer are set: find searches the lists without starting the program.
    HeadlessProgram::Options options;
    useInstalledFolders(options);
    QString text;
    bool json = false;
    bool textGiven = false;
    // Only one TEXT is taken; --json and --app may stand before or after it, and a second free
    // word is wrong use.
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--app") && i + 1 < args.size())
            useFolder(options, args[++i]);
        else if (a == QLatin1String("--json"))
            json = true;
        else if (textGiven)
            return wrongUse(command, QStringLiteral("unexpected argument ") + a, err);
        else {
            // A part of a name may begin with "-" ("-tv" of "n-tv"): every other word is the TEXT.
            text = a;
            textGiven = true;
        }
    }
    // A TEXT of spaces only counts as missing.
    if (text.trimmed().isEmpty())
        return wrongUse(command, QStringLiteral("a TEXT to find is expected"), err);
    if (!QFileInfo(options.appDir).isDir()) {
        err << ProgramName << ' ' << command << ": no installation folder " << options.appDir << Qt::endl;
        return ExitTrouble;
    }
    // The two-folder form lays the user's lists over the installation's; with --app, or without a
    // separate user folder, only appDir is searched.
    const DataFolders folders = options.userDir.isEmpty() ? DataFolders(options.appDir)
                                                          : DataFolders(options.appDir, options.userDir);
    const QList<ProgramHit> hits = programsearch::find(folders, text);
    if (json) {
        QJsonArray list;
        for (const ProgramHit& hit : hits) {
            bool isNumber = false;
            // A symbol rate that reads as a whole number becomes a JSON number, "27500" becoming
            // 27500; any other text stays a string.
            const int symbolRate = hit.symbolRate.toInt(&isNumber);
            list.append(QJsonObject{{QStringLiteral("program"), hit.program},
                                    {QStringLiteral("satellite"), hit.satellite},
                                    {QStringLiteral("frequency"), hit.frequency},
                                    {QStringLiteral("polarisation"), hit.polarisation},
                                    {QStringLiteral("band"), device::BandName(hit.band)},
                                    {QStringLiteral("symbolRate"),
                                     isNumber ? QJsonValue(symbolRate) : QJsonValue(hit.symbolRate)},
                                    {QStringLiteral("file"), QDir::toNativeSeparators(hit.file)}});
        }
        out << QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented));
    } else {
        // The text lines leave out the file that the JSON objects carry.
        for (const ProgramHit& hit : hits)
            out << hit.program << '\t' << hit.satellite << '\t' << hit.frequency << '\t' << hit.polarisation
                << '\t' << device::BandName(hit.band) << '\t' << hit.symbolRate << Qt::endl;
    }
    out.flush();
    // No hit gives ExitFindings, so a script can tell "nothing found" from a hit.
    return hits.isEmpty() ? ExitFindings : ExitOk;
}

} // namespace tool::programcommands
