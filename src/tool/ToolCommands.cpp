/*
 * Dispatches the companion's command line. runTool takes the first argument as a command name,
 * looks it up in the table that commands() builds, and either prints that command's help or runs
 * it on the remaining arguments. Each entry carries a name, a one-line summary, the full help text
 * and a function to run; the commands that start the program are wrapped by withServices so that
 * every entry has the same signature. overview() lists the same table, so an entry added there
 * shows up both in the dispatch and in the usage text.
 */
#include "tool/ToolCommands.h"

#include "tool/CommandLineRules.h"
#include "tool/FileCommands.h"
#include "tool/ProgramCommands.h"

#include <algorithm>
#include <functional>

namespace tool
{

namespace
{

using Run = std::function<int(const QStringList&, QTextStream&, QTextStream&)>;

// One row of the command table: name is compared exactly with the first argument, summary follows
// the name in overview(), help is printed unchanged for COMMAND --help, and run gets the arguments
// after the name.
struct Command {
    QString name;
    QString summary;
    QString help;
    Run run;
};

// A command that starts the program, with what the program is given.
Run withServices(int (*command)(const QStringList&, QTextStream&, QTextStream&,
                                const programcommands::Services&),
                 const programcommands::Services& services)
{
    // The function pointer and the Services are captured by value, so the Run stays usable after
    // the `services` argument goes out of scope; the out stream reaches the command unchanged.
    return [command, services](const QStringList& args, QTextStream& out, QTextStream& err) {
        return command(args, out, err, services);
    };
}

// The command table; later commands join it here.
QList<Command> commands(const programcommands::Services& services)
{
    // Built anew on each call, in the order overview() lists the commands. runTool searches it
    // front to back and returns on the first match, so a name repeated later in the list would
    // never run.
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
         filecommands::runInfo},
        {QStringLiteral("check"), QStringLiteral("check a device data file"),
         QStringLiteral(
             "Usage: ksw410-tool check FILE\n\n"
             "Checks that the file is 408 bytes long, that its checksum holds and that every field\n"
             "lies in its range: band 0 to 3, DiSEqC 0 to 4, input 0 to 4, levels 0 to 31,\n"
             "amplifier step 0 to 5, IF 0 or 950 to 2200, kind 6 or 7, enabled 0 or 1.\n"
             "Prints one line per problem, or \"ok\".\n\n"
             "Exit status: 0 sound, 1 problems found, 2 the file cannot be read or is not 408 bytes long.\n"),
         filecommands::runCheck},
        {QStringLiteral("diff"), QStringLiteral("show the fields in which two device data files differ"),
         QStringLiteral(
             "Usage: ksw410-tool diff A B\n\n"
             "Prints one line per field that differs between the device data files A and B, named as\n"
             "by info: \"name: value in A -> value in B\".\n\n"
             "Exit status: 0 no differences, 1 differences found, 2 a file cannot be read or is not\n"
             "408 bytes long.\n"),
         filecommands::runDiff},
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
         withServices(programcommands::runBuild, services)},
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
         withServices(programcommands::runProject, services)},
        {QStringLiteral("import"),
         QStringLiteral("make a satellite list file of a DVB-S scan table or channels.conf"),
         QStringLiteral(
             "Usage: ksw410-tool import SCAN-TABLE -o LIST.txt [--comment TEXT] [--source S19.2E]\n\n"
             "Reads a DVB-S scan table, in the dvbv5 channel format of the dtv-scan-tables package\n"
             "([CHANNEL] blocks with DELIVERY_SYSTEM, FREQUENCY, POLARIZATION, SYMBOL_RATE, INNER_FEC)\n"
             "or in the older one-line format (\"S 11727000 V 27500000 3/4\", S2 for DVB-S2), and\n"
             "writes the satellite list file LIST.txt that the program reads, as the satellite\n"
             "editor's Import would fill it: frequencies in MHz, symbol rates in kS/s, H or V,\n"
             "DVB-S or DVB-S2, the code rate when the table names one. Transponders outside 10700 to\n"
             "12750 MHz, with circular polarisation, of another delivery system or repeating one\n"
             "taken already are skipped. Prints \"N transponders imported, M skipped\".\n\n"
             "A VDR channels.conf (NAME;PROVIDER:FREQUENCY:PARAMETERS:SOURCE:SYMBOL RATE:...) is told by\n"
             "its content: each service of the satellite becomes a program line under its transponder\n"
             "(the name up to the first \",\" or \";\"), the services of one transponder merged, group\n"
             "lines left out. A file without any satellite service (cable, terrestrial) is refused.\n\n"
             "  --comment TEXT  the description at the top of the file (a line break in TEXT starts\n"
             "                  a new comment line)\n"
             "  --source S      the satellite of a channels.conf to take (S19.2E; S13E and S13.0E are\n"
             "                  one); needed when the file holds services of several satellites\n\n"
             "Exit status: 0 written, 1 no transponder to write, no satellite service or no service of\n"
             "--source (nothing written), 2 the table cannot be read, LIST.txt cannot be written, or\n"
             "wrong use.\n"),
         filecommands::runImport},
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
         withServices(programcommands::runExport, services)},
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
         withServices(programcommands::runLint, services)},
        {QStringLiteral("find"), QStringLiteral("find programs by name in the satellite lists"),
         QStringLiteral(
             "Usage: ksw410-tool find TEXT [--app DIR] [--json]\n\n"
             "Looks for TEXT, without regard to case, in the program names of every satellite list the\n"
             "program offers its inputs: those of the installation (default: found as the program finds\n"
             "it, with the user's own lists over it; --app DIR: DIR alone). Prints one line per program:\n"
             "program, satellite, frequency (MHz), polarisation, band and symbol rate, TAB between them.\n\n"
             "  --json  a JSON list of objects with the keys program, satellite, frequency (a number),\n"
             "          polarisation (\"H\" or \"V\"), band, symbolRate and file\n\n"
             "Exit status: 0 found, 1 nothing found, 2 wrong use or no installation folder.\n"),
         programcommands::runFind},
    };
}

// The top-level usage text: a fixed heading, then one line per table entry, then the pointer to
// per-command help.
QString overview()
{
    // Only names and summaries are needed here, so the table is built with empty Services and none
    // of its Run functions is called.
    const QList<Command> all = commands({});
    QString text =
        QStringLiteral("Usage: ksw410-tool COMMAND [ARGUMENTS]\n\n"
                       "Companion of the KSW410 configuration program for device data files, projects and\n"
                       "channel lists.\n\n"
                       "Commands:\n");
    // leftJustified(8) pads each name to eight characters: "info" gets four spaces and "project",
    // seven letters, one space before its summary. A name of eight or more characters would touch
    // its summary, since leftJustified does not cut it short by default.
    for (const Command& c : all)
        text += QStringLiteral("  ") + c.name.leftJustified(8) + c.summary + QLatin1Char('\n');
    text += QStringLiteral("\nksw410-tool COMMAND --help shows the help of a command.\n");
    return text;
}

// Both spellings count, for the command name and for any argument after it.
bool isHelp(const QString& a)
{
    return a == QLatin1String("--help") || a == QLatin1String("-h");
}

} // namespace

// Returns the exit status: ExitOk after any help, ExitTrouble for no command or an unknown one,
// otherwise whatever the chosen command returns. printing and settings reach only the commands
// wrapped by withServices.
int runTool(const QStringList& arguments, QTextStream& out, QTextStream& err, Printing* printing,
            Settings* settings)
{
    // An empty line has nothing to dispatch on and is reported as wrong use.
    if (arguments.isEmpty()) {
        err << ProgramName << ": a command is expected (see " << ProgramName << " --help)" << Qt::endl;
        return ExitTrouble;
    }
    const QString name = arguments.first();
    // The tool's help wins over anything after it: "help build" shows the overview, not the help
    // of build.
    if (isHelp(name) || name == QLatin1String("help")) {
        out << overview();
        out.flush();
        return ExitOk;
    }
    // The table is built here with the caller's printing and settings, so the program commands get
    // them through their Services.
    for (const Command& c : commands({printing, settings})) {
        if (c.name != name)
            continue;
        // The command name is dropped; each command sees only its own arguments.
        const QStringList rest = arguments.mid(1);
        // A help flag anywhere after the name shows that command's help instead of running it:
        // "build P.cfg -o O.hex -h" writes nothing, and "find -h" shows the help of find rather
        // than searching for "-h".
        if (std::any_of(rest.begin(), rest.end(), isHelp)) {
            out << c.help;
            out.flush();
            return ExitOk;
        }
        // The command writes its own results and failures and chooses its own status.
        return c.run(rest, out, err);
    }
    // Reached only when no entry has this exact name; case matters, so "Info" is unknown.
    err << ProgramName << ": unknown command " << name << " (see " << ProgramName << " --help)" << Qt::endl;
    return ExitTrouble;
}

} // namespace tool
