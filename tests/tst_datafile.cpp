/*
 * Tests the 408-byte device data file. It covers the codec's small encoders (thermometer and
 * working-mode codes, frequency bytes, byte sums, list numbers, name fields), the writer behind
 * datafile::SaveHexFile and the reader behind datafile::LoadHexFile. Every dialog and box is
 * scripted through TestApp's chooser and prompter, so expectations must be queued before a command
 * runs, in the order its boxes appear. Scenario files in tests/data are compared byte by byte with
 * freshly written plans, and KSW_UPDATE_FIXTURES=1 writes them anew. Other tests patch fixtures,
 * recompute the checksum at byte 405, or replace the store with a folder, then check that the plan
 * is left as it was.
 */
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Session.h"
#include "datafile/DataFileCodec.h"
#include "datafile/DataFileCommands.h"
#include "plan/ChannelStore.h"
#include "plan/RasterChoice.h"
#include "plan/StandardPage.h"
#include "plan/WorkingModes.h"
#include "raster/RasterSelection.h"
#include "support/Files.h"
#include "support/PlanState.h"
#include "support/StartedProgram.h"
#include "tool/DataFileReport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>
#include <functional>
#include <tuple>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace
{

// Rasters beside the installation's ZRL640 (they sort after it, so ZRL640 stays item 0):
// one inside the lower part of the output band with four user bands, one inside the upper part.
QByteArray rasterFile(const QList<int>& ifs, const QList<int>& kinds)
{
    // One CSV line per position: the quoted frequency, the position number twice, then its kind.
    // For example, ifs[0]=1000 with kind 6 gives "\"1000MHz\",1,1,6\r\n". kinds must be at least
    // as long as ifs.
    QByteArray out;
    for (int p = 0; p < ifs.size(); ++p)
        out += "\"" + QByteArray::number(ifs[p]) + "MHz\"," + QByteArray::number(p + 1) + "," +
               QByteArray::number(p + 1) + "," + QByteArray::number(kinds[p]) + "\r\n";
    return out;
}
const QByteArray kLowRaster =
    rasterFile({1000, 1060, 1120, 1180, 1240, 1300, 1360, 1420, 1480}, {6, 6, 6, 6, 7, 7, 7, 7, 7});
const QByteArray kHighRaster =
    rasterFile({1650, 1710, 1770, 1830, 1890, 1950, 2010, 2070, 2130}, {7, 7, 7, 7, 7, 7, 7, 7, 7});

const StartedProgram::Files kExtraRasters{{"ZZ-Low.map", kLowRaster}, {"ZZ-High.map", kHighRaster}};

// The started program; with extra rasters, ZZ-Low and ZZ-High beside the installation's.
struct Program : StartedProgram {
    // With firstShown false, the program stops before its first-show set-up.
    // modeBeyondTheOfferedModesIsBroadband relies on this to offer only three working modes.
    explicit Program(bool extraRasters = false, bool firstShown = true)
        : StartedProgram({.files = extraRasters ? kExtraRasters : Files{}, .firstShown = firstShown})
    {
    }
    QString path(const QString& name) const { return app.tempDir() + '/' + name; }
    int satellite(const QString& name) { return static_cast<int>(s().SatelliteList.indexOf(name)); }

    void selectRaster(const QString& caption)
    {
        // Every raster menu item whose caption matches is selected. A caption that no item has
        // leaves the raster as it was, and the comparison below fails.
        for (int k = 0; k < s().form.mRZrl.size(); ++k) {
            if (s().form.mRZrl[k].caption == caption)
                rasterchoice::SelectRaster(s(), k);
        }
        QCOMPARE(raster::CurrentRasterName(s()), caption);
    }
    void setInput(int i, int satelliteIndex, int band, int diseqc)
    {
        // The order is satellite, band, then DiSEqC.
        standard::selectSatellite(s(), i, satelliteIndex);
        standard::selectBand(s(), i, band);
        standard::selectDiseqc(s(), i, diseqc);
    }
    // Saves the plan through File > Save into the temporary folder and returns the file.
    QByteArray save(const QString& name)
    {
        // The chooser's answer and the success box are queued in the order SaveHexFile asks for
        // them. The saved file is then read back from the temporary folder.
        app.chooser.expect(path(name));
        app.prompter.expect(BoxAnswer::Ok, "Data saved successfull.");
        datafile::SaveHexFile(s());
        return readAll(path(name));
    }
    // Loads a file through File > Open; the boxes in between must have been expected.
    void load(const QString& filePath)
    {
        // Only the dialog and the final success box are queued here. A caller queues any question
        // that comes between them first.
        app.chooser.expect(filePath);
        app.prompter.expect(BoxAnswer::Ok, "Settings loaded successfull.");
        datafile::LoadHexFile(s());
    }
    QList<ChannelRecord> records()
    {
        // The store's records of channels 1 to 9. Tests compare these lists before and after a
        // load.
        QList<ChannelRecord> all;
        for (int n = 1; n <= 9; ++n)
            all << store::ReadRecord(s(), n);
        return all;
    }
    QList<int> inputs()
    {
        // Twelve values, three per input: satellite, band and DiSEqC index. They make differences
        // in the input settings visible in one comparison.
        QList<int> all;
        for (int i = 0; i < 4; ++i)
            all << s().form.cbxSat[i].index << s().form.cbxSatBd[i].index << s().form.cbxDiseqc[i].index;
        return all;
    }
};

// The levels and frequencies of one channel as the full plan assigns them.
struct Assignment {
    // One row of makeFullPlan. lnb counts from 1, so input lnb-1 supplies the band and DiSEqC
    // index.
    int lnb, inputIf, inputAgc, inputAmplifier, outputAgc, amplifierStep, enabled;
};

// The full plan: four different inputs, eight channels assigned with levels of every kind, channel 9
// left free. Each record carries the band and DiSEqC command of its input, as an assignment does.
void makeFullPlan(Program& run)
{
    // Four different combinations of satellite, band and DiSEqC. Index 1 is the user-defined
    // satellite and index 0 is the first list entry.
    run.setInput(0, run.satellite("Astra 19.2E"), 3, 1);
    run.setInput(1, run.satellite("Hotbird 13.0E"), 0, 2);
    run.setInput(2, 1, 1, 0);
    run.setInput(3, 0, 2, 4);
    // Frequencies of listed transponders, so that the channel list finds them.
    const QList<Assignment> plan{{1, 1178, 12, 3, 25, 3, 1}, {1, 1588, 0, 0, 31, 0, 1},
                                 {2, 1284, 31, 1, 20, 5, 1}, {2, 1931, 5, 8, 0, 1, 0},
                                 {3, 1200, 7, 2, 28, 2, 1},  {3, 2200, 18, 4, 29, 4, 1},
                                 {4, 950, 1, 5, 24, 3, 1},   {1, 2128, 2, 6, 26, 3, 1}};
    Session& s = run.s();
    // Record n gets plan row n-1. WriteRecord returns a non-zero error on failure, hence the
    // negated check.
    for (int n = 1; n <= plan.size(); ++n) {
        const Assignment& a = plan[n - 1];
        ChannelRecord r = store::ReadRecord(s, n);
        r.lnb = int16_t(a.lnb);
        r.bandIndex = int16_t(s.form.cbxSatBd[a.lnb - 1].index);
        r.diseqcIndex = int16_t(s.form.cbxDiseqc[a.lnb - 1].index);
        r.inputIf = a.inputIf;
        r.inputAgc = int16_t(a.inputAgc);
        r.inputAmplifier = int16_t(a.inputAmplifier);
        r.outputAgc = int16_t(a.outputAgc);
        r.amplifierStep = int16_t(a.amplifierStep);
        r.enabled = int16_t(a.enabled);
        QVERIFY(!store::WriteRecord(s, n, r));
    }
}

// The scenarios whose files are kept in tests/data. KSW_UPDATE_FIXTURES=1 writes them anew.
QByteArray writeScenario(const QString& name)
{
    // Only the onecable scenario needs the extra rasters, because it selects ZZ-Low.
    Program run(name == "onecable-user1-8.hex");
    if (name == "full-plan.hex") {
        run.app.clock.set(45296.6); // list number 45297 mod 4096 = 241
        makeFullPlan(run);
    } else if (name == "onecable-user1-8.hex") {
        // 4095.4 seconds gives list number 4095, the last before the wrap.
        run.app.clock.set(4095.4);
        run.selectRaster("ZZ-Low");
        // Scroll value 3 is working mode 3, onecable 1-8. The file stores it with the lower band's
        // code 1.
        modes::setScrollValue(run.s(), 3);
        run.setInput(0, run.satellite("Astra 19.2E"), 2, 0);
        const QList<int> ifs{1139, 1178, 1490, 1510, 1529};
        // Channels 5 to 9 get the five IFs in order, all on LNB1, band index 2 and enabled.
        // Channels 1 to 4 keep the store's defaults.
        for (int n = 5; n <= 9; ++n) {
            ChannelRecord r = store::ReadRecord(run.s(), n);
            r.lnb = 1;
            r.bandIndex = 2;
            r.inputIf = ifs[n - 5];
            r.enabled = 1;
            if (store::WriteRecord(run.s(), n, r))
                QTest::qFail("cannot write the store", __FILE__, __LINE__);
        }
    }
    // The file is saved under the scenario's own name, so the bytes returned belong to this
    // scenario.
    return run.save(name);
}

const QStringList kScenarios{"empty-plan.hex", "full-plan.hex", "onecable-user1-8.hex"};

QByteArray fixture(const QString& name)
{
    return readAll(testDataPath(name));
}

// Bytes of a device data file with some changed and the checksum made to match again.
QByteArray withChecksum(QByteArray data, const QList<QPair<int, int>>& bytes)
{
    for (const auto& [offset, value] : bytes)
        data[offset] = char(value);
    // Byte 405 holds the checksum of the other bytes. Recomputing it after the patch keeps the
    // file loadable.
    data[405] = char(datafile::checksumOf(data));
    return data;
}

// A copy of a fixture with some bytes changed, in the program's temporary folder.
QString patched(Program& run, const QString& name, const QList<QPair<int, int>>& bytes)
{
    QByteArray data = fixture(name);
    bool checksumGiven = false;
    for (const auto& [offset, value] : bytes) {
        data[offset] = char(value);
        // A patch that writes byte 405 itself is kept as given, so a test can make a wrong
        // checksum on purpose.
        checksumGiven = checksumGiven || offset == 405;
    }
    // The file stays sound unless the patch is to its checksum.
    if (!checksumGiven)
        data[405] = char(datafile::checksumOf(data));
    const QString path = run.path("patched.hex");
    if (!writeAll(path, data))
        QTest::qFail("cannot write the patched file", __FILE__, __LINE__);
    return path;
}

// The channel plan store replaced by a folder of its name: it can be neither read nor written.
bool breakStore(Session& s)
{
    const QString path = store::storePath(s);
    // Both steps must succeed. A folder under the store's path makes every later read or write of
    // the store fail.
    return QFile::remove(path) && QDir().mkdir(path);
}

// A file dialog during which the store breaks; the user then picks `answer`.
struct StoreBreakingChooser : FileChooser {
    Session* session = nullptr;
    QString answer;
    int asked = 0;
    // Called in place of the open dialog. It counts the call, breaks the store while the "dialog"
    // is open, and returns the fixed answer.
    std::optional<QString> choose(const FileDialogRequest&) override
    {
        ++asked;
        if (!breakStore(*session))
            QTest::qFail("cannot replace the store", __FILE__, __LINE__);
        return answer;
    }
};

// The bounds are inclusive. Summing bytes 0 to 405 modulo 256 must give 255 for a sound file.
int byteSum(const QByteArray& bytes, int from, int to)
{
    int sum = 0;
    for (int k = from; k <= to; ++k)
        sum += static_cast<unsigned char>(bytes[k]);
    return sum;
}

} // namespace

class TestDataFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Only the value 1 rewrites the fixtures. Otherwise the test reads the checked-in files.
        if (qEnvironmentVariableIntValue("KSW_UPDATE_FIXTURES") == 1) {
            for (const QString& name : kScenarios)
                QVERIFY(writeAll(testDataPath(name), writeScenario(name)));
            QByteArray damaged = fixture("full-plan.hex");
            damaged[67] = char(9);           // input 1: band 9
            damaged[184 + 5] = char(40);     // channel 1: output AGC 40
            damaged[94 + 10 * 5 + 2] = 0x0B; // channel 6: input IF 0x0B98 = 2968
            QVERIFY(writeAll(testDataPath("full-plan-damaged.hex"), damaged)); // checksum left as it was
        }
    }

    // --- the small codes --------------------------------------------------------------------------

    void thermometerCodes_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("code");
        // The code for level n has the n lowest bits set, 2^n - 1. For example, level 3 gives 7
        // and level 8 gives 255.
        const QList<int> codes{0, 1, 3, 7, 15, 31, 63, 127, 255};
        for (int n = 0; n <= 8; ++n)
            QTest::addRow("level %d", n) << n << codes[n];
    }
    void thermometerCodes()
    {
        QFETCH(int, level);
        QFETCH(int, code);
        QCOMPARE(datafile::ThermometerCode(level), code);
        // Each code reads back as its own level.
        QCOMPARE(datafile::ThermometerLevel(code), level);
    }

    void thermometerLevelOfAnyByte()
    {
        // Bytes that are no code still read as the number of their highest bit.
        const QList<QPair<int, int>> cases{{2, 2},  {4, 3},   {6, 3},   {8, 4},  {16, 5},
                                           {32, 6}, {100, 7}, {128, 8}, {200, 8}};
        for (const auto& [byte, level] : cases)
            QCOMPARE(datafile::ThermometerLevel(byte), level);
    }

    void modeCodes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("readBack");
        QTest::newRow("broadband") << 0 << 0 << 0;
        QTest::newRow("lower band") << 1 << 1 << 1;
        QTest::newRow("upper band") << 2 << 2 << 2;
        QTest::newRow("onecable 1-8 shares the lower band's code") << 3 << 1 << 1;
        // Mode 4 is written as 6 and read back as 4. Mode 6 is written as 14 and read back as 6.
        QTest::newRow("onecable 9-16") << 4 << 6 << 4;
        QTest::newRow("8 user SAT-A shares broadband's code") << 5 << 0 << 0;
        QTest::newRow("8 user SAT-B") << 6 << 14 << 6;
        // An unknown mode index is written unchanged (9 stays 9), but code 9 reads back as
        // broadband, mode 0.
        QTest::newRow("unknown index written unchanged") << 9 << 9 << 0;
    }
    void modeCodes()
    {
        QFETCH(int, mode);
        QFETCH(int, code);
        QFETCH(int, readBack);
        QCOMPARE(datafile::ModeCode(mode), code);
        QCOMPARE(datafile::WorkingModeOfCode(code), readBack);
    }

    void codesReadOnly()
    {
        // Codes that ModeCode never writes still read as modes: 5 reads as 3 and 8 as 6. Codes 3
        // and 255 read as 0.
        QCOMPARE(datafile::WorkingModeOfCode(5), 3);
        QCOMPARE(datafile::WorkingModeOfCode(8), 6);
        QCOMPARE(datafile::WorkingModeOfCode(3), 0);
        QCOMPARE(datafile::WorkingModeOfCode(255), 0);
    }

    void frequencyBytesAndSums()
    {
        // Frequencies are written big-endian in as few bytes as fit, at least two. 1210 is 0x04BA.
        // 65536 needs three bytes: 01 00 00.
        QCOMPARE(datafile::FrequencyBytes(0), QByteArray("\x00\x00", 2));
        QCOMPARE(datafile::FrequencyBytes(1210), QByteArray("\x04\xBA", 2));
        QCOMPARE(datafile::FrequencyBytes(65535), QByteArray("\xFF\xFF", 2));
        QCOMPARE(datafile::FrequencyBytes(65536), QByteArray("\x01\x00\x00", 3));
        // ByteSum adds the bytes to its start value modulo 256. 0xFF + 0x02 = 257 gives 1; 250 +
        // 0x10 = 266 gives 10; an empty array returns the start value.
        QCOMPARE(datafile::ByteSum(QByteArray("\xFF\x02", 2), 0), 1);
        QCOMPARE(datafile::ByteSum(QByteArray("\x10", 1), 250), 10);
        QCOMPARE(datafile::ByteSum(QByteArray(), 77), 77);
    }

    void listNumbers_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("number");
        QTest::newRow("midnight") << 0.0 << 0;
        QTest::newRow("last before the wrap") << 4095.0 << 4095;
        QTest::newRow("wraps after 4096 seconds") << 4096.0 << 0;
        QTest::newRow("same second, later fraction") << 4095.4 << 4095;
        QTest::newRow("half rounds to even, up") << 4095.5 << 0;
        QTest::newRow("half rounds to even, down") << 4094.5 << 4094;
        // The seconds are rounded half to even, then taken modulo 4096. 86399 - 21·4096 = 383, and
        // 4095.5 rounds to 4096, which wraps to 0.
        QTest::newRow("end of day") << 86399.0 << 383;
    }
    void listNumbers()
    {
        QFETCH(double, seconds);
        QFETCH(int, number);
        QCOMPARE(datafile::ListNumber(seconds), number);
    }

    void nameFieldsAreCutAndPadded_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("31 characters are cut to 30")
            << "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234" << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
        QTest::newRow("3 characters and 27 blanks") << "Sat" << QByteArray("Sat") + QByteArray(27, ' ');
        QTest::newRow("Windows-1252 byte per character") << QStringLiteral("S\u00fcd \u20ac")
                                                         << QByteArray("S\xFC"
                                                                       "d \x80") +
                                                                QByteArray(25, ' ');
    }
    void nameFieldsAreCutAndPadded()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        datafile::DataFilePlan plan;
        plan.deviceName = "KSW410 ";
        plan.rasterName = name;
        plan.inputs[2].satellite = name;
        const QByteArray bytes = datafile::encode(plan);
        QCOMPARE(bytes.size(), 408);
        // The raster name fills bytes 32 to 61. Input names start at 276, 32 bytes each, so input
        // 3's name is at 340. Input 1, left empty, is all blanks.
        QCOMPARE(bytes.mid(32, 32), field + "\r\n");
        QCOMPARE(bytes.mid(276 + 64, 32), field + "\r\n");
        QCOMPARE(bytes.mid(276, 32), QByteArray(30, ' ') + "\r\n");
        // However the names are filled, the checksum keeps the byte sum at 255 modulo 256.
        QCOMPARE(byteSum(bytes, 0, 405) % 256, 255);
    }

    void headerFollowsTheDeviceName()
    {
        datafile::DataFilePlan plan;
        plan.listNumber = 7;
        plan.deviceName = "";
        // With an empty device name, the header starts with "-02 CHL", the four-digit list number
        // and "REV" with three version bytes. Zero bytes pad it to 30.
        QCOMPARE(datafile::encode(plan).left(30),
                 QByteArray("-02 CHL0007REV\x01\x01\x06", 17) + QByteArray(13, '\0'));
        // identification shows the same header with the version bytes as dotted numbers, 1.1.6.
        QCOMPARE(datafile::identification(plan), QStringLiteral("-02 CHL0007REV1.1.6"));
        plan.deviceName = "ABCDEFGHIJKLM"; // 13 characters: no zero bytes left
        QCOMPARE(datafile::encode(plan).left(32), QByteArray("ABCDEFGHIJKLM-02 CHL0007REV\x01\x01\x06\r\n"));
        plan.deviceName = "ABCDEFGHIJKLMN";
        // Fourteen characters no longer fit into the header field, so checkPlan refuses the plan
        // with 2024.
        QCOMPARE(datafile::checkPlan(plan).number, 2024);
    }

    // --- the writer ---------------------------------------------------------------------------

    void scenariosMatchTheirFixtures_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : kScenarios)
            QTest::newRow(qPrintable(name)) << name;
    }
    void scenariosMatchTheirFixtures()
    {
        QFETCH(QString, name);
        const QByteArray expected = fixture(name);
        QCOMPARE(expected.size(), 408);
        const QByteArray written = writeScenario(name);
        // The bytes are compared one by one first, so a failure names the first differing offset
        // and both values.
        for (int k = 0; k < 408; ++k) {
            if (written[k] != expected[k])
                QFAIL(qPrintable(QString("byte %1 is %2, the fixture has %3")
                                     .arg(k)
                                     .arg(uchar(written[k]))
                                     .arg(uchar(expected[k]))));
        }
        QCOMPARE(written, expected);
    }

    void emptyPlanLayout()
    {
        // The empty plan right after start-up, spelt out byte by byte.
        Program run;
        const QByteArray bytes = run.save("empty.hex");
        QCOMPARE(bytes.size(), 408);
        // 3232 is the list number of TestApp's fixed clock: 36000 mod 4096 = 3232.
        QByteArray expected =
            QByteArray("KSW410 -02 CHL3232REV\x01\x01\x06", 24) + QByteArray(6, '\0') + "\r\n";
        expected += QByteArray("ZRL640") + QByteArray(24, ' ') + "\r\n";
        // Four six-byte input records, each a zero byte, the input number and four zeros. Then
        // four zeros (the last, byte 91, is the mode code) and CR LF, which ends at byte 93.
        for (int i = 1; i <= 4; ++i)
            expected += QByteArray("\0", 1) + char(i) + QByteArray(4, '\0');
        expected += QByteArray(4, '\0') + "\r\n";
        const QList<int> ifs{1010, 1150, 1290, 1430, 1570, 1710, 1850, 1990, 2130};
        for (int n = 0; n < 9; ++n)
            expected +=
                QByteArray(7, '\0') + char(7) + QByteArray(2, '\0'); // input amplifier 3, nothing else
        // The second block from byte 184 has ten bytes per channel: two zeros, the output IF (1010
        // up to 2130 in steps of 140), output AGC 25, and 7 twice. The kind is the second 7, at
        // offset 8.
        for (int n = 0; n < 9; ++n)
            expected += QByteArray(2, '\0') + datafile::FrequencyBytes(ifs[n]) + QByteArray("\0", 1) +
                        char(25) + QByteArray("\0", 1) + char(7) + char(7) + QByteArray("\0", 1);
        expected += "\r\n";
        // Four input names follow from byte 276. Unused inputs are named "unused", padded with
        // blanks.
        for (int i = 0; i < 4; ++i)
            expected += QByteArray("unused") + QByteArray(24, ' ') + "\r\n";
        // Byte 404 is zero. The checksum at 405 and the final CR LF are checked separately.
        expected += QByteArray("\0", 1);
        QCOMPARE(bytes.left(405), expected);
        QCOMPARE(byteSum(bytes, 0, 405) % 256, 255);
        QCOMPARE(bytes.right(2), QByteArray("\r\n"));
        QCOMPARE(fixture("empty-plan.hex"), bytes);
    }

    void savingShowsTheFileInformation()
    {
        Program run;
        Session& s = run.s();
        run.save("first.hex");
        // The file information is the file's header, with the version shown as 1.1.6.
        QCOMPARE(s.FileInformation, QStringLiteral("KSW410 -02 CHL3232REV1.1.6"));
        QVERIFY(s.form.Rtb.text.startsWith("File information:  KSW410 -02 CHL3232REV1.1.6\n"));
        const MessageBoxRequest& done = run.app.prompter.last();
        QCOMPARE(done.title, QStringLiteral("KSW410 "));
        QCOMPARE(done.icon, BoxIcon::Information);
        QCOMPARE(s.lastFileName, QStringLiteral("first.hex"));
        // The folder is remembered with a trailing slash; it becomes the start folder of the next
        // save.
        QCOMPARE(s.lastFolder, run.app.tempDir() + '/');

        const FileDialogRequest& dialog = run.app.chooser.requests().first();
        QCOMPARE(dialog.mode, FileDialogRequest::Mode::Save);
        QCOMPARE(dialog.title, QStringLiteral("Save Data File"));
        QCOMPARE(dialog.filter, QStringLiteral("Data-Files (*.hex);;all Files (*.*)"));
        QCOMPARE(dialog.fileName, QStringLiteral("KSW410CL.HEX"));
        // The first save dialog starts in the current directory, with a trailing slash. The open
        // dialog's start folder has none.
        QCOMPARE(dialog.folder, QDir::currentPath() + '/');

        // The next save starts in the folder used last; a file of the same second has the same number.
        const QByteArray second = run.save("second.hex");
        QCOMPARE(run.app.chooser.requests().last().folder, run.app.tempDir() + '/');
        // The clock has not moved, so the list number and every byte of the second file match the
        // first.
        QCOMPARE(second, readAll(run.path("first.hex")));
    }

    void withoutUserBandsEveryKindIsSeven()
    {
        const QByteArray withUserBands = fixture("onecable-user1-8.hex");
        QCOMPARE(withUserBands[184 + 8], char(6)); // channel 1 is a user band in this scenario
        Program run(true);
        run.selectRaster("ZZ-Low");
        // Without the user-band capability, every kind byte is written as 7, even on a raster
        // whose positions have kind 6.
        run.s().userBandCapable = false;
        const QByteArray bytes = run.save("plain.hex");
        for (int n = 0; n < 9; ++n)
            QCOMPARE(int(bytes[184 + 10 * n + 8]), 7);
    }

    void overwriteQuestion()
    {
        Program run;
        Session& s = run.s();
        const QString taken = run.path("taken.hex");
        QVERIFY(writeAll(taken, "old file"));

        // No: the dialog again, in the folder just chosen; Cancel then ends without a word.
        run.app.chooser.expect(taken);
        run.app.prompter.expect(BoxAnswer::No, "File exists! Overwrite it?");
        run.app.chooser.expect(taken);
        run.app.prompter.expect(BoxAnswer::Cancel, "File exists! Overwrite it?");
        datafile::SaveHexFile(s);
        // No brought the dialog back once. Cancel at the second question ended the save without
        // any further dialog or box.
        QCOMPARE(run.app.chooser.requests().size(), 2);
        QCOMPARE(run.app.chooser.requests()[1].folder, run.app.tempDir() + '/');
        QCOMPARE(run.app.chooser.requests()[1].fileName, QStringLiteral("taken.hex"));
        const MessageBoxRequest& question = run.app.prompter.shown().first();
        QCOMPARE(question.buttons, BoxButtons::YesNoCancel);
        QCOMPARE(question.title, QStringLiteral("KSW410_Duvizivire"));
        QCOMPARE(readAll(taken), QByteArray("old file"));
        // Nothing was saved, so the file information stays empty.
        QVERIFY(s.FileInformation.isEmpty());

        // Yes replaces it.
        run.app.chooser.expect(taken);
        run.app.prompter.expect(BoxAnswer::Yes, "File exists! Overwrite it?");
        run.app.prompter.expect(BoxAnswer::Ok, "Data saved successfull.");
        datafile::SaveHexFile(s);
        QCOMPARE(readAll(taken), fixture("empty-plan.hex"));
        // No temporary or backup file is left beside the replaced file.
        QCOMPARE(QDir(run.app.tempDir()).entryList({"taken*"}, QDir::Files), QStringList{"taken.hex"});
    }

    void cancelledDialogSaysNothing()
    {
        Program run;
        // nullopt stands for a cancelled dialog. The save ends with no box, and the session notes
        // the cancel.
        run.app.chooser.expect(std::nullopt);
        datafile::SaveHexFile(run.s());
        QVERIFY(run.s().dialogCancelled);
        QVERIFY(run.app.prompter.shown().isEmpty());
    }

    void nothingWrittenWhileAnotherCommandIsAtWork()
    {
        Program run;
        // While another command is busy, the save returns before the dialog and before any box.
        run.s().form.busy = true;
        datafile::SaveHexFile(run.s()); // no dialog, no box
        QVERIFY(run.app.chooser.requests().isEmpty());
        QVERIFY(run.app.prompter.shown().isEmpty());
    }

    void emptyChannelListIsError2023()
    {
        Program run;
        Session& s = run.s();
        s.lastFileName = "earlier.hex";
        // Without list text, the save stops with error 2023 before the dialog and also forgets the
        // last file name.
        s.form.Rtb.text.clear();
        run.app.prompter.expect(BoxAnswer::Ok);
        datafile::SaveHexFile(s);
        const MessageBoxRequest& box = run.app.prompter.last();
        QCOMPARE(box.text,
                 QStringLiteral(
                     "System Error:  2023: Error in Main Form\r\nChannel list is empty. Data not saved."));
        QCOMPARE(box.icon, BoxIcon::Critical);
        QCOMPARE(box.title, QStringLiteral("KSW410  - [Error]"));
        QVERIFY(run.app.chooser.requests().isEmpty());
        QVERIFY(s.lastFileName.isEmpty());
    }

    // Every channel field at both edges of its range, and one step beyond each.
    void channelFieldRanges_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("written");
        const struct {
            const char* field;
            QList<int> taken;
            QList<int> refused;
        } fields[] = {
            {"lnb", {0, 4}, {-1, 5}},
            {"inputIf", {0, 950, 2200}, {-1, 1, 949, 2201, 30000, 32767, 65536}},
            {"inputAgc", {0, 31}, {-1, 32, 256}},
            {"inputAmplifier", {0, 8}, {-1, 9}},
            {"outputIf", {0, 950, 2200}, {-1, 1, 949, 2201, 70000}},
            {"outputAgc", {0, 31}, {-1, 32}},
            {"amplifierStep", {0, 5}, {-1, 6, 7, 9}},
            {"kind", {6, 7}, {5, 8, 300}},
            {"enabled", {0, 1}, {-1, 2, 7}},
        };
        int channel = 0;
        for (const auto& f : fields) {
            for (const bool written : {true, false}) {
                for (const int value : written ? f.taken : f.refused) {
                    // The rows cycle through channels 1 to 9 (channel % 9 + 1), so each field is
                    // tried on several channels.
                    channel = channel % 9 + 1;
                    QTest::addRow("%s %d", f.field, value) << channel << QString(f.field) << value << written;
                }
            }
        }
    }
    void channelFieldRanges()
    {
        QFETCH(int, channel);
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(bool, written);
        Program run;
        Session& s = run.s();
        ChannelRecord r = store::ReadRecord(s, channel);
        // Maps a field name to a setter of that field in the copied record, so one row can change
        // any field.
        const QMap<QString, std::function<void(int)>> setters{
            {"lnb", [&](int v) { r.lnb = int16_t(v); }},
            {"inputIf", [&](int v) { r.inputIf = v; }},
            {"inputAgc", [&](int v) { r.inputAgc = int16_t(v); }},
            {"inputAmplifier", [&](int v) { r.inputAmplifier = int16_t(v); }},
            {"outputIf", [&](int v) { r.outputIf = v; }},
            {"outputAgc", [&](int v) { r.outputAgc = int16_t(v); }},
            {"amplifierStep", [&](int v) { r.amplifierStep = int16_t(v); }},
            {"kind", [&](int v) { r.kind = int16_t(v); }},
            {"enabled", [&](int v) { r.enabled = int16_t(v); }}};
        setters[field](value);
        // The store accepts any value; only the save checks the ranges.
        QVERIFY(!store::WriteRecord(s, channel, r));
        if (written) {
            // What the writer takes, the companion's check passes.
            const QByteArray bytes = run.save("edge.hex");
            // problemsOf returns an empty list for a file that the inspection tool finds sound.
            QCOMPARE(tool::problemsOf(tool::decodeForInspection(bytes)), QStringList());
            return;
        }
        // The box's text is checked in full below, so no text is given to the expectation.
        run.app.prompter.expect(BoxAnswer::Ok);
        datafile::SaveHexFile(s);
        const MessageBoxRequest& box = run.app.prompter.last();
        QCOMPARE(box.text,
                 QString("System Error:  2024: Error in Main Form\r\nChannel %1: value %2 of %3 does not fit "
                         "into the data file.\r\nData not saved.")
                     .arg(channel)
                     .arg(value)
                     .arg(field));
        QCOMPARE(box.icon, BoxIcon::Critical);
        QVERIFY(run.app.chooser.requests().isEmpty());
        QVERIFY(s.FileInformation.isEmpty());
    }

    void inputFieldRanges()
    {
        datafile::DataFilePlan plan;
        plan.deviceName = "KSW410 ";
        // All kinds are 7, so only the band or DiSEqC value of input 3 can make checkPlan refuse
        // the plan.
        for (ChannelRecord& r : plan.records)
            r.kind = 7;
        for (const auto& [band, diseqc, refused] :
             QList<std::tuple<int, int, QString>>{{0, 0, ""},
                                                  {3, 4, ""},
                                                  {4, 0, "LNB3: value 4 of band"},
                                                  {-1, 0, "LNB3: value -1 of band"},
                                                  {0, 5, "LNB3: value 5 of diseqc"},
                                                  {0, -1, "LNB3: value -1 of diseqc"}}) {
            plan.inputs[2].band = band;
            plan.inputs[2].diseqc = diseqc;
            // Accepted values leave number 0 and encode to a file the tool finds sound. Refused
            // ones report 2024, naming LNB3 and the field.
            const AppError e = datafile::checkPlan(plan);
            QCOMPARE(e.number, refused.isEmpty() ? 0 : 2024);
            if (!refused.isEmpty())
                QVERIFY2(e.description.startsWith(refused), qPrintable(e.description));
            else
                QCOMPARE(tool::problemsOf(tool::decodeForInspection(datafile::encode(plan))), QStringList());
        }
    }

    // Random plans, most values near the edges of their ranges: whatever the writer writes passes
    // the companion's check, and what it refuses it names.
    void randomPlansWriteOnlySoundFiles()
    {
        Program run;
        Session& s = run.s();
        // The fixed seed makes every run write and refuse the same plans.
        QRandomGenerator random(20261213);
        const auto near = [&random](const QList<int>& edges) {
            const int edge = edges.at(random.bounded(int(edges.size())));
            // Picks one of the edges and adds -1, 0 or +1, because bounded's upper limit is
            // exclusive. For example, edge 31 gives 30, 31 or 32.
            return edge + random.bounded(-1, 2);
        };
        int written = 0;
        int refusals = 0;
        for (int round = 0; round < 60; ++round) {
            for (int n = 1; n <= 9; ++n) {
                ChannelRecord r = store::ReadRecord(s, n);
                // Mostly sound values; now and then one beyond an edge.
                const bool wild = random.bounded(6) == 0;
                r.lnb = int16_t(wild ? near({0, 4}) : random.bounded(5));
                // In sound records, half the input IFs are 0 and the rest lie in 950..2200.
                r.inputIf = wild ? near({0, 950, 2200}) : (random.bounded(2) ? 0 : random.bounded(950, 2201));
                r.outputIf = wild ? near({0, 950, 2200}) : random.bounded(950, 2201);
                r.inputAgc = int16_t(wild ? near({0, 31}) : random.bounded(32));
                r.outputAgc = int16_t(wild ? near({0, 31}) : random.bounded(32));
                r.inputAmplifier = int16_t(wild ? near({0, 8}) : random.bounded(9));
                r.amplifierStep = int16_t(wild ? near({0, 5}) : random.bounded(6));
                r.kind = int16_t(wild ? near({6, 7}) : random.bounded(6, 8));
                r.enabled = int16_t(wild ? near({0, 1}) : random.bounded(2));
                QVERIFY(!store::WriteRecord(s, n, r));
            }
            // The user-band capability is on in about three rounds of four, so kind values are
            // checked in some rounds and ignored in others.
            s.userBandCapable = random.bounded(4) != 0;
            datafile::DataFilePlan plan;
            // The plan is built from the session the way the writer builds it. A non-zero error
            // would mean the store could not be read.
            QVERIFY(!datafile::planOfSession(s, plan));
            const QString name = QString("random%1.hex").arg(round);
            if (const AppError refused = datafile::checkPlan(plan)) {
                QCOMPARE(refused.number, 2024);
                // The box must show the very description that checkPlan gave, and no file may
                // appear under this round's name.
                run.app.prompter.expect(BoxAnswer::Ok, refused.description);
                datafile::SaveHexFile(s);
                QVERIFY(!QFile::exists(run.path(name)));
                ++refusals;
                continue;
            }
            const QByteArray bytes = run.save(name);
            QCOMPARE(bytes.size(), 408);
            QCOMPARE(tool::problemsOf(tool::decodeForInspection(bytes)), QStringList());
            ++written;
        }
        QVERIFY(written > 0 && refusals > 0); // the seed gives both outcomes
    }

    void kindIsNotCheckedWithoutUserBands()
    {
        Program run;
        ChannelRecord r = store::ReadRecord(run.s(), 2);
        r.kind = 300; // written as 7 anyway
        QVERIFY(!store::WriteRecord(run.s(), 2, r));
        run.s().userBandCapable = false;
        // Offset 184 + 10 + 8 is channel 2's kind byte in the second block.
        QCOMPARE(int(run.save("kind.hex")[184 + 10 + 8]), 7);
    }

    void failedWriteKeepsTheOldFile()
    {
#ifdef Q_OS_UNIX
        // The file system stops the write after 100 bytes.
        Program run;
        Session& s = run.s();
        const QString target = run.path("kept.hex");
        QVERIFY(writeAll(target, "the old file"));
        run.app.chooser.expect(target);
        run.app.prompter.expect(BoxAnswer::Yes, "File exists! Overwrite it?");
        run.app.prompter.expect(BoxAnswer::Ok, "Saving data canceled.");
        rlimit before{};
        // The soft file size limit drops to 100 bytes. SIGXFSZ is ignored, so an oversized write
        // fails with an error instead of ending the process. Both are restored right after the
        // save.
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit small = before;
        small.rlim_cur = 100;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        datafile::SaveHexFile(s);
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);

        const MessageBoxRequest& box = run.app.prompter.last();
        QCOMPARE(box.icon, BoxIcon::Information);
        // The write failure is reported as 57 with the "Error in Main Form" text, as an
        // information box.
        QVERIFY2(box.text.startsWith("57: Error in Main Form\r\n"), qPrintable(box.text));
        QCOMPARE(box.title, QStringLiteral("KSW410  - [Error]"));
        QCOMPARE(readAll(target), QByteArray("the old file"));
        // The failed save leaves no partial or temporary file beside the old one.
        QCOMPARE(QDir(run.app.tempDir()).entryList({"kept*"}, QDir::Files), QStringList{"kept.hex"});
        QVERIFY(s.FileInformation.isEmpty());
        QVERIFY(s.lastFileName.isEmpty());
#else
        QSKIP("needs a file size limit");
#endif
    }

    void folderThatRefusesKeepsTheOldFile()
    {
        Program run;
        Session& s = run.s();
        const QString folder = run.path("locked");
        QDir().mkpath(folder);
        const QString target = folder + "/kept.hex";
        QVERIFY(writeAll(target, "the old file"));
        // Read and execute only: the owner can list the folder but cannot create files in it.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile probe(folder + "/probe");
        // If the probe can still be written, the user ignores folder permissions. The permissions
        // are restored before the test is skipped.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(folder,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("this user writes into read-only folders (root); failedWriteKeepsTheOldFile and "
                  "tst_writefaults cover the failure");
        }
        run.app.chooser.expect(target);
        run.app.prompter.expect(BoxAnswer::Yes, "File exists! Overwrite it?");
        run.app.prompter.expect(BoxAnswer::Ok, "70: Error in Main Form\r\n");
        datafile::SaveHexFile(s);
        // Write permission comes back right after the save, so that the temporary folder can be
        // removed at the end.
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(run.app.prompter.last().text.endsWith("\r\nSaving data canceled."));
        QCOMPARE(readAll(target), QByteArray("the old file"));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"kept.hex"});
    }

    // The device data file is written from the store: a store that cannot be read writes nothing,
    // whether it fails before the dialog or while the dialog is open, and says so once.
    void unreadableStoreWritesNoFile_data()
    {
        QTest::addColumn<bool>("whileDialogOpen");
        QTest::newRow("before the dialog") << false;
        QTest::newRow("while the dialog is open") << true;
    }
    void unreadableStoreWritesNoFile()
    {
        QFETCH(bool, whileDialogOpen);
        Program run;
        Session& s = run.s();
        const QString target = run.path("kept.hex");
        QVERIFY(writeAll(target, "the old file"));
        StoreBreakingChooser breaking;
        breaking.session = &s;
        breaking.answer = target;
        if (whileDialogOpen) {
            // The chooser is swapped only for this case, so the store breaks between the dialog
            // and the overwrite question.
            s.chooser = &breaking;
            run.app.prompter.expect(BoxAnswer::Yes, "File exists! Overwrite it?");
        } else {
            QVERIFY(breakStore(s));
        }
        run.app.prompter.expect(BoxAnswer::Ok, "Saving data canceled.");
        datafile::SaveHexFile(s);
        // The session's chooser is set back before the local chooser goes out of scope.
        s.chooser = &run.app.chooser;

        QCOMPARE(run.app.prompter.pending(), 0);
        // A store broken before the dialog stops the save without opening it.
        QCOMPARE(breaking.asked, whileDialogOpen ? 1 : 0);
        const MessageBoxRequest& box = run.app.prompter.last();
        QCOMPARE(box.icon, BoxIcon::Information);
        QCOMPARE(box.title, QStringLiteral("KSW410  - [Error]"));
        QVERIFY2(box.text.contains(": Error in KSW410_Duvizivire\r\n"), qPrintable(box.text));
        QCOMPARE(readAll(target), QByteArray("the old file"));
        QCOMPARE(QDir(run.app.tempDir()).entryList({"kept*"}, QDir::Files), QStringList{"kept.hex"});
        QVERIFY(s.FileInformation.isEmpty());
    }

    // --- the reader ---------------------------------------------------------------------------

    // A store that cannot be read stops the load at the raster, before any channel changes; the
    // reader's report is the only box.
    void unreadableStoreStopsTheLoad()
    {
        Program run(true);
        Session& s = run.s();
        QVERIFY(breakStore(s));
        run.app.chooser.expect(testDataPath("onecable-user1-8.hex")); // raster ZZ-Low
        run.app.prompter.expect(BoxAnswer::Ok, "Loading settings canceled.");
        datafile::LoadHexFile(s);
        QCOMPARE(run.app.prompter.pending(), 0);
        QCOMPARE(run.app.prompter.last().title, QStringLiteral("KSW410  - [Error]"));
        // The raster, the menu check, the first raster channel and the empty plan all remain as
        // before the load.
        QCOMPARE(raster::CurrentRasterName(s), QStringLiteral("ZRL640"));
        QVERIFY(s.form.mRZrl[0].checked);
        QCOMPARE(s.raster[0].frequencyText, QStringLiteral("10760MHz"));
        QVERIFY(store::IsChannelPlanEmpty(s));
        QVERIFY(s.FileInformation.isEmpty());
    }

    void fullPlanReadsBackAsWritten()
    {
        Program writer;
        makeFullPlan(writer);
        // Working mode 0, so the mode read back matches the writer's.
        modes::setScrollValue(writer.s(), 0);
        const QByteArray bytes = writer.save("plan.hex");

        Program reader;
        reader.load(writer.path("plan.hex"));
        Session& s = reader.s();
        QCOMPARE(reader.records(), writer.records());
        QCOMPARE(reader.inputs(), writer.inputs());
        QCOMPARE(raster::CurrentRasterName(s), QStringLiteral("ZRL640"));
        QCOMPARE(s.form.cbxCfg.index, 0);
        QCOMPARE(s.FileInformation, writer.s().FileInformation);
        QVERIFY(s.form.Rtb.text.startsWith("File information:  KSW410 -02 CHL3232REV1.1.6\n"));
        QCOMPARE(reader.app.prompter.last().title, QStringLiteral("KSW410 "));
        // The output channels follow the records; the satellite comes from the channel's input.
        QCOMPARE(s.channel(3),
                 (OutputChannel{2, 1284, 11034, int16_t(reader.satellite("Hotbird 13.0E")), 0, 2, 7}));
        QCOMPARE(s.channel(1),
                 (OutputChannel{1, 1178, 11778, int16_t(reader.satellite("Astra 19.2E")), 3, 1, 7}));
        // The free channel 9 reads back with zeros apart from the 9750 shown in the third field.
        QCOMPARE(s.channel(9), (OutputChannel{0, 0, 9750, 0, 0, 0, 7}));
        const FileDialogRequest& dialog = reader.app.chooser.requests().first();
        QCOMPARE(dialog.mode, FileDialogRequest::Mode::Open);
        QCOMPARE(dialog.title, QStringLiteral("Open Data File"));
        QCOMPARE(dialog.filter,
                 QStringLiteral("Data-Files (*.hex);;old Data-Files (*.old);;all Files (*.*)"));
        // The open dialog's start folder has no trailing slash, unlike the save dialog's.
        QCOMPARE(dialog.folder, QDir::currentPath());
        QCOMPARE(dialog.fileName, QStringLiteral("KSW410CL.HEX"));
        QCOMPARE(s.lastFileName, QStringLiteral("plan.hex"));
        Q_UNUSED(bytes);
    }

    void fixtureReadsAsItsScenario()
    {
        Program reader;
        reader.load(testDataPath("full-plan.hex"));
        Program writer;
        makeFullPlan(writer);
        QCOMPARE(reader.records(), writer.records());
        QCOMPARE(reader.inputs(), writer.inputs());
        // The list number 0241 comes from the scenario's clock, as in writeScenario.
        QCOMPARE(reader.s().FileInformation, QStringLiteral("KSW410 -02 CHL0241REV1.1.6"));
    }

    void workingModesReadBack_data()
    {
        QTest::addColumn<QString>("rasterName");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("readBack");
        QTest::newRow("onecable 1-8 as lower band") << "ZZ-Low" << 3 << 1 << 1;
        QTest::newRow("8 user SAT-A as broadband") << "ZZ-Low" << 5 << 0 << 0;
        QTest::newRow("lower band") << "ZZ-Low" << 1 << 1 << 1;
        QTest::newRow("onecable 9-16") << "ZZ-High" << 4 << 6 << 4;
        QTest::newRow("8 user SAT-B") << "ZZ-High" << 6 << 14 << 6;
    }
    void workingModesReadBack()
    {
        QFETCH(QString, rasterName);
        QFETCH(int, mode);
        QFETCH(int, code);
        QFETCH(int, readBack);
        Program writer(true);
        writer.selectRaster(rasterName);
        modes::setScrollValue(writer.s(), mode);
        QCOMPARE(writer.s().form.cbxCfg.index, mode);
        const QByteArray bytes = writer.save("mode.hex");
        // Byte 91 holds the working-mode code written for the chosen mode.
        QCOMPARE(int(bytes[91]), code);

        Program reader(true);
        reader.load(writer.path("mode.hex"));
        QCOMPARE(reader.s().form.cbxCfg.index, readBack);
        QCOMPARE(reader.s().WorkingMode, readBack);
        QCOMPARE(raster::CurrentRasterName(reader.s()), rasterName);
    }

    void codes8And14AreMode6_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("8") << 8;
        QTest::newRow("14") << 14;
    }
    void codes8And14AreMode6()
    {
        QFETCH(int, code);
        Program writer(true);
        writer.selectRaster("ZZ-High");
        QByteArray bytes = writer.save("high.hex");
        // Only the mode code is changed. The checksum is recomputed so that the reader takes the
        // file without asking.
        bytes[91] = char(code);
        bytes[405] = char(datafile::checksumOf(bytes));
        QVERIFY(writeAll(writer.path("high.hex"), bytes));
        Program reader(true);
        reader.load(writer.path("high.hex"));
        QCOMPARE(reader.s().form.cbxCfg.index, 6);
    }

    void modeBeyondTheOfferedModesIsBroadband_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("mode");
        QTest::newRow("upper band is offered") << 2 << 2;
        // Code 5 reads as mode 3, one past the three modes offered before first show, so it
        // becomes broadband.
        QTest::newRow("mode 3, one past the three offered") << 5 << 0;
        QTest::newRow("mode 6") << 14 << 0;
    }
    void modeBeyondTheOfferedModesIsBroadband()
    {
        // Before the window was first shown only three modes are offered.
        QFETCH(int, code);
        QFETCH(int, mode);
        // Written on an upper-band raster, so that the raster suits the modes read back.
        Program writer(true);
        writer.selectRaster("ZZ-High");
        QByteArray bytes = writer.save("high.hex");
        bytes[91] = char(code);
        bytes[405] = char(datafile::checksumOf(bytes));
        QVERIFY(writeAll(writer.path("high.hex"), bytes));
        Program run(true, false);
        // Before first show, the mode box offers three modes.
        QCOMPARE(run.s().form.cbxCfg.count(), 3);
        run.load(writer.path("high.hex"));
        QCOMPARE(run.s().form.cbxCfg.index, mode);
        QCOMPARE(run.s().WorkingMode, mode);
    }

    void userBandKindsFollowTheCapability_data()
    {
        QTest::addColumn<bool>("capable");
        QTest::addColumn<int>("firstKind");
        QTest::newRow("capable") << true << 6;
        QTest::newRow("not capable") << false << 7;
    }
    void userBandKindsFollowTheCapability()
    {
        QFETCH(bool, capable);
        QFETCH(int, firstKind);
        Program reader(true);
        reader.s().userBandCapable = capable;
        reader.load(testDataPath("onecable-user1-8.hex"));
        // With the capability, channel 1 keeps kind 6 from the file. Without it, the reader stores
        // 7. Channel 9 is 7 either way.
        QCOMPARE(int(store::ReadRecord(reader.s(), 1).kind), firstKind);
        QCOMPARE(int(store::ReadRecord(reader.s(), 9).kind), 7);
        QCOMPARE(reader.s().form.cbxCfg.index, 1); // written in mode 3
    }

    void wrongLengthIsRefused_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("again");
        QTest::newRow("407 bytes, then another file") << 407 << true;
        QTest::newRow("409 bytes, then give up") << 409 << false;
        QTest::newRow("empty file") << 0 << false;
    }
    void wrongLengthIsRefused()
    {
        QFETCH(int, length);
        QFETCH(bool, again);
        Program run;
        Session& s = run.s();
        QByteArray bytes = fixture("full-plan.hex");
        // resize cuts the fixture or pads it with zero bytes. Only the length decides the refusal.
        bytes.resize(length, '\0'); // whatever the content
        const QString wrong = run.path("wrong.hex");
        QVERIFY(writeAll(wrong, bytes));
        const QList<ChannelRecord> before = run.records();
        run.app.chooser.expect(wrong);
        // Yes opens the dialog again. No ends the load with the plan unchanged.
        run.app.prompter.expect(again ? BoxAnswer::Yes : BoxAnswer::No, "Wrong File, choose another one!");
        if (again) {
            run.app.chooser.expect(testDataPath("full-plan.hex"));
            run.app.prompter.expect(BoxAnswer::Ok, "Settings loaded successfull.");
        }
        datafile::LoadHexFile(s);
        const MessageBoxRequest& question = run.app.prompter.shown().first();
        QCOMPARE(question.buttons, BoxButtons::YesNo);
        QCOMPARE(question.title, QStringLiteral("KSW410 "));
        if (again) {
            QCOMPARE(run.app.chooser.requests().size(), 2);
            // The second dialog starts in the folder of the refused file.
            QCOMPARE(run.app.chooser.requests()[1].folder, run.app.tempDir() + '/');
            QCOMPARE(s.FileInformation, QStringLiteral("KSW410 -02 CHL0241REV1.1.6"));
        } else {
            QCOMPARE(run.records(), before);
            QVERIFY(s.FileInformation.isEmpty());
        }
    }

    void olderRevisionAsks_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<bool>("asks");
        QTest::newRow("1.1.5") << 1 << 1 << 5 << true;
        QTest::newRow("1.1.10 sorts before 6 as text") << 1 << 1 << 10 << true;
        QTest::newRow("1.1.6") << 1 << 1 << 6 << false;
        QTest::newRow("1.1.7") << 1 << 1 << 7 << false;
        QTest::newRow("1.2.3") << 1 << 2 << 3 << false;
        QTest::newRow("0.1.5") << 0 << 1 << 5 << false;
    }
    void olderRevisionAsks()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(bool, asks);
        QCOMPARE(datafile::isOlderRevision(datafile::Version{major, minor, revision}), asks);
        Program run;
        // Bytes 21 to 23 of the header hold the three version numbers. patched keeps the checksum
        // sound.
        const QString file = patched(run, "empty-plan.hex", {{21, major}, {22, minor}, {23, revision}});
        if (asks)
            run.app.prompter.expect(BoxAnswer::No, "Hardware settings stored in file are different!\r\n\r\n"
                                                   "Overwrite with recommended settings?");
        // An older revision asks about recommended settings. The test answers No, so the file's
        // levels are kept.
        run.load(file);
        QCOMPARE(run.s().FileInformation,
                 QString("KSW410 -02 CHL3232REV%1.%2.%3").arg(major).arg(minor).arg(revision));
        if (asks)
            QCOMPARE(run.app.prompter.shown().first().title, QStringLiteral("KSW410_Duvizivire"));
        // 25 is the output AGC that the empty-plan fixture holds for channel 1.
        QCOMPARE(int(store::ReadRecord(run.s(), 1).outputAgc), 25); // the file's level
    }

    void recommendedLevelsReplaceTheFilesLevels()
    {
        Program run;
        Session& s = run.s();
        // Revision 1.1.5 is older, so loading asks the question, and Yes is answered here.
        const QString file = patched(run, "full-plan.hex", {{23, 5}});
        run.app.prompter.expect(BoxAnswer::Yes, "Overwrite with recommended settings?");
        run.load(file);
        Program writer;
        makeFullPlan(writer);
        for (int n = 1; n <= 9; ++n) {
            const ChannelRecord fromFile = store::ReadRecord(writer.s(), n);
            const ChannelRecord r = store::ReadRecord(s, n);
            // hardwareRow(n) is row n of the installation's HW.cfg. Only the three level fields
            // come from it; the others keep the file's values.
            const HardwareDefaultRow row = s.hardwareRow(n);
            QCOMPARE(r.inputAgc, row.inputAgc);
            QCOMPARE(r.outputAgc, row.outputAgc);
            QCOMPARE(r.amplifierStep, row.amplifierStep);
            QCOMPARE(r.inputIf, fromFile.inputIf);
            QCOMPARE(r.outputIf, fromFile.outputIf);
            QCOMPARE(r.inputAmplifier, fromFile.inputAmplifier);
            QCOMPARE(r.enabled, fromFile.enabled);
        }
        QCOMPARE(int(store::ReadRecord(s, 9).outputAgc), 29); // row 9 of HW.cfg
    }

    void unknownRasterFallsBackToTheFirst()
    {
        Program run(true);
        run.selectRaster("ZZ-Low");
        // "Nowhere" and 23 blanks fill the 30-byte raster field.
        QByteArray name = QByteArray("Nowhere") + QByteArray(23, ' ');
        QList<QPair<int, int>> bytes;
        for (int k = 0; k < 30; ++k)
            bytes << QPair<int, int>{32 + k, uchar(name[k])};
        const QString file = patched(run, "empty-plan.hex", bytes);
        run.app.prompter.expect(BoxAnswer::Ok, "Raster nicht erkannt! Setze Raster auf Default.");
        run.load(file);
        QCOMPARE(run.app.prompter.shown().first().title, QStringLiteral("KSW410_Duvizivire"));
        // The unknown raster makes the reader select raster item 0, ZRL640, the first item because
        // the extra rasters sort after it.
        QCOMPARE(run.s().CurrentRasterIndex, 0);
        QCOMPARE(raster::CurrentRasterName(run.s()), QStringLiteral("ZRL640"));
    }

    void rasterNameIsComparedExactly()
    {
        Program run(true);
        QList<QPair<int, int>> bytes;
        const QByteArray name = QByteArray("zz-low") + QByteArray(24, ' ');
        for (int k = 0; k < 30; ++k)
            bytes << QPair<int, int>{32 + k, uchar(name[k])};
        run.app.prompter.expect(BoxAnswer::Ok, "Raster nicht erkannt!");
        run.load(patched(run, "empty-plan.hex", bytes));
        // RecogniseRaster also reports no match when called directly with the exact case and
        // trailing blanks.
        QVERIFY(!datafile::RecogniseRaster(run.s(), "ZZ-Low   "));
        QCOMPARE(raster::CurrentRasterName(run.s()), QStringLiteral("ZZ-Low"));
    }

    void satelliteNotInTheListIsUserDefined()
    {
        Program run;
        QList<QPair<int, int>> bytes;
        const QByteArray name = QByteArray("Astra 19.2") + QByteArray(20, ' '); // a prefix is not the name
        for (int k = 0; k < 30; ++k)
            bytes << QPair<int, int>{276 + k, uchar(name[k])};
        run.load(patched(run, "full-plan.hex", bytes));
        // A satellite name not found in the list loads as the user-defined satellite, index 1. The
        // other inputs load as usual.
        QCOMPARE(run.s().form.cbxSat[0].index, 1);
        QCOMPARE(run.s().form.cbxSat[1].index, run.satellite("Hotbird 13.0E"));
        QCOMPARE(run.s().channel(1).satelliteIndex, int16_t(1));
    }

    void wrongChecksumAsksBeforeLoading_data()
    {
        QTest::addColumn<BoxAnswer>("answer");
        QTest::newRow("Yes loads the file") << BoxAnswer::Yes;
        QTest::newRow("No leaves the plan") << BoxAnswer::No;
    }
    void wrongChecksumAsksBeforeLoading()
    {
        QFETCH(BoxAnswer, answer);
        Program run;
        Session& s = run.s();
        s.lastFileName = "before.hex";
        const QList<ChannelRecord> records = run.records();
        const QList<int> inputs = run.inputs();
        const int good = uchar(fixture("full-plan.hex")[405]);
        // XOR with 0x5A always changes the byte, so the checksum cannot match by chance.
        const QString file = patched(run, "full-plan.hex", {{405, good ^ 0x5A}});

        run.app.chooser.expect(file);
        run.app.prompter.expect(answer,
                                "The file is damaged: its checksum does not match.\r\nLoad it anyway?");
        if (answer == BoxAnswer::Yes)
            run.app.prompter.expect(BoxAnswer::Ok, "Settings loaded successfull.");
        datafile::LoadHexFile(s);
        const MessageBoxRequest& question = run.app.prompter.shown().at(0);
        QCOMPARE(question.icon, BoxIcon::Exclamation);
        QCOMPARE(question.buttons, BoxButtons::YesNo);
        // The damaged-file question defaults to No, so a plain confirmation does not load the
        // file.
        QCOMPARE(question.defaultAnswer, BoxAnswer::No);
        QCOMPARE(question.title, QStringLiteral("KSW410_Duvizivire"));
        if (answer == BoxAnswer::Yes) {
            Program writer;
            makeFullPlan(writer);
            QCOMPARE(run.records(), writer.records());
            QCOMPARE(s.FileInformation, QStringLiteral("KSW410 -02 CHL0241REV1.1.6"));
        } else {
            // On No, only the question was shown; records, inputs and file information are left
            // alone.
            QCOMPARE(run.app.prompter.shown().size(), 1);
            QCOMPARE(run.records(), records);
            QCOMPARE(run.inputs(), inputs);
            QVERIFY(s.FileInformation.isEmpty());
        }
    }

    void damagedFixtureIsNotTakenOnNo()
    {
        // Band 9, AGC 40 and an IF of 2968 under the old checksum: No, and nothing of it is taken.
        Program run;
        Session& s = run.s();
        s.channel(4) = OutputChannel{1, 1200, 10950, 1, 0, 0, 7};
        run.app.prompter.expect(BoxAnswer::Ok, "Channel list is not empty! Overwrite it?");
        run.app.chooser.expect(testDataPath("full-plan-damaged.hex"));
        // The damaged fixture's checksum no longer fits the bytes changed in initTestCase, so the
        // same question appears.
        run.app.prompter.expect(BoxAnswer::No, "The file is damaged");
        datafile::LoadHexFile(s);
        QCOMPARE(s.channel(4), (OutputChannel{1, 1200, 10950, 1, 0, 0, 7})); // kept: nothing was taken
        QCOMPARE(run.app.prompter.shown().size(), 2);
        QVERIFY(s.FileInformation.isEmpty());
    }

    void damagedQuestionInEveryLanguage()
    {
        const QString english = "The file is damaged: its checksum does not match.\r\nLoad it anyway?";
        // Languages 1 and 2 share the English text. Language 0 has its own text.
        QCOMPARE(GetMessageText(msg::DamagedFileLoadAnyway, 1, "KSW410 "), english);
        QCOMPARE(GetMessageText(msg::DamagedFileLoadAnyway, 2, "KSW410 "), english);
        QCOMPARE(
            GetMessageText(msg::DamagedFileLoadAnyway, 0, "KSW410 "),
            QString::fromUtf8("Die Datei ist beschädigt: ihre Prüfsumme stimmt nicht.\r\nTrotzdem laden?"));
    }

    void nonEmptyPlanAsksFirst()
    {
        Program run;
        Session& s = run.s();
        s.channel(4) = OutputChannel{1, 1200, 10950, 1, 0, 0, 7};
        run.app.prompter.expect(BoxAnswer::Cancel, "Channel list is not empty! Overwrite it?");
        datafile::LoadHexFile(s);
        // The question offers OK and Cancel. Cancel ends the load before the file dialog.
        QCOMPARE(run.app.prompter.last().buttons, BoxButtons::OkCancel);
        QCOMPARE(run.app.prompter.last().title, QStringLiteral("KSW410_Duvizivire"));
        QVERIFY(run.app.chooser.requests().isEmpty());
        QCOMPARE(s.channel(4).ifFrequency, int16_t(1200));

        // OK, and the dialog cancelled: nothing was read, so nothing is cleared.
        run.app.prompter.expect(BoxAnswer::Ok, "Channel list is not empty! Overwrite it?");
        run.app.chooser.expect(std::nullopt);
        datafile::LoadHexFile(s);
        // Even after OK, a cancelled dialog leaves the plan as it was.
        QCOMPARE(s.channel(4).ifFrequency, int16_t(1200));
        QVERIFY(s.dialogCancelled);
    }

    void valueWithoutListEntryLeavesThePlan_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("description");
        QTest::newRow("band 4") << 64 + 6 + 3 << 4 << "LNB2: satellite band 4 has no entry in its list.";
        QTest::newRow("DiSEqC 5") << 64 + 18 + 5 << 5 << "LNB4: DiSEqC command 5 has no entry in its list.";
        QTest::newRow("input 5") << 94 + 50 + 1 << 5 << "Channel 6: input number 5 has no entry in its list.";
        QTest::newRow("input frequency beyond 16 bits")
            << 94 + 2 << 0xFF << "Channel 1: input frequency 65434 MHz is out of range.";
    }
    void valueWithoutListEntryLeavesThePlan()
    {
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(QString, description);
        Program run;
        Session& s = run.s();
        s.lastFileName = "before.hex";
        makeFullPlan(run);
        s.channel(2) = OutputChannel{1, 1250, 11850, 2, 3, 1, 7};
        const QList<ChannelRecord> records = run.records();
        const QList<int> inputs = run.inputs();
        const QString file = patched(run, "full-plan.hex", {{offset, value}});

        run.app.prompter.expect(BoxAnswer::Ok, "Channel list is not empty! Overwrite it?");
        run.app.chooser.expect(file);
        run.app.prompter.expect(BoxAnswer::Ok);
        datafile::LoadHexFile(s);
        const MessageBoxRequest& box = run.app.prompter.last();
        // An out-of-range frequency is reported as error 6. Values without a list entry are
        // reported as 380.
        const QString number = description.contains("out of range") ? "6" : "380";
        QCOMPARE(box.text,
                 number + ": Error in Main Form\r\n" + description + "\r\nLoading settings canceled.");
        QCOMPARE(box.icon, BoxIcon::Information);
        QCOMPARE(box.title, QStringLiteral("KSW410  - [Error]"));
        QCOMPARE(run.records(), records);
        QCOMPARE(run.inputs(), inputs);
        QCOMPARE(s.channel(2), (OutputChannel{1, 1250, 11850, 2, 3, 1, 7})); // kept: nothing was taken
        QVERIFY(s.FileInformation.isEmpty());
        QVERIFY(s.lastFileName.isEmpty());
    }

    // A load that does not end in a loaded file leaves the plan as it was: cancelled at the
    // question or in the dialog, or a file refused for what it holds. The plan is cleared only once
    // a file has been read and found sound.
    void failedLoadLeavesThePlan_data()
    {
        QTest::addColumn<QString>("chosen"); // "-": Cancel at the question; empty: dialog cancelled
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("box"); // the box after the dialog (the start of its text), if any
        QTest::addColumn<BoxAnswer>("answer");
        QTest::addColumn<bool>("again"); // "look again?" answered Yes, then the dialog cancelled

        const QByteArray plant = fixture("project/Plant.cfg");
        const QByteArray full = fixture("full-plan.hex");
        const QString wrongFile = "Wrong File, choose another one!";
        const QString damaged = "The file is damaged";
        QByteArray wrongSum = full;
        // A flipped checksum byte makes the otherwise sound plan a damaged file.
        wrongSum[405] = char(uchar(full[405]) ^ 0x5A);
        QTest::newRow("Cancel at the question") << "-" << QByteArray() << QString() << BoxAnswer::Ok << false;
        QTest::newRow("dialog cancelled") << "" << QByteArray() << QString() << BoxAnswer::Ok << false;
        QTest::newRow("truncated project, not again")
            << "half.cfg" << plant.left(plant.size() / 2) << wrongFile << BoxAnswer::No << false;
        QTest::newRow("not a device data file (PDF), not again")
            << "manual.pdf" << QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n") << wrongFile
            << BoxAnswer::No << false;
        QTest::newRow("407 bytes, not again")
            << "short.hex" << full.left(407) << wrongFile << BoxAnswer::No << false;
        QTest::newRow("407 bytes, again, then cancelled")
            << "short.hex" << full.left(407) << wrongFile << BoxAnswer::Yes << true;
        QTest::newRow("damaged checksum, not taken")
            << "damaged.hex" << wrongSum << damaged << BoxAnswer::No << false;
        QTest::newRow("damaged fixture, not taken")
            << "damaged.hex" << fixture("full-plan-damaged.hex") << damaged << BoxAnswer::No << false;
        QTest::newRow("DiSEqC without a list entry")
            << "diseqc.hex" << withChecksum(full, {{69, 5}})
            << "380: Error in Main Form\r\nLNB1: DiSEqC command 5" << BoxAnswer::Ok << false;
        // No bytes are written for this row, so the chosen file does not exist and the load
        // reports error 53.
        QTest::newRow("file gone") << "gone.hex" << QByteArray() << "53: Error in Main Form\r\nFile not found"
                                   << BoxAnswer::Ok << false;
    }
    void failedLoadLeavesThePlan()
    {
        QFETCH(QString, chosen);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, box);
        QFETCH(BoxAnswer, answer);
        QFETCH(bool, again);
        // A plan to keep: the full plan, its inputs on four different DiSEqC commands.
        Program run;
        Session& s = run.s();
        // The full plan is loaded first, so a failed load has a plan to keep.
        run.load(testDataPath("full-plan.hex"));
        run.app.prompter.clear();
        // planState snapshots the whole plan, so any trace of a failed load shows up in the
        // comparison.
        const QStringList before = planState(s);
        const qsizetype dialogs = run.app.chooser.requests().size();

        run.app.prompter.expect(chosen == "-" ? BoxAnswer::Cancel : BoxAnswer::Ok,
                                "Channel list is not empty! Overwrite it?");
        if (chosen.isEmpty())
            run.app.chooser.expect(std::nullopt);
        else if (chosen != "-")
            run.app.chooser.expect(run.path(chosen));
        if (!bytes.isEmpty())
            QVERIFY(writeAll(run.path(chosen), bytes));
        if (!box.isEmpty())
            run.app.prompter.expect(answer, box);
        if (again)
            run.app.chooser.expect(std::nullopt);
        QVERIFY(!datafile::LoadHexFile(s));

        QCOMPARE(run.app.prompter.pending(), 0);
        // There is no dialog after Cancel at the question, two when the user looks again, and one
        // otherwise.
        QCOMPARE(run.app.chooser.requests().size() - dialogs, chosen == "-" ? 0 : again ? 2 : 1);
        QCOMPARE(planState(s), before);
        QCOMPARE(s.dialogCancelled, chosen.isEmpty() || again);
    }

    // The store fails while the file is being taken, after its raster name was not recognised: the
    // working mode, raster, inputs and channels go back to what they were before the question; the
    // store, which cannot take its bytes back either, says so.
    void storeFailingHalfWayPutsThePlanBack()
    {
        Program run(true);
        Session& s = run.s();
        run.load(testDataPath("onecable-user1-8.hex")); // raster ZZ-Low, working mode 1
        run.setInput(1, run.satellite("Hotbird 13.0E"), 1, 3);
        run.app.prompter.clear();
        QStringList before = planState(s);
        const QStringList outputList = s.form.cbxUCh.items;

        QByteArray name = QByteArray("Nowhere") + QByteArray(23, ' ');
        QList<QPair<int, int>> bytes;
        for (int k = 0; k < 30; ++k)
            bytes << QPair<int, int>{32 + k, uchar(name[k])};
        const QString file = patched(run, "full-plan.hex", bytes);
        // The store breaks as the raster question is shown, after the file has been read but
        // before its channels are stored.
        run.app.prompter.onShow = [&s](const MessageBoxRequest& box) {
            if (box.text.startsWith("Raster nicht erkannt!"))
                QVERIFY(breakStore(s));
        };
        run.app.prompter.expect(BoxAnswer::Ok, "Channel list is not empty!");
        run.app.chooser.expect(file);
        run.app.prompter.expect(BoxAnswer::Ok, "Raster nicht erkannt!");
        // The store failure shows a system error, then the usual cancel report, four boxes in all.
        run.app.prompter.expect(BoxAnswer::Ok, "Systemerror:");
        run.app.prompter.expect(BoxAnswer::Ok, "Loading settings canceled.");
        QVERIFY(!datafile::LoadHexFile(s));
        QCOMPARE(run.app.prompter.pending(), 0);
        QCOMPARE(run.app.prompter.last().title, QStringLiteral("KSW410  - [Error]"));

        QStringList after = planState(s);
        before.removeAt(13); // the store's bytes: it is a folder now
        after.removeAt(13);
        QCOMPARE(after, before);
        // The list of output channels in the combo box is also restored.
        QCOMPARE(s.form.cbxUCh.items, outputList);
    }

    void missingFileIsReported()
    {
        Program run;
        run.app.chooser.expect(run.path("gone.hex"));
        run.app.prompter.expect(BoxAnswer::Ok);
        datafile::LoadHexFile(run.s());
        const MessageBoxRequest& box = run.app.prompter.last();
        // Error 53, the "file not found" text and the cancel line, in one information box.
        QCOMPARE(box.text,
                 QStringLiteral("53: Error in Main Form\r\nFile not found\r\nLoading settings canceled."));
        QCOMPARE(box.icon, BoxIcon::Information);
    }
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
