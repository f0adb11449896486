/*
 * Qt Test cases for a file-backed store of nine 28-byte channel records and for the session's
 * channel plan. Each case builds a fresh TestApp, usually recreates the store with ResetStore,
 * then drives ReadRecord, WriteRecord, ReadStoreBytes, WriteStoreBytes and CompleteLevels and
 * compares the results with the raw file bytes from readAll. A scoped FileSizeLimit caps file
 * growth to provoke disk-full errors, and lifting it on scope exit lets later steps succeed.
 * Expected message boxes are announced to app.prompter with expect() before the call that shows
 * them. storeCounts() tallies file opens and writes so caching can be checked.
 */
#include "core/MessageCatalogue.h"
#include "core/Session.h"
#include "plan/ChannelStore.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

using namespace store;

namespace
{
} // namespace

class TestStore : public QObject
{
    Q_OBJECT
private slots:
    void resetWritesNineDefaultRecords()
    {
        TestApp app;
        QVERIFY(!ResetStore(*app.session).isError());
        const QByteArray bytes = readAll(storePath(*app.session));
        // 252 bytes is nine records of 28 bytes.
        QCOMPARE(bytes.size(), 252);
        // inputAmplifier 3 at offset 12, outputAgc 25 at 22, amplifierStep 3 at 24, the rest zero.
        const QByteArray expected =
            QByteArray::fromHex("0000 0000 0000 0000 0000 0000 0300 00000000 00000000 1900 0300 0000");
        // Comparing the first record alone gives a narrower failure message before the whole file
        // is checked as nine copies.
        QCOMPARE(bytes.left(28), expected);
        QCOMPARE(bytes, expected.repeated(9));
    }

    // The store is held in memory: after every kind of change, by the program or behind its back,
    // what the program reads is what the file holds, and the file holds every change at once.
    void memoryAndFileAgreeAfterEveryChange()
    {
        TestApp app;
        Session& s = *app.session;
        QVERIFY(!ResetStore(s));
        QByteArray model = readAll(storePath(s));
        // The fixed seed makes the 300 random steps the same on every run, so a failure can be
        // repeated.
        QRandomGenerator random(4711);
        // A record written past the end of a store cut short lands in its place, zeros before it.
        const auto put = [](QByteArray& bytes, int n, const QByteArray& record) {
            // Example: n = 9 on a three-record model pads from 84 to 252 bytes, then overwrites
            // bytes 224 to 251.
            if (bytes.size() < n * 28)
                bytes.resize(n * 28, '\0');
            bytes.replace((n - 1) * 28, 28, record);
        };
        const auto randomRecord = [&] {
            ChannelRecord r;
            r.enabled = qint16(random.bounded(2));
            r.lnb = qint16(random.bounded(5));
            r.bandIndex = qint16(random.bounded(4));
            // bounded excludes its upper bound, so frequencies range over 950 to 2150.
            r.inputIf = random.bounded(950, 2151);
            r.outputIf = random.bounded(950, 2151);
            r.outputAgc = qint16(random.bounded(32));
            return r;
        };
        for (int step = 0; step < 300; ++step) {
            // Values 0 to 3 (half the steps) write one record; 4, 5, 6 and 7 each pick one of the
            // other kinds of change.
            const int what = random.bounded(8);
            if (what <= 3) { // a record written (sometimes the one the file holds already)
                const int n = random.bounded(1, 10);
                // One write in four stores the record just read back, which covers writing bytes
                // the file already holds.
                const ChannelRecord r = random.bounded(4) == 0 ? ReadRecord(s, n) : randomRecord();
                QVERIFY(!WriteRecord(s, n, r));
                put(model, n, encodeRecord(r));
            } else if (what == 4) { // the whole store put back
                QByteArray bytes = model;
                // Changing record 1 makes the put-back bytes differ from what is held, and ensures
                // at least one record exists.
                put(bytes, 1, encodeRecord(randomRecord()));
                QVERIFY(!WriteStoreBytes(s, bytes));
                model = bytes;
            } else if (what == 5) { // recreated
                QVERIFY(!ResetStore(s));
                model = encodeRecord(defaultRecord()).repeated(9);
            } else if (what == 6) { // replaced by another file behind the program's back
                QByteArray other = model;
                put(other, random.bounded(1, 10), encodeRecord(randomRecord()));
                // Writing a separate file and renaming it over the store gives the path a new file
                // rather than changing the old one in place.
                const QString next = storePath(s) + QStringLiteral(".new");
                QVERIFY(writeAll(next, other));
                QVERIFY(QFile::remove(storePath(s)));
                QVERIFY(QFile::rename(next, storePath(s)));
                model = other;
            } else { // cut short (or filled up with zeros) behind the program's back
                // Sizes run from 28 to 252 in steps of 28, so the file may shrink or grow; growth
                // is zero-filled, as the model mirrors.
                const int size = 28 * random.bounded(1, 10);
                QVERIFY(QFile::resize(storePath(s), size));
                model.resize(size, '\0');
            }
            // Three views must agree after each step: the file, the bytes the program holds, and a
            // random record decoded from the model.
            QCOMPARE(readAll(storePath(s)), model);
            QByteArray held;
            QVERIFY(!ReadStoreBytes(s, &held));
            QCOMPARE(held, model);
            const int n = random.bounded(1, 10);
            QCOMPARE(ReadRecord(s, n), decodeRecord(model.mid((n - 1) * 28, 28)));
        }
    }

    // A write the disk refuses is reported at that write; what the program reads afterwards is what
    // the file really holds.
    void refusedWriteLeavesTheFileAsTheTruth()
    {
        TestApp app;
        Session& s = *app.session;
        QVERIFY(!ResetStore(s));
        // The file is cut to two records; the read on the next line makes the program take in that
        // two-record state.
        QVERIFY(QFile::resize(storePath(s), 28 * 2));
        QCOMPARE(ReadRecord(s, 1), defaultRecord()); // held: two records
        ChannelRecord r = defaultRecord();
        r.kind = 7;
        {
            // 140 bytes is too small for record 9, which ends at byte 252. The braces lift the
            // limit before the file is read back.
            FileSizeLimit limit(28 * 5);
            QVERIFY(limit.isSet());
            QVERIFY(WriteRecord(s, 9, r).isError());
        }
        const QByteArray onDisk = readAll(storePath(s));
        QByteArray held;
        QVERIFY(!ReadStoreBytes(s, &held));
        QCOMPARE(held, onDisk);
        // Record 9 starts at byte 224, past anything the file can hold under the limit, so it
        // reads as all zeros.
        QCOMPARE(ReadRecord(s, 9), ChannelRecord{});
    }

    // Reading goes to the file once; it is opened again only to take a change.
    void readsComeFromMemory()
    {
        TestApp app;
        Session& s = *app.session;
        QVERIFY(!ResetStore(s));
        // Completing the levels first leaves nothing for the second call to change, so it must not
        // write.
        QVERIFY(!CompleteLevels(s));
        const QByteArray completed = readAll(storePath(s));
        // The baseline is taken after setup, so only the reads and calls below are counted.
        const StoreCounts before = storeCounts();
        for (int round = 0; round < 3; ++round) {
            for (int n = 1; n <= 9; ++n)
                QCOMPARE(encodeRecord(ReadRecord(s, n)), completed.mid((n - 1) * 28, 28));
        }
        QVERIFY(!CompleteLevels(s)); // complete already: nothing written
        QCOMPARE(storeCounts().opens, before.opens);
        QCOMPARE(storeCounts().writes, before.writes);
        ChannelRecord r = ReadRecord(s, 4);
        r.lnb = 3;
        QVERIFY(!WriteRecord(s, 4, r));
        // The change costs exactly one open and one write; the read that follows it opens nothing.
        QCOMPARE(storeCounts().opens, before.opens + 1);
        QCOMPARE(storeCounts().writes, before.writes + 1);
        QCOMPARE(ReadRecord(s, 4), r);
        QCOMPARE(storeCounts().opens, before.opens + 1);
    }

    // Fields are 16-bit except inputIf and outputIf, which are 32-bit at offsets 14 and 18.
    // Example: -2 becomes fe ff, 0x01020304 becomes 04 03 02 01 and 2150 (0x866) becomes 66 08 00
    // 00.
    void recordLayoutIsPackedLittleEndian()
    {
        ChannelRecord r;
        r.reserved = 0;
        r.enabled = 1;
        r.lnb = 4;
        r.bandIndex = 3;
        r.diseqcIndex = 2;
        r.inputAgc = 31;
        r.inputAmplifier = -2;
        r.inputIf = 0x01020304;
        r.outputIf = 2150;
        r.outputAgc = 25;
        r.amplifierStep = 5;
        r.kind = 6;
        const QByteArray bytes = encodeRecord(r);
        QCOMPARE(bytes.toHex(' '),
                 QByteArray("00 00 01 00 04 00 03 00 02 00 1f 00 fe ff 04 03 02 01 66 08 00 00 19 00 05 "
                            "00 06 00"));
        QCOMPARE(decodeRecord(bytes), r);
    }

    void writeAndReadBack()
    {
        TestApp app;
        ResetStore(*app.session);
        ChannelRecord r = defaultRecord();
        r.lnb = 2;
        r.inputIf = 1178;
        r.outputIf = 1010;
        QVERIFY(!WriteRecord(*app.session, 5, r).isError());
        QCOMPARE(ReadRecord(*app.session, 5), r);
        QCOMPARE(ReadRecord(*app.session, 4), defaultRecord());
        // Rewriting record 5 leaves the file at its full 252 bytes.
        QCOMPARE(readAll(storePath(*app.session)).size(), 252);
    }

    // A disk that fills up: recreating the store or writing a record fails with its error.
    void fullDisk()
    {
        TestApp app;
        {
            // 100 bytes cannot hold a 252-byte store, so recreating fails; once the limit is
            // lifted the next reset succeeds.
            FileSizeLimit limit(100);
            QVERIFY(limit.isSet());
            QVERIFY(ResetStore(*app.session).isError());
        }
        QVERIFY(!ResetStore(*app.session));
        QFile::resize(storePath(*app.session), 0);
        {
            // From an empty file, 230 bytes would allow zero padding through record 8 (224 bytes)
            // but not record 9, which needs 252.
            FileSizeLimit limit(230);
            QVERIFY(limit.isSet());
            const AppError error = WriteRecord(*app.session, 9, defaultRecord());
            // Either error number is accepted; the number is printed if the check fails.
            QVERIFY2(error.number == ErrNo::DiskFull || error.number == ErrNo::DeviceIo,
                     qPrintable(QString::number(error.number)));
        }
    }

    // Each row lies outside the valid record numbers 1 to 9.
    void recordNumbersOutsideTheStore_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("0") << 0;
        QTest::newRow("10") << 10;
        QTest::newRow("-1") << -1;
    }
    void recordNumbersOutsideTheStore()
    {
        QFETCH(int, n);
        TestApp app;
        ResetStore(*app.session);
        const QByteArray before = readAll(storePath(*app.session));
        // Each out-of-range call shows one information box, so one is expected before the read and
        // again before the write.
        app.prompter.expect(BoxAnswer::Ok, QStringLiteral("Recordset not available"));
        QCOMPARE(ReadRecord(*app.session, n), ChannelRecord{});
        QCOMPARE(app.prompter.last().icon, BoxIcon::Information);
        QCOMPARE(app.prompter.last().title, QStringLiteral("KSW410_Duvizivire"));

        ChannelRecord r = defaultRecord();
        r.lnb = 1;
        app.prompter.expect(BoxAnswer::Ok, QStringLiteral("Recordset not available"));
        // The out-of-range write reports no error, yet leaves every byte of the file as it was.
        QVERIFY(!WriteRecord(*app.session, n, r));
        QCOMPARE(readAll(storePath(*app.session)), before);
    }

    void shortStoreReadsZeros()
    {
        TestApp app;
        ResetStore(*app.session);
        QFile f(storePath(*app.session));
        QVERIFY(f.open(QIODevice::ReadWrite));
        // 234 bytes leaves only the first 10 bytes of record 9; its later fields read as zero,
        // without an error or a box.
        QVERIFY(f.resize(28 * 8 + 10));
        f.close();
        AppError error;
        const ChannelRecord r = ReadRecord(*app.session, 9, &error);
        QVERIFY(!error.isError()); // short is no failure
        QCOMPARE(r.diseqcIndex, int16_t(0));
        QCOMPARE(r.inputAgc, int16_t(0));
        QCOMPARE(r.outputAgc, int16_t(0));
        QCOMPARE(r.enabled, int16_t(0));
        QCOMPARE(ReadRecord(*app.session, 8), defaultRecord());
        {
            QFile cut(storePath(*app.session));
            QVERIFY(cut.open(QIODevice::ReadWrite));
            // The inner scope closes the second handle before the store is read again.
            QVERIFY(cut.resize(28 * 3));
        }
        QCOMPARE(ReadRecord(*app.session, 9, &error), ChannelRecord{}); // wholly past the end
        QVERIFY(!error.isError());
        QVERIFY(app.prompter.shown().isEmpty());
        // A record written past the cut end lands in its place.
        ChannelRecord w = defaultRecord();
        w.kind = 7;
        // Writing past the cut end zero-fills records 4 to 8 and restores the file to 252 bytes.
        QVERIFY(!WriteRecord(*app.session, 9, w));
        QCOMPARE(ReadRecord(*app.session, 9), w);
        QCOMPARE(readAll(storePath(*app.session)).size(), 252);
    }

    // A store that cannot be opened gives zeros and its error: to a caller who takes it without a
    // box, otherwise in one system error report. Loops over the records stop at the first failure.
    void unreadableStore_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("number"); // 0: whatever the system calls it
        QTest::newRow("a folder in its place") << true << 0;
        // A folder in the file's place gives whatever error number the system reports, so that row
        // leaves the number unchecked.
        QTest::newRow("missing") << false << 53;
    }
    void unreadableStore()
    {
        QFETCH(bool, folder);
        QFETCH(int, number);
        TestApp app;
        Session& s = *app.session;
        QVERIFY(!ResetStore(s).isError());
        const QString path = storePath(s);
        QVERIFY(QFile::remove(path));
        if (folder)
            QVERIFY(QDir().mkdir(path));

        // Passing an error pointer takes the failure without a box, as the empty prompter
        // confirms.
        AppError error;
        QCOMPARE(ReadRecord(s, 4, &error), ChannelRecord{});
        QVERIFY(error.isError());
        if (number != 0)
            QCOMPARE(error.number, number);
        QCOMPARE(error.source, QStringLiteral("KSW410_Duvizivire"));
        QVERIFY(!error.description.isEmpty());
        QVERIFY(app.prompter.shown().isEmpty());

        // Without a pointer, the same failure appears as one critical box whose text carries the
        // number, description and title.
        app.prompter.expect(BoxAnswer::Ok, QStringLiteral("Systemerror:  %1\r\n").arg(error.number));
        QCOMPARE(ReadRecord(s, 4), ChannelRecord{});
        QCOMPARE(app.prompter.last().icon, BoxIcon::Critical);
        QCOMPARE(app.prompter.last().text, QStringLiteral("Systemerror:  %1\r\n%2\r\nKSW410_Duvizivire")
                                               .arg(error.number)
                                               .arg(error.description));

        // A hardware row gives CompleteLevels work to do. It stops at the same error and shows no
        // second box, since the count stays one.
        s.HardwareDefaults = {HardwareDefaultRow{"Ch1", 0, 9, 20, 4}};
        QCOMPARE(CompleteLevels(s).number, error.number);
        QCOMPARE(app.prompter.shown().size(), 1);
        // The path exists afterwards only when the test made a folder there.
        QCOMPARE(QFileInfo::exists(path), folder); // no store made up in its place
    }

    void missingDataFolderIsAnError()
    {
        TestApp app;
        // Without the Data folder, the store cannot be recreated.
        QVERIFY(QDir(app.appPath("Data")).removeRecursively());
        const AppError e = ResetStore(*app.session);
        QVERIFY(e.isError());
    }

    void completeLevelsReplacesOnlyZeros()
    {
        TestApp app;
        ResetStore(*app.session);
        Session& s = *app.session;
        // The rows apply to channels 1 and 2 in order; channel 3 has none.
        s.HardwareDefaults = {HardwareDefaultRow{"Ch1", 0, 0, 20, 4}, HardwareDefaultRow{"Ch2", 0, 9, 21, 5}};
        ChannelRecord r1 = defaultRecord();
        r1.inputAgc = 0;      // replaced even though the recommended value is 0 too
        r1.outputAgc = 0;     // replaced by 20
        r1.amplifierStep = 2; // not 0: kept
        QVERIFY(!WriteRecord(s, 1, r1));
        ChannelRecord r2 = defaultRecord(); // inputAgc 0 -> 9; outputAgc 25 and step 3 kept
        QVERIFY(!WriteRecord(s, 2, r2));
        ChannelRecord r3 = defaultRecord();
        r3.outputAgc = 0; // no hardware row for channel 3: stays 0
        QVERIFY(!WriteRecord(s, 3, r3));

        QVERIFY(!CompleteLevels(s));
        const ChannelRecord a = ReadRecord(s, 1);
        QCOMPARE(a.inputAgc, int16_t(0));
        QCOMPARE(a.outputAgc, int16_t(20));
        QCOMPARE(a.amplifierStep, int16_t(2));
        const ChannelRecord b = ReadRecord(s, 2);
        QCOMPARE(b.inputAgc, int16_t(9));
        QCOMPARE(b.outputAgc, int16_t(25));
        QCOMPARE(b.amplifierStep, int16_t(3));
        QCOMPARE(ReadRecord(s, 3).outputAgc, int16_t(0));
    }

    void updateChannelFromRecord_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("inputIf");
        QTest::addColumn<int>("expectedSat");
        // Bands 2 and 3 add 10600 to the input IF and bands 0 and 1 add 9750. Example: 1210 +
        // 10600 = 11810 and 950 + 9750 = 10700.
        QTest::newRow("horizontal high") << 3 << 1210 << 11810;
        QTest::newRow("vertical high") << 2 << 1100 << 11700;
        QTest::newRow("vertical low") << 0 << 1200 << 10950;
        QTest::newRow("horizontal low") << 1 << 950 << 10700;
        // Bands outside 0 to 3 leave the preset satellite frequency of 12345 as it was.
        QTest::newRow("band 4 keeps the old value") << 4 << 1300 << 12345;
        QTest::newRow("band -1 keeps the old value") << -1 << 1300 << 12345;
    }
    void updateChannelFromRecord()
    {
        QFETCH(int, band);
        QFETCH(int, inputIf);
        QFETCH(int, expectedSat);
        TestApp app;
        Session& s = *app.session;
        // The preset values reveal whether the update touched fields it should leave alone.
        s.channel(4).satFrequency = 12345;
        s.channel(4).satelliteIndex = 7;
        ChannelRecord r = defaultRecord();
        r.lnb = 3;
        r.bandIndex = static_cast<int16_t>(band);
        r.diseqcIndex = 4;
        r.inputIf = inputIf;
        r.kind = 6;
        UpdateChannelFromRecord(s, 4, r);
        const OutputChannel& c = s.channel(4);
        QCOMPARE(int(c.lnb), 3);
        QCOMPARE(int(c.bandIndex), band);
        QCOMPARE(int(c.diseqcIndex), 4);
        QCOMPARE(int(c.kind), 6);
        QCOMPARE(int(c.ifFrequency), inputIf);
        QCOMPARE(int(c.satFrequency), expectedSat);
        QCOMPARE(int(c.satelliteIndex), 7); // never touched
    }

    void emptinessAndClearing()
    {
        TestApp app;
        Session& s = *app.session;
        // A fresh session starts empty; setting kind on channel 9 alone is enough to make the plan
        // non-empty.
        QVERIFY(IsChannelPlanEmpty(s));
        s.channel(9).kind = 7;
        QVERIFY(!IsChannelPlanEmpty(s));
        s.channel(1).lnb = 2;
        // Clearing empties the plan again, even with channel 1's lnb also changed.
        ClearChannels(s);
        QVERIFY(IsChannelPlanEmpty(s));
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
