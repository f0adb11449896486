/*
 * Loads and saves project files through a started program on a small installation, using a fixture
 * project from the test data and raster files written on the fly. Run writes the bytes into the
 * work folder and queues the file-dialog answer and the message-box answers in the order the
 * program asks. It then calls LoadProject or SaveProject. Results are read back from the session,
 * the channel store, the recorded boxes and dialog requests, and the written bytes. Refused or
 * cancelled loads compare planState before and after to show the plan stays as it was.
 */
#include "core/Reports.h"
#include "core/Session.h"
#include "datafile/DataFileCodec.h"
#include "datafile/DataFileCommands.h"
#include "plan/ChannelList.h"
#include "plan/ChannelStore.h"
#include "plan/PlanCheck.h"
#include "plan/PlanSnapshot.h"
#include "plan/StandardPage.h"
#include "plan/WorkingModes.h"
#include "project/IniFile.h"
#include "project/ProjectLoad.h"
#include "project/ProjectSave.h"
#include "raster/RasterSelection.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/PlanState.h"
#include "support/StartedProgram.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace
{

// The fixture is read afresh on each call. Tests edit the copy with QByteArray::replace, which
// does nothing when the searched text is absent, which is why loadChecks and
// valuesOutsideTheDataFileRanges verify that it is contained first.
QByteArray plant()
{
    return readAll(testDataPath("project/Plant.cfg"));
}

// A raster file: one line per SAT frequency, kind 6 for the first `userBands` positions.
QByteArray rasterFile(const QList<int>& sat, int userBands = 0)
{
    QByteArray out;
    // Positions count from 1 in the second and third fields. For example, {10750, 10800} with
    // userBands 1 gives "10750MHz",1,1,6 and "10800MHz",2,2,7, each line quoted and ended by CR
    // LF.
    for (int i = 0; i < sat.size(); ++i)
        out += "\"" + QByteArray::number(sat[i]) + "MHz\"," + QByteArray::number(i + 1) + "," +
               QByteArray::number(i + 1) + "," + (i < userBands ? "6" : "7") + "\r\n";
    return out;
}

// Nine positions, one per output channel, so a whole plan finds a raster frequency for each.
const QList<int> kBroadband{10760, 10900, 11040, 11180, 11320, 11460, 11600, 12590, 12730};
// Nine positions 50 MHz apart. recordsKeepTheirInputAmplifierAndTakeTheRastersKind expects each as
// an output IF 9750 below it, so 10750 becomes 1000.
const QList<int> kLowBand{10750, 10800, 10850, 10900, 10950, 11000, 11050, 11100, 11150};

// Raster files of the application folder by their names without ".map".
StartedProgram::Files rasterFiles(const QList<QPair<QString, QByteArray>>& rasters)
{
    // For example, {"UB", bytes} becomes a file named UB.map holding those bytes.
    StartedProgram::Files files;
    for (const auto& r : rasters)
        files.append({r.first + ".map", r.second});
    return files;
}

// A started program on a small installation: the ZRL640 raster, HW.cfg, one satellite list
// ("TestSat", satellite index 2) and the extra rasters given.
struct Run : StartedProgram {
    explicit Run(const QList<QPair<QString, QByteArray>>& rasters = {})
        : StartedProgram({.data = TestApp::Data::Small,
                          .satelliteLists = {"TestSat.txt"},
                          .files = rasterFiles(rasters)})
    {
    }
    QString path(const QString& name) const { return workPath(name); }
    // The position in the raster menu whose caption matches exactly, or -1. Tests compare it with
    // CurrentRasterIndex to check that menu and index agree.
    int rasterItem(const QString& caption) const
    {
        const auto& items = app.session->form.mRZrl;
        for (int k = 0; k < items.size(); ++k) {
            if (items[k].caption == caption)
                return k;
        }
        return -1;
    }

    // Runs Load Project on `bytes`, answering 3044 with `recommended` and every other box with OK.
    bool load(const QByteArray& bytes, int expectedBoxes, BoxAnswer recommended = BoxAnswer::No)
    {
        // When the bytes cannot be written, nothing is queued and the load is not attempted.
        if (!writeAll(path("load.cfg"), bytes))
            return false;
        app.chooser.expect(path("load.cfg"));
        // A Revision=5 file asks the recommended-settings question before any other box, so its
        // answer must be queued first. expectedBoxes then counts only the boxes after it, which is
        // why callers subtract one for that question.
        if (bytes.contains("Revision=5"))
            app.prompter.expect(recommended, "Hardware settings");
        for (int i = 0; i < expectedBoxes; ++i)
            app.prompter.expect(BoxAnswer::Ok);
        // The result of LoadProject, true only when the file was taken.
        return project::LoadProject(s());
    }
    QStringList shownTexts() const
    {
        QStringList out;
        // Every box shown so far, in the order shown, including boxes shown before this load
        // unless the prompter was cleared.
        for (const MessageBoxRequest& b : app.prompter.shown())
            out << b.text;
        return out;
    }
    // Error reports carry the window caption with " - [Error]" appended, unlike success boxes,
    // which carry the plain caption.
    QString errorTitle() { return reports::windowCaption(s()) + " - [Error]"; }
};

// A plan to keep: the plant loaded, the input it leaves free (LNB4) on SAT-B/OPT-B, and the file
// information of a device data file.
void loadPlantWithSpareInput(Run& run)
{
    // One box: the success report.
    QVERIFY(run.load(plant(), 1));
    // The fourth input (index 3) gets command 4, named SAT-B/OPT-B above.
    standard::selectDiseqc(run.s(), 3, 4);
    run.s().FileInformation = "KSW410 -02 CHL0241REV1.1.6";
    // The channel list is rebuilt after the input changes so the form's lists match the plan that
    // planState will record.
    channellist::RebuildChannelList(run.s());
    // Clearing the recorded boxes lets callers count only the boxes of their own load, as
    // failedLoadLeavesThePlan does.
    run.app.prompter.clear();
}

QString loaded()
{
    // The success text as the program spells it; tests compare whole box texts against it.
    return QStringLiteral("Settings loaded successfull.");
}

// The plan check's findings as File > Check Plan shows them.
QStringList findingLines(Session& s)
{
    // Each finding is formatted with its channel and severity in the session's language, as the
    // menu box lists them.
    QStringList lines;
    for (const plancheck::Finding& f : plancheck::CheckPlan(s))
        lines << plancheck::findingLine(s, f);
    return lines;
}

} // namespace

class TestProject : public QObject
{
    Q_OBJECT
private slots:
    void loadsTheWholePlan()
    {
        Run run;
        Session& s = run.s();
        // Each record gets its own input amplifier, 11 to 19, before the load. Record 3 shows 13
        // afterwards, so the load keeps that field.
        for (int n = 1; n <= 9; ++n) {
            ChannelRecord r = store::ReadRecord(s, n);
            r.inputAmplifier = static_cast<int16_t>(10 + n);
            // WriteRecord gives a false result on success, hence the negation.
            QVERIFY(!store::WriteRecord(s, n, r));
        }
        // This name is proposed unchanged in the open dialog. After the load it is replaced by the
        // chosen file's name, and the folder by the work folder.
        s.lastFileName = "KSW410CL.HEX";
        QVERIFY(run.load(plant(), 1));
        QCOMPARE(run.shownTexts(), QStringList{loaded()});
        QCOMPARE(run.app.prompter.last().title, reports::windowCaption(s));
        const FileDialogRequest& dialog = run.app.chooser.requests().last();
        QCOMPARE(dialog.mode, FileDialogRequest::Mode::Open);
        QCOMPARE(dialog.fileName, QString("KSW410CL.HEX")); // proposed unchanged
        // The open dialog starts in the current folder, not in a remembered one.
        QCOMPARE(dialog.folder, QDir::currentPath() + "/");
        QCOMPARE(dialog.title, QString("Open Config File"));
        QCOMPARE(s.lastFolder, run.workDir() + "/");
        QCOMPARE(s.lastFileName, QString("load.cfg"));

        // Inputs through their lists, so the input records follow.
        const int expectedSat[] = {2, 1, 2, 0};
        const int expectedBand[] = {0, 2, 3, 0};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(s.form.cbxSat[i].index, expectedSat[i]);
            QCOMPARE(s.lnbInputs[i].satelliteIndex, expectedSat[i]);
            QCOMPARE(s.form.cbxSatBd[i].index, expectedBand[i]);
            QCOMPARE(s.lnbInputs[i].bandIndex, expectedBand[i]);
        }
        // Channel 3 on input 3: its band comes from the input, the rest from the file.
        QCOMPARE(s.channel(3), (OutputChannel{3, 1588, 12188, 2, 3, 2, 0}));
        QCOMPARE(s.channel(2), (OutputChannel{2, 1350, 11950, 1, 2, 0, 0}));
        // Channel 5 carries nothing in the fixture.
        QVERIFY(s.channel(5).isEmpty());

        const ChannelRecord r3 = store::ReadRecord(s, 3);
        QCOMPARE(r3.lnb, 3);
        QCOMPARE(r3.bandIndex, 3);
        QCOMPARE(r3.diseqcIndex, 2);
        QCOMPARE(r3.inputIf, 1588);
        // The raster's 11040 MHz minus 9750 gives 1290.
        QCOMPARE(r3.outputIf, 1290); // 11040 MHz of the raster as IF
        QCOMPARE(r3.inputAgc, 12);
        QCOMPARE(r3.outputAgc, 22);
        QCOMPARE(r3.amplifierStep, 2);
        QCOMPARE(r3.enabled, 1);
        // The input amplifier set before the load for record 3 is still there.
        QCOMPARE(r3.inputAmplifier, 13);
        // The kind comes from the raster, not from the file.
        QCOMPARE(r3.kind, 7);

        // The report lists each channel with its raster frequency. A listed satellite shows its
        // table columns, while a user-defined one shows its transponder frequency and band
        // instead.
        QVERIFY(s.form.Rtb.text.contains("Ch1 (10760MHz): LNB1   TestSat\t11.778\t"));
        QVERIFY(s.form.Rtb.text.contains(
            "Ch2 (10900MHz): LNB2   --user defined-- Transponder frequency 11950 MHz "
            "--  Vertical High"));
    }

    void savesKeysInTheirOrder()
    {
        // Loading the fixture and saving it again writes it byte for byte: sections, keys, order,
        // the device's trailing blank, CR LF.
        Run run;
        // The load's result is not checked here; the byte comparison below fails if anything went
        // missing.
        run.load(plant(), 1);
        // Set after the load so the save dialog proposes this name without its ending.
        run.s().lastFileName = "KSW410CL.HEX";
        run.app.chooser.expect(run.path("saved.cfg"));
        run.app.prompter.expect(BoxAnswer::Ok, "Settings saved successfull.");
        QVERIFY(project::SaveProject(run.s()));
        // The saved file must equal the fixture byte for byte, which also fixes the key order and
        // the line ends of the save.
        QCOMPARE(readAll(run.path("saved.cfg")), plant());
        const FileDialogRequest& dialog = run.app.chooser.requests().last();
        QCOMPARE(dialog.mode, FileDialogRequest::Mode::Save);
        QCOMPARE(dialog.title, QString("Save Config File"));
        QCOMPARE(dialog.fileName, QString("KSW410CL")); // the kept name without its ending
        QCOMPARE(dialog.folder, run.workDir() + "/");
        QCOMPARE(dialog.filter, QString("Config-Files (*.cfg);;all Files (*.*)"));
        QCOMPARE(run.app.prompter.last().title, reports::windowCaption(run.s()));
        QCOMPARE(run.s().lastFileName, QString("saved.cfg"));
    }

    void roundTripFromAFreshStart()
    {
        QByteArray first;
        std::array<OutputChannel, 10> channels;
        {
            Run a;
            Session& s = a.s();
            // Input 1 gets the listed satellite (2) and band 1; input 4 gets user-defined (1) and
            // band 2.
            standard::selectSatellite(s, 0, 2);
            standard::selectBand(s, 0, 1);
            standard::selectSatellite(s, 3, 1);
            standard::selectBand(s, 3, 2);
            s.channel(2) = OutputChannel{1, 993, 10743, 2, 1, 3, 7};
            s.channel(9) = OutputChannel{4, 1500, 12100, 1, 2, 0, 7};
            // Channel 9's levels go straight into the store; the saved file must carry them under
            // key index 8.
            ChannelRecord r = store::ReadRecord(s, 9);
            r.inputAgc = 7;
            r.outputAgc = 31;
            r.amplifierStep = 0;
            r.enabled = 1;
            QVERIFY(!store::WriteRecord(s, 9, r));
            // The channels are copied inside the block because the first program, and its session,
            // end with it.
            channels = s.outputChannels;
            a.app.chooser.expect(a.path("first.cfg"));
            a.app.prompter.expect(BoxAnswer::Ok, "Settings saved");
            project::SaveProject(s);
            first = readAll(a.path("first.cfg"));
        }
        Run b;
        Session& s = b.s();
        // A fresh program loads the first save with one box, the success report.
        b.load(first, 1);
        QCOMPARE(b.shownTexts(), QStringList{loaded()});
        for (int n = 1; n <= 9; ++n) {
            OutputChannel expected = channels[n];
            expected.kind = 0; // the kind is not part of the file
            QCOMPARE(s.channel(n), expected);
        }
        b.app.chooser.expect(b.path("second.cfg"));
        b.app.prompter.expect(BoxAnswer::Ok, "Settings saved");
        project::SaveProject(s);
        // A second save of the loaded plan gives the same bytes, so a load followed by a save
        // changes nothing.
        QCOMPARE(readAll(b.path("second.cfg")), first);
        const IniFile saved = IniFile::fromBytes(first);
        // Keys count from 0, so SFREQ_TP8 and OUT_AGC8 belong to channel 9, whose transponder is
        // 12100 and whose output AGC is 31.
        QCOMPARE(saved.value("DATA", "SFREQ_TP8"), QString("12100"));
        QCOMPARE(saved.value("EXPERT", "OUT_AGC8"), QString("31"));
        // The fourth input, set to user-defined, is saved under its name for that item.
        QCOMPARE(saved.value("SATELLITE", "Name_SAT_3"), QString("user-defined"));
    }

    void saveIntoAnExistingFileKeepsForeignKeys()
    {
        Run run;
        const QString path = run.path("Foreign.cfg");
        QVERIFY(writeAll(path, readAll(testDataPath("project/Foreign.cfg"))));
        run.app.chooser.expect(path);
        // The overwrite question comes before anything is written; Yes lets the save go on into
        // the existing file.
        run.app.prompter.expect(BoxAnswer::Yes, "File exists! Overwrite it?");
        run.app.prompter.expect(BoxAnswer::Ok, "Settings saved");
        project::SaveProject(run.s());
        const MessageBoxRequest& question = run.app.prompter.shown().first();
        QCOMPARE(question.buttons, BoxButtons::YesNoCancel);
        QCOMPARE(question.title, QString("KSW410_Duvizivire"));

        const QByteArray bytes = readAll(path);
        const IniFile ini = IniFile::fromBytes(bytes);
        // Foreign sections and keys survive, in their places.
        QVERIFY(bytes.startsWith("; written by hand\r\n[notes]\r\nBuilding=Hauptstra\xdf"
                                 "e 12\r\n"));
        QCOMPARE(ini.value("version-control", "Comment"), QString("keep me"));
        QCOMPARE(ini.value("SATELLITE", "Custom"), QString("42"));
        QCOMPARE(ini.value("Extra", "a"), QString("b"));
        // Our keys are replaced where they stand, whatever their spelling, or added to their section.
        QVERIFY(bytes.contains(
            "[version-control]\r\nConfigName=KSW410 CONFIG\r\nComment=keep me\r\nMajorVersion=1"));
        // A key spelled in lower case keeps its spelling and gets the new value; the foreign
        // Custom key stays between the replaced ones.
        QVERIFY(bytes.contains("name_sat_0=unused\r\nCustom=42\r\nraster=0\r\nBand_SAT_0=0\r\n"));
        QCOMPARE(ini.value("DATA", "LNB_0"), QString("0"));
        // Replacing in place must not start a second DATA section.
        QCOMPARE(bytes.count("[DATA]"), 1);
        // The foreign file has no EXPERT section, so it is appended at the end after a blank line:
        // four keys per channel, 0, 25, 3 and 0 from a fresh start.
        QVERIFY(bytes.endsWith(
            "[Extra]\r\na=b\r\n\r\n[EXPERT]\r\nIN_AGC0=0\r\nOUT_AGC0=25\r\nOUT_PGA0=3\r\nTP_EN0=0\r\n"
            "IN_AGC1=0\r\nOUT_AGC1=25\r\nOUT_PGA1=3\r\nTP_EN1=0\r\n"
            "IN_AGC2=0\r\nOUT_AGC2=25\r\nOUT_PGA2=3\r\nTP_EN2=0\r\n"
            "IN_AGC3=0\r\nOUT_AGC3=25\r\nOUT_PGA3=3\r\nTP_EN3=0\r\n"
            "IN_AGC4=0\r\nOUT_AGC4=25\r\nOUT_PGA4=3\r\nTP_EN4=0\r\n"
            "IN_AGC5=0\r\nOUT_AGC5=25\r\nOUT_PGA5=3\r\nTP_EN5=0\r\n"
            "IN_AGC6=0\r\nOUT_AGC6=25\r\nOUT_PGA6=3\r\nTP_EN6=0\r\n"
            "IN_AGC7=0\r\nOUT_AGC7=25\r\nOUT_PGA7=3\r\nTP_EN7=0\r\n"
            "IN_AGC8=0\r\nOUT_AGC8=25\r\nOUT_PGA8=3\r\nTP_EN8=0\r\n"));
    }

    void overwriteNoAsksAgainCancelEnds()
    {
        Run run;
        const QString path = run.path("Foreign.cfg");
        const QByteArray before = readAll(testDataPath("project/Foreign.cfg"));
        QVERIFY(writeAll(path, before));
        run.app.chooser.expect(path);
        run.app.chooser.expect(path);
        // No at the question opens the dialog again; Cancel at the second question ends the save
        // without writing.
        run.app.prompter.expect(BoxAnswer::No, "File exists!");
        run.app.prompter.expect(BoxAnswer::Cancel, "File exists!");
        QVERIFY(!project::SaveProject(run.s()));
        QCOMPARE(run.app.prompter.shown().size(), 2); // no 3018
        QCOMPARE(run.app.chooser.requests().size(), 2);
        // The repeated dialog proposes the same folder and file name.
        QCOMPARE(run.app.chooser.requests().at(1).folder, run.workDir() + "/");
        QCOMPARE(run.app.chooser.requests().at(1).fileName, QString("Foreign.cfg"));
        // The file is unchanged after the cancel.
        QCOMPARE(readAll(path), before);
    }

    void cancelledDialogs()
    {
        Run run;
        // A cancelled dialog sets dialogCancelled and shows no box.
        run.app.chooser.expect(std::nullopt);
        project::SaveProject(run.s());
        QVERIFY(run.s().dialogCancelled);
        // The flag is reset between the two commands so that the load's own cancel is what sets it
        // again.
        run.s().dialogCancelled = false;
        run.app.chooser.expect(std::nullopt);
        project::LoadProject(run.s());
        QVERIFY(run.s().dialogCancelled);
        QVERIFY(run.app.prompter.shown().isEmpty());
    }

    // A disk that fills up in the middle of the new file: the report shows instead of success.
    void saveOnAFullDiskIsReported()
    {
        Run run;
        const QString path = run.path("Full.cfg");
        QVERIFY(writeAll(path, "[OLD]\r\nk=v\r\n"));
        run.app.chooser.expect(path);
        run.app.prompter.expect(BoxAnswer::Yes, "File exists!");
        run.app.prompter.expect(BoxAnswer::Ok, "Saving settings canceled.");
        {
            // The limit lasts for this block, so only the save runs with it.
            FileSizeLimit limit(1000);
            QVERIFY(limit.isSet());
            QVERIFY(!project::SaveProject(run.s()));
        }
        // The old file is still whole: the new content never replaced it.
        QCOMPARE(readAll(path), QByteArray("[OLD]\r\nk=v\r\n"));
        // Either of two error numbers is accepted at the start of the report.
        QVERIFY(run.app.prompter.last().text.startsWith("61: Error in Main Form\r\n") ||
                run.app.prompter.last().text.startsWith("57: Error in Main Form\r\n"));
        // No other file is left beside the target, hidden ones included.
        QCOMPARE(QDir(run.workDir()).entryList({"Full.cfg*"}, QDir::Files | QDir::Hidden), QStringList{"Full.cfg"});
    }

    void failedSaveLeavesTheOldFile()
    {
        // A name so long that no save file fits beside it: the new content cannot be committed.
        Run run;
        // A 250-character name, so that no save file fits beside it.
        const QString path = run.path(QString(250, 'p') + ".cfg");
        QVERIFY(writeAll(path, "[OLD]\r\nk=v\r\n"));
        run.app.chooser.expect(path);
        run.app.prompter.expect(BoxAnswer::Yes, "File exists!");
        run.app.prompter.expect(BoxAnswer::Ok, "Saving settings canceled.");
        QVERIFY(!project::SaveProject(run.s()));
        QCOMPARE(readAll(path), QByteArray("[OLD]\r\nk=v\r\n"));
        const MessageBoxRequest& report = run.app.prompter.last();
        QCOMPARE(report.title, run.errorTitle());
        QCOMPARE(report.icon, BoxIcon::Information);
        QVERIFY(report.text.contains(
            QRegularExpression("^\\d+: Error in Main Form\r\n.*\r\nSaving settings canceled\\.$",
                               QRegularExpression::DotMatchesEverythingOption)));
        // A failed save leaves no last file name.
        QVERIFY(run.s().lastFileName.isEmpty());
    }

    // A store that cannot be read: the load stops at the raster with its own report, before the
    // channels; the save leaves the old file. One box each, and neither claims success.
    void unreadableStoreStopsTheLoad()
    {
        // The extra raster has its first four positions as user bands.
        Run run({{"UB", rasterFile(kLowBand, 4)}});
        Session& s = run.s();
        const QString before = raster::CurrentRasterName(s);
        // The raster that is not current, so the load has to change the raster.
        const QString other = before == "UB" ? "ZRL640" : "UB";
        const QString path = store::storePath(s);
        // Replacing the store file with a folder of the same name makes reading the store fail.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        QByteArray file = plant();
        // Both the index and the name point to the other raster, so either way of finding it picks
        // that raster.
        file.replace("Raster=0\r\n", "Raster=" + QByteArray::number(run.rasterItem(other)) + "\r\n");
        file.replace("RasterName=ZRL640", "RasterName=" + other.toLatin1());
        QVERIFY(!run.load(file, 1));
        // No queued answer is left over, so the load asked nothing after its report.
        QCOMPARE(run.app.prompter.pending(), 0);
        const QStringList texts = run.shownTexts();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].contains(" : Error in  KSW410_Duvizivire\r\n"), qPrintable(texts[0]));
        QVERIFY2(texts[0].endsWith("\r\nLoading settings canceled."), qPrintable(texts[0]));
        QCOMPARE(run.app.prompter.last().title, run.errorTitle());
        // Raster, menu index and channel plan are as they were before the load.
        QCOMPARE(raster::CurrentRasterName(s), before);
        QCOMPARE(s.CurrentRasterIndex, run.rasterItem(before));
        QVERIFY(store::IsChannelPlanEmpty(s));
    }

    void unreadableStoreLeavesTheOldFile()
    {
        Run run;
        const QString file = run.path("Old.cfg");
        QVERIFY(writeAll(file, "[OLD]\r\nk=v\r\n"));
        const QString path = store::storePath(run.s());
        QVERIFY(QFile::remove(path));
        // The store fails again, this time for a save into an existing file.
        QVERIFY(QDir().mkdir(path));
        run.app.chooser.expect(file);
        run.app.prompter.expect(BoxAnswer::Yes, "File exists!");
        run.app.prompter.expect(BoxAnswer::Ok, "Saving settings canceled.");
        QVERIFY(!project::SaveProject(run.s()));
        QCOMPARE(run.app.prompter.pending(), 0);
        const MessageBoxRequest& report = run.app.prompter.last();
        QCOMPARE(report.title, run.errorTitle());
        QVERIFY2(report.text.contains(": Error in KSW410_Duvizivire\r\n"), qPrintable(report.text));
        QCOMPARE(readAll(file), QByteArray("[OLD]\r\nk=v\r\n"));
        // Only the old file is in the work folder, so nothing was left half written.
        QCOMPARE(QDir(run.workDir()).entryList(QDir::Files), QStringList{"Old.cfg"});
    }

    void loadChecks_data()
    {
        // The fixture with the first occurrence of from replaced by to; an empty from leaves the
        // fixture unchanged.
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        // The box texts in the order shown, the revision question included.
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("loads");

        const QString wrongFormat =
            "2022: Error in Main Form\r\nWrong Config-File-Format. File-Type not supported.\r\n"
            "Reading aborted.";
        const QString tooOld = "2021: Error in Main Form\r\nYou are trying to open a too old Config-File.\r\n"
                               "This type of File is not more supported.\r\nReading aborted.";
        const QString recommended =
            "Hardware settings stored in file are different!\r\n\r\nOverwrite with recommended "
            "settings?";
        // Reports of a value that cannot be read end with the load-cancelled line.
        auto refused = [](const QString& what) { return what + "\r\nLoading settings canceled."; };

        QTest::newRow("as saved") << QByteArray() << QByteArray() << QStringList{loaded()} << true;
        // ConfigName must begin with the expected text, with the same letter case; text after it
        // is accepted, while a shorter or other-cased value is refused.
        QTest::newRow("ConfigName with more text")
            << QByteArray("ConfigName=KSW410 CONFIG") << QByteArray("ConfigName=KSW410 CONFIG 2.0 by hand")
            << QStringList{loaded()} << true;
        QTest::newRow("ConfigName only its beginning")
            << QByteArray("ConfigName=KSW410 CONFIG") << QByteArray("ConfigName=KSW410 CONF")
            << QStringList{wrongFormat} << false;
        QTest::newRow("ConfigName in other letters")
            << QByteArray("ConfigName=KSW410 CONFIG") << QByteArray("ConfigName=ksw410 config")
            << QStringList{wrongFormat} << false;
        QTest::newRow("no ConfigName") << QByteArray("ConfigName=KSW410 CONFIG") << QByteArray("Comment=x")
                                       << QStringList{wrongFormat} << false;
        // A version below the supported one is refused as too old; a higher major version loads.
        QTest::newRow("MajorVersion 0")
            << QByteArray("MajorVersion=1") << QByteArray("MajorVersion=0") << QStringList{tooOld} << false;
        QTest::newRow("MinorVersion -1")
            << QByteArray("MinorVersion=1") << QByteArray("MinorVersion=-1") << QStringList{tooOld} << false;
        QTest::newRow("MajorVersion 2 is newer")
            << QByteArray("MajorVersion=1") << QByteArray("MajorVersion=2") << QStringList{loaded()} << true;
        // A value that is not a number is reported as a type mismatch naming its section and key.
        QTest::newRow("MajorVersion not a number")
            << QByteArray("MajorVersion=1") << QByteArray("MajorVersion=one")
            << QStringList{refused(
                   "13 : Error in  Main Form\r\nType mismatch ([VERSION-CONTROL] MajorVersion)")}
            << false;
        // The revision question is answered No by Run::load, so the file's own levels are kept.
        QTest::newRow("Revision 5 asks") << QByteArray("Revision=6") << QByteArray("Revision=5")
                                         << QStringList{recommended, loaded()} << true;
        QTest::newRow("Revision 7 does not ask")
            << QByteArray("Revision=6") << QByteArray("Revision=7") << QStringList{loaded()} << true;
        // The device name also matches without its trailing blank; another name is refused, and an
        // empty one falls back to the default with an extra box first.
        QTest::newRow("device without its trailing blank")
            << QByteArray("Device=KSW410 \r\n") << QByteArray("Device=KSW410\r\n") << QStringList{loaded()}
            << true;
        QTest::newRow("device of another kind")
            << QByteArray("Device=KSW410 \r\n") << QByteArray("Device=KSW418\r\n") << QStringList{wrongFormat}
            << false;
        QTest::newRow("no device") << QByteArray("Device=KSW410 \r\n") << QByteArray("Device=\r\n")
                                   << QStringList{"No device specified. Using default.", loaded()} << true;
        // Replacing the whole line removes the key, and a missing key reads as a type mismatch.
        QTest::newRow("missing EXPERT key")
            << QByteArray("TP_EN8=0\r\n") << QByteArray()
            << QStringList{refused("13 : Error in  Main Form\r\nType mismatch ([EXPERT] TP_EN8)")} << false;
        QTest::newRow("DATA value not a number")
            << QByteArray("SFREQ_TP3=10743") << QByteArray("SFREQ_TP3=10743MHz")
            << QStringList{refused("13 : Error in  Main Form\r\nType mismatch ([DATA] SFREQ_TP3)")} << false;
        // 40000 is above 32767, the largest 16-bit value, so it is an overflow rather than a
        // mismatch.
        QTest::newRow("DATA value beyond 16 bits")
            << QByteArray("FREQ_TP0=1178") << QByteArray("FREQ_TP0=40000")
            << QStringList{refused("6 : Error in  Main Form\r\nOverflow ([DATA] FREQ_TP0)")} << false;
        // Values far beyond every integer size, positive or negative, must give overflow too, not
        // a wrapped number.
        for (const char* huge : {"1e300", "-1e300", "4294967296", "9.2e18"}) {
            QTest::addRow("DATA value %s", huge)
                << QByteArray("FREQ_TP0=1178") << "FREQ_TP0=" + QByteArray(huge)
                << QStringList{refused("6 : Error in  Main Form\r\nOverflow ([DATA] FREQ_TP0)")} << false;
            // Even with an MHz ending, a huge raster index is reported as an overflow.
            QTest::addRow("Raster %s", huge)
                << QByteArray("Raster=0") << "Raster=" + QByteArray(huge) + "MHz"
                << QStringList{refused("6 : Error in  Main Form\r\nOverflow ([SATELLITE] Raster)")} << false;
        }
        // Input numbers above 4 and bands above 3 are reported as invalid property values.
        QTest::newRow("input number 5")
            << QByteArray("LNB_3=1") << QByteArray("LNB_3=5")
            << QStringList{refused("380 : Error in  Main Form\r\nInvalid property value ([DATA] LNB_3)")}
            << false;
        QTest::newRow("band 4")
            << QByteArray("Band_SAT_2=3") << QByteArray("Band_SAT_2=4")
            << QStringList{refused(
                   "380 : Error in  Main Form\r\nInvalid property value ([SATELLITE] Band_SAT_2)")}
            << false;
        // 1178.5 rounds half to even and gives 1178, which the check on channel 1's IF in
        // loadChecks confirms.
        QTest::newRow("whole numbers round halves to even")
            << QByteArray("FREQ_TP0=1178") << QByteArray("FREQ_TP0=1178.5") << QStringList{loaded()} << true;
    }
    void loadChecks()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QStringList, boxes);
        QFETCH(bool, loads);
        QByteArray file = plant();
        if (!from.isEmpty()) {
            // Guards against a row whose from text no longer appears in the fixture, which would
            // otherwise pass unchanged.
            QVERIFY(file.contains(from));
            file.replace(from, to);
        }
        Run run;
        Session& s = run.s();
        const QStringList before = planState(s);
        // The revision question is queued by load itself, so it is not counted again here.
        QCOMPARE(run.load(file, boxes.size() - (file.contains("Revision=5") ? 1 : 0)), loads);
        QCOMPARE(run.shownTexts(), boxes);
        if (loads) {
            // Values from the fixture: channel 1 at IF 1178, the first input on satellite 2, and
            // record 9 with output AGC 28.
            QCOMPARE(s.channel(1).ifFrequency, 1178);
            QCOMPARE(s.form.cbxSat[0].index, 2);
            QCOMPARE(store::ReadRecord(s, 9).outputAgc, 28);
        } else {
            // A refused load leaves the plan unchanged, shows an information box with the error
            // title and clears the last file name.
            QCOMPARE(planState(s), before);
            QCOMPARE(run.app.prompter.last().title, run.errorTitle());
            QCOMPARE(run.app.prompter.last().icon, BoxIcon::Information);
            QVERIFY(s.lastFileName.isEmpty());
        }
    }

    // The bytes of a project file load as the file does: the same boxes and the same plan, store
    // and list, without a file dialog.
    void bytesLoadAsTheFileDoes_data() { loadChecks_data(); }
    void bytesLoadAsTheFileDoes()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QStringList, boxes);
        QFETCH(bool, loads);
        QByteArray file = plant();
        if (!from.isEmpty())
            file.replace(from, to);
        const bool asks = file.contains("Revision=5");
        Run byPath;
        // The same file loaded through the dialog gives the reference state.
        QCOMPARE(byPath.load(file, boxes.size() - (asks ? 1 : 0)), loads);

        Run byBytes;
        // Without a dialog the answers are queued here in the same order, with the revision
        // question first when the bytes ask it.
        if (asks)
            byBytes.app.prompter.expect(BoxAnswer::No, "Hardware settings");
        for (int i = asks ? 1 : 0; i < boxes.size(); ++i)
            byBytes.app.prompter.expect(BoxAnswer::Ok);
        QCOMPARE(project::LoadProjectBytes(byBytes.s(), file), loads);
        QCOMPARE(byBytes.shownTexts(), boxes);
        // Plan, store and list match the load through the dialog field by field.
        QCOMPARE(planState(byBytes.s()), planState(byPath.s()));
        QVERIFY(byBytes.app.chooser.requests().isEmpty());
    }

    // Every key that becomes a field of the device data file, at both edges of its range and one
    // step beyond: a project no device data file can take is refused as a whole.
    void valuesOutsideTheDataFileRanges_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("refusal");
        // Per key: its fixture value on channel 2, the field named in the report, values that must
        // load and values that must be refused.
        const struct {
            const char* key;
            const char* value; // in the plant, channel 2
            const char* field;
            QList<int> taken;
            QList<int> refused;
        } keys[] = {
            {"FREQ_TP1", "1350", "inputIf", {0, 950, 2200}, {-1, 1, 7, 949, 2201, 30000, 32767}},
            {"IN_AGC1", "11", "inputAgc", {0, 31}, {-1, 32}},
            {"OUT_AGC1", "21", "outputAgc", {0, 31}, {-1, 32}},
            {"OUT_PGA1", "1", "amplifierStep", {0, 5}, {-1, 6, 7}},
            {"TP_EN1", "1", "enabled", {0, 1}, {-1, 2, 7}},
            {"DISEQC_TP1", "0", "diseqc", {0, 4}, {-1, 5}}, // it becomes the input's
        };
        for (const auto& k : keys) {
            // The line end keeps the match to the whole value of that one key.
            const QByteArray from = QByteArray(k.key) + "=" + k.value + "\r\n";
            // FREQ and DISEQC keys live in DATA and the rest in EXPERT, so OUT_PGA1 is reported
            // under [EXPERT].
            const bool data = QByteArray(k.key).startsWith("FREQ") || QByteArray(k.key).startsWith("DISEQC");
            const QString section = data ? "DATA" : "EXPERT";
            for (const int v : k.taken)
                QTest::addRow("%s=%d", k.key, v)
                    << from << QByteArray(k.key) + "=" + QByteArray::number(v) + "\r\n"
                    << QString();
            // For example, OUT_AGC1=32 expects a report naming channel 2, value 32 and field
            // outputAgc, under [EXPERT] OUT_AGC1, since index 1 is channel 2.
            for (const int v : k.refused) {
                QTest::addRow("%s=%d", k.key, v)
                    << from << QByteArray(k.key) + "=" + QByteArray::number(v) + "\r\n"
                    << QString(
                           "2024: Error in Main Form\r\nChannel 2: value %1 of %2 does not fit into the data "
                           "file ([%3] %4).\r\nReading aborted.")
                           .arg(v)
                           .arg(k.field, section, k.key);
            }
        }
        // Input 4 is in range for LNB_1 and loads.
        QTest::newRow("LNB_1=4") << QByteArray("LNB_1=2\r\n") << QByteArray("LNB_1=4\r\n") << QString();
        // A command beyond the list on a channel without an input is accepted.
        QTest::newRow("DISEQC_TP4=9 without an input")
            << QByteArray("DISEQC_TP4=0\r\n") << QByteArray("DISEQC_TP4=9\r\n") << QString();
        // A negative input number is refused as an invalid property value, not with the data-file
        // report.
        QTest::newRow("LNB_1=-1") << QByteArray("LNB_1=2\r\n") << QByteArray("LNB_1=-1\r\n")
                                  << "380 : Error in  Main Form\r\nInvalid property value ([DATA] "
                                     "LNB_1)\r\nLoading settings canceled.";
    }
    void valuesOutsideTheDataFileRanges()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, refusal);
        QByteArray file = plant();
        QVERIFY(file.contains(from));
        file.replace(from, to);
        Run run;
        Session& s = run.s();
        const QStringList before = planState(s);
        // One box either way: the success report or the refusal.
        QCOMPARE(run.load(file, 1), refusal.isEmpty());
        if (refusal.isEmpty()) {
            QCOMPARE(run.shownTexts(), QStringList{loaded()});
            return;
        }
        QCOMPARE(run.shownTexts(), QStringList{refusal});
        QCOMPARE(planState(s), before);
    }

    void recommendedLevelsAreNotTheFilesToCheck()
    {
        // With the recommended levels the file's levels are not taken, so not refused either.
        QByteArray file = plant();
        // Revision 5 asks the recommended-settings question; OUT_PGA1=7 lies outside the range of
        // the step.
        file.replace("Revision=6", "Revision=5");
        file.replace("OUT_PGA1=1\r\n", "OUT_PGA1=7\r\n");
        Run run;
        // With Yes, channel 2's step comes from the hardware row, so the 7 is never checked.
        QVERIFY(run.load(file, 1, BoxAnswer::Yes));
        QCOMPARE(store::ReadRecord(run.s(), 2).amplifierStep, run.s().hardwareRow(2).amplifierStep);
        Run kept;
        // With No, the file's levels are taken and the 7 is refused, naming its key.
        QVERIFY(!kept.load(file, 1, BoxAnswer::No));
        QVERIFY(kept.shownTexts().last().contains("([EXPERT] OUT_PGA1)"));
    }

    // A load that does not end in a loaded file leaves the plan as it was: cancelled at the
    // question or in the dialog, or refused for what the chosen file holds. The plan is cleared
    // only once a file has been read and checked.
    void failedLoadLeavesThePlan_data()
    {
        QTest::addColumn<QString>("chosen"); // "-": Cancel at the question; empty: dialog cancelled
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("report"); // the start of the error report; empty: none

        const QString wrongFormat = "2022: Error in Main Form\r\nWrong Config-File-Format.";
        // A version too old to read.
        QByteArray tooOld = plant();
        tooOld.replace("MajorVersion=1", "MajorVersion=0");
        // Channel 3's command 5 is beyond the list and cannot go into the data file.
        QByteArray outOfRange = plant();
        outOfRange.replace("DISEQC_TP2=2", "DISEQC_TP2=5");
        QTest::newRow("Cancel at the question") << "-" << QByteArray() << QString();
        QTest::newRow("dialog cancelled") << "" << QByteArray() << QString();
        // Half of the fixture lacks keys, which reads as a type mismatch.
        QTest::newRow("truncated project")
            << "half.cfg" << plant().left(plant().size() / 2) << "13 : Error in  Main Form\r\nType mismatch";
        QTest::newRow("not a project (PDF)")
            << "manual.pdf" << QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n") << wrongFormat;
        QTest::newRow("device data file")
            << "plan.hex" << readAll(testDataPath("full-plan.hex")) << wrongFormat;
        QTest::newRow("device data file of 407 bytes")
            << "short.hex" << readAll(testDataPath("full-plan.hex")).left(407) << wrongFormat;
        QTest::newRow("damaged device data file")
            << "damaged.hex" << readAll(testDataPath("full-plan-damaged.hex")) << wrongFormat;
        QTest::newRow("too old") << "old.cfg" << tooOld << "2021: Error in Main Form";
        QTest::newRow("DiSEqC command beyond the list")
            << "range.cfg" << outOfRange
            << "2024: Error in Main Form\r\nChannel 3: value 5 of diseqc does not fit into the data file "
               "([DATA] DISEQC_TP2).";
        // No bytes are written, so the chosen file does not exist and the load reports the wrong
        // format.
        QTest::newRow("file gone") << "gone.cfg" << QByteArray() << wrongFormat;
    }
    void failedLoadLeavesThePlan()
    {
        QFETCH(QString, chosen);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, report);
        Run run;
        Session& s = run.s();
        loadPlantWithSpareInput(run);
        // A last name is set so the check at the end can show a refused file clears it.
        s.lastFileName = "Plant.cfg";
        const QStringList before = planState(s);
        // The dialog requests so far, so only this load's requests are counted.
        const qsizetype dialogs = run.app.chooser.requests().size();

        // The plan is not empty, so the overwrite question comes first; "-" answers it with Cancel
        // and no dialog opens.
        run.app.prompter.expect(chosen == "-" ? BoxAnswer::Cancel : BoxAnswer::Ok,
                                "Channel list is not empty! Overwrite it?");
        if (chosen.isEmpty())
            run.app.chooser.expect(std::nullopt);
        else if (chosen != "-")
            run.app.chooser.expect(run.path(chosen));
        // Only non-empty bytes are written, which keeps the gone file absent.
        if (!bytes.isEmpty())
            QVERIFY(writeAll(run.path(chosen), bytes));
        if (!report.isEmpty())
            run.app.prompter.expect(BoxAnswer::Ok, report);
        QVERIFY(!project::LoadProject(s));

        QCOMPARE(run.app.prompter.pending(), 0);
        QCOMPARE(run.app.chooser.requests().size() - dialogs, chosen == "-" ? 0 : 1);
        // The overwrite question alone, or that question plus the report.
        QCOMPARE(run.app.prompter.shown().size(), report.isEmpty() ? 1 : 2);
        QCOMPARE(planState(s), before);
        QCOMPARE(s.dialogCancelled, chosen.isEmpty());
        if (!report.isEmpty()) {
            // Type-mismatch reports end with the load-cancelled line, the others with the
            // reading-aborted line.
            QVERIFY2(run.app.prompter.last().text.endsWith(report.startsWith("13 ")
                                                               ? "\r\nLoading settings canceled."
                                                               : "\r\nReading aborted."),
                     qPrintable(run.app.prompter.last().text));
            QVERIFY(s.lastFileName.isEmpty());
        }
    }

    // The store fails while the file is being taken, after the raster name was not found: the
    // plan goes back to what it was before the question; the store, which cannot take its bytes
    // back either, says so.
    void storeFailingHalfWayPutsThePlanBack()
    {
        Run run({{"Low", rasterFile(kLowBand)}});
        Session& s = run.s();
        QByteArray start = plant();
        // The first load selects the Low raster and mode 1, so the plan to put back differs from a
        // fresh start.
        start.replace("RasterName=ZRL640", "RasterName=Low");
        start.replace("Operation Mode=0", "Operation Mode=1");
        QVERIFY(run.load(start, 1));
        run.app.prompter.clear();
        QCOMPARE(raster::CurrentRasterName(s), QString("Low"));
        QStringList before = planState(s);
        const QStringList listBefore = s.form.cbxUCh.items;

        QByteArray file = plant();
        // The raster name is not found, which shows the frequency-step box and falls back to
        // another raster.
        file.replace("RasterName=ZRL640", "RasterName=Gone");
        QVERIFY(writeAll(run.path("gone.cfg"), file));
        // When that box shows, the store is replaced by a folder, so it fails after the load has
        // begun taking the file.
        run.app.prompter.onShow = [&s](const MessageBoxRequest& box) {
            if (box.text.startsWith("Frequency step not found")) {
                QFile::remove(store::storePath(s));
                QDir().mkdir(store::storePath(s));
            }
        };
        // The boxes in order: the overwrite question, the step box, the store's system error and
        // the cancel report.
        run.app.prompter.expect(BoxAnswer::Ok, "Channel list is not empty!");
        run.app.chooser.expect(run.path("gone.cfg"));
        run.app.prompter.expect(BoxAnswer::Ok, "Frequency step not found.");
        run.app.prompter.expect(BoxAnswer::Ok, "Systemerror:");
        run.app.prompter.expect(BoxAnswer::Ok, "Loading settings canceled.");
        QVERIFY(!project::LoadProject(s));
        QCOMPARE(run.app.prompter.pending(), 0);
        QCOMPARE(run.app.prompter.last().title, run.errorTitle());

        QStringList after = planState(s);
        // Entry 13 is removed from both lists so the remaining entries still compare position by
        // position.
        before.removeAt(13); // the store's bytes: it is a folder now
        after.removeAt(13);
        QCOMPARE(after, before);
        QCOMPARE(s.form.cbxUCh.items, listBefore);
    }

    // What a failed load puts back is every part of the plan as it was taken, the store's bytes
    // too, however much of another file was taken in between.
    void snapshotPutsThePlanBack()
    {
        Run run({{"Low", rasterFile(kLowBand)}});
        Session& s = run.s();
        loadPlantWithSpareInput(run);
        const QStringList before = planState(s);
        // The form and the snapshot are taken before the other file is loaded.
        const MainFormControls form = s.form;
        const PlanSnapshot snapshot(s);

        // The other file changes raster, mode, a satellite, a band, an input, a frequency and a
        // level, so the restore has to cover all of them.
        QByteArray other = plant();
        other.replace("RasterName=ZRL640", "RasterName=Low");
        other.replace("Operation Mode=0", "Operation Mode=1");
        other.replace("Name_SAT_3=unused", "Name_SAT_3=TestSat");
        other.replace("Band_SAT_1=2", "Band_SAT_1=1");
        other.replace("LNB_4=0", "LNB_4=4");
        other.replace("FREQ_TP4=0", "FREQ_TP4=1200");
        other.replace("IN_AGC0=10", "IN_AGC0=17");
        run.app.prompter.expect(BoxAnswer::Ok, "Channel list is not empty!");
        QVERIFY(run.load(other, 1));
        QVERIFY(planState(s) != before);

        // The restore is called by hand, after a load that succeeded.
        snapshot.restore(s);
        QCOMPARE(planState(s), before);
        QCOMPARE(s.form.mRZrl.size(), form.mRZrl.size());
        QCOMPARE(s.form.cbxUCh.items, form.cbxUCh.items);
        QCOMPARE(s.form.cbxInFreq.items, form.cbxInFreq.items);
        QCOMPARE(s.form.txtExpOvw.text, form.txtExpOvw.text);
    }

    // --- the inputs' DiSEqC commands ------------------------------------------------------------

    // Save Project, then Load Project on a fresh start and Save Hex-File: every input that carries
    // a channel has its DiSEqC command again, in the lists and in the device data file.
    void inputsKeepTheirDiseqcThroughAProject_data()
    {
        QTest::addColumn<QList<int>>("diseqc");
        QTest::newRow("1 2 3 4") << QList<int>{1, 2, 3, 4};
        QTest::newRow("0 4 2 1") << QList<int>{0, 4, 2, 1};
        QTest::newRow("all SAT-B/OPT-B") << QList<int>{4, 4, 4, 4};
    }
    void inputsKeepTheirDiseqcThroughAProject()
    {
        QFETCH(QList<int>, diseqc);
        QByteArray project;
        {
            Run a;
            Session& s = a.s();
            for (int i = 0; i < 4; ++i) {
                // With a user-defined satellite on every input, band i and the row's command.
                standard::selectSatellite(s, i, 1); // user-defined: the list looks nothing up
                standard::selectBand(s, i, i);
                standard::selectDiseqc(s, i, diseqc[i]);
            }
            // Two channels on each input, as Add assigns them: with the input's command.
            for (int n = 1; n <= 8; ++n) {
                // Two channels per input: channels 1 and 2 on input 1, up to 7 and 8 on input 4.
                const int i = (n - 1) / 2;
                // For example, channel 3 is on input 2 at IF 1300 with transponder 1300 + 9750 =
                // 11050; inputs 3 and 4 add 10600 instead.
                const int ifFrequency = 1000 + 100 * n;
                s.channel(n) = OutputChannel{uint8_t(i + 1),
                                             int16_t(ifFrequency),
                                             int16_t(ifFrequency + (i < 2 ? 9750 : 10600)),
                                             int16_t(s.form.cbxSat[i].index),
                                             int16_t(i),
                                             int16_t(diseqc[i]),
                                             7};
                // Stores each channel by its index from 0, as Add does, so the store holds the
                // input's command.
                QVERIFY(!standard::StoreChannel(s, n - 1));
            }
            a.app.chooser.expect(a.path("plan.cfg"));
            a.app.prompter.expect(BoxAnswer::Ok, "Settings saved");
            QVERIFY(project::SaveProject(s));
            project = readAll(a.path("plan.cfg"));
        }
        Run b;
        Session& s = b.s();
        QVERIFY(b.load(project, 1));
        b.app.chooser.expect(b.path("plan.hex"));
        b.app.prompter.expect(BoxAnswer::Ok, "Data saved successfull.");
        QVERIFY(datafile::SaveHexFile(s));
        // The written data file is decoded with the device name's length.
        const datafile::DataFileContent written =
            datafile::decode(readAll(b.path("plan.hex")), static_cast<int>(s.DeviceName.size()));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(s.form.cbxDiseqc[i].index, diseqc[i]);
            QCOMPARE(s.lnbInputs[i].diseqcIndex, diseqc[i]);
            // Each input's command is in its list, its input record and the data file alike.
            QCOMPARE(written.inputs[i].diseqc, diseqc[i]);
        }
        // The channels are all there, each with its own command.
        for (int n = 1; n <= 8; ++n) {
            QCOMPARE(s.channel(n).diseqcIndex, diseqc[(n - 1) / 2]);
            QCOMPARE(s.channel(n).ifFrequency, 1000 + 100 * n);
        }
        // Inputs and channels agree, so no DiSEqC warning is found.
        QVERIFY(findingLines(s).filter("DiSEqC").isEmpty());
    }

    // The channels of one input disagree: the input takes the first channel's command, every
    // channel keeps its own, and the plan check warns about the other one.
    void disagreeingChannelsTakeTheFirstOnesCommand_data()
    {
        QTest::addColumn<int>("first");  // DISEQC_TP0: channel 1, the first on LNB1
        QTest::addColumn<int>("second"); // DISEQC_TP3: channel 4, the second on LNB1
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("german");
        QTest::newRow("the second differs")
            << 1 << 3
            << "Ch4 warning: Its transponder was taken with the DiSEqC command SAT-A/OPT-B, but LNB1 is "
               "set to SAT-A/OPT-A."
            << QString::fromUtf8("Ch4 Warnung: Der Transponder wurde mit dem DiSEqC-Befehl SAT-A/OPT-B "
                                 "gewählt, aber LNB1 ist auf SAT-A/OPT-A eingestellt.");
        QTest::newRow("the first differs")
            << 4 << 1
            << "Ch4 warning: Its transponder was taken with the DiSEqC command SAT-A/OPT-A, but LNB1 is "
               "set to SAT-B/OPT-B."
            << QString::fromUtf8("Ch4 Warnung: Der Transponder wurde mit dem DiSEqC-Befehl SAT-A/OPT-A "
                                 "gewählt, aber LNB1 ist auf SAT-B/OPT-B eingestellt.");
    }
    void disagreeingChannelsTakeTheFirstOnesCommand()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, warning);
        QFETCH(QString, german);
        QByteArray file = plant();
        // Channels 1 and 4 are both on the first input; only their commands are changed.
        file.replace("DISEQC_TP0=1", "DISEQC_TP0=" + QByteArray::number(first));
        file.replace("DISEQC_TP3=1", "DISEQC_TP3=" + QByteArray::number(second));
        Run run;
        Session& s = run.s();
        QVERIFY(run.load(file, 1));
        // The input takes channel 1's command while both channels keep their own.
        QCOMPARE(s.form.cbxDiseqc[0].index, first);
        QCOMPARE(s.lnbInputs[0].diseqcIndex, first);
        QCOMPARE(s.channel(1), (OutputChannel{1, 1178, 11778, 2, 0, int16_t(first), 0}));
        QCOMPARE(s.channel(4), (OutputChannel{1, 993, 10743, 2, 0, int16_t(second), 0}));
        QCOMPARE(store::ReadRecord(s, 1).diseqcIndex, first);
        QCOMPARE(store::ReadRecord(s, 4).diseqcIndex, second);

        // The warning is always on channel 4, whichever of the two differs from the fixture,
        // because the input follows channel 1.
        QCOMPARE(findingLines(s).filter("DiSEqC"), QStringList{warning});
        // Language 0 gives the same warning in German.
        s.language = 0;
        QCOMPARE(findingLines(s).filter("DiSEqC"), QStringList{german});
    }

    // An input that no channel uses keeps the command it shows; the others take their channels'.
    void inputWithoutChannelsKeepsItsCommand()
    {
        Run run;
        Session& s = run.s();
        // Every input shows command 3 before the load.
        for (int i = 0; i < 4; ++i)
            standard::selectDiseqc(s, i, 3);
        QVERIFY(run.load(plant(), 1));
        const int expected[] = {1, 0, 2, 3}; // LNB4 carries no channel of the plant
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(s.form.cbxDiseqc[i].index, expected[i]);
            QCOMPARE(s.lnbInputs[i].diseqcIndex, expected[i]);
        }
        QVERIFY(findingLines(s).filter("DiSEqC").isEmpty());
    }

    void satelliteNoLongerListedBecomesUserDefined_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("expected");
        QTest::newRow("gone") << "Gone 1.0E" << 1;
        // Names compare with their letter case, so a differently cased name becomes user-defined.
        QTest::newRow("other letters") << "testsat" << 1;
        QTest::newRow("listed") << "TestSat" << 2;
        QTest::newRow("unused") << "unused" << 0;
        QTest::newRow("user-defined") << "user-defined" << 1;
    }
    void satelliteNoLongerListedBecomesUserDefined()
    {
        QFETCH(QString, name);
        QFETCH(int, expected);
        QByteArray file = plant();
        file.replace("Name_SAT_2=TestSat", "Name_SAT_2=" + name.toLatin1());
        Run run;
        run.load(file, 1);
        QCOMPARE(run.s().form.cbxSat[2].index, expected);
        QCOMPARE(run.s().lnbInputs[2].satelliteIndex, expected);
        // Item 1 shows the user-defined caption; the other items show the name from the file.
        QCOMPARE(run.s().form.cbxSat[2].text(), expected == 1 ? QString("user-defined") : name);
    }

    void rasterByIndexThenByName_data()
    {
        QTest::addColumn<QStringList>("rasters");
        QTest::addColumn<QByteArray>("rasterKey");
        QTest::addColumn<QString>("rasterName");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("notFound");

        // Written as raster files beside the built-in one, the menu sorts them as the comment
        // below shows.
        const QStringList some{"Alpha", "KSW410", "Beta"};
        // Menu: Alpha, Beta, KSW410, ZRL640.
        QTest::newRow("name under another index") << some << QByteArray("Raster=0") << "ZRL640"
                                                  << "ZRL640" << false;
        QTest::newRow("index and name agree") << some << QByteArray("Raster=1") << "Beta"
                                              << "Beta" << false;
        QTest::newRow("index beyond the menu") << some << QByteArray("Raster=17") << "Beta"
                                               << "Beta" << false;
        QTest::newRow("no index") << some << QByteArray() << "Beta"
                                  << "Beta" << false;
        // A name that differs in letter case, or an unknown name, falls back to the device's
        // raster with an extra box, or to item 0 when there is none.
        QTest::newRow("names compare exactly") << some << QByteArray("Raster=1") << "beta"
                                               << "KSW410" << true;
        QTest::newRow("unknown name: the device's raster") << some << QByteArray("Raster=3") << "Gone"
                                                           << "KSW410" << true;
        QTest::newRow("unknown name, no device raster: item 0")
            << QStringList{"Alpha"} << QByteArray("Raster=1") << "Gone"
            << "Alpha" << true;
    }
    void rasterByIndexThenByName()
    {
        QFETCH(QStringList, rasters);
        QFETCH(QByteArray, rasterKey);
        QFETCH(QString, rasterName);
        QFETCH(QString, selected);
        QFETCH(bool, notFound);
        QList<QPair<QString, QByteArray>> files;
        for (const QString& r : rasters)
            files.append({r, rasterFile(kBroadband)});
        Run run(files);
        QByteArray file = plant();
        // An empty key removes the whole Raster line.
        file.replace("Raster=0\r\n", rasterKey.isEmpty() ? QByteArray() : rasterKey + "\r\n");
        file.replace("RasterName=ZRL640", "RasterName=" + rasterName.toLatin1());
        // The not-found box comes before the success report.
        run.load(file, notFound ? 2 : 1);
        QStringList expected{loaded()};
        if (notFound)
            expected.prepend("Frequency step not found. Set step to default.");
        QCOMPARE(run.shownTexts(), expected);
        QCOMPARE(raster::CurrentRasterName(run.s()), selected);
        QCOMPARE(run.s().CurrentRasterIndex, run.rasterItem(selected));
    }

    void workingMode_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("5") << "5" << 5;
        // Values beyond the modes, not a number, empty or negative all give mode 0.
        QTest::newRow("9 is beyond the modes") << "9" << 0;
        QTest::newRow("7 is beyond the modes") << "7" << 0;
        QTest::newRow("not a number") << "three" << 0;
        QTest::newRow("missing") << "" << 0;
        QTest::newRow("negative") << "-1" << 0;
    }
    void workingMode()
    {
        QFETCH(QString, value);
        QFETCH(int, expected);
        Run run({{"Low", rasterFile(kLowBand)}});
        Session& s = run.s();
        // Starting from mode 1 means a 0 afterwards can only come from the load.
        modes::setScrollValue(s, 1); // a mode other than every expected one
        QByteArray file = plant();
        file.replace("RasterName=ZRL640", "RasterName=Low");
        file.replace("Operation Mode=0", "Operation Mode=" + value.toLatin1());
        run.load(file, 1);
        QCOMPARE(run.shownTexts(), QStringList{loaded()});
        QCOMPARE(s.WorkingMode, expected);
        // The mode list follows the mode.
        QCOMPARE(s.form.cbxCfg.index, expected);
    }

    void recordsKeepTheirInputAmplifierAndTakeTheRastersKind()
    {
        Run run({{"UB", rasterFile(kLowBand, 4)}});
        Session& s = run.s();
        for (int n = 1; n <= 9; ++n) {
            ChannelRecord r = store::ReadRecord(s, n);
            // Input amplifiers 1, 2, 3, 0 and so on, and kind 0, set before the load.
            r.inputAmplifier = static_cast<int16_t>(n % 4);
            r.kind = 0;
            QVERIFY(!store::WriteRecord(s, n, r));
        }
        QByteArray file = plant();
        file.replace("RasterName=ZRL640", "RasterName=UB");
        run.load(file, 1);
        QCOMPARE(raster::CurrentRasterName(s), QString("UB"));
        for (int n = 1; n <= 9; ++n) {
            const ChannelRecord r = store::ReadRecord(s, n);
            QCOMPARE(r.inputAmplifier, n % 4);
            // The kind comes from the raster: 6 for its four user bands, 7 after them.
            QCOMPARE(r.kind, n <= 4 ? 6 : 7);
            // For example, channel 1 at 10750 MHz gives an output IF of 1000.
            QCOMPARE(r.outputIf, kLowBand[n - 1] - 9750);
            // From the fixture: channel 1 at 20 up to channel 9 at 28.
            QCOMPARE(r.outputAgc, 19 + n);
        }
    }

    void recommendedLevelsReplaceTheFilesLevels()
    {
        Run run;
        Session& s = run.s();
        QByteArray file = plant();
        file.replace("Revision=6", "Revision=5");
        // Channel 4's levels are removed; with recommended levels they are not read, so their
        // absence is not a type mismatch.
        file.replace("IN_AGC3=13\r\nOUT_AGC3=23\r\nOUT_PGA3=3\r\n", ""); // not needed then
        run.load(file, 1, BoxAnswer::Yes);
        QCOMPARE(run.shownTexts().last(), loaded());
        for (int n = 1; n <= 9; ++n) {
            const ChannelRecord r = store::ReadRecord(s, n);
            QCOMPARE(r.inputAgc, s.hardwareRow(n).inputAgc);
            QCOMPARE(r.outputAgc, s.hardwareRow(n).outputAgc);
            QCOMPARE(r.amplifierStep, s.hardwareRow(n).amplifierStep);
            // The enabled flag still comes from the file: channels 1 to 4.
            QCOMPARE(r.enabled, n <= 4 ? 1 : 0);
        }
        // The hardware row for channel 6 gives 27.
        QCOMPARE(store::ReadRecord(s, 6).outputAgc, 27); // row Ch6 of HW.cfg
    }

    void deviceMenuShown_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<bool>("loads");
        QTest::newRow("KSW418") << "KSW418" << QList<int>{1} << true;
        // A name contained in both menu items selects both in turn, and the last one stays.
        QTest::newRow("contained in both: the last stays") << "KSW41" << QList<int>{0, 1} << true;
        QTest::newRow("empty: item 0") << "" << QList<int>{0} << true;
        // An unknown device selects nothing and refuses the file.
        QTest::newRow("unknown") << "XYZ" << QList<int>{} << false;
    }
    void deviceMenuShown()
    {
        QFETCH(QString, device);
        QFETCH(QList<int>, selected);
        QFETCH(bool, loads);
        Run run;
        run.s().form.mDevMain.visible = true;
        QByteArray file = plant();
        file.replace("Device=KSW410 ", "Device=" + device.toLatin1());
        QVERIFY(writeAll(run.path("d.cfg"), file));
        run.app.chooser.expect(run.path("d.cfg"));
        if (device.isEmpty())
            run.app.prompter.expect(BoxAnswer::Ok, "No device specified.");
        run.app.prompter.expect(BoxAnswer::Ok, loads ? "Settings loaded" : "2022: Error in Main Form");
        QList<int> clicks;
        // Each device menu item the load selects is passed to the callback by its index.
        project::LoadProject(run.s(), [&clicks](int k) { clicks << k; });
        QCOMPARE(clicks, selected);
    }
};

QTEST_GUILESS_MAIN(TestProject)
#include "tst_project.moc"
