#include "app/MainForm.h"
#include "core/FileDialogs.h"
#include "core/MessageCatalogue.h"
#include "core/Session.h"
#include "datafile/DataFileCommands.h"
#include "documents/DocumentCommands.h"
#include "platform/Printing.h"
#include "project/ProjectSave.h"
#include "raster/RasterEditor.h"
#include "satellites/SatelliteCommands.h"
#include "satellites/SatelliteEditor.h"
#include "support/Files.h"
#include "support/StartedProgram.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The names the save commands write: a name typed without the ending of the chosen filter gets it,
// so that the file shows under that filter when it is opened again (a satellite list in the inputs'
// lists, a device data file under Load Hex-File's "*.hex"); the question about an existing file
// asks about that final name.
namespace
{

enum class Command { DataFile, Project, Satellite, Rtf, Pdf, Raster };

// Makes a PDF of every job: the export's file is what counts here, not its pages.
struct PdfMaker : Printing {
    static PrintOutcome printed() { return PrintOutcome{PrintOutcome::Status::Printed, QString()}; }
    PrintOutcome print(const PrintJob&) override { return printed(); }
    PrintOutcome preview(const PrintJob&) override { return printed(); }
    PrintOutcome pdf(const PrintJob&, QByteArray* pdf) override
    {
        *pdf = "%PDF-1.4\n%%EOF\n";
        return printed();
    }
};

struct Saving : StartedProgram {
    PdfMaker printer;

    Saving() { s().printing = &printer; }

    // The folder the command saves into: the raster editor writes beside the program, every other
    // command where its dialog points.
    QString folderOf(Command c) const { return c == Command::Raster ? app.appDir() : workDir(); }

    // Runs command c on the name `typed`, the dialog showing `filter` (empty: the one it proposes);
    // `existing`: the question about an existing file is expected and answered Yes.
    void save(Command c, const QString& typed, const QString& filter, bool existing)
    {
        const QString path = folderOf(c) + '/' + typed;
        if (c != Command::Raster) {
            if (filter.isEmpty())
                app.chooser.expect(path);
            else
                app.chooser.expect(path, filter);
        }
        if (existing)
            app.prompter.expect(BoxAnswer::Yes, GetMessageText(s(), 3008));
        switch (c) {
        case Command::DataFile:
            app.prompter.expect(BoxAnswer::Ok, GetMessageText(s(), 3022));
            QVERIFY(datafile::SaveHexFile(s()));
            break;
        case Command::Project:
            app.prompter.expect(BoxAnswer::Ok, GetMessageText(s(), 3018));
            QVERIFY(project::SaveProject(s()));
            break;
        case Command::Satellite: {
            satellites::mSatAdd_Click(s());
            auto* editor = dynamic_cast<SatelliteEditor*>(s().windows->openDialog(SatelliteEditor::Name));
            QVERIFY(editor);
            editor->flgSAT.cell(1, SatelliteGrid::FrequencyColumn) = "11778";
            app.prompter.expect(BoxAnswer::Ok, GetMessageText(s(), 3018));
            editor->cmdOK_Click();
            break;
        }
        case Command::Rtf:
        case Command::Pdf:
            app.prompter.expect(BoxAnswer::Ok, GetMessageText(s(), 3013));
            QVERIFY(c == Command::Rtf ? documents::ExportChannelList(s())
                                      : documents::ExportChannelListPdf(s()));
            break;
        case Command::Raster: {
            form.mRAdd_Click();
            auto* editor = dynamic_cast<RasterEditor*>(s().windows->openDialog(QStringLiteral("dlgNewTP")));
            QVERIFY(editor);
            editor->txtMapName.text = typed;
            editor->cmdOK_Click();
            QVERIFY(editor->unloaded());
            break;
        }
        }
        app.prompter.verifyDone();
        app.chooser.verifyDone();
    }

    // The files of the command's folder whose names begin as `typed` does.
    QStringList written(Command c, const QString& typed) const
    {
        return QDir(folderOf(c))
            .entryList(QDir::Files)
            .filter(QRegularExpression("^" + QRegularExpression::escape(typed)));
    }
};

void addCommandRows(const QString& typed, const QString& filter, const QString& written,
                    const QStringList& endings)
{
    const QList<Command> commands{Command::DataFile, Command::Project, Command::Satellite,
                                  Command::Rtf,      Command::Pdf,     Command::Raster};
    const QStringList names{"device data file", "project", "satellite list", "RTF", "PDF", "raster"};
    for (int k = 0; k < commands.size(); ++k) {
        // The raster editor has no file dialog: its name field takes the raster's name.
        if (commands[k] == Command::Raster && !filter.isEmpty())
            continue;
        QTest::addRow("%s: %s", qPrintable(names[k]), qPrintable(typed))
            << int(commands[k]) << typed << filter << written.arg(endings[k]);
    }
}

const QStringList Endings{".hex", ".cfg", ".txt", ".rtf", ".pdf", ".map"};

} // namespace

class TestSaveNames : public QObject
{
    Q_OBJECT
private slots:
    void typedNameGetsTheEnding_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");  // the filter the dialog shows at the end; empty: as proposed
        QTest::addColumn<QString>("written"); // %1: the command's ending
        addCommandRows("job2", "", "job2%1", Endings);
        // ".0E" is no ending of the filter's.
        addCommandRows("Testsat 5.0E", "", "Testsat 5.0E%1", Endings);
        // A name that has the ending, in any case, stays as typed.
        QStringList upper;
        for (const QString& e : Endings)
            upper << e.toUpper();
        for (int k = 0; k < Endings.size() - 1; ++k) {
            const QString typed = "Keep" + upper[k];
            QTest::addRow("%s as typed", qPrintable(typed)) << k << typed << QString() << typed;
        }
        QTest::addRow("raster with its ending")
            << int(Command::Raster) << "Wide.MAP" << QString() << "Wide.map";
        // The user chose the filter of all files: the name is taken as typed.
        addCommandRows("plain", "all Files (*.*)", "plain", Endings);
    }
    void typedNameGetsTheEnding()
    {
        QFETCH(int, command);
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        Saving run;
        const auto c = static_cast<Command>(command);
        run.save(c, typed, filter, false);
        QCOMPARE(run.written(c, typed.left(4)), QStringList{written});
    }

    // The question about an existing file asks about the name with its ending: Yes replaces that
    // file, and no file under the bare name appears.
    void overwriteQuestionSeesTheFinalName_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("ending");
        const QStringList names{"device data file", "project", "satellite list", "RTF", "PDF", "raster"};
        for (int k = 0; k < names.size(); ++k)
            QTest::addRow("%s", qPrintable(names[k])) << k << Endings[k];
    }
    void overwriteQuestionSeesTheFinalName()
    {
        QFETCH(int, command);
        QFETCH(QString, ending);
        Saving run;
        const auto c = static_cast<Command>(command);
        // Named to sort after the current raster, so that the raster editor's list opens on it.
        const QString existing = run.folderOf(c) + "/Zz old" + ending;
        QVERIFY(writeAll(existing, "the old file"));
        run.save(c, "Zz old", QString(), true);
        QVERIFY(readAll(existing) != QByteArray("the old file"));
        QCOMPARE(run.written(c, "Zz old"), QStringList{"Zz old" + ending});
    }

    // How the ending is read from a filter entry.
    void filterEnding_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("ending");
        QTest::newRow("program's form") << "Data-Files (*.hex)"
                                        << ".hex";
        QTest::newRow("several patterns") << "Pictures (*.jpg *.bmp)"
                                          << ".jpg";
        QTest::newRow("pattern alone") << "*.cfg"
                                       << ".cfg";
        QTest::newRow("all files") << "all Files (*.*)"
                                   << "";
        QTest::newRow("anything") << "all Files (*)"
                                  << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void filterEnding()
    {
        QFETCH(QString, entry);
        QFETCH(QString, ending);
        QCOMPARE(filedialog::filterEnding(entry), ending);
    }
};

QTEST_MAIN(TestSaveNames)
#include "tst_savenames.moc"
