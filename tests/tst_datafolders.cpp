#include "app/MainForm.h"
#include "core/DataFolders.h"
#include "core/MessageCatalogue.h"
#include "core/Session.h"
#include "raster/RasterEditor.h"
#include "satellites/SatelliteCommands.h"
#include "satellites/SatelliteEditor.h"
#include "satellites/SatelliteList.h"
#include "support/Files.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <unistd.h>

namespace
{

QByteArray nineChannels()
{
    QByteArray bytes;
    for (int n = 1; n <= 9; ++n)
        bytes += "\"" + QByteArray::number(10700 + 60 * n) + "MHz\"," + QByteArray::number(n) + "," +
                 QByteArray::number(n) + ",7\r\n";
    return bytes;
}
const QByteArray Raster = nineChannels();

void makeInstallation(const QString& folder)
{
    QDir().mkpath(folder + "/Data");
    QVERIFY(writeAll(folder + "/HW.cfg", "x,0\r\n"));
}

// The program on an installation it may not write to: the installation data with its rasters in
// one folder, the user's own folder beside it.
struct Installed {
    TestApp app;
    QTemporaryDir userDir;
    Session& s = *app.session;
    std::unique_ptr<MainForm> form;

    Installed()
    {
        s.folders = DataFolders(app.appDir(), userDir.path());
        QDir().mkpath(user("Data"));
        QDir().mkpath(user("Channellists"));
        QVERIFY(writeAll(app.appPath("Upper band.map"), Raster));
        form = std::make_unique<MainForm>(s);
        form->Form_Load();
        form->Form_Activate();
    }
    QString user(const QString& relative) const { return userDir.filePath(relative); }
    RasterEditor& rasterEditor(void (MainForm::*command)())
    {
        (form.get()->*command)();
        return *dynamic_cast<RasterEditor*>(s.windows->openDialog(QStringLiteral("dlgNewTP")));
    }
    QStringList rasterMenu() const
    {
        QStringList names;
        for (const MenuItem& item : s.form.mRZrl)
            names << item.caption;
        return names;
    }
};

} // namespace

class TestDataFolders : public QObject
{
    Q_OBJECT
private slots:
    // Where a started program finds its installation and where it writes.
    void locate_data()
    {
        QTest::addColumn<QString>("programData"); // "data", "read-only data" or "none"
        QTest::addColumn<bool>("shared");         // ../share/ksw410 holds the installation data
        QTest::addColumn<QString>("installation");
        QTest::addColumn<QString>("user");
        QTest::newRow("build folder or portable copy") << "data" << true << "bin"
                                                       << "bin";
        QTest::newRow("portable copy on a read-only folder") << "read-only data" << false << "bin"
                                                             << "user";
        QTest::newRow("installed") << "none" << true << "share/ksw410"
                                   << "user";
        QTest::newRow("nothing anywhere: start-up reports it") << "none" << false << "bin"
                                                               << "bin";
    }
    void locate()
    {
        QFETCH(QString, programData);
        QFETCH(bool, shared);
        QFETCH(QString, installation);
        QFETCH(QString, user);
        if (programData == "read-only data" && geteuid() == 0)
            QSKIP("root writes to read-only folders: run as an ordinary user for this case");
        QTemporaryDir prefix;
        const QString bin = prefix.filePath("bin");
        QDir().mkpath(bin);
        if (programData != "none")
            makeInstallation(bin);
        if (shared)
            makeInstallation(prefix.filePath("share/ksw410"));
        if (programData == "read-only data") {
            QFile::setPermissions(bin + "/Data", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            QFile::setPermissions(bin, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }

        const DataFolders folders = DataFolders::locate(bin, prefix.filePath("user"));
        QFile::setPermissions(bin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(bin + "/Data",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(folders.installation(), prefix.filePath(installation));
        QCOMPARE(folders.user(), prefix.filePath(user));
        QCOMPARE(folders.separate(), installation != user);
        // A separate user folder is there at the first start with the folders the program writes to.
        QCOMPARE(QFileInfo(prefix.filePath("user/Data")).isDir(), user == "user");
        QCOMPARE(QFileInfo(prefix.filePath("user/Channellists")).isDir(), user == "user");
    }

    // The rasters and lists of both folders are listed together, each name once; the user's file
    // wins over the installation's of the same name; only a file the user has no own copy of is the
    // installation's.
    void listsBothAndTheUserWins()
    {
        QTemporaryDir inst, own;
        QVERIFY(writeAll(inst.filePath("b.map"), "installed b"));
        QVERIFY(writeAll(inst.filePath("D.map"), "installed D"));
        QVERIFY(writeAll(own.filePath("b.map"), "user's b"));
        QVERIFY(writeAll(own.filePath("a.map"), "user's a"));
        QVERIFY(writeAll(own.filePath("C.MAP"), "user's C"));
        QVERIFY(QDir().mkpath(inst.filePath("Channellists")));
        const DataFolders folders(inst.path(), own.path());
        QCOMPARE(folders.fileNames(QString(), "*.map"), (QStringList{"a.map", "b.map", "C.MAP", "D.map"}));
        QCOMPARE(readAll(folders.readPath("b.map")), QByteArray("user's b"));
        QCOMPARE(readAll(folders.readPath("D.map")), QByteArray("installed D"));
        QCOMPARE(folders.writePath("D.map"), own.filePath("D.map"));
        QVERIFY(folders.isInstallationFile("D.map"));
        QVERIFY(!folders.isInstallationFile("b.map"));
        QVERIFY(!folders.isInstallationFile("a.map"));
        QVERIFY(!folders.isInstallationFile("missing.map"));
        QVERIFY(folders.isInInstallation(inst.filePath("D.map")));
        QVERIFY(!folders.isInInstallation(own.filePath("a.map")));
        QCOMPARE(folders.writePathFor(inst.filePath("Channellists/x.txt")),
                 own.filePath("Channellists/x.txt"));

        // One folder for both, as a portable copy: everything is the user's.
        const DataFolders portable(inst.path());
        QVERIFY(!portable.isInstallationFile("D.map"));
        QVERIFY(!portable.isInInstallation(inst.filePath("D.map")));
        QCOMPARE(portable.writePathFor(inst.filePath("D.map")), inst.filePath("D.map"));
    }

    // Installed, the store and the lock are the user's, and the installation folder gets nothing.
    void storeAndLockInTheUsersFolder()
    {
        Installed run;
        QCOMPARE(QFileInfo(run.user("Data/PrjData.txt")).size(), 252);
        QVERIFY(QFileInfo::exists(run.user("Data/ksw410.lock")));
        QVERIFY(!QFileInfo::exists(run.app.appPath("Data/PrjData.txt")));
        QVERIFY(!QFileInfo::exists(run.app.appPath("Data/ksw410.lock")));
    }

    // A raster the user creates lands in their folder and joins the menu; an installation raster
    // is neither overwritten nor deleted (the box names it), while editing it gives the user a copy
    // of their own, which they may delete again.
    void rastersOfTheInstallationAndTheUser()
    {
        Installed run;
        QCOMPARE(run.rasterMenu(), (QStringList{"Upper band", "ZRL640"}));

        RasterEditor* e = &run.rasterEditor(&MainForm::mRAdd_Click);
        e->txtMapName.text = "Mine";
        e->cmdOK_Click();
        QVERIFY(QFileInfo::exists(run.user("Mine.map")));
        QVERIFY(!QFileInfo::exists(run.app.appPath("Mine.map")));
        QCOMPARE(run.rasterMenu(), (QStringList{"Mine", "Upper band", "ZRL640"}));

        e = &run.rasterEditor(&MainForm::mRAdd_Click);
        e->txtMapName.text = "Upper band";
        run.app.prompter.expectMessage(3073);
        e->cmdOK_Click();
        QCOMPARE(run.app.prompter.last().text,
                 QDir::toNativeSeparators(run.app.appPath("Upper band.map")) +
                     " belongs to the program's installation and cannot be overwritten. Please choose "
                     "another name.");
        QVERIFY(!e->unloaded());
        QVERIFY(!QFileInfo::exists(run.user("Upper band.map")));
        e->cmdCancel_Click();

        e = &run.rasterEditor(&MainForm::mRDel_Click);
        e->cbxMapName.index = static_cast<int>(e->cbxMapName.items.indexOf("Upper band"));
        e->cbxMapName_Click();
        run.app.prompter.expectMessage(3072);
        e->cmdOK_Click();
        QVERIFY(run.app.prompter.last().text.endsWith(
            "belongs to the program's installation and cannot be deleted."));
        QCOMPARE(readAll(run.app.appPath("Upper band.map")), Raster);
        e->cmdCancel_Click();

        e = &run.rasterEditor(&MainForm::mREdit_Click);
        e->cbxMapName.index = static_cast<int>(e->cbxMapName.items.indexOf("Upper band"));
        e->cbxMapName_Click();
        run.app.prompter.expectMessage(3038, BoxAnswer::Yes);
        e->cmdOK_Click();
        QVERIFY(QFileInfo::exists(run.user("Upper band.map")));
        QCOMPARE(readAll(run.app.appPath("Upper band.map")), Raster);

        // The user's copy goes; the installation's raster is offered again.
        e = &run.rasterEditor(&MainForm::mRDel_Click);
        e->cbxMapName.index = static_cast<int>(e->cbxMapName.items.indexOf("Upper band"));
        e->cbxMapName_Click();
        run.app.prompter.expect(BoxAnswer::Yes, "Delete the file");
        e->cmdOK_Click();
        QVERIFY(!QFileInfo::exists(run.user("Upper band.map")));
        QCOMPARE(run.rasterMenu(), (QStringList{"Mine", "Upper band", "ZRL640"}));
    }

    // The satellite lists of both folders fill the inputs; an installation list is not deleted or
    // overwritten, and an edited one is written as the user's own.
    void satelliteListsOfTheInstallationAndTheUser()
    {
        Installed run;
        QVERIFY(QFile::copy(testDataPath("TestSat.txt"), run.user("Channellists/TestSat.txt")));
        RefreshSatelliteLists(run.s);
        QVERIFY(run.s.form.cbxSat[0].items.contains("TestSat"));
        QVERIFY(run.s.form.cbxSat[0].items.contains("Astra 19.2E"));

        const QString installed = run.app.appPath("Channellists/Astra 19.2E.txt");
        const QByteArray before = readAll(installed);
        run.app.chooser.expect(installed);
        run.app.prompter.expectMessage(3072);
        satellites::mSatDel_Click(run.s);
        QCOMPARE(run.app.chooser.requests().last().folder, run.user("Channellists") + '/');
        QCOMPARE(readAll(installed), before);

        run.app.chooser.expect(installed);
        run.app.prompter.expectMessage(3073);
        satellites::mSatAdd_Click(run.s);
        QVERIFY(!run.s.windows->openDialog(SatelliteEditor::Name));

        run.app.chooser.expect(installed);
        satellites::mSatEdit_Click(run.s);
        auto* editor = dynamic_cast<SatelliteEditor*>(run.s.windows->openDialog(SatelliteEditor::Name));
        QVERIFY(editor);
        editor->Form_Activate();
        run.app.prompter.expectMessage(3038, BoxAnswer::Yes);
        run.app.prompter.expectMessage(3018);
        editor->cmdOK_Click();
        QVERIFY(QFileInfo::exists(run.user("Channellists/Astra 19.2E.txt")));
        QCOMPARE(readAll(installed), before);
    }
};

QTEST_GUILESS_MAIN(TestDataFolders)
#include "tst_datafolders.moc"
