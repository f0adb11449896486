/*
 * Covers start-up and shutdown of the main form: Form_Load on the installation data, and the
 * conditions that end it with a critical box and a ProgramEnd exception. It also covers the
 * one-program-per-folder lock, the delayed first-show set-up in Form_Activate, the device menu and
 * the ways out. The helpers start-up leans on are tested too: the HW.cfg parser, the choice of
 * start-up raster, the private run folder and the file matching in fs. Most tests build a fresh
 * TestApp, whose installation folder a test may damage before MainForm runs.
 */
#include "app/HardwareConfig.h"
#include "app/MainForm.h"
#include "app/Shell.h"
#include "core/DeviceTables.h"
#include "core/FileSystem.h"
#include "core/Session.h"
#include "plan/ChannelList.h"
#include "plan/ChannelStore.h"
#include "platform/Settings.h"
#include "support/Files.h"
#include "support/StartedProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// kHwBroken is the full text for an HW.cfg that is present but cannot be parsed; the other fatal
// texts end with kTerminated after their own first line.
const QString kTerminated = QStringLiteral("Programm will be terminated.");
const QString kHwBroken =
    QStringLiteral("Error Number: 2027\r\nSource:  GetHWSettings\r\nConfig-File not found.\r\n"
                   "Programm will be terminated.");
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void loadsWithTheInstallationData()
    {
        TestApp app;
        MainForm form(*app.session);
        form.Form_Load();
        Session& s = *app.session;
        QCOMPARE(s.DeviceName, QStringLiteral("KSW410 "));
        QCOMPARE(s.DataFileName, QStringLiteral("KSW410CL.HEX"));
        QCOMPARE(s.form.caption, QStringLiteral("KSW410 "));
        QVERIFY(!s.form.mDevMain.visible);
        QCOMPARE(s.form.mRZrl.first().caption, QStringLiteral("ZRL640"));
        QVERIFY(s.form.mRZrl.first().checked);
        QCOMPARE(s.HardwareDefaults.size(), 10); // nine rows and the trailing zero row
        QCOMPARE(s.HardwareDefaults.last().outputAgc, int16_t(0));
        // Before the first show, only three working modes are offered; the set-up in Form_Activate
        // raises this later.
        QCOMPARE(s.WorkingModeCount, 3);
        QCOMPARE(s.form.cbxCfg.count(), 3);
        // The scroll bar's maximum is the last mode index, which is count - 1.
        QCOMPARE(s.form.vscrCfg.maximum, 2);
        QVERIFY(s.form.picStd.visible);
        QVERIFY(!s.form.picExp.visible);
        QCOMPARE(s.form.cbxLnbSel.items, QStringList({"LNB1", "LNB2", "LNB3", "LNB4"}));
        QCOMPARE(s.form.cbxExpLnb.items.first(), QStringLiteral("disconnected"));
        QCOMPARE(s.form.cbxExpOutAgc.index, 25);
        QCOMPARE(s.form.cbxExpOutPga.text(), QStringLiteral("0 dB"));
        QCOMPARE(s.form.cbxUCh.count(), 9);
        // Each position entry shows its channel number and its raster frequency, here 10760 MHz
        // for the first.
        QCOMPARE(s.form.cbxUCh.items.first(), QStringLiteral("Ch 1 ( 10760MHz )"));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(s.form.cbxSat[i].index, 0);
            QCOMPARE(s.form.cbxSatBd[i].count(), 4);
            QCOMPARE(s.form.cbxDiseqc[i].count(), 5);
        }

        // The store: 252 bytes, default levels, the raster's IF and kind.
        QFile f(store::storePath(s));
        // There are nine records, each with input AGC 0, input amplifier 3, output AGC 25, step 3
        // and kind 7. Each carries the start-up raster's output IF, rising by 140 per position
        // from 1010 to 2130.
        QCOMPARE(f.size(), qint64(252));
        const int expectedIf[9] = {1010, 1150, 1290, 1430, 1570, 1710, 1850, 1990, 2130};
        for (int n = 1; n <= 9; ++n) {
            const ChannelRecord r = store::ReadRecord(s, n);
            QCOMPARE(r.inputAgc, int16_t(0));
            QCOMPARE(r.inputAmplifier, int16_t(3));
            QCOMPARE(r.outputAgc, int16_t(25));
            QCOMPARE(r.amplifierStep, int16_t(3));
            QCOMPARE(r.outputIf, expectedIf[n - 1]);
            QCOMPARE(r.kind, int16_t(7));
        }
        // Start-up also writes the channel list text file and fills Rtb, which starts with the
        // file information and the raster name.
        QVERIFY(QFile::exists(s.tempPath("tmpstream.txt")));
        QVERIFY(s.form.Rtb.text.startsWith("File information:  \nFrequency steps:  ZRL640\n"));
    }

    void fatalStartupConditions_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("text");
        QTest::newRow("HW.cfg missing") << "rm HW.cfg"
                                        << "Config-File not found.\r\n" + kTerminated;
        QTest::newRow("HW.cfg line with four fields") << "hw 4fields" << kHwBroken;
        QTest::newRow("HW.cfg non-numeric field") << "hw text" << kHwBroken;
        QTest::newRow("HW.cfg empty") << "hw empty" << kHwBroken;
        QTest::newRow("raster missing") << "rm ZRL640.map"
                                        << "MAP-File not found.\r\n" + kTerminated;
    }
    void fatalStartupConditions()
    {
        QFETCH(QString, damage);
        QFETCH(QString, text);
        TestApp app;
        // Each row damages the installation one way: it removes a file, or rewrites HW.cfg with a
        // short line, with a word where a number belongs, or with nothing at all.
        if (damage.startsWith("rm "))
            QVERIFY(QFile::remove(app.appPath(damage.mid(3))));
        else if (damage == "hw 4fields")
            app.writeFile("HW.cfg",
                          "\"Levels\",1\r\n\"Ch1\",0,1,25,3\r\n\"Ch2\",0,1,25\r\n\"Ch3\",0,1,25,3\r\n");
        else if (damage == "hw text")
            app.writeFile("HW.cfg", "\"Levels\",1\r\n\"Ch1\",0,1,high,3\r\n");
        else if (damage == "hw empty")
            app.writeFile("HW.cfg", "");
        // One box is expected; Form_Load must show it and then throw ProgramEnd rather than
        // return.
        app.prompter.expect(BoxAnswer::Ok);
        MainForm form(*app.session);
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, form.Form_Load());
        QCOMPARE(app.prompter.shown().size(), 1);
        QCOMPARE(app.prompter.last().text, text);
        QCOMPARE(app.prompter.last().icon, BoxIcon::Critical);
        QCOMPARE(app.prompter.last().title, QStringLiteral("KSW410_Duvizivire"));
    }

    // One program per installation folder: a second start on a folder in use says so in the stored
    // language and ends without touching the channel plan store; a lock whose program has ended is
    // taken over.
    void secondStartOnAFolderInUse_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("German") << "0" << QString::fromUtf8("Das Programm läuft bereits aus diesem Ordner:");
        QTest::newRow("English") << "1"
                                 << "The program is already running from this folder:";
    }
    void secondStartOnAFolderInUse()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        TestApp app;
        app.session->DeviceName = device::DeviceKsw410;
        // The stored language value picks the text: 0 gives German and 1 gives English.
        app.session->settings->setValue(shell::settingsApplication(*app.session),
                                        QString::fromLatin1(shell::LanguageValue), language);
        // A lock held by the test stands for another program still running on the folder;
        // tryLock(0) takes it without waiting.
        QLockFile running(app.appPath("Data/ksw410.lock"));
        QVERIFY(running.tryLock(0));
        // The store file gets known content, so the check below proves that the second start left
        // it alone.
        app.writeFile("Data/PrjData.txt", "the other program's plan");

        app.prompter.expect(BoxAnswer::Ok);
        MainForm form(*app.session);
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, form.Form_Load());
        QCOMPARE(app.prompter.shown().size(), 1);
        QVERIFY2(app.prompter.last().text.startsWith(text), qPrintable(app.prompter.last().text));
        // The message names the installation folder with the platform's separators.
        QVERIFY(app.prompter.last().text.contains(QDir::toNativeSeparators(app.appDir())));
        QCOMPARE(app.prompter.last().icon, BoxIcon::Critical);
        QCOMPARE(readAll(app.appPath("Data/PrjData.txt")), QByteArray("the other program's plan"));

        // Once the other program has ended, its lock is taken over, however young.
        running.unlock();
        QProcess ended;
        // Starting and waiting for "true" yields the id of a process that has surely ended.
        ended.start("true");
        QVERIFY(ended.waitForStarted());
        const qint64 gone = ended.processId();
        QVERIFY(ended.waitForFinished());
        // The lock file is rewritten in QLockFile's layout (process id, application name, host
        // name), so it names this host and the ended process. The start must treat it as stale
        // because of its process, whatever its age, and go on.
        QVERIFY(writeAll(app.appPath("Data/ksw410.lock"), QByteArray::number(gone) + "\nksw410\n" +
                                                              QSysInfo::machineHostName().toUtf8() + "\n"));
        app.prompter.clear();
        MainForm next(*app.session);
        next.Form_Load();
        // Kind 7 in record 1 shows that this start got through to writing the store.
        QCOMPARE(store::ReadRecord(*app.session, 1).kind, int16_t(7));
    }

    void missingDataFolderShowsTheSystemErrorReport()
    {
        TestApp app;
        // Without the Data folder, the start fails with the system error report in a critical box
        // and then ends.
        QVERIFY(QDir(app.appPath("Data")).removeRecursively());
        app.prompter.expect(BoxAnswer::Ok, QStringLiteral("Systemerror:  "));
        MainForm form(*app.session);
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, form.Form_Load());
        QCOMPARE(app.prompter.last().icon, BoxIcon::Critical);
        QCOMPARE(app.prompter.last().title, QStringLiteral("KSW410_Duvizivire"));
    }

    void hardwareConfigWithOnlyItsFirstLine()
    {
        QList<HardwareDefaultRow> rows;
        // A file holding only its header line yields just the zero row that the parser appends
        // after the data rows.
        QVERIFY(!hwcfg::parse("\"KSW410\",1\r\n", &rows).isError());
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().inputAgc, int16_t(0));
        QCOMPARE(rows.first().outputAgc, int16_t(0));
        QCOMPARE(rows.first().amplifierStep, int16_t(0));
    }

    void hardwareConfigRows()
    {
        QList<HardwareDefaultRow> rows;
        // Quoted labels may hold commas, blanks around fields are skipped, and the last line needs
        // no line ending. The header gives no row, so the three rows are "Ch, one", Ch2 and the
        // trailing zero row. Fields run label, spare, input AGC, output AGC, amplifier step.
        QVERIFY(!hwcfg::parse("Levels, 7\r\n \"Ch, one\" , -5, 12, 26, 4\r\nCh2,0,1,2,3", &rows).isError());
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].label, QStringLiteral("Ch, one"));
        QCOMPARE(rows[0].spare, -5);
        QCOMPARE(rows[0].inputAgc, int16_t(12));
        QCOMPARE(rows[0].outputAgc, int16_t(26));
        QCOMPARE(rows[0].amplifierStep, int16_t(4));
        QCOMPARE(rows[1].amplifierStep, int16_t(3));
        QCOMPARE(rows[2].inputAgc, int16_t(0));
        // A field that overflows makes its line unreadable with error 6; a field that is no number
        // with error 13.
        const auto errorOf = [&rows](const QByteArray& bytes) { return hwcfg::parse(bytes, &rows); };
        // 40000 is more than a 16-bit field holds, so it overflows.
        QCOMPARE(errorOf("Levels,1\r\nCh1,0,1,40000,3\r\n").number, 6);
        QCOMPARE(errorOf("Levels,1\r\nCh1,0,1,40000,3\r\n").description,
                 QStringLiteral("Overflow in line 2"));
        // Values too large even for a wide integer count as overflow in a level field, in the
        // spare field and in the header's number alike.
        for (const QByteArray huge : {"1e300", "-1e300", "4294967296", "9.2e18"}) {
            QCOMPARE(errorOf("Levels,1\r\nCh1,0,1," + huge + ",3\r\n").number, 6);
            QCOMPARE(errorOf("Levels,1\r\nCh1," + huge + ",1,2,3\r\n").number, 6);
            QCOMPARE(errorOf("Levels," + huge + "\r\n").number, 6);
        }
        QCOMPARE(errorOf("Levels,1\r\nCh1,0,1,x,3\r\n").description,
                 QStringLiteral("Type mismatch in line 2"));
        // A row with only four fields is a type mismatch too, error 13.
        QCOMPARE(errorOf("Levels,1\r\nCh1,0,1,2\r\n").number, 13);
    }

    void startupRasterIsTheDeviceNameWithItsBlank()
    {
        TestApp app;
        // Menu items come from the .map files, and the raster whose name equals DeviceName,
        // trailing blank included, is the one checked at start.
        QVERIFY(QFile::copy(app.appPath("ZRL640.map"), app.appPath("KSW410.map")));
        MainForm form(*app.session);
        form.Form_Load();
        // "KSW410" lacks the trailing blank of the device string: item 0 stays the start-up raster.
        QCOMPARE(app.session->DefaultRasterIndex, 0);
        QCOMPARE(app.session->form.mRZrl.size(), 2);
        QCOMPARE(app.session->form.mRZrl[0].caption, QStringLiteral("KSW410"));
        QVERIFY(app.session->form.mRZrl[0].checked);

        TestApp withBlank;
        QVERIFY(QFile::copy(withBlank.appPath("ZRL640.map"), withBlank.appPath("KSW410 .map")));
        QVERIFY(QFile::copy(withBlank.appPath("ZRL640.map"), withBlank.appPath("AAA.map")));
        MainForm form2(*withBlank.session);
        form2.Form_Load();
        // With the blank the name matches, so item 1, which comes after AAA in the list, is
        // checked instead of item 0.
        QCOMPARE(withBlank.session->DefaultRasterIndex, 1);
        QCOMPARE(withBlank.session->form.mRZrl[0].caption, QStringLiteral("AAA"));
        QCOMPARE(withBlank.session->form.mRZrl[1].caption, QStringLiteral("KSW410 "));
        QVERIFY(withBlank.session->form.mRZrl[1].checked);
        QVERIFY(!withBlank.session->form.mRZrl[0].checked);
    }

    // The start reads the store once and writes each record it changes once; the channel list is
    // written once.
    void startTouchesTheStoreAndTheListOnce()
    {
        TestApp app;
        // Only the differences between the counters before and after matter here.
        const store::StoreCounts before = store::storeCounts();
        const int listsBefore = channellist::rebuildCount();
        MainForm form(*app.session);
        form.Form_Load();
        form.Form_Activate();
        QVERIFY(app.session->setupDone);
        const store::StoreCounts after = store::storeCounts();
        // Recreated (1), the raster's IF of each of the nine records (9), read once (1).
        QVERIFY2(after.opens - before.opens <= 11, qPrintable(QString::number(after.opens - before.opens)));
        QVERIFY2(after.writes - before.writes <= 10,
                 qPrintable(QString::number(after.writes - before.writes)));
        QCOMPARE(channellist::rebuildCount() - listsBefore, 1);
        QVERIFY(!app.session->form.Rtb.text.isEmpty());
    }

    void firstShowSetUpRunsOnce()
    {
        TestApp app;
        MainForm form(*app.session);
        form.Form_Load();
        Session& s = *app.session;
        // The first Activate only clears dialogCancelled: the modes stay at three and the mode
        // toolbar stays hidden.
        s.dialogCancelled = true;
        form.Form_Activate();
        QVERIFY(!s.dialogCancelled);
        QCOMPARE(s.WorkingModeCount, 3); // delayed once
        QVERIFY(!s.form.tbMode.visible);

        // The refilled list selects the mode it showed, with the mode's reaction: mode 2 does not
        // fit the broadband raster, so the check sends it back to broadband.
        s.form.cbxCfg.index = 2;
        app.prompter.expect(BoxAnswer::Ok, QStringLiteral("Current operation mode not applicable!"));
        form.Form_Activate();
        QVERIFY(s.setupDone);
        QCOMPARE(app.prompter.pending(), 0);
        // The set-up raises the modes to seven with a scroll maximum of 6, shows and enables the
        // mode toolbar, and enables every DiSEqC list.
        QCOMPARE(s.WorkingModeCount, 7);
        QCOMPARE(s.form.vscrCfg.maximum, 6);
        QCOMPARE(s.form.cbxCfg.count(), 7);
        QCOMPARE(s.form.cbxCfg.index, 0);
        QVERIFY(s.form.tbMode.visible && s.form.tbMode.enabled);
        for (const auto& l : s.form.cbxDiseqc)
            QVERIFY(l.enabled);

        // An item is removed so that a refill would show: a third Activate must leave the count at
        // six.
        s.form.cbxCfg.items.removeLast();
        form.Form_Activate(); // body runs at most once
        QCOMPARE(s.form.cbxCfg.count(), 6);
    }

    void deviceMenu()
    {
        StartedProgram p({.firstShown = false});
        MainForm& form = p.form;
        Session& s = p.s();
        s.userBandCapable = true;
        // Clicking the item already checked returns before anything is reset.
        form.mDevKSW_Click(0); // the checked item again: nothing changes
        QVERIFY(s.userBandCapable);
        QCOMPARE(s.DeviceName, QStringLiteral("KSW410 "));
        QVERIFY(s.form.mDevKSW[0].checked);

        // Item 1 clears the device and data file names but keeps userBandCapable. Going back to
        // item 0 sets the names again and clears userBandCapable.
        form.mDevKSW_Click(1);
        QCOMPARE(s.DeviceIndex, 1);
        QVERIFY(s.DeviceName.isEmpty());
        QVERIFY(s.DataFileName.isEmpty());
        QVERIFY(s.userBandCapable);
        QVERIFY(s.form.mDevKSW[1].checked && !s.form.mDevKSW[0].checked);

        form.mDevKSW_Click(0);
        QCOMPARE(s.DeviceName, QStringLiteral("KSW410 "));
        QCOMPARE(s.DataFileName, QStringLiteral("KSW410CL.HEX"));
        QVERIFY(!s.userBandCapable);
    }

    void waysOut()
    {
        StartedProgram p({.firstShown = false});
        MainForm& form = p.form;
        Session& s = p.s();
        const QString db = s.tempPath("Test.db");
        const QString list = s.tempPath("tmpstream.txt");
        // An empty Test.db in the run folder shows which exit deletes it.
        QFile(db).open(QIODevice::WriteOnly);
        QVERIFY(QFile::exists(list));

        QVERIFY_THROWS_EXCEPTION(ProgramEnd, form.mEnd_Click());
        QVERIFY(!QFile::exists(db));
        QVERIFY(QFile::exists(list)); // File > Exit leaves the channel list text

        QFile(db).open(QIODevice::WriteOnly);
        // Closing the window removes both the database and the channel list text.
        form.closeBox();
        QVERIFY(!QFile::exists(db));
        QVERIFY(!QFile::exists(list));
    }

    // The temporary files of a run live in a folder of that run, which only its owner can enter.
    void runFolderIsPrivateAndGoesAtExit()
    {
        std::unique_ptr<QTemporaryDir> one = fs::makeRunFolder();
        const std::unique_ptr<QTemporaryDir> two = fs::makeRunFolder();
        QVERIFY(one && two);
        QVERIFY(one->path() != two->path());
        // The run folder sits directly in the system temp folder, and each call makes a new one.
        QCOMPARE(QFileInfo(one->path()).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // No group or other permission bit may be set.
        QCOMPARE(QFile::permissions(one->path()) & others, QFile::Permissions());
        const QString path = one->path();
        QVERIFY(QFile(path + QStringLiteral("/tmpstream.txt")).open(QIODevice::WriteOnly));
        // Releasing the QTemporaryDir removes the folder together with the file in it.
        one.reset();
        QVERIFY(!QFileInfo::exists(path));
    }

    void fileExists_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("exists");
        // Patterns are matched in the installation folder. An empty string gives false and a
        // folder counts. ? and * act as wildcards, the case of the ending is ignored, and a
        // pattern must cover the whole name.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("file") << "HW.cfg" << true;
        QTest::newRow("folder") << "Data" << true;
        QTest::newRow("wildcard") << "*.map" << true;
        QTest::newRow("question mark") << "ZRL6?0.map" << true;
        QTest::newRow("no match") << "*.xyz" << false;
        QTest::newRow("missing folder") << "Nowhere/*.txt" << false;
        QTest::newRow("case of the ending") << "*.MAP" << true;
        QTest::newRow("two stars") << "Z*L*.map" << true;
        QTest::newRow("star needs the whole name") << "*.ma" << false;
        QTest::newRow("question mark needs a character") << "ZRL640.map?" << false;
    }
    void fileExists()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, exists);
        TestApp app;
        QCOMPARE(fs::FileExists(pattern.isEmpty() ? QString() : app.appPath(pattern)), exists);
    }

    // The folder listings match names as the system's own name filter does.
    void listingMatchesTheSystemsFilter_data()
    {
        QTest::addColumn<QString>("pattern");
        for (const char* pattern :
             {"*.map", "*.MAP", "*", "*.*", "?RL*", "*a*a*", "*.txt", "B*d.map", "[BZ]*"})
            QTest::newRow(pattern) << QString::fromLatin1(pattern);
    }
    void listingMatchesTheSystemsFilter()
    {
        QFETCH(QString, pattern);
        TestApp app;
        // A mixed-case file and a hidden .map file test case and hidden-file handling. The
        // expected list is Qt's own entryList with hidden files included, sorted by
        // fs::sortFileNames.
        app.writeFile("aaa.Map", "");
        app.writeFile(".hidden.map", "");
        QDir dir(app.appPath(QString()));
        QStringList expected = dir.entryList({pattern}, QDir::Files | QDir::Hidden);
        fs::sortFileNames(expected);
        QCOMPARE(fs::listFolder(dir.path(), pattern), expected);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
