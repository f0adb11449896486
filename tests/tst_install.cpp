#include "app/MainForm.h"
#include "core/DataFolders.h"
#include "core/Session.h"
#include "platform/Clock.h"
#include "platform/ui/PrintingOnDemand.h"
#include "raster/RasterEditor.h"
#include "support/Files.h"
#include "support/ScriptedPrompter.h"
#include "support/TestApp.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace
{

// Set in the copy of this test that runs as the user of the installed program: the prefix.
const char* const InstalledPrefix = "KSW_INSTALLED_PREFIX";

void makeReadOnly(const QString& folder)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    QStringList all{folder};
    while (it.hasNext())
        all << it.next();
    for (const QString& path : std::as_const(all))
        QFile::setPermissions(path, QFile::permissions(path) &
                                        ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                          QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

} // namespace

// The installed program, as a user meets it who may not write its installation: installed with
// `cmake --install` into a temporary DESTDIR, run as that user (as root: as nobody, for whom the
// system's folders are closed; otherwise as oneself, with the installation made read-only).
class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QTemporaryDir m_home;
    QStringList m_runAs; // the command that starts a program as the user, before the program
    QString m_prefix;

    QString dataFolder() const { return m_home.filePath("data/ksw410"); }
    QString share() const { return m_prefix + "/share/ksw410"; }

    // Runs `program` as the user, with their own home and data folders and no screen.
    QProcess* start(const QString& program, const QStringList& arguments, const QStringList& more = {})
    {
        auto* process = new QProcess(this);
        process->setWorkingDirectory(m_home.path());
        process->setProgram(m_runAs.isEmpty() ? program : m_runAs.first());
        QStringList args = m_runAs.mid(1);
        if (!m_runAs.isEmpty())
            args << program;
        process->setArguments(args + arguments);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_home.path());
        env.insert("XDG_DATA_HOME", m_home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", m_home.filePath("runtime"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        for (const QString& pair : more)
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        process->setProcessEnvironment(env);
        process->start();
        return process;
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet(InstalledPrefix))
            return; // the copy that runs as the user
        QVERIFY(m_root.isValid() && m_home.isValid());
        QProcess install;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DESTDIR", m_root.path());
        install.setProcessEnvironment(env);
        install.start(KSW_CMAKE, {"--install", KSW_BUILD_DIR, "--prefix", "/usr"});
        QVERIFY(install.waitForFinished(60000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
        m_prefix = m_root.filePath("usr");
        QVERIFY(QFileInfo(share() + "/HW.cfg").isFile());
        QVERIFY(QFileInfo(m_prefix + "/bin/ksw410").isExecutable());

        const QFileDevice::Permissions open =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        if (geteuid() == 0) {
            // Root writes anywhere: the installed program runs as nobody, who owns only its home.
            const QString setpriv = QStandardPaths::findExecutable("setpriv");
            const passwd* nobody = getpwnam("nobody");
            if (setpriv.isEmpty() || !nobody)
                QSKIP("running as root without setpriv or the user nobody: no user who cannot write");
            m_runAs = {setpriv, "--reuid=nobody", "--regid=" + QString::number(nobody->pw_gid),
                       "--clear-groups"};
            QVERIFY(QFile::setPermissions(m_root.path(), open));
            QVERIFY(QFile::setPermissions(m_home.path(), open));
            QVERIFY(chown(m_home.path().toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) == 0);
        } else {
            makeReadOnly(m_root.path());
            if (QFileInfo(share()).isWritable())
                QSKIP("the installation folder cannot be made read-only here");
        }
    }

    void cleanupTestCase()
    {
        // The temporary folders go with their content, read-only or not.
        if (!m_root.path().isEmpty() && geteuid() != 0) {
            QDirIterator it(m_root.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            QFile::setPermissions(m_root.path(), QFile::permissions(m_root.path()) | QFileDevice::WriteOwner);
            while (it.hasNext()) {
                const QString dir = it.next();
                QFile::setPermissions(dir, QFile::permissions(dir) | QFileDevice::WriteOwner);
            }
        }
    }

    // Started from the menu, the program comes up with its store and lock in the user's data folder
    // and leaves the installation as it was.
    void programKeepsItsStoreInTheUsersFolder()
    {
        if (qEnvironmentVariableIsSet(InstalledPrefix))
            QSKIP("runs in the test that starts the installed program");
        QScopedPointer<QProcess> program(start(m_prefix + "/bin/ksw410", {}));
        QVERIFY(program->waitForStarted());
        const bool upAndRunning = QTest::qWaitFor(
            [this] {
                return QFileInfo(dataFolder() + "/Data/PrjData.txt").size() == 252 &&
                       QFileInfo::exists(dataFolder() + "/Data/ksw410.lock");
            },
            15000);
        const bool stillRunning = program->state() == QProcess::Running;
        program->terminate();
        program->waitForFinished(5000);
        QVERIFY2(upAndRunning, program->readAllStandardError().constData());
        QVERIFY(stillRunning);
        QVERIFY(QFileInfo(dataFolder() + "/Channellists").isDir());
        QVERIFY(!QFileInfo::exists(share() + "/Data"));
    }

    // The installed program finds its printing module in the installation's library folder.
    void installedProgramFindsItsPrintingModule()
    {
        if (qEnvironmentVariableIsSet(InstalledPrefix))
            QSKIP("runs in the test that starts the installed program");
        const QString module = PrintingOnDemand::modulePath(m_prefix + "/bin");
        QVERIFY2(QFileInfo(module).isFile(), qPrintable(module));
        QVERIFY2(module.startsWith(m_prefix + "/lib"), qPrintable(module));
        QStringList complaints;
        PrintingOnDemand printing(module, [&complaints](const QString& why) { complaints << why; });
        QByteArray pdf;
        QCOMPARE(printing.pdf(PrintJob{"KSW410", {"Ch1 ( 10760MHz )  LNB 1"}}, &pdf).status,
                 PrintOutcome::Status::Printed);
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join('\n')));
        QVERIFY(pdf.startsWith("%PDF"));
    }

    // The same program code, run as that user on the installed folders: a raster the user creates
    // is listed and lands in their folder; a raster of the installation is not deleted. Then the
    // companion, also as that user, reads a device data file in the user's folder.
    void userFilesAndTheCompanion()
    {
        if (qEnvironmentVariableIsSet(InstalledPrefix))
            QSKIP("runs in the test that starts the installed program");
        QScopedPointer<QProcess> self(start(QCoreApplication::applicationFilePath(),
                                            {"driveInstalledProgram"},
                                            {QString(InstalledPrefix) + '=' + m_prefix}));
        QVERIFY(self->waitForFinished(30000));
        const QByteArray output = self->readAllStandardOutput() + self->readAllStandardError();
        QVERIFY2(self->exitCode() == 0 && output.contains("PASS   : TestInstall::driveInstalledProgram()"),
                 output.constData());
        QVERIFY(QFileInfo::exists(dataFolder() + "/Mine.map"));
        QVERIFY(!QFileInfo::exists(share() + "/Mine.map"));
        QVERIFY(QFileInfo::exists(share() + "/Broadband.map"));

        const QString hex = dataFolder() + "/plan.hex";
        QVERIFY(QFile::copy(testDataPath("full-plan.hex"), hex));
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            QVERIFY(chown(hex.toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) == 0);
        }
        QScopedPointer<QProcess> tool(
            start(m_prefix + "/bin/ksw410-tool", {"project", hex, "-o", dataFolder() + "/plan.cfg"}));
        QVERIFY(tool->waitForFinished(30000));
        QVERIFY2(tool->exitCode() == 0, tool->readAllStandardError().constData());
        QVERIFY(readAll(dataFolder() + "/plan.cfg").contains("[VERSION-CONTROL]"));
    }

    // Runs only in the copy of this test started as the installed program's user.
    void driveInstalledProgram()
    {
        const QString prefix = qEnvironmentVariable(InstalledPrefix);
        if (prefix.isEmpty())
            QSKIP("runs inside userFilesAndTheCompanion, as the installed program's user");
        const DataFolders folders = DataFolders::locate(prefix + "/bin", DataFolders::standardUserFolder());
        QCOMPARE(folders.installation(), prefix + "/share/ksw410");
        QCOMPARE(folders.user(), qEnvironmentVariable("XDG_DATA_HOME") + "/ksw410");
        QTemporaryDir temp;
        ScriptedPrompter prompter;
        ScriptedFileChooser chooser;
        FixedClock clock{36000.0, QDate(2026, 12, 13)};
        Session s(folders.installation(), temp.path(), prompter, chooser, clock);
        s.folders = folders;
        MainForm form(s);
        form.Form_Load();
        form.Form_Activate();

        form.mRAdd_Click();
        auto* e = dynamic_cast<RasterEditor*>(s.windows->openDialog("dlgNewTP"));
        QVERIFY(e);
        e->txtMapName.text = "Mine";
        e->cmdOK_Click();
        QVERIFY(QFileInfo::exists(folders.user() + "/Mine.map"));
        QStringList menu;
        for (const MenuItem& item : s.form.mRZrl)
            menu << item.caption;
        QVERIFY2(menu.contains("Mine") && menu.contains("Broadband"), qPrintable(menu.join(", ")));

        form.mRDel_Click();
        e = dynamic_cast<RasterEditor*>(s.windows->openDialog("dlgNewTP"));
        e->cbxMapName.index = static_cast<int>(e->cbxMapName.items.indexOf("Broadband"));
        e->cbxMapName_Click();
        prompter.expectMessage(3072);
        e->cmdOK_Click();
        QVERIFY(QFileInfo::exists(folders.installation() + "/Broadband.map"));
        prompter.verifyDone();
    }
};

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
