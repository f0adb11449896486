/*
 * Tests a command-line companion for device data files (408-byte plans) and channel lists through
 * two routes. `run` calls `tool::runTool` in the test process and collects its streams in a
 * `Result`. `runShell` and `runProgram` start the built program under `/bin/sh`, for cases that
 * need real exit codes, file names that are not UTF-8, process limits or a working folder. All
 * slots share the temporary folder `m_dir`. `initTestCase` fills it with a too-short and a
 * too-long copy of `full-plan.hex`, which the unreadable-file and direct-program tests read later.
 * Tests that need an installation folder make their own `TestApp`.
 */
#include "datafile/DataFileCodec.h"
#include "satellites/SatelliteListReader.h"
#include "support/TestApp.h"
#include "tool/CommandLineFiles.h"
#include "tool/ToolCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// `status` starts at -1, so a run that never sets it (a shell run that times out or crashes)
// cannot match any of the exit statuses 0 to 3 that the tests expect.
struct Result {
    int status = -1;
    QString out;
    QString err;
    // `Qt::SkipEmptyParts` drops blank separator lines and the final newline. Tests that must
    // check exact layout split `out` themselves, and indexes into these lists count only non-blank
    // lines.
    QStringList outLines() const { return out.split('\n', Qt::SkipEmptyParts); }
    QStringList errLines() const { return err.split('\n', Qt::SkipEmptyParts); }
};

// Runs the tool in this process, with standard output and error written into the strings of the
// `Result`, so no build of the program is needed.
Result run(const QStringList& arguments)
{
    Result r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    r.status = tool::runTool(arguments, out, err);
    // `QTextStream` buffers its text. Without these flushes the last lines written by the tool
    // could be missing from `r.out` and `r.err` when the result is returned.
    out.flush();
    err.flush();
    return r;
}

QString fixture(const QString& name)
{
    // Fixture files are looked up through `testDataPath`, so the tests do not depend on the
    // working folder.
    return testDataPath(name);
}

// The built companion, run by a shell so that file names may be any bytes: `script` sees the
// program as $0 and `args` as $1, $2, ...
Result runShell(const QString& script, const QStringList& args)
{
    QProcess p;
    // `sh -c` takes the word after the script as `$0`. The program path therefore lands in `$0`
    // and `args` in `$1` onward, each passed as one word whatever bytes or spaces it holds.
    p.start(QStringLiteral("/bin/sh"), QStringList{"-c", script, QStringLiteral(KSW_TOOL_PATH)} + args);
    Result r;
    // After 30 seconds without finishing, the empty `Result` with status -1 is returned, and every
    // status comparison then fails.
    if (!p.waitForFinished(30000))
        return r;
    // A crash or kill counts as status -1 rather than its exit code, so it cannot pass for a clean
    // exit with status 0.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The built companion with plain arguments.
Result runProgram(const QStringList& args)
{
    // `exec` replaces the shell with the program, so the exit status is the program's own. `"$@"`
    // hands on every argument unsplit.
    return runShell(QStringLiteral("exec \"$0\" \"$@\""), args);
}

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened yields an empty array, which looks the same as an empty file.
    // Callers compare against non-empty content, so a missing file still fails the comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Succeeds only if the file opens and every byte is written. A short write counts as failure.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// Each slot checks one command or rule of the tool. The `_data` slots feed rows to the slot of the
// same name without the suffix.
class TestTool : public QObject
{
    Q_OBJECT
private:
    // Shared by every slot and removed only when the test object goes. Files written by one test
    // stay for the rest of the run, so each test writes under its own names.
    QTemporaryDir m_dir;
    QString m_short; // 407 bytes
    QString m_long;  // 409 bytes

private slots:
    // QtTest runs `initTestCase` before every other slot, so `m_short` and `m_long` exist when
    // `unreadableFiles_data` and `theProgramItself` use them.
    void initTestCase()
    {
        QFile full(fixture("full-plan.hex"));
        QVERIFY(full.open(QIODevice::ReadOnly));
        const QByteArray bytes = full.readAll();
        m_short = m_dir.filePath("short.hex");
        m_long = m_dir.filePath("long.hex");
        QFile s(m_short), l(m_long);
        QVERIFY(s.open(QIODevice::WriteOnly) && l.open(QIODevice::WriteOnly));
        // The first 407 bytes are one short of the 408 the tool requires, so the file must be
        // refused for its length alone.
        s.write(bytes.left(407));
        // Appending one zero byte gives 409 bytes, one too many, with the data itself unchanged.
        l.write(bytes + '\0');
    }

    // Checks the whole text of `info` line for line, not only a few fields.
    void infoReadsAtAGlance()
    {
        // The satellite frequency is the input IF plus the LO of the input's band. Channel 1 on
        // LNB1 (Horizontal High) gives 1178 + 10600 = 11778, and channel 3 on LNB2 (Vertical Low)
        // gives 1284 + 9750 = 11034.
        const Result r = run({"info", fixture("full-plan.hex")});
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.isEmpty());
        // The satellite frequency is the input IF on the LO of the input's band; channel 9 has no input.
        const QStringList expected{
            "Header        KSW410 -02 CHL0241REV1.1.6",
            "Raster        ZRL640",
            "Working mode  0 Broadband (code 0)",
            "Checksum      ok",
            "",
            "Input  Band             DiSEqC       Satellite",
            "LNB1   Horizontal High  SAT-A/OPT-A  Astra 19.2E",
            "LNB2   Vertical Low     SAT-B/OPT-A  Hotbird 13.0E",
            "LNB3   Horizontal Low   No DiSEqC    user-defined",
            "LNB4   Vertical High    SAT-B/OPT-B  unused",
            "",
            "Ch  LNB   In IF    SAT  Out IF  In AGC  In amp  Out AGC  Amp step  Kind     Enabled",
            " 1  LNB1   1178  11778    1010      12       3       25      0 dB  channel  yes",
            " 2  LNB1   1588  12188    1150       0       0       31    -10 dB  channel  yes",
            " 3  LNB2   1284  11034    1290      31       1       20     +2 dB  channel  yes",
            " 4  LNB2   1931  11681    1430       5       8        0     -5 dB  channel  no",
            " 5  LNB3   1200  10950    1570       7       2       28     -1 dB  channel  yes",
            " 6  LNB3   2200  11950    1710      18       4       29     +1 dB  channel  yes",
            " 7  LNB4    950  11550    1850       1       5       24      0 dB  channel  yes",
            " 8  LNB1   2128  12728    1990       2       6       26      0 dB  channel  yes",
            " 9  -         0      -    2130       0       3       25      0 dB  channel  no",
            "",
            "Frequencies in MHz; In amp: the input amplifier setting."};
        // Splitting with empty parts kept makes the blank lines count. Adding `""` requires the
        // text to end in exactly one newline.
        QCOMPARE(r.out.split('\n'), expected + QStringList{""});
    }

    void infoOfOddValues()
    {
        // User bands, a mode read from another code, and values without a name.
        const QStringList bands = run({"info", fixture("onecable-user1-8.hex")}).outLines();
        QCOMPARE(bands[2], QString("Working mode  1 Lower band (code 1)"));
        // In this fixture, channel 1 has no input, shows as a user band and is disabled, while
        // channel 9 shows as a plain channel. The regular expressions pin only those columns.
        QVERIFY(bands.filter(QRegularExpression("^ 1  -  .*  user band  no$")).size() == 1);
        QVERIFY(bands.filter(QRegularExpression("^ 9  .*  channel  ")).size() == 1);

        const QStringList damaged = run({"info", fixture("full-plan-damaged.hex")}).outLines();
        QCOMPARE(damaged[3], QString("Checksum      wrong"));
        // Band 9 has no name, so only the raw number is printed in the band column. The DiSEqC and
        // satellite columns are still read.
        QCOMPARE(damaged[5], QString("LNB1   9               SAT-A/OPT-A  Astra 19.2E"));
        // Input 1's band has no LO: its channels' satellite frequency is unknown.
        QVERIFY(damaged[10].startsWith(" 1  LNB1   1178      ?"));
    }

    void infoAsJson()
    {
        const Result r = run({"info", "--json", fixture("onecable-user1-8.hex")});
        QCOMPARE(r.status, 0);
        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // The keys are sorted before comparing, so the test does not depend on the order of keys
        // in the JSON text.
        QStringList keys = o.keys();
        keys.sort();
        QCOMPARE(keys, (QStringList{"channels", "checksumOk", "device", "header", "inputs", "listNumber",
                                    "raster", "version", "workingMode", "workingModeCode"}));
        QCOMPARE(o["header"].toString(), QStringLiteral("KSW410 -02 CHL4095REV1.1.6"));
        QCOMPARE(o["device"].toString(), QStringLiteral("KSW410 "));
        QCOMPARE(o["listNumber"].toInt(), 4095);
        QCOMPARE(o["version"].toString(), QStringLiteral("1.1.6"));
        QCOMPARE(o["raster"].toString(), QStringLiteral("ZZ-Low"));
        QCOMPARE(o["workingModeCode"].toInt(), 1); // written in mode 3
        QCOMPARE(o["workingMode"].toInt(), 1);
        QCOMPARE(o["checksumOk"].toBool(), true);
        const QJsonArray inputs = o["inputs"].toArray();
        QCOMPARE(inputs.size(), 4);
        // In JSON the band and DiSEqC are raw codes, not the names used by the text output.
        QCOMPARE(inputs[0].toObject(),
                 (QJsonObject{{"band", 2}, {"diseqc", 0}, {"satellite", "Astra 19.2E"}}));
        const QJsonArray channels = o["channels"].toArray();
        QCOMPARE(channels.size(), 9);
        // Raw values throughout. Here `kind` 6 and `enabled` 0 go with channel 1, which the text
        // output shows as a disabled user band.
        QCOMPARE(channels[0].toObject(), (QJsonObject{{"lnb", 0},
                                                      {"inputIf", 0},
                                                      {"inputAgc", 0},
                                                      {"inputAmplifier", 3},
                                                      {"outputIf", 1000},
                                                      {"outputAgc", 25},
                                                      {"amplifierStep", 3},
                                                      {"kind", 6},
                                                      {"enabled", 0}}));
        QCOMPARE(channels[8].toObject()["inputIf"].toInt(), 1529);
        QCOMPARE(channels[8].toObject()["kind"].toInt(), 7);

        // `--json` after the file name is also accepted. A wrong checksum does not change the exit
        // status of `info`: it stays 0, with `checksumOk` false.
        const Result damaged = run({"info", fixture("full-plan-damaged.hex"), "--json"});
        QCOMPARE(damaged.status, 0);
        QCOMPARE(QJsonDocument::fromJson(damaged.out.toUtf8()).object()["checksumOk"].toBool(), false);
    }

    void check_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty plan") << "empty-plan.hex" << 0 << QStringList{"ok"};
        QTest::newRow("full plan") << "full-plan.hex" << 0 << QStringList{"ok"};
        QTest::newRow("user bands") << "onecable-user1-8.hex" << 0 << QStringList{"ok"};
        // Only a damaged file gives status 1. The checksum line comes first, then inputs, then
        // channels, each naming the field, the value read and the range allowed.
        QTest::newRow("damaged") << "full-plan-damaged.hex" << 1
                                 << QStringList{"checksum: byte 405 is 242, expected 218",
                                                "input 1 band: 9 is not in 0 to 3",
                                                "channel 1 outputAgc: 40 is not in 0 to 31",
                                                "channel 6 inputIf: 2968 is not in 0 or 950 to 2200"};
    }
    void check()
    {
        QFETCH(QString, file);
        QFETCH(int, status);
        QFETCH(QStringList, lines);
        const Result r = run({"check", fixture(file)});
        // The lines are compared before the status, so a wrong report shows up as different text
        // rather than only a different code.
        QCOMPARE(r.outLines(), lines);
        QCOMPARE(r.status, status);
    }

    // Starts from the empty plan and breaks one field of each kind. The checksum is recomputed so
    // that `check` reports only the range errors.
    void checkFindsLevelCodesAndRanges()
    {
        QFile full(fixture("empty-plan.hex"));
        QVERIFY(full.open(QIODevice::ReadOnly));
        QByteArray bytes = full.readAll();
        // The offsets follow the layout used here. Inputs start at byte 64, six bytes each, with
        // the DiSEqC at offset 5 of each input (64 + 5 = 69, and input 4 at 69 + 18).
        bytes[64 + 1] = char(5);        // input 1 numbered 5
        bytes[69 + 18] = char(5);       // input 4: DiSEqC 5
        // Channel fields come in two blocks of ten bytes per channel. The first block starts at 94
        // and the second at 184 (94 + 9 × 10), so channel 3's second block begins at 184 + 20.
        bytes[94 + 1] = char(6);        // channel 1: input 6
        bytes[94 + 7] = char(2);        // channel 1: no level code
        bytes[184 + 10 + 7] = char(63); // channel 2: amplifier step 6
        bytes[184 + 20 + 8] = char(0);  // channel 3: kind 0
        bytes[184 + 30 + 9] = char(2);  // channel 4: enabled 2
        // Zeroing one byte of the two-byte output IF leaves only the other byte's value. In the
        // empty plan, channel 5 keeps just 0x22 = 34.
        bytes[184 + 40 + 2] = char(0);  // channel 5: output IF 0x0022 = 34
        // The checksum byte at 405 is 255 minus the sum of bytes 0 to 403 modulo 256. If that sum
        // ends at 37, the byte is 218. Byte 404 is not included in the sum.
        bytes[405] = char(255 - [&] {
            int sum = 0;
            for (int k = 0; k < 404; ++k)
                sum += uchar(bytes[k]);
            return sum % 256;
        }());
        const QString path = m_dir.filePath("ranges.hex");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const Result r = run({"check", path});
        QCOMPARE(r.status, 1);
        // One line per broken field, in file order. Channel 1's two faults appear as two lines,
        // input number before DiSEqC and lnb before the amplifier level.
        QCOMPARE(r.outLines(),
                 (QStringList{"input 1 number: 5 is not in 0 to 4", "input 4 diseqc: 5 is not in 0 to 4",
                              "channel 1 lnb: 6 is not in 0 to 4",
                              "channel 1 inputAmplifier: byte 2 is not a level code",
                              "channel 2 amplifierStep: 6 is not in 0 to 5",
                              "channel 3 kind: 0 is not in 6 or 7", "channel 4 enabled: 2 is not in 0 or 1",
                              "channel 5 outputIf: 34 is not in 0 or 950 to 2200"}));
    }

    // Writes a plan through `datafile::encode` with an empty device name and reads it back with
    // `info` and `diff`.
    void headerOfAnotherDeviceName()
    {
        // The header is taken apart at its "-02 CHL" mark, whatever the device name's length.
        datafile::DataFilePlan plan;
        plan.deviceName = "";
        plan.listNumber = 42;
        plan.version = datafile::Version{1, 2, 3};
        const QString path = m_dir.filePath("nameless.hex");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(datafile::encode(plan));
        f.close();
        // The list number is padded to four digits (42 becomes 0042), and nothing comes before
        // "-02 CHL" when the name is empty.
        QCOMPARE(run({"info", path}).outLines().first(), QString("Header        -02 CHL0042REV1.2.3"));
        QCOMPARE(run({"diff", path, fixture("empty-plan.hex")}).outLines().mid(0, 4),
                 (QStringList{"header: -02 CHL0042REV1.2.3 -> KSW410 -02 CHL3232REV1.1.6",
                              "device: \"\" -> \"KSW410 \"", "listNumber: 42 -> 3232",
                              "version: 1.2.3 -> 1.1.6"}));
    }

    // `diff` exits with 1 when the files differ and 0 when they match, and identical files print
    // nothing at all.
    void diff()
    {
        const Result damaged = run({"diff", fixture("full-plan.hex"), fixture("full-plan-damaged.hex")});
        QCOMPARE(damaged.status, 1);
        QCOMPARE(damaged.outLines(),
                 (QStringList{"input 1 band: 3 (Horizontal High) -> 9", "channel 1 outputAgc: 25 -> 40",
                              "channel 6 inputIf: 2200 -> 2968", "checksumOk: yes -> no"}));
        const Result same = run({"diff", fixture("full-plan.hex"), fixture("full-plan.hex")});
        QCOMPARE(same.status, 0);
        QVERIFY(same.out.isEmpty());
        const Result plans = run({"diff", fixture("empty-plan.hex"), fixture("full-plan.hex")});
        QCOMPARE(plans.status, 1);
        QVERIFY(plans.outLines().contains("listNumber: 3232 -> 241"));
        QVERIFY(plans.outLines().contains("input 2 satellite: unused -> Hotbird 13.0E"));
        QVERIFY(plans.outLines().contains("channel 3 lnb: 0 -> 2"));
    }

    // Every row must end in status 2, with nothing on standard output and exactly one prefixed
    // line on standard error. The rows cover a short file, a long file, a missing second file of
    // `diff`, and a folder named as the file.
    void unreadableFiles_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString missing = m_dir.filePath("missing.hex");
        QTest::newRow("info, 407 bytes")
            << QStringList{"info", m_short} << m_short + " is 407 bytes long, not 408";
        QTest::newRow("check, 409 bytes")
            << QStringList{"check", m_long} << m_long + " is 409 bytes long, not 408";
        QTest::newRow("diff, second missing")
            << QStringList{"diff", fixture("full-plan.hex"), missing} << "cannot read " + missing;
        // For a folder only the path is required in the message, not any particular wording.
        QTest::newRow("info --json, folder") << QStringList{"info", "--json", m_dir.path()} << m_dir.path();
    }
    void unreadableFiles()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Result r = run(arguments);
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(r.errLines().size(), 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(r.err.startsWith("ksw410-tool: "));
    }

    void help_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("begins");
        QTest::newRow("program") << QStringList{"--help"} << "Usage: ksw410-tool COMMAND";
        QTest::newRow("info") << QStringList{"info", "--help"} << "Usage: ksw410-tool info FILE [--json]";
        QTest::newRow("check") << QStringList{"check", "--help"} << "Usage: ksw410-tool check FILE";
        // Asking for `--help` after a first argument still prints the help of `diff`, with status
        // 0.
        QTest::newRow("diff") << QStringList{"diff", "A", "--help"} << "Usage: ksw410-tool diff A B";
        QTest::newRow("import") << QStringList{"import", "--help"} << "Usage: ksw410-tool import SCAN-TABLE";
    }
    void help()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, begins);
        const Result r = run(arguments);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.startsWith(begins), qPrintable(r.out));
    }

    void wrongUse()
    {
        // Covers no command, an unknown command, a missing file argument, an extra argument, a
        // missing second file and an unknown option. Each ends in status 2 with one line on
        // standard error.
        for (const QStringList& arguments : QList<QStringList>{
                 {}, {"frobnicate"}, {"info"}, {"check", "a", "b"}, {"diff", "a"}, {"info", "--xml", "a"}}) {
            const Result r = run(arguments);
            QCOMPARE(r.status, 2);
            QCOMPARE(r.errLines().size(), 1);
        }
    }

    // Imports a scan table into a channel list and then reads that list with the program's own
    // band split, so the writer and the reader are checked against each other.
    void importWritesASatelliteList()
    {
        const QString list = m_dir.filePath("Badr.txt");
        Result r = run(
            {"import", fixture("dvb/Badr-5-26.0E.legacy"), "-o", list, "--comment", "Badr 26E\nline two"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.outLines(), QStringList{"7 transponders imported, 2 skipped"});
        QFile f(list);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Each comment line gets "# " and CRLF, then a lone "#" separates the comment from the
        // column header line.
        QVERIFY(bytes.startsWith("# Badr 26E\r\n# line two\r\n#\r\n#Frequenz"));
        // Transponder lines are tab-separated with CRLF endings. Empty trailing columns still get
        // their tabs.
        QVERIFY(bytes.contains("\r\n10730\tV\tDVB-S2\t27500\t\t\t\r\n"));
        // The program's band split reads it.
        const BandSplit split = SatelliteListReader::readBands(list);
        // The 7 transponders read back equal the 7 imported, and only 10730 lies in the first
        // band.
        QCOMPARE(split.total(), 7);
        QCOMPARE(split.bands[0], QStringList{"10730"});

        // A table without a transponder in the band writes nothing.
        const QString none = m_dir.filePath("None.txt");
        QFile c(m_dir.filePath("c-band"));
        QVERIFY(c.open(QIODevice::WriteOnly));
        // 3884000 lies outside every band of the list, so the one transponder is skipped.
        // Importing nothing gives status 1 and writes no file at all.
        c.write("S 3884000 R 27500000 AUTO\n");
        c.close();
        r = run({"import", c.fileName(), "-o", none});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.outLines(), QStringList{"0 transponders imported, 1 skipped"});
        QVERIFY(!QFile::exists(none));

        // A missing input or a missing `-o` is wrong use, with status 2 and one error line. A
        // missing input file also gives status 2.
        for (const QStringList& wrong :
             QList<QStringList>{{"import", "-o", none}, {"import", c.fileName()}}) {
            r = run(wrong);
            QCOMPARE(r.status, 2);
            QCOMPARE(r.errLines().size(), 1);
        }
        r = run({"import", m_dir.filePath("missing"), "-o", none});
        QCOMPARE(r.status, 2);
    }

    // A receiver's channels.conf: one satellite of several with --source, its services as programs.
    void importOfAChannelsConf()
    {
        const QString conf = fixture("vdr/channels-two-satellites.conf");
        const QString list = m_dir.filePath("Hotbird.txt");
        Result r = run({"import", conf, "-o", list});
        // With two satellites in the file and no `--source`, the command stops with status 2. The
        // error names every source found, and no file is written.
        QCOMPARE(r.status, 2); // two satellites, none chosen
        QVERIFY(r.err.contains("S19.2E, S13.0E"));
        QVERIFY(!QFile::exists(list));

        // "S13E" picks the source the file lists as "S13.0E", so the match does not depend on how
        // the position is written.
        r = run({"import", conf, "-o", list, "--source", "S13E"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.outLines(), QStringList{"2 transponders imported, 3 skipped"});
        const QByteArray bytes = contentOf(list);
        // Each transponder line is followed by its services, one per line, behind three tabs.
        QVERIFY(bytes.contains("\r\n10992\tV\tDVB-S2\t29900\t2/3\t\t\r\n\t\t\tRai 1 HD\r\n\t\t\tRai 2 HD\r\n"
                               "11137\tH\tDVB-S\t27500\t3/4\t\t\r\n\t\t\tTV5MONDE Europe\r\n"));

        r = run({"import", conf, "-o", list, "--source", "S28.2E"});
        QCOMPARE(r.status, 1);
        QVERIFY(r.err.contains("no service of S28.2E"));
        // When `--source` names a satellite that is not in the file, the command fails with status
        // 1 and leaves the earlier list as it was.
        QCOMPARE(contentOf(list), bytes); // the list written before stays

        // Cable and terrestrial services only: refused, nothing written.
        const QString none = m_dir.filePath("Cable.txt");
        // Files with only cable or terrestrial services give status 1 and write nothing, so no
        // empty list is created.
        for (const char* name : {"vdr/channels.conf.cable", "vdr/channels.conf.terr"}) {
            r = run({"import", fixture(name), "-o", none});
            QCOMPARE(r.status, 1);
            QVERIFY(r.err.contains("holds no satellite service"));
            QVERIFY(!QFile::exists(none));
        }
        // --source belongs to a channels.conf.
        r = run({"import", fixture("dvb/Badr-5-26.0E.legacy"), "-o", none, "--source", "S26E"});
        QCOMPARE(r.status, 2);
        QVERIFY(!QFile::exists(none));
    }

    // find looks through every list of the folder by part of a program name, without regard to case.
    void findProgramsByName()
    {
        // A folder of its own with a `Channellists` subfolder, filled by the import command
        // itself, so `find` searches exactly these two lists.
        QTemporaryDir app;
        QVERIFY(QDir(app.path()).mkpath("Channellists"));
        const QString astra = app.filePath("Channellists/Astra 19.2E.txt");
        QCOMPARE(run({"import", fixture("vdr/channels.conf.sat"), "-o", astra}).status, 0);
        QCOMPARE(run({"import", fixture("vdr/channels-two-satellites.conf"), "-o",
                      app.filePath("Channellists/Hotbird 13E.txt"), "--source", "S13.0E"})
                     .status,
                 0);

        Result r = run({"find", "zdf", "--app", app.path()});
        QCOMPARE(r.status, 0);
        // Output columns are separated by tabs: program, satellite, frequency, polarisation, band,
        // symbol rate. The satellite is taken from the list's file name ("Hotbird 13E"), not from
        // the source written in the conf.
        QCOMPARE(r.outLines(), QStringList({"ZDFinfo HD\tAstra 19.2E\t11347\tV\tVertical Low\t22000",
                                            "ZDF HD\tAstra 19.2E\t11362\tH\tHorizontal Low\t22000"}));

        r = run({"find", "Rtl", "--json", "--app", app.path()});
        QCOMPARE(r.status, 0);
        const QJsonArray hits = QJsonDocument::fromJson(r.out.toUtf8()).array();
        QCOMPARE(hits.size(), 2);
        const QJsonObject first = hits.at(0).toObject();
        QCOMPARE(first.value("program").toString(), QStringLiteral("RTL Television"));
        QCOMPARE(first.value("satellite").toString(), QStringLiteral("Astra 19.2E"));
        QCOMPARE(first.value("frequency").toInt(), 12187);
        // The frequency must be a JSON number, not a string. JSON numbers are doubles, so
        // `isDouble` is true for a whole number too.
        QVERIFY(first.value("frequency").isDouble());
        QCOMPARE(first.value("polarisation").toString(), QStringLiteral("H"));
        QCOMPARE(first.value("band").toString(), QStringLiteral("Horizontal High"));
        QCOMPARE(first.value("symbolRate").toInt(), 27500);
        // The paths are compared through `QFileInfo`, so different spellings of the same path
        // still match.
        QCOMPARE(QFileInfo(first.value("file").toString()), QFileInfo(astra));
        QCOMPARE(hits.at(1).toObject().value("program").toString(), QStringLiteral("RTL2"));

        // A part that begins with "-" is a TEXT too.
        r = run({"find", "-fernsehen", "--app", app.path()});
        QCOMPARE(r.outLines(), QStringList{"hr-fernsehen HD\tAstra 19.2E\t10891\tH\tHorizontal Low\t22000"});

        // A search text with a space is one argument and matches across words of the name.
        r = run({"find", "rai 2", "--app", app.path()});
        QCOMPARE(r.outLines(), QStringList{"Rai 2 HD\tHotbird 13E\t10992\tV\tVertical Low\t29900"});

        // No match gives status 1 and an empty JSON array. A missing search text or a missing app
        // folder gives status 2.
        r = run({"find", "no such program", "--json", "--app", app.path()});
        QCOMPARE(r.status, 1);
        QCOMPARE(QJsonDocument::fromJson(r.out.toUtf8()).array().size(), 0);
        QCOMPARE(run({"find", "--app", app.path()}).status, 2);
        QCOMPARE(run({"find", "zdf", "--app", app.filePath("missing")}).status, 2);
    }

    void damagedDeviceFileOnlyWithIgnoreChecksum()
    {
        TestApp app;
        QByteArray bytes = contentOf(fixture("full-plan.hex"));
        // XOR with a non-zero value always changes the byte, so only the checksum is wrong and the
        // data stays as in the fixture.
        bytes[405] = char(uchar(bytes[405]) ^ 0x5A); // only the checksum is wrong
        const QString damaged = m_dir.filePath("damaged.hex");
        QVERIFY(writeFile(damaged, bytes));
        const QString out = m_dir.filePath("damaged.cfg");

        // `project` asks the question a box would ask and, with no one to answer, writes it to
        // standard error with a hint about the option. It stops with status 1 before writing
        // anything.
        Result r = runProgram({"project", damaged, "-o", out, "--app", app.appDir()});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("The file is damaged: its checksum does not match. Load it anyway?\n"),
                 qPrintable(r.err));
        QVERIFY(r.err.contains("--ignore-checksum"));
        QVERIFY(!QFile::exists(out));

        r = runProgram({"project", damaged, "-o", out, "--app", app.appDir(), "--ignore-checksum"});
        QCOMPARE(r.status, 0);
        // With `--ignore-checksum` the project is written, and channel 1's input IF of 1178 is
        // carried over.
        QVERIFY(contentOf(out).contains("FREQ_TP0=1178\r\n"));

        // 408 bytes of nothing are damaged too.
        const QString zeros = m_dir.filePath("zeros.hex");
        // For 408 zero bytes the sum is 0, so the checksum byte should be 255 but reads 0.
        QVERIFY(writeFile(zeros, QByteArray(408, '\0')));
        r = runProgram({"project", zeros, "-o", m_dir.filePath("zeros.cfg"), "--app", app.appDir()});
        QCOMPARE(r.status, 1);
        QVERIFY(!QFile::exists(m_dir.filePath("zeros.cfg")));
    }

    // A device data file made a project and built again: every input keeps its DiSEqC command
    // (the project holds it with the input's channels; each input of these files carries some).
    void projectThenBuildKeepsTheInputsDiseqc_data()
    {
        QTest::addColumn<QList<int>>("diseqc"); // LNB1 to LNB4; empty: as the fixture has them
        QTest::newRow("full plan: 1 2 0 4") << QList<int>{};
        QTest::newRow("3 4 1 2") << QList<int>{3, 4, 1, 2};
    }
    void projectThenBuildKeepsTheInputsDiseqc()
    {
        QFETCH(QList<int>, diseqc);
        TestApp app;
        QByteArray bytes = contentOf(fixture("full-plan.hex"));
        // Writes each listed DiSEqC value at 69 + 6 × i, the DiSEqC byte of LNB i+1. An empty row
        // leaves the fixture's values in place.
        for (int i = 0; i < diseqc.size(); ++i)
            bytes[69 + 6 * i] = char(diseqc[i]);
        // The checksum is recomputed after the change, so `project` accepts the file without
        // asking.
        bytes[405] = char(datafile::checksumOf(bytes));
        const QString device = m_dir.filePath("diseqc.hex");
        const QString project = m_dir.filePath("diseqc.cfg");
        const QString built = m_dir.filePath("diseqc-built.hex");
        QVERIFY(writeFile(device, bytes));

        Result r = runProgram({"project", device, "-o", project, "--app", app.appDir()});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        // List number 241 is the one in the full plan, so the built file differs in as few fields
        // as possible.
        r = runProgram({"build", project, "-o", built, "--app", app.appDir(), "--list-number", "241"});
        QVERIFY2(r.status == 0, qPrintable(r.err));

        const datafile::DataFileContent before = datafile::decode(bytes, 7);
        const datafile::DataFileContent after = datafile::decode(contentOf(built), 7);
        // The DiSEqC of every input is compared on the decoded content and then, through `diff`,
        // on the bytes.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(after.inputs[i].diseqc, before.inputs[i].diseqc);
        r = run({"diff", device, built});
        QVERIFY2(r.outLines().filter("diseqc").isEmpty(), qPrintable(r.out));
    }

    // The output named on the command line is the file written, whatever its ending: no dialog
    // adds one to it.
    void outputKeepsTheNameGiven()
    {
        TestApp app;
        QTemporaryDir dir;
        const QString out = dir.filePath("plan.ini");
        const Result r = runProgram({"project", fixture("full-plan.hex"), "-o", out, "--app", app.appDir()});
        QCOMPARE(r.status, 0);
        QVERIFY(contentOf(out).contains("FREQ_TP0=1178\r\n"));
        // Hidden files are listed too, so any extra file left in the folder, hidden or not, fails
        // the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.ini"});
    }

    void outputThatIsTheInputIsRefused()
    {
        TestApp app;
        const QString project = m_dir.filePath("self.cfg");
        QVERIFY(QFile::copy(fixture("project/Plant.cfg"), project));
        const QByteArray before = contentOf(project);
        const QString link = m_dir.filePath("link.cfg");
        QVERIFY(QFile::link(project, link));
        // The same file is named three ways: by its full path, through a symbolic link, and
        // relative to the working folder. The shell first changes into `m_dir`, so "./self.cfg"
        // resolves there.
        for (const QString& output : {project, link, QString("./") + QFileInfo(project).fileName()}) {
            const Result r =
                runShell(QStringLiteral("cd \"$1\" && exec \"$0\" build self.cfg -o \"$2\" --app \"$3\""),
                         {m_dir.path(), output, app.appDir()});
            QCOMPARE(r.status, 2);
            QCOMPARE(r.errLines().size(), 1);
            QVERIFY2(r.err.contains("is the input file"), qPrintable(r.err));
            // Each refusal has to leave the project's bytes exactly as they were.
            QCOMPARE(contentOf(project), before);
        }
        const QString table = m_dir.filePath("table.legacy");
        QVERIFY(QFile::copy(fixture("dvb/Badr-5-26.0E.legacy"), table));
        // `import` with its own input as output is refused too, with the table left untouched.
        const Result r = runProgram({"import", table, "-o", table});
        QCOMPARE(r.status, 2);
        QCOMPARE(contentOf(table), contentOf(fixture("dvb/Badr-5-26.0E.legacy")));
    }

    void missingInputIsReportedBeforeAnythingRuns_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // A leading "@" stands for a name inside `m_dir`, and a lone "@" names `m_dir` itself. The
        // folder row then expects "it is a folder" rather than "no such file".
        QTest::newRow("build") << QStringList{"build", "@missing.cfg", "-o", "@out.hex"};
        QTest::newRow("project") << QStringList{"project", "@missing.hex", "-o", "@out.cfg"};
        QTest::newRow("export") << QStringList{"export", "@missing.hex", "-o", "@out.rtf"};
        QTest::newRow("import") << QStringList{"import", "@missing.hex", "-o", "@out.txt"};
        QTest::newRow("check") << QStringList{"check", "@missing.hex"};
        QTest::newRow("build of a folder") << QStringList{"build", "@", "-o", "@out.hex"};
    }
    void missingInputIsReportedBeforeAnythingRuns()
    {
        QFETCH(QStringList, arguments);
        QStringList resolved;
        for (const QString& a : arguments)
            resolved << (a.startsWith('@') ? m_dir.filePath(a.mid(1)) : a);
        const Result r = runProgram(resolved);
        QCOMPARE(r.status, 2);
        // One line of the companion's (Qt's notes of a GUI application's start aside).
        const QStringList lines = r.errLines().filter(QRegularExpression("^(?!QStandardPaths: )"));
        QCOMPARE(lines.size(), 1);
        QVERIFY(r.out.isEmpty());
        const QString reason = arguments[1] == "@" ? "it is a folder" : "no such file";
        // `resolved[1]` is the input of every row, and the error has to name it.
        QVERIFY2(r.err.contains("cannot read " + resolved[1]) && r.err.contains(reason), qPrintable(r.err));
        // Neither possible output file may exist afterwards, so the check runs before any output
        // is opened.
        QVERIFY(!QFile::exists(m_dir.filePath("out.hex")) && !QFile::exists(m_dir.filePath("out.cfg")));
    }

    void namesThatAreNotUtf8()
    {
        TestApp app;
        // a\377.hex: the byte 0xFF is no UTF-8.
        const QString copy = QStringLiteral("cp \"$1\" \"$2/$(printf 'a\\377.hex')\" && ");
        Result r = runShell(copy + QStringLiteral("exec \"$0\" check \"$2/$(printf 'a\\377.hex')\""),
                            {fixture("full-plan.hex"), m_dir.path()});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("ok\n"));

        // project and build write such names too, and leave no stand-in behind.
        r = runShell(QStringLiteral("A=\"$1/$(printf 'a\\377.hex')\"; B=\"$1/$(printf 'b\\377.cfg')\"; "
                                    "C=\"$1/$(printf 'c\\377.hex')\"; "
                                    "\"$0\" project \"$A\" -o \"$B\" --app \"$2\" 2>/dev/null && "
                                    "\"$0\" build \"$B\" -o \"$C\" --app \"$2\" 2>/dev/null && "
                                    "\"$0\" check \"$C\" && ls -a \"$1\" | grep -c ksw410-tool; "
                                    "rm -f \"$A\" \"$B\" \"$C\""),
                     {m_dir.path(), app.appDir()});
        QCOMPARE(r.out, QStringLiteral("ok\n0\n"));
    }

    void argumentsKeepEveryByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("plain");
        QTest::newRow("ASCII") << QByteArray("/tmp/plan.hex") << true;
        QTest::newRow("UTF-8 of two, three and four bytes")
            << QByteArray("S\xC3\xBC\xE2\x82\xAC\xF0\x9F\x93\xA1") << true;
        QTest::newRow("Latin-1 byte") << QByteArray("S\xFC"
                                                    "d.hex")
                                      << false;
        QTest::newRow("lone continuation byte") << QByteArray("a\x80"
                                                              "b")
                                                << false;
        QTest::newRow("overlong slash") << QByteArray("a\xC0\xAF"
                                                      "b")
                                        << false;
        QTest::newRow("surrogate in UTF-8") << QByteArray("a\xED\xA0\x80"
                                                          "b")
                                            << false;
        QTest::newRow("cut-off sequence at the end") << QByteArray("a\xE2\x82") << false;
    }
    void argumentsKeepEveryByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, plain);
        // `argumentOfBytes` and `bytesOfArgument` must round-trip every byte sequence.
        // `isPlainName` is true only for valid UTF-8, and only then is the argument the plain
        // UTF-8 decoding.
        const QString argument = tool::argumentOfBytes(bytes);
        QCOMPARE(tool::bytesOfArgument(argument), bytes);
        QCOMPARE(tool::isPlainName(argument), plain);
        if (plain)
            QCOMPARE(argument, QString::fromUtf8(bytes));
    }

    void fileSizeLimitIsNamed()
    {
        const QString list = m_dir.filePath("Limited.txt");
        QVERIFY(writeFile(list, "the old list"));
        // `ulimit -f 1` caps the size of files the shell and the program may write at one block. A
        // comment of 3000 characters makes the list larger than that.
        const Result r =
            runShell(QStringLiteral("ulimit -f 1 && exec \"$0\" import \"$1\" -o \"$2\" --comment \"$3\""),
                     {fixture("dvb/Badr-5-26.0E.legacy"), list, QString(3000, 'x')});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains("File too large: the file-size limit of this process is "),
                 qPrintable(r.err));
        // The failed write leaves the earlier list unchanged.
        QCOMPARE(contentOf(list), QByteArray("the old list"));

        // The commands that run the program stop at their private copy of the installation.
        TestApp app;
        const Result copy =
            runShell(QStringLiteral("ulimit -f 1 && exec \"$0\" project \"$1\" -o \"$2\" --app \"$3\""),
                     {fixture("full-plan.hex"), m_dir.filePath("limited.cfg"), app.appDir()});
        // Here the status is 1, not 2 as for `import`. The limit stops the command while it makes
        // its copy, and the same message names the limit.
        QCOMPARE(copy.status, 1);
        QVERIFY2(copy.err.contains("File too large: the file-size limit of this process is "),
                 qPrintable(copy.err));
    }

    // The plan check of a project: 0 clean, 1 warnings only, 3 errors, 2 unreadable input or wrong
    // use; the input stays as it was.
    void lintExitStatuses_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        // The expected output is a piece of standard output. Empty means nothing on standard
        // output and a message on standard error.
        QTest::newRow("clean") << "clean.cfg" << 0 << "ok\n";
        QTest::newRow("warnings only") << "warning.cfg" << 1 << "Ch3 warning: Its levels are far from";
        QTest::newRow("errors")
            << "Plant.cfg" << 3
            << "Ch1 error: Its transponder at 11778 MHz does not belong to the Vertical Low band.";
        QTest::newRow("missing") << "none.cfg" << 2 << "";
        QTest::newRow("not a project") << "bad.cfg" << 2 << "";
        QTest::newRow("neither .cfg nor .hex") << "plan.txt" << 2 << "";
    }
    void lintExitStatuses()
    {
        QFETCH(QString, project);
        QFETCH(int, status);
        QFETCH(QString, output);
        TestApp app;
        // Removes every `*.txt` list of the installation and puts back only `TestSat.txt`, so the
        // lint results depend on that one list.
        QDir lists(app.appPath("Channellists"));
        for (const QString& name : lists.entryList({"*.txt"}, QDir::Files))
            lists.remove(name);
        app.addFixture("TestSat.txt", "Channellists/TestSat.txt");
        QFile plant(fixture("project/Plant.cfg"));
        QVERIFY(plant.open(QIODevice::ReadOnly));
        const QByteArray errors = plant.readAll();
        // Only channel 3 left: LNB3 TestSat Horizontal High 12188 MHz, levels near HW.cfg's.
        QByteArray clean = errors;
        for (const char* line : {"LNB_0=1", "FREQ_TP0=1178", "SAT_TP0=2", "SFREQ_TP0=11778", "LNB_1=2",
                                 "FREQ_TP1=1350", "SAT_TP1=1", "SFREQ_TP1=11950", "LNB_3=1", "FREQ_TP3=993",
                                 "SAT_TP3=2", "SFREQ_TP3=10743", "TP_EN0=1", "TP_EN1=1", "TP_EN3=1"}) {
            const QByteArray field(line);
            // Keeps the key and "=" and sets the value to 0, so "FREQ_TP0=1178\r\n" becomes
            // "FREQ_TP0=0\r\n". Including "\r\n" in the search matches whole values only, so
            // "LNB_0=1" cannot hit "LNB_0=12".
            clean.replace(field + "\r\n", field.left(field.indexOf('=') + 1) + "0\r\n");
        }
        QByteArray warning = clean;
        // A single output level far from the usual turns the clean project into one with a warning
        // only.
        warning.replace("OUT_AGC2=22", "OUT_AGC2=5");
        app.writeFile("clean.cfg", clean);
        app.writeFile("warning.cfg", warning);
        app.writeFile("Plant.cfg", errors);
        // A file with a section but another configuration name is not taken as a project, so lint
        // exits with 2.
        app.writeFile("bad.cfg", "[VERSION-CONTROL]\r\nConfigName=Something else\r\n");
        app.writeFile("plan.txt", clean);
        const QString input = app.appPath(project);

        QProcess p;
        // Runs the program directly to read its real exit code, since lint has a status of its own
        // (3) for errors.
        p.start(QStringLiteral(KSW_TOOL_PATH), {"lint", input, "--app", app.appDir()});
        QVERIFY(p.waitForFinished(20000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(p.exitCode() == status, qPrintable(out + err));
        if (output.isEmpty())
            QVERIFY(out.isEmpty() && !err.isEmpty());
        else
            QVERIFY2(out.contains(output), qPrintable(out));
        // Lint must leave its input byte for byte as it was.
        if (project == "clean.cfg") {
            QFile again(input);
            QVERIFY(again.open(QIODevice::ReadOnly));
            QCOMPARE(again.readAll(), clean);
        }
    }

    void lintWrongUse()
    {
        QCOMPARE(run({"lint"}).status, 2);
        QCOMPARE(run({"lint", "a.cfg", "b.cfg"}).status, 2);
        // `lint` takes no `--json` option, so this is wrong use, with status 2.
        QCOMPARE(run({"lint", "a.cfg", "--json"}).status, 2);
        const Result help = run({"lint", "--help"});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.startsWith("Usage: ksw410-tool lint INPUT [--app DIR]"));
        // The general help has to list `lint` among the commands.
        QVERIFY(run({"--help"}).out.contains("lint"));
    }

    // Repeats some checks on the built program itself, so that exit codes and stream contents hold
    // outside `runTool` too. One `QProcess` is reused, each start after the previous run has
    // finished.
    void theProgramItself()
    {
        QProcess p;
        p.start(QStringLiteral(KSW_TOOL_PATH), {"check", fixture("full-plan-damaged.hex")});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size(), 4);

        p.start(QStringLiteral(KSW_TOOL_PATH), {"info", m_short});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(p.readAllStandardOutput().isEmpty());
        // Exactly one newline on standard error means the length error is reported on a single
        // line.
        QCOMPARE(p.readAllStandardError().count('\n'), 1);

        p.start(QStringLiteral(KSW_TOOL_PATH), {"info", "--json", fixture("empty-plan.hex")});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(QJsonDocument::fromJson(p.readAllStandardOutput()).object()["listNumber"].toInt(), 3232);
    }
};

QTEST_GUILESS_MAIN(TestTool)
#include "tst_tool.moc"
