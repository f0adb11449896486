#include "core/FileSystem.h"
#include "datafile/DataFileCodec.h"
#include "project/IniFile.h"
#include "raster/RasterFile.h"
#include "satellites/SatelliteListWriter.h"
#include "support/FailDevice.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/TestApp.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <limits>

// The files users keep, written onto a device that breaks down after N bytes (a full disk, also
// for a user whom no folder refuses): the failure is reported, never taken for success, and a save
// that fails keeps the old file as it was.
namespace
{

const QString kSource = QStringLiteral("Main Form");

// A writer of the program's files: onto a device, and to a path through the save helper.
struct Writer {
    std::function<AppError(QIODevice&)> write;
    std::function<AppError(const QString&)> save;
};

Writer writerOf(const QString& kind)
{
    if (kind == "device data file") {
        datafile::DataFilePlan plan;
        plan.deviceName = QStringLiteral("KSW410 ");
        plan.listNumber = 123;
        plan.rasterName = QStringLiteral("ZRL640");
        plan.inputs[0].satellite = QStringLiteral("Astra 19.2E");
        return {[plan](QIODevice& d) { return datafile::write(d, plan, kSource); },
                [plan](const QString& path) { return datafile::save(path, plan, kSource); }};
    }
    if (kind == "project") {
        const IniFile ini = IniFile::fromBytes(readAll(testDataPath("project/Plant.cfg")));
        return {[ini](QIODevice& d) { return ini.write(d, kSource); },
                [ini](const QString& path) { return ini.save(path, kSource); }};
    }
    if (kind == "raster") {
        const QList<RasterChannel> positions =
            rasterfile::parse(readAll(testDataPath("ZRL640.map"))).positions;
        return {[positions](QIODevice& d) { return rasterfile::write(d, positions, kSource); },
                [positions](const QString& path) { return rasterfile::save(path, positions, kSource); }};
    }
    const QList<TransponderEntry> transponders{{"11778",
                                                "V",
                                                "DVB-S",
                                                "27500",
                                                "3/4",
                                                "1",
                                                {"Programm Eins", QString::fromUtf8("Zweites „Programm“")}},
                                               {"12188", "H", "DVB-S2", "27500", "2/3", "2", {}}};
    return {
        [transponders](QIODevice& d) { return SatelliteListWriter::write(d, "Astra 19.2E", transponders); },
        [transponders](const QString& path) {
            return SatelliteListWriter::write(path, "Astra 19.2E", transponders);
        }};
}

const QStringList kWriters{"device data file", "project", "raster", "satellite list"};

// The whole content a writer writes when nothing fails.
QByteArray fullContent(const Writer& writer)
{
    FailDevice device(std::numeric_limits<qint64>::max());
    device.open(QIODevice::WriteOnly);
    return writer.write(device) ? QByteArray() : device.data();
}

// Where a device breaks down: before the first byte, after it, halfway, before the last byte.
qint64 failurePoint(const QString& where, qint64 size)
{
    if (where == "first byte")
        return 0;
    if (where == "second byte")
        return 1;
    if (where == "halfway")
        return size / 2;
    return size - 1;
}

void addWriterRows(const QStringList& failurePoints)
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("failsAt");
    for (const QString& kind : kWriters) {
        for (const QString& where : failurePoints)
            QTest::addRow("%s, %s", qPrintable(kind), qPrintable(where)) << kind << where;
    }
}

} // namespace

class TestWriteFaults : public QObject
{
    Q_OBJECT
private slots:
    void failedWriteIsReported_data()
    {
        addWriterRows({"first byte", "second byte", "halfway", "last byte"});
    }
    void failedWriteIsReported()
    {
        QFETCH(QString, writer);
        QFETCH(QString, failsAt);
        const Writer w = writerOf(writer);
        const QByteArray full = fullContent(w);
        QVERIFY(full.size() > 2);
        const qint64 n = failurePoint(failsAt, full.size());

        FailDevice device(n);
        device.open(QIODevice::WriteOnly);
        const AppError error = w.write(device);
        QVERIFY(device.failed());
        QVERIFY2(error.isError(), "a write that broke down was taken for success");
        QCOMPARE(error.number, ErrNo::DeviceIo);
        QCOMPARE(error.description, QStringLiteral("The test device is full"));
        QCOMPARE(device.data(), full.left(n));
    }

    // The path entry writes through the device entry: the same bytes land in the file.
    void pathWritesWhatTheDeviceTakes_data()
    {
        QTest::addColumn<QString>("writer");
        for (const QString& kind : kWriters)
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void pathWritesWhatTheDeviceTakes()
    {
        QFETCH(QString, writer);
        const Writer w = writerOf(writer);
        QTemporaryDir folder;
        const QString path = folder.filePath("written");
        QVERIFY(writeAll(path, "the old file, longer than some of the new ones: " + QByteArray(500, 'x')));
        QVERIFY(!w.save(path));
        QCOMPARE(readAll(path), fullContent(w));
    }

    // Each save to a real file on a disk that fills up after any byte of the new file: the save is
    // refused with a disk or device error, never with an error that reads as success, the old file
    // keeps every byte and no temporary file is left. With room for the whole file it is saved.
    void diskFullAtEveryByte_data()
    {
        QTest::addColumn<QString>("writer");
        for (const QString& kind : kWriters)
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void diskFullAtEveryByte()
    {
        QFETCH(QString, writer);
        const Writer w = writerOf(writer);
        const QByteArray full = fullContent(w);
        const QByteArray old = "the old file, longer than some of the new ones: " + QByteArray(500, 'x');
        QTemporaryDir folder;
        const QString path = folder.filePath("kept");
        QVERIFY(writeAll(path, old));
        for (qsizetype room = 0; room < full.size(); ++room) {
            AppError error;
            {
                FileSizeLimit limit(room);
                QVERIFY(limit.isSet());
                error = w.save(path);
            }
            QVERIFY2(error.number == ErrNo::DiskFull || error.number == ErrNo::DeviceIo,
                     qPrintable(QStringLiteral("room for %1 bytes: error %2 (%3)")
                                    .arg(room)
                                    .arg(error.number)
                                    .arg(error.description)));
            QCOMPARE(readAll(path), old);
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept"});
        }
        {
            FileSizeLimit limit(full.size());
            QVERIFY(!w.save(path));
        }
        QCOMPARE(readAll(path), full);
    }

    // A file larger than the write buffer on a disk that fills up part-way: the system takes a
    // first block and refuses the rest.
    void largeSaveOnAFullDisk()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("kept");
        QVERIFY(writeAll(path, QByteArray(408, 'o')));
        const QByteArray large(20000, 'n');
        for (const rlim_t room : {rlim_t(0), rlim_t(4096), rlim_t(8192), rlim_t(19999)}) {
            AppError error;
            {
                FileSizeLimit limit(room);
                QVERIFY(limit.isSet());
                error = fs::saveFile(path, large, kSource);
            }
            QVERIFY2(error.number == ErrNo::DiskFull || error.number == ErrNo::DeviceIo,
                     qPrintable(QString::number(error.number)));
            QCOMPARE(readAll(path), QByteArray(408, 'o'));
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept"});
        }
    }

    // The save helper on a writer whose device breaks down in the middle of the new file: the old
    // file keeps its bytes, a new file is not left behind, and no partial file is either.
    void failedSaveKeepsTheOldFile_data() { addWriterRows({"first byte", "halfway", "last byte"}); }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, writer);
        QFETCH(QString, failsAt);
        const Writer w = writerOf(writer);
        const qint64 n = failurePoint(failsAt, fullContent(w).size());
        auto breakingDown = [&](QIODevice& file) {
            FailDevice device(n, &file);
            device.open(QIODevice::WriteOnly);
            return w.write(device);
        };

        QTemporaryDir folder;
        const QString kept = folder.filePath("kept");
        QVERIFY(writeAll(kept, "the old file"));
        const AppError error = fs::saveFile(kept, breakingDown, kSource);
        QVERIFY2(error.isError(), "a save that broke down was taken for success");
        QCOMPARE(error.source, kSource);
        QCOMPARE(readAll(kept), QByteArray("the old file"));

        QVERIFY(fs::saveFile(folder.filePath("new"), breakingDown, kSource).isError());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept"});
    }
};

QTEST_GUILESS_MAIN(TestWriteFaults)
#include "tst_writefaults.moc"
