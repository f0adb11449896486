#include "tool/ToolCommands.h"

#include "datafile/DataFileCodec.h"
#include "tool/DataFileReport.h"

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

// Reads a whole device data file; a one-line message on `err` when it cannot be read or is not
// 408 bytes long.
std::optional<datafile::DataFileContent> readDataFile(const QString& path, QTextStream& err)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        err << ProgramName << ": cannot read " << path << ": " << f.errorString() << Qt::endl;
        return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        err << ProgramName << ": cannot read " << path << ": " << f.errorString() << Qt::endl;
        return std::nullopt;
    }
    if (bytes.size() != datafile::FileSize) {
        err << ProgramName << ": " << path << " is " << bytes.size() << " bytes long, not "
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
        for (const Field& f : fieldsOf(*content))
            out << f.name << ": " << f.value << '\n';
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

// The command table; later commands join it here.
QList<Command> commands()
{
    return {
        {QStringLiteral("info"), QStringLiteral("show the content of a device data file"),
         QStringLiteral(
             "Usage: ksw410-tool info FILE [--json]\n\n"
             "Shows the content of a device data file (408 bytes): header text, device, list number,\n"
             "version, raster name, working-mode code and the working mode it is read as, per input\n"
             "the band, DiSEqC command and satellite name, per output channel 1 to 9 lnb, inputIf,\n"
             "inputAgc, inputAmplifier, outputIf, outputAgc, amplifierStep, kind and enabled, and\n"
             "whether the checksum holds.\n\n"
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
    };
}

QString overview()
{
    QString text = QStringLiteral("Usage: ksw410-tool COMMAND [ARGUMENTS]\n\n"
                                  "Companion of the KSW410 configuration program for device data files.\n\n"
                                  "Commands:\n");
    for (const Command& c : commands())
        text += QStringLiteral("  ") + c.name.leftJustified(8) + c.summary + QLatin1Char('\n');
    text += QStringLiteral("\nksw410-tool COMMAND --help shows the help of a command.\n");
    return text;
}

bool isHelp(const QString& a)
{
    return a == QLatin1String("--help") || a == QLatin1String("-h");
}

} // namespace

int runTool(const QStringList& arguments, QTextStream& out, QTextStream& err)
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
    for (const Command& c : commands()) {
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
