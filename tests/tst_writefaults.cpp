#include "core/FileSystem.h"
#include "core/MessageCatalogue.h"
#include "datafile/DataFileCodec.h"
#include "datafile/DataFileCommands.h"
#include "documents/DocumentCommands.h"
#include "plan/ChannelList.h"
#include "platform/ui/QtPrinting.h"
#include "project/IniFile.h"
#include "project/ProjectSave.h"
#include "raster/RasterEditor.h"
#include "raster/RasterFile.h"
#include "satellites/SatelliteCommands.h"
#include "satellites/SatelliteEditor.h"
#include "satellites/SatelliteListWriter.h"
#include "support/FailDevice.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/SmallPlan.h"
#include "support/TestApp.h"

#include <QDir>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <limits>
#include <memory>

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

// The print dialog answered with output to a PDF file; the rest is the program's own printing.
class PrintingToFile : public QtPrinting
{
public:
    explicit PrintingToFile(QString path) : m_path(std::move(path)) {}

protected:
    bool askPrinter(QPrinter& printer, const PrintJob&) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_path);
        return true;
    }

private:
    QString m_path;
};

// A command of the program that replaces a file the user keeps, run on the small plan: `script`
// answers its dialogs and its overwrite question (an editor that a save closed is opened again on
// the file and changed again), `run` runs it once; the box it ends with is left to the caller to
// expect. Success shows `success` (empty: no box). The editors read the old file, which is then
// a file of their kind (`old`).
struct SavingCommand {
    QString target;
    QString success;
    std::function<void()> script;
    std::function<void()> run;
    QByteArray old;
};

SavingCommand savingCommand(SmallPlan& p, const QString& name, std::unique_ptr<Printing>& printing)
{
    Session& s = p.s();
    ScriptedPrompter& boxes = p.app.prompter;
    ScriptedFileChooser& chooser = p.app.chooser;
    // The file dialog answered with `path`, the overwrite question with Yes.
    auto viaDialog = [&](const QString& path) {
        return [&chooser, &boxes, &s, path] {
            chooser.expect(path);
            boxes.expect(BoxAnswer::Yes, GetMessageText(s, 3008));
        };
    };
    if (name == "Save Hex-File") {
        const QString path = p.workPath("plan.hex");
        return {path, GetMessageText(s, 3022), viaDialog(path), [&s] { datafile::SaveHexFile(s); }, {}};
    }
    if (name == "Save Project") {
        const QString path = p.workPath("plan.cfg");
        return {path, GetMessageText(s, 3018), viaDialog(path), [&s] { project::SaveProject(s); }, {}};
    }
    if (name == "Export RTF") {
        const QString path = p.workPath("list.rtf");
        return {path, GetMessageText(s, 3013), viaDialog(path), [&s] { documents::mExp_Click(s); }, {}};
    }
    if (name == "Export PDF") {
        const QString path = p.workPath("list.pdf");
        return {path, GetMessageText(s, 3013), viaDialog(path), [&s] { documents::mExpPdf_Click(s); }, {}};
    }
    if (name == "Print to file") {
        const QString path = p.workPath("printed.pdf");
        printing = std::make_unique<PrintingToFile>(path);
        s.printing = printing.get();
        return {path, QString(), [] {}, [&s] { documents::mPrint2_Click(s); }, {}};
    }
    if (name == "raster editor") {
        // Edit of the raster in use, its first frequency set to the second one's.
        const QString path = s.appPath("ZRL640.map");
        MainForm& form = p.form;
        return {path, QString(),
                [&boxes, &s, &form] {
                    auto* editor =
                        dynamic_cast<RasterEditor*>(s.windows->openDialog(QStringLiteral("dlgNewTP")));
                    if (!editor) {
                        form.mREdit_Click();
                        editor =
                            dynamic_cast<RasterEditor*>(s.windows->openDialog(QStringLiteral("dlgNewTP")));
                        QVERIFY(editor);
                        QCOMPARE(editor->cbxMapName.editText, QStringLiteral("ZRL640"));
                        editor->flgTPMap.text[1][1] = editor->flgTPMap.text[2][1];
                    }
                    boxes.expect(BoxAnswer::Yes, GetMessageText(s, 3038));
                },
                [&s] {
                    if (Dialog* editor = s.windows->openDialog(QStringLiteral("dlgNewTP")))
                        dynamic_cast<RasterEditor&>(*editor).cmdOK_Click();
                },
                readAll(path)};
    }
    // The satellite editor on the plan's list, its information line changed.
    const QString path = s.appPath("Channellists/TestSat.txt");
    return {path, GetMessageText(s, 3018),
            [&boxes, &chooser, &s, path] {
                auto* editor = dynamic_cast<SatelliteEditor*>(s.windows->openDialog(SatelliteEditor::Name));
                if (!editor) {
                    chooser.expect(path);
                    satellites::mSatEdit_Click(s);
                    editor = dynamic_cast<SatelliteEditor*>(s.windows->openDialog(SatelliteEditor::Name));
                    QVERIFY(editor);
                    editor->Form_Activate();
                    editor->txtInfo.text += QStringLiteral(" (checked)");
                }
                boxes.expect(BoxAnswer::Yes, GetMessageText(s, 3038));
            },
            [&s] {
                if (Dialog* editor = s.windows->openDialog(SatelliteEditor::Name))
                    dynamic_cast<SatelliteEditor&>(*editor).cmdOK_Click();
            },
            readAll(path)};
}

const QStringList kCommands{"Save Hex-File", "Save Project", "raster editor", "satellite editor",
                            "Export RTF",    "Export PDF",   "Print to file"};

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

    // Each command of the program that saves a file, run on a disk that fills up after any byte of
    // the new file (for the PDF files, whose pages are made apart first, after any byte of either):
    // the file error report shows instead of the success message, the old file keeps every byte
    // and no temporary file is left beside it. With room for the whole file the command succeeds.
    void savingCommandsOnAFullDisk_data()
    {
        QTest::addColumn<QString>("command");
        for (const QString& name : kCommands)
            QTest::newRow(qPrintable(name)) << name;
    }
    void savingCommandsOnAFullDisk()
    {
        QFETCH(QString, command);
        SmallPlan p;
        Session& s = p.s();
        channellist::RebuildChannelList(s);
        QtPrinting pdfs; // Export as PDF makes its pages as the program does
        s.printing = &pdfs;
        std::unique_ptr<Printing> printing;
        const SavingCommand c = savingCommand(p, command, printing);
        const QByteArray old = c.old.isEmpty()
                                   ? "the old file, longer than some of the new ones: " + QByteArray(500, 'x')
                                   : c.old;

        // The whole new file, with room for it; the success message, or no box at all.
        QVERIFY(writeAll(c.target, old));
        c.script();
        if (!c.success.isEmpty())
            p.app.prompter.expect(BoxAnswer::Ok, c.success);
        c.run();
        p.app.prompter.verifyDone();
        const QByteArray full = readAll(c.target);
        QVERIFY(full != old && full.size() > 2);
        const QDir folder = QFileInfo(c.target).dir();
        const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);

        // Every byte of the smaller files; the PDF files at their first and last bytes and a
        // spread of places between.
        QList<qsizetype> rooms;
        const qsizetype step = full.size() > 4000 ? 97 : 1;
        for (qsizetype room = 0; room < full.size();
             room += (room < 64 || room > full.size() - 64) ? 1 : step)
            rooms << room;
        for (const qsizetype room : rooms) {
            QVERIFY(writeAll(c.target, old));
            c.script();
            p.app.prompter.expect(BoxAnswer::Ok);
            {
                FileSizeLimit limit(room);
                QVERIFY(limit.isSet());
                c.run();
            }
            p.app.prompter.verifyDone();
            QVERIFY(!p.app.prompter.shown().isEmpty());
            const MessageBoxRequest& report = p.app.prompter.last();
            const QString where = QStringLiteral("room for %1 bytes: ").arg(room);
            QVERIFY2(report.title.endsWith(GetMessageText(s, 3027)), qPrintable(where + report.title));
            QVERIFY2(QRegularExpression("^(57|61)\\D").match(report.text).hasMatch(),
                     qPrintable(where + report.text));
            QCOMPARE(readAll(c.target), old);
            QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), files);
            p.app.prompter.clear();
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(writeAll(c.target, old));
        c.script();
        {
            FileSizeLimit limit(full.size() + 4096);
            if (!c.success.isEmpty())
                p.app.prompter.expect(BoxAnswer::Ok, c.success);
            c.run();
        }
        p.app.prompter.verifyDone();
        QCOMPARE(readAll(c.target).size(), full.size());
    }
};

QTEST_MAIN(TestWriteFaults)
#include "tst_writefaults.moc"
