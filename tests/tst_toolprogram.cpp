/*
 * These tests run the companion's command-line entry point in the same process and compare the
 * files it writes, byte for byte, with those the program writes when a StartedProgram, driven by a
 * scripted chooser and prompter, loads and saves the same inputs. Each test makes a fresh
 * Installation and passes its folder with --app, so both sides read the same raster, hardware
 * settings and single satellite list. Each run yields its status, standard output and error text.
 * In these tests, status 0 means written, 1 means refused by the program's own checks, and 2 means
 * refused before the program starts. Other tests cover round trips, range refusals, seeded random
 * projects, language independence and help.
 */
#include "core/Session.h"
#include "datafile/DataFileCodec.h"
#include "datafile/DataFileCommands.h"
#include "platform/Settings.h"
#include "project/ProjectLoad.h"
#include "project/ProjectSave.h"
#include "support/Files.h"
#include "support/StartedProgram.h"
#include "tool/ToolCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

// The companion's build and project commands, end to end on fixture projects and fixture
// installation folders, against what the program itself writes.
namespace
{

// The status starts at -1, so a run that never sets it cannot pass as a success or as a known
// refusal.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// `settings`: what the user's program has stored (its language); none: nothing.
Run runTool(const QStringList& args, Settings* settings = nullptr)
{
    Run r;
    // Both streams write into the Run's own strings. They are flushed before returning because
    // QTextStream buffers, and the last report could otherwise be missing from the result.
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    r.status = tool::runTool(args, out, err, nullptr, settings);
    out.flush();
    err.flush();
    return r;
}

// The satellite lists of the fixture projects: TestSat alone (projects keep satellite indexes).
void onlyTestSat(TestApp& app)
{
    // Deletes every .txt list before adding the fixture one, so the satellite indexes stored in
    // the fixture projects point at the same list in every run.
    QDir lists(app.appPath("Channellists"));
    for (const QString& name : lists.entryList({"*.txt"}, QDir::Files))
        lists.remove(name);
    app.addFixture("TestSat.txt", "Channellists/TestSat.txt");
}

// An installation folder for the fixture projects: the ZRL640 raster, HW.cfg and the TestSat list.
struct Installation {
    TestApp app;
    // Trimming happens in the constructor, so each test starts from an identical folder.
    Installation() { onlyTestSat(app); }
    QString dir() const { return app.appDir(); }
    // Outputs go to the temporary folder, never into the installation folder the companion reads.
    QString out(const QString& name) const { return app.tempDir() + '/' + name; }
};

// The program as a user runs it on a copy of the same installation, with the clock fixed.
struct Program : StartedProgram {
    // The clock value is fixed per test, so anything the program derives from the time is the same
    // on every run.
    explicit Program(double seconds)
        : StartedProgram({.satelliteLists = {"TestSat.txt"}, .onlyTheseLists = true, .clock = seconds})
    {
    }
};

} // namespace

class TestToolProgram : public QObject
{
    Q_OBJECT
private slots:
    void buildWritesWhatTheProgramWrites()
    {
        Installation inst;
        const QString project = testDataPath("project/Plant.cfg");
        const Run r = runTool(
            {"build", project, "-o", inst.out("tool.hex"), "--app", inst.dir(), "--list-number", "77"});
        QCOMPARE(r.status, 0);
        // Reports go only to standard error, one line per box, carrying the prefix the companion
        // adds; standard output stays empty.
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains("KSW410 : Settings loaded successfull.\n"), qPrintable(r.err));
        QVERIFY(r.err.contains("KSW410 : Data saved successfull.\n"));

        Program program(77);
        // Expectations are queued in the order the program asks: the file to open, its
        // confirmation box, then the save path and its box.
        program.app.chooser.expect(project);
        program.app.prompter.expect(BoxAnswer::Ok, "Settings loaded successfull.");
        QVERIFY(project::LoadProject(program.s()));
        const QString path = program.app.tempDir() + "/program.hex";
        program.app.chooser.expect(path);
        program.app.prompter.expect(BoxAnswer::Ok, "Data saved successfull.");
        datafile::SaveHexFile(program.s());

        const QByteArray written = readAll(inst.out("tool.hex"));
        // The size is checked first, so a wrong-length file fails with a clear message before the
        // full comparison.
        QCOMPARE(written.size(), 408);
        QCOMPARE(written, readAll(path));
        // The installation folder is only read.
        QVERIFY(!QFile::exists(inst.dir() + "/Data/PrjData.txt"));
    }

    void projectWritesWhatTheProgramWrites()
    {
        Installation inst;
        const QString device = testDataPath("full-plan.hex");
        const Run r = runTool({"project", device, "-o", inst.out("tool.cfg"), "--app", inst.dir()});
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.contains("Settings saved successfull."));

        Program program(0);
        program.app.chooser.expect(device);
        program.app.prompter.expect(BoxAnswer::Ok, "Settings loaded successfull.");
        datafile::LoadHexFile(program.s());
        // Counts the boxes shown while loading the device file, before the save adds its own.
        const int shown = static_cast<int>(program.app.prompter.shown().size());
        const QString path = program.app.tempDir() + "/program.cfg";
        program.app.chooser.expect(path);
        program.app.prompter.expect(BoxAnswer::Ok, "Settings saved successfull.");
        QVERIFY(project::SaveProject(program.s()));
        QCOMPARE(readAll(inst.out("tool.cfg")), readAll(path));
        // The companion prints one line per box: the boxes of the load plus the save message. For
        // example, two boxes while loading mean three lines.
        QCOMPARE(r.err.count('\n'), shown + 1);

        // The project builds back into a device file for the same plan.
        const Run back = runTool({"build", inst.out("tool.cfg"), "-o", inst.out("back.hex"), "--app",
                                  inst.dir(), "--list-number", "241"});
        // The file built back from the project is only required to keep the plan's interface and
        // LNB fields. Other fields, such as the list number 241, may differ.
        QCOMPARE(back.status, 0);
        const Run diff = runTool({"diff", device, inst.out("back.hex")});
        QVERIFY2(!diff.out.contains("inputIf") && !diff.out.contains("outputIf") &&
                     !diff.out.contains(" lnb"),
                 qPrintable(diff.out));
    }

    void recommendedLevelsOnlyWhenAskedFor()
    {
        Installation inst;
        QByteArray cfg = readAll(testDataPath("project/Plant.cfg"));
        // Lowering the revision makes the build report differing hardware settings and ask which
        // levels to take.
        cfg.replace("Revision=6", "Revision=5");
        inst.app.writeFile("old.cfg", cfg);
        const Run kept = runTool({"build", inst.app.appPath("old.cfg"), "-o", inst.out("kept.hex"), "--app",
                                  inst.dir(), "--list-number", "1"});
        const Run recommended = runTool({"build", inst.app.appPath("old.cfg"), "-o", inst.out("rec.hex"),
                                         "--app", inst.dir(), "--list-number", "1", "--recommended-levels"});
        QCOMPARE(kept.status, 0);
        QCOMPARE(recommended.status, 0);
        QVERIFY(kept.err.contains("Hardware settings stored in file are different!"));
        // A diff status of 1 means the two files differ. Only --recommended-levels separates the
        // two builds.
        const Run diff = runTool({"diff", inst.out("kept.hex"), inst.out("rec.hex")});
        QCOMPARE(diff.status, 1); // the levels differ: HW.cfg's against the project's
        QVERIFY(diff.out.contains("outputAgc") || diff.out.contains("amplifierStep"));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("errContains");
        // Arguments starting with '@' are turned into paths by failures(): @plant is the fixture
        // project, and --nohw deletes HW.cfg instead of being passed on.
        QTest::newRow("damaged project")
            << QStringList{"build", "@bad.cfg", "-o", "@out.hex"} << 1 << " - [Error]: ";
        QTest::newRow("missing project")
            << QStringList{"build", "@none.cfg", "-o", "@out.hex"} << 2 << "none.cfg: no such file\n";
        QTest::newRow("missing device file")
            << QStringList{"project", "@none.hex", "-o", "@out.cfg"} << 2 << "none.hex: no such file\n";
        QTest::newRow("project onto itself")
            << QStringList{"build", "@bad.cfg", "-o", "@bad.cfg"} << 2 << "is the input file";
        QTest::newRow("no output") << QStringList{"build", "@bad.cfg"} << 2 << "-o OUTPUT";
        // The list number must lie between 0 and 4095, so 5000 is refused before the program
        // starts.
        QTest::newRow("bad list number")
            << QStringList{"build", "@bad.cfg", "-o", "@o.hex", "--list-number", "5000"} << 2 << "0 to 4095";
        QTest::newRow("not a device file")
            << QStringList{"project", "@bad.cfg", "-o", "@out.cfg"} << 1 << "Wrong File, choose another one!";
        QTest::newRow("installation without HW.cfg")
            << QStringList{"build", "@plant", "-o", "@out.hex", "--nohw"} << 1 << "Config-File not found.";
    }
    void failures()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, errContains);
        Installation inst;
        // A version-control section with a different config name serves both as a damaged project
        // and as a file that is no device file.
        inst.app.writeFile("bad.cfg", "[VERSION-CONTROL]\r\nConfigName=Something else\r\n");
        QStringList resolved;
        bool app = true;
        for (const QString& a : args) {
            if (a == "--nohw") {
                QFile::remove(inst.dir() + "/HW.cfg");
                continue;
            }
            if (a == "@plant")
                resolved << testDataPath("project/Plant.cfg");
            else if (a.startsWith('@'))
                resolved << (a.endsWith(".cfg") && a != "@out.cfg" ? inst.app.appPath(a.mid(1))
                                                                   : inst.out(a.mid(1)));
            else
                resolved << a;
        }
        if (app)
            resolved << "--app" << inst.dir();
        // bad.cfg is read before the run so the comparison below can prove no failure touched it,
        // including "project onto itself", where the output is the input.
        const QByteArray bad = readAll(inst.app.appPath("bad.cfg"));
        const Run r = runTool(resolved);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(errContains), qPrintable(r.err));
        // A refused build must leave no partial output behind.
        QVERIFY(!QFile::exists(inst.out("out.hex")));
        QCOMPARE(readAll(inst.app.appPath("bad.cfg")), bad);
        if (status == 2) // before the program starts: one line
            QCOMPARE(r.err.count('\n'), 1);
    }

    void buildRefusesValuesOutsideTheFilesRanges_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        // Each row swaps one fixture value in channel 1's keys for one the device file cannot
        // hold.
        QTest::newRow("FREQ_TP0=7") << QByteArray("FREQ_TP0=1178\r\n") << QByteArray("FREQ_TP0=7\r\n");
        QTest::newRow("FREQ_TP0=30000")
            << QByteArray("FREQ_TP0=1178\r\n") << QByteArray("FREQ_TP0=30000\r\n");
        QTest::newRow("FREQ_TP0=32767")
            << QByteArray("FREQ_TP0=1178\r\n") << QByteArray("FREQ_TP0=32767\r\n");
        QTest::newRow("OUT_PGA0=7") << QByteArray("OUT_PGA0=0\r\n") << QByteArray("OUT_PGA0=7\r\n");
        QTest::newRow("TP_EN0=7") << QByteArray("TP_EN0=1\r\n") << QByteArray("TP_EN0=7\r\n");
    }
    void buildRefusesValuesOutsideTheFilesRanges()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        Installation inst;
        QByteArray cfg = readAll(testDataPath("project/Plant.cfg"));
        // The original text must be in the fixture, otherwise the replace would do nothing and the
        // test would build the untouched project.
        QVERIFY(cfg.contains(from));
        cfg.replace(from, to);
        inst.app.writeFile("edge.cfg", cfg);
        const Run r =
            runTool({"build", inst.app.appPath("edge.cfg"), "-o", inst.out("edge.hex"), "--app", inst.dir()});
        QCOMPARE(r.status, 1);
        // Keys with the suffix 0 are reported as Channel 1.
        QVERIFY2(r.err.contains("2024: Error in Main Form Channel 1: value "), qPrintable(r.err));
        QVERIFY(!QFile::exists(inst.out("edge.hex")));
    }

    // Random projects, most values near the edges of the file's ranges: every file build writes
    // passes check; every refusal writes nothing.
    void randomProjectsBuildOnlySoundFiles()
    {
        Installation inst;
        const QByteArray plant = readAll(testDataPath("project/Plant.cfg"));
        // The fixed seed makes the twelve rounds repeatable, and the final check depends on it
        // giving both refusals and builds.
        QRandomGenerator random(1217);
        int written = 0;
        int refused = 0;
        for (int round = 0; round < 12; ++round) {
            QByteArray cfg = plant;
            // Nine channels, with the key suffixes 0 to 8, are set in each round.
            for (int c = 0; c < 9; ++c) {
                const auto set = [&](const char* key, int value) {
                    const QByteArray name = key + QByteArray::number(c) + "=";
                    // Searching for "\nNAME=" anchors the key to the start of a line, and +1 skips
                    // that newline. The replacement ends at the line's "\r\n", so only the value
                    // changes.
                    const qsizetype at = cfg.indexOf("\n" + name) + 1;
                    const qsizetype end = cfg.indexOf("\r\n", at);
                    cfg.replace(at, end - at, name + QByteArray::number(value));
                };
                // About one channel in twelve gets out-of-range values for all five keys at once.
                const bool wild = random.bounded(12) == 0;
                const int edge = random.bounded(2);
                set("FREQ_TP", wild ? QList<int>{1, 949, 2201, 30000}.at(random.bounded(4))
                                    : (edge ? 0 : random.bounded(950, 2201)));
                set("IN_AGC", wild ? 32 : random.bounded(32));
                set("OUT_AGC", wild ? -1 : random.bounded(32));
                set("OUT_PGA", wild ? 6 : random.bounded(6));
                set("TP_EN", wild ? 2 : random.bounded(2));
            }
            inst.app.writeFile("random.cfg", cfg);
            const QString out = inst.out(QString("random%1.hex").arg(round));
            const Run r = runTool({"build", inst.app.appPath("random.cfg"), "-o", out, "--app", inst.dir()});
            // Status 1 is a refusal: it must carry the "2024: " error and leave no file.
            if (r.status == 1) {
                QVERIFY2(r.err.contains("2024: "), qPrintable(r.err));
                QVERIFY(!QFile::exists(out));
                ++refused;
                continue;
            }
            QCOMPARE(r.status, 0);
            // Every file the build writes must pass the companion's own check, which prints
            // exactly "ok\n".
            const Run check = runTool({"check", out});
            QCOMPARE(check.out, QStringLiteral("ok\n"));
            ++written;
        }
        QVERIFY(written > 0 && refused > 0); // the seed gives both outcomes
    }

    // The companion knows its boxes by kind and message number, not by their words: in German and
    // in the third language it gives the same answers as in English, ends with the same status and
    // writes the same file.
    void answersDoNotDependOnTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        const struct {
            const char* name;
            QStringList args;
            int status;
        } cases[] = {
            {"hardware settings differ, kept",
             {"build", "old.cfg", "-o", "out.hex", "--list-number", "1"},
             0},
            {"hardware settings differ, recommended",
             {"build", "old.cfg", "-o", "out.hex", "--list-number", "1", "--recommended-levels"},
             0},
            {"damaged device file refused", {"project", "damaged.hex", "-o", "out.cfg"}, 1},
            {"damaged device file taken",
             {"project", "damaged.hex", "-o", "out.cfg", "--ignore-checksum"},
             0},
            {"file error report", {"build", "bad.cfg", "-o", "out.hex"}, 1},
            // A folder in the output's place: the overwrite question, then the save's error report.
            {"error report of the save", {"build", "old.cfg", "-o", "folder.hex", "--list-number", "1"}, 1},
            {"error report of the export", {"export", "old.cfg", "-o", "folder.rtf"}, 1},
            {"not a device file", {"project", "bad.cfg", "-o", "out.cfg"}, 1},
        };
        // Each case runs once per stored language, 0 and 2, which gives sixteen rows. English is
        // the run with no settings at all.
        for (const int language : {0, 2}) {
            for (const auto& c : cases)
                QTest::addRow("%s, language %d", c.name, language) << language << c.args << c.status;
        }
    }
    void answersDoNotDependOnTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        Installation inst;
        QByteArray old = readAll(testDataPath("project/Plant.cfg"));
        old.replace("Revision=6", "Revision=5"); // asks whether to take the recommended levels
        inst.app.writeFile("old.cfg", old);
        QByteArray damaged = readAll(testDataPath("full-plan.hex"));
        // XOR with a nonzero mask always changes the byte, so the stored checksum can never match
        // by chance.
        damaged[405] = char(uchar(damaged[405]) ^ 0x5A); // only the checksum is wrong
        inst.app.writeFile("damaged.hex", damaged);
        inst.app.writeFile("bad.cfg", "[VERSION-CONTROL]\r\nConfigName=Something else\r\n");

        // The same command once without a stored language (English) and once with `language`.
        // An output named "folder..." is a folder already.
        const auto runIn = [&](const QString& folder, Settings* settings) {
            // Each run writes into its own subfolder, so the two outputs can be compared
            // afterwards.
            QDir(inst.app.tempDir()).mkpath(folder);
            for (const QString& a : args) {
                // Names starting with "folder" are created as directories first, so saving over
                // them fails after the overwrite question.
                if (a.startsWith("folder"))
                    QDir(inst.app.tempDir()).mkpath(folder + '/' + a);
            }
            QStringList resolved;
            for (int i = 0; i < args.size(); ++i) {
                // For example, {"build","old.cfg","-o","out.hex"} becomes the installation's
                // old.cfg and the temporary folder's english/out.hex; every other argument is
                // passed unchanged.
                const bool output = i > 0 && args[i - 1] == "-o";
                resolved << (i == 1   ? inst.app.appPath(args[i])
                             : output ? inst.out(folder + '/' + args[i])
                                      : args[i]);
            }
            return runTool(resolved << "--app" << inst.dir(), settings);
        };
        const Run english = runIn("english", nullptr);
        MemorySettings stored;
        // The language is stored under the program's own settings group and key, as the program
        // reads it at start.
        stored.setValue(QStringLiteral("KSW410 _Duvizivire"), QStringLiteral("Language"),
                        QString::number(language));
        const Run other = runIn("other", &stored);

        QCOMPARE(english.status, status);
        QCOMPARE(other.status, status);
        // The same boxes, one line each, in the same order; in German they read differently.
        QCOMPARE(other.err.count('\n'), english.err.count('\n'));
        if (language == 0)
            QVERIFY2(other.err != english.err, qPrintable(other.err));
        const QString output = args.at(args.indexOf("-o") + 1);
        const QString englishFile = inst.out("english/" + output);
        const QString otherFile = inst.out("other/" + output);
        // The output is a file only when the command succeeded; a "folder..." output stays a
        // directory.
        QCOMPARE(QFileInfo(otherFile).isFile(), status == 0);
        QCOMPARE(QFileInfo(englishFile).isFile(), status == 0);
        // Both files must match, whether or not the command wrote them.
        QCOMPARE(readAll(otherFile), readAll(englishFile));
    }

    void helpOfTheProgramCommands()
    {
        // Both commands that run the program must print their own usage, starting with the tool's
        // name.
        for (const QString& command : QStringList{"build", "project"}) {
            const Run r = runTool({command, "--help"});
            QCOMPARE(r.status, 0);
            QVERIFY(r.out.startsWith("Usage: ksw410-tool " + command));
        }
        // The top-level help must list the build command.
        QVERIFY(runTool({"--help"}).out.contains("build"));
    }
};

// QTEST_GUILESS_MAIN runs the tests with a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(TestToolProgram)
#include "tst_toolprogram.moc"
