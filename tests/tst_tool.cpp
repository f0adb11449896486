#include "datafile/DataFileCodec.h"
#include "satellites/SatelliteListReader.h"
#include "support/TestApp.h"
#include "tool/ToolCommands.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace
{

struct Result {
    int status = -1;
    QString out;
    QString err;
    QStringList outLines() const { return out.split('\n', Qt::SkipEmptyParts); }
    QStringList errLines() const { return err.split('\n', Qt::SkipEmptyParts); }
};

Result run(const QStringList& arguments)
{
    Result r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    r.status = tool::runTool(arguments, out, err);
    out.flush();
    err.flush();
    return r;
}

QString fixture(const QString& name)
{
    return testDataPath(name);
}

} // namespace

class TestTool : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_short; // 407 bytes
    QString m_long;  // 409 bytes

private slots:
    void initTestCase()
    {
        QFile full(fixture("full-plan.hex"));
        QVERIFY(full.open(QIODevice::ReadOnly));
        const QByteArray bytes = full.readAll();
        m_short = m_dir.filePath("short.hex");
        m_long = m_dir.filePath("long.hex");
        QFile s(m_short), l(m_long);
        QVERIFY(s.open(QIODevice::WriteOnly) && l.open(QIODevice::WriteOnly));
        s.write(bytes.left(407));
        l.write(bytes + '\0');
    }

    void infoReadsAtAGlance()
    {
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
        QCOMPARE(r.out.split('\n'), expected + QStringList{""});
    }

    void infoOfOddValues()
    {
        // User bands, a mode read from another code, and values without a name.
        const QStringList bands = run({"info", fixture("onecable-user1-8.hex")}).outLines();
        QCOMPARE(bands[2], QString("Working mode  1 Lower band (code 1)"));
        QVERIFY(bands.filter(QRegularExpression("^ 1  -  .*  user band  no$")).size() == 1);
        QVERIFY(bands.filter(QRegularExpression("^ 9  .*  channel  ")).size() == 1);

        const QStringList damaged = run({"info", fixture("full-plan-damaged.hex")}).outLines();
        QCOMPARE(damaged[3], QString("Checksum      wrong"));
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
        QCOMPARE(inputs[0].toObject(),
                 (QJsonObject{{"band", 2}, {"diseqc", 0}, {"satellite", "Astra 19.2E"}}));
        const QJsonArray channels = o["channels"].toArray();
        QCOMPARE(channels.size(), 9);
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
        QCOMPARE(r.outLines(), lines);
        QCOMPARE(r.status, status);
    }

    void checkFindsLevelCodesAndRanges()
    {
        QFile full(fixture("empty-plan.hex"));
        QVERIFY(full.open(QIODevice::ReadOnly));
        QByteArray bytes = full.readAll();
        bytes[64 + 1] = char(5);        // input 1 numbered 5
        bytes[69 + 18] = char(5);       // input 4: DiSEqC 5
        bytes[94 + 1] = char(6);        // channel 1: input 6
        bytes[94 + 7] = char(2);        // channel 1: no level code
        bytes[184 + 10 + 7] = char(63); // channel 2: amplifier step 6
        bytes[184 + 20 + 8] = char(0);  // channel 3: kind 0
        bytes[184 + 30 + 9] = char(2);  // channel 4: enabled 2
        bytes[184 + 40 + 2] = char(0);  // channel 5: output IF 0x0022 = 34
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
        QCOMPARE(r.outLines(),
                 (QStringList{"input 1 number: 5 is not in 0 to 4", "input 4 diseqc: 5 is not in 0 to 4",
                              "channel 1 lnb: 6 is not in 0 to 4",
                              "channel 1 inputAmplifier: byte 2 is not a level code",
                              "channel 2 amplifierStep: 6 is not in 0 to 5",
                              "channel 3 kind: 0 is not in 6 or 7", "channel 4 enabled: 2 is not in 0 or 1",
                              "channel 5 outputIf: 34 is not in 0 or 950 to 2200"}));
    }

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
        QCOMPARE(run({"info", path}).outLines().first(), QString("Header        -02 CHL0042REV1.2.3"));
        QCOMPARE(run({"diff", path, fixture("empty-plan.hex")}).outLines().mid(0, 4),
                 (QStringList{"header: -02 CHL0042REV1.2.3 -> KSW410 -02 CHL3232REV1.1.6",
                              "device: \"\" -> \"KSW410 \"", "listNumber: 42 -> 3232",
                              "version: 1.2.3 -> 1.1.6"}));
    }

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
        for (const QStringList& arguments : QList<QStringList>{
                 {}, {"frobnicate"}, {"info"}, {"check", "a", "b"}, {"diff", "a"}, {"info", "--xml", "a"}}) {
            const Result r = run(arguments);
            QCOMPARE(r.status, 2);
            QCOMPARE(r.errLines().size(), 1);
        }
    }

    void importWritesASatelliteList()
    {
        const QString list = m_dir.filePath("Badr.txt");
        Result r = run({"import", fixture("dvb/Badr-5-26.0E.legacy"), "-o", list, "--comment", "Badr 26E\nline two"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.outLines(), QStringList{"7 transponders imported, 2 skipped"});
        QFile f(list);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("# Badr 26E\r\n# line two\r\n#\r\n#Frequenz"));
        QVERIFY(bytes.contains("\r\n10730\tV\tDVB-S2\t27500\t\t\t\r\n"));
        // The program's band split reads it.
        const BandSplit split = SatelliteListReader::readBands(list);
        QCOMPARE(split.total(), 7);
        QCOMPARE(split.bands[0], QStringList{"10730"});

        // A table without a transponder in the band writes nothing.
        const QString none = m_dir.filePath("None.txt");
        QFile c(m_dir.filePath("c-band"));
        QVERIFY(c.open(QIODevice::WriteOnly));
        c.write("S 3884000 R 27500000 AUTO\n");
        c.close();
        r = run({"import", c.fileName(), "-o", none});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.outLines(), QStringList{"0 transponders imported, 1 skipped"});
        QVERIFY(!QFile::exists(none));

        for (const QStringList& wrong : QList<QStringList>{{"import", "-o", none}, {"import", c.fileName()}}) {
            r = run(wrong);
            QCOMPARE(r.status, 2);
            QCOMPARE(r.errLines().size(), 1);
        }
        r = run({"import", m_dir.filePath("missing"), "-o", none});
        QCOMPARE(r.status, 2);
    }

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
        QCOMPARE(p.readAllStandardError().count('\n'), 1);

        p.start(QStringLiteral(KSW_TOOL_PATH), {"info", "--json", fixture("empty-plan.hex")});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(QJsonDocument::fromJson(p.readAllStandardOutput()).object()["listNumber"].toInt(), 3232);
    }
};

QTEST_GUILESS_MAIN(TestTool)
#include "tst_tool.moc"
