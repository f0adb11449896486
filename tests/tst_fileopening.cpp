/*
 * Tests of the recent-files list. It is first exercised directly against MemorySettings: newest
 * first, at most eight entries, no duplicates, stored as "Kind|path" under RecentFileN keys, with
 * menu items that carry a caption, a tooltip and an enabled flag. It is then exercised through the
 * program: commands record the files they took, and a recent entry reruns its command without the
 * file dialog. A missing file offers removal, and dropped files are taken or refused by kind. A
 * Program can be built unstarted so that start() writes the recent entries into the settings
 * before the form loads and activates.
 */
#include "app/RecentFiles.h"
#include "app/Shell.h"
#include "app/ui/MainWindow.h"
#include "core/MessageNumbers.h"
#include "core/Session.h"
#include "platform/Settings.h"
#include "satellites/SatelliteEditor.h"
#include "support/Files.h"
#include "support/StartedProgram.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using Kind = RecentFiles::Kind;
using Entry = RecentFiles::Entry;

namespace
{

// This settings application name is used for every direct RecentFiles call. The program's own
// shell::settingsApplication is checked to equal it.
const QString App = QStringLiteral("KSW410 _Duvizivire");

// A program with the satellite list the project fixture names. Not started: the test stores its
// recent files first and then starts it.
struct Program : StartedProgram {
    // started sets both loaded and firstShown; passing false leaves the startup to start().
    explicit Program(Window window = Window::None, bool started = true)
        : StartedProgram({.data = TestApp::Data::Small,
                          .satelliteLists = {"TestSat.txt"},
                          .loaded = started,
                          .firstShown = started,
                          .window = window})
    {
    }
    void start(const QStringList& recent)
    {
        // Keys are one-based (RecentFile1, RecentFile2, ...) and take the raw "Kind|path" text
        // given.
        for (int k = 0; k < recent.size(); ++k)
            s().settings->setValue(App, QString("RecentFile%1").arg(k + 1), recent[k]);
        // With a window, Form_Load and Form_Activate run through window->react; without one, they
        // are called directly.
        if (window) {
            window->react([this] { form.Form_Load(); });
            window->react([this] { form.Form_Activate(); });
        } else {
            form.Form_Load();
            form.Form_Activate();
        }
    }
    // A copy of a fixture in the user's own folder.
    QString userFile(const QString& fixture, const QString& name)
    {
        const QString path = workPath(name);
        // On a failed copy, the failure is recorded and the path is still returned.
        if (!writeAll(path, readAll(testDataPath(fixture))))
            QTest::qFail("cannot write the user's file", __FILE__, __LINE__);
        return path;
    }
    QList<Entry> stored() const
    {
        // A fresh reader built from the settings shows what was persisted, independent of the
        // form's in-memory list.
        RecentFiles stored;
        stored.read(*s().settings, shell::settingsApplication(s()));
        return stored.entries();
    }
};

QStringList pathsOf(const QList<Entry>& entries)
{
    QStringList paths;
    // File names alone keep the expected lists short and independent of the temporary folder.
    for (const Entry& e : entries)
        paths << QFileInfo(e.path).fileName();
    return paths;
}

} // namespace

class TestFileOpening : public QObject
{
    Q_OBJECT
private:
    // One temporary folder serves every test of this object; touch() creates empty files in it.
    QTemporaryDir m_dir;

    QString touch(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            QTest::qFail("cannot create a file", __FILE__, __LINE__);
        return path;
    }

private slots:
    void orderLimitAndTheSameFileAgain()
    {
        MemorySettings settings;
        RecentFiles recent;
        for (int k = 1; k <= 10; ++k)
            recent.add(settings, App, k % 2 ? Kind::Project : Kind::DataFile, touch(QString("f%1").arg(k)));
        QCOMPARE(pathsOf(recent.entries()), (QStringList{"f10", "f9", "f8", "f7", "f6", "f5", "f4", "f3"}));

        // Opened again, under another spelling of its path: it moves to the top, once.
        recent.add(settings, App, Kind::Project, m_dir.path() + "/./f5");
        QCOMPARE(pathsOf(recent.entries()), (QStringList{"f5", "f10", "f9", "f8", "f7", "f6", "f4", "f3"}));
        // A ninth distinct file pushes the oldest, f3, off the end.
        recent.add(settings, App, Kind::Project, touch("f11"));
        QCOMPARE(pathsOf(recent.entries()), (QStringList{"f11", "f5", "f10", "f9", "f8", "f7", "f6", "f4"}));
        QCOMPARE(recent.entries().at(1).kind, Kind::Project);
        QCOMPARE(recent.entries().at(2).kind, Kind::DataFile);
    }

    void storedAndReadBack()
    {
        MemorySettings settings;
        RecentFiles first;
        first.add(settings, App, Kind::Project, "/plant/a|b.cfg");
        first.add(settings, App, Kind::DataFile, "/plant/KSW410CL.HEX");
        // Each slot holds "Kind|path"; a bar inside the path survives the read-back below.
        QCOMPARE(settings.value(App, "RecentFile1"), std::optional<QString>("DataFile|/plant/KSW410CL.HEX"));
        QCOMPARE(settings.value(App, "RecentFile2"), std::optional<QString>("Project|/plant/a|b.cfg"));
        // An unused slot is written as an empty string.
        QCOMPARE(settings.value(App, "RecentFile3"), std::optional<QString>(""));

        RecentFiles next;
        next.read(settings, App);
        QCOMPARE(next.entries(), first.entries());
        RecentFiles otherDevice;
        // Entries are kept per application name, so another name reads nothing.
        otherDevice.read(settings, "_Duvizivire");
        QVERIFY(otherDevice.entries().isEmpty());

        // Another run of the program that read the list earlier keeps what this one added.
        RecentFiles earlier;
        // earlier never read the settings, yet its add merges what is stored, so the older entries
        // follow b.cfg.
        earlier.add(settings, App, Kind::Project, "/plant/b.cfg");
        QCOMPARE(pathsOf(earlier.entries()), (QStringList{"b.cfg", "KSW410CL.HEX", "a|b.cfg"}));

        // What cannot be read is passed over.
        settings.setValue(App, "RecentFile2", "Picture|/x.bmp");
        settings.setValue(App, "RecentFile3", "Project|");
        // The unknown kind and the empty path are skipped, leaving only RecentFile1.
        next.read(settings, App);
        QCOMPARE(pathsOf(next.entries()), (QStringList{"b.cfg"}));
    }

    void missingFileShownDisabled()
    {
        MemorySettings settings;
        RecentFiles recent;
        QDir(m_dir.path()).mkpath("other");
        const QString here = touch("Plant.cfg");
        const QString there = touch("other/Plant.cfg");
        const QString data = touch("R&D.hex");
        recent.add(settings, App, Kind::Project, here);
        recent.add(settings, App, Kind::Project, there);
        recent.add(settings, App, Kind::DataFile, data);
        QVERIFY(QFile::remove(there));

        const QList<RecentFiles::Item> items = recent.items();
        QCOMPARE(items.size(), 3);
        // The caption starts with an &N accelerator, and an & in a file name is doubled so that it
        // shows as text.
        QCOMPARE(items[0].caption, QString("&1 R&&D.hex"));
        QCOMPARE(items[0].toolTip, QDir::toNativeSeparators(data));
        QVERIFY(items[0].enabled);
        // Two files of one name show their paths.
        QCOMPARE(items[1].caption, "&2 " + QDir::toNativeSeparators(there));
        QCOMPARE(items[1].toolTip, QDir::toNativeSeparators(there));
        // The deleted file is still listed, but disabled.
        QVERIFY(!items[1].enabled);
        QCOMPARE(items[2].caption, "&3 " + QDir::toNativeSeparators(here));
        QVERIFY(items[2].enabled);
    }

    void commandsNoteTheFilesTheyTook()
    {
        Program p;
        const QString project = p.userFile("project/Plant.cfg", "Plant.cfg");
        const QString data = p.workPath("Out.hex");

        p.app.chooser.expect(project);
        p.app.prompter.expect(BoxAnswer::Ok, "Settings loaded successfull.");
        p.form.mLPrj_Click();
        p.app.chooser.expect(data);
        p.app.prompter.expect(BoxAnswer::Ok, "Data saved successfull.");
        p.form.cmdCreate_Click();
        // A cancelled command notes nothing.
        p.app.chooser.expect(std::nullopt);
        p.form.mSPrj_Click();

        const QList<Entry> expected{{Kind::DataFile, data}, {Kind::Project, project}};
        // Newest first: the data file was taken after the project.
        QCOMPARE(p.form.recentFiles().entries(), expected);
        QCOMPARE(p.stored(), expected);
        QCOMPARE(shell::settingsApplication(p.s()), App);

        // The next start finds them.
        Program next(StartedProgram::Window::None, false);
        next.start({"Project|" + project});
        QCOMPARE(next.form.recentFiles().entries(), (QList<Entry>{{Kind::Project, project}}));
    }

    void recentFileRunsItsCommandWithoutTheDialog()
    {
        Program p(StartedProgram::Window::None, false);
        const QString project = p.userFile("project/Plant.cfg", "Plant.cfg");
        const QString data = p.userFile("full-plan.hex", "full-plan.hex");
        const QString shortFile = p.workPath("short.hex");
        // The copy is cut to 407 bytes to give a data file of the wrong size.
        QVERIFY(writeAll(shortFile, readAll(data).left(407)));
        p.start({"Project|" + project, "DataFile|" + data, "DataFile|" + shortFile});

        // The project: every box of Load Project, no file dialog; it moves to the top.
        p.app.prompter.expect(BoxAnswer::Ok, "Settings loaded successfull.");
        // Index 0 is the first seeded entry, the project. Its values come from the fixture.
        p.form.mRecent_Click(0);
        QCOMPARE(p.s().lastFileName, QString("Plant.cfg"));
        QCOMPARE(p.s().channel(3).satFrequency, 12188);

        // The device data file: the plan is not empty, so Load Hex-File asks first.
        p.app.prompter.expect(BoxAnswer::Ok, "Channel list is not empty!");
        p.app.prompter.expect(BoxAnswer::Ok, "Settings loaded successfull.");
        // The loaded data file moves to the top of the list.
        p.form.mRecent_Click(1);
        QCOMPARE(p.s().FileInformation, QString("KSW410 -02 CHL0241REV1.1.6"));
        QCOMPARE(pathsOf(p.form.recentFiles().entries()),
                 (QStringList{"full-plan.hex", "Plant.cfg", "short.hex"}));

        // A file of the wrong size: "choose another one" shows the dialog as from the menu.
        p.app.prompter.expect(BoxAnswer::Ok, "Channel list is not empty!");
        // Yes to "Wrong File" opens the same dialog as the menu. Cancelling it leaves the list
        // order unchanged.
        p.app.prompter.expect(BoxAnswer::Yes, "Wrong File");
        p.app.chooser.expect(std::nullopt);
        p.form.mRecent_Click(2);
        QCOMPARE(p.app.chooser.requests().last().title, QString("Open Data File"));
        QCOMPARE(pathsOf(p.form.recentFiles().entries()),
                 (QStringList{"full-plan.hex", "Plant.cfg", "short.hex"}));
    }

    void fileMenuShowsTheRecentFiles()
    {
        Program p(StartedProgram::Window::Created, false);
        const QString project = p.userFile("project/Plant.cfg", "Plant.cfg");
        p.start({"Project|" + project, "DataFile|" + p.workPath("gone.hex")});

        auto* file = p.window->findChild<QMenu*>("mFile");
        QStringList names;
        for (const QAction* a : file->actions())
            names << (a->isSeparator() ? (a->isVisible() ? "-" : "(-)") : a->objectName());
        // The recent items sit between their own separators, after mCheckPlan and before mEnd.
        QCOMPARE(names.mid(names.indexOf("mPrintPrv")),
                 (QStringList{"mPrintPrv", "-", "mCheckPlan", "-", "mRecent0", "mRecent1", "-", "mEnd"}));
        auto* gone = p.window->findChild<QAction*>("mRecent1");
        QCOMPARE(gone->text(), QString("&2 gone.hex"));
        // Greyed, and its tooltip says why.
        QCOMPARE(gone->toolTip(), QDir::toNativeSeparators(p.workPath("gone.hex")) +
                                      "\nThe file is no longer there: moved, renamed or deleted.");
        QVERIFY(!gone->isEnabled());
        // Tooltips in a QMenu show only when toolTipsVisible is set.
        QVERIFY(file->toolTipsVisible());

        p.app.prompter.expect(BoxAnswer::Ok, "Settings loaded successfull.");
        p.window->findChild<QAction*>("mRecent0")->trigger();
        QCOMPARE(p.s().lastFileName, QString("Plant.cfg"));

        // A file that appears again is taken as soon as the menu opens.
        QVERIFY(writeAll(p.workPath("gone.hex"), "x"));
        // Opening the menu checks again whether each file exists and enables the entries it finds.
        emit file->aboutToShow();
        QVERIFY(gone->isEnabled());
    }

    // A recent file that is no longer there: choosing it explains and offers to take it off the
    // list; No keeps it, Yes forgets it, also for the next start. No command runs on it.
    void missingRecentFileOffersRemoval_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        // Language 1 gives the English text and 0 the German one; the path is prepended to either.
        QTest::newRow("English") << 1
                                 << " is no longer there: moved, renamed or deleted.\r\n"
                                    "Remove it from the list of recent files?";
        QTest::newRow("German") << 0
                                << " ist nicht mehr da: verschoben, umbenannt oder gelöscht.\r\n"
                                   "Aus der Liste der zuletzt benutzten Dateien entfernen?";
    }
    void missingRecentFileOffersRemoval()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        Program p(StartedProgram::Window::None, false);
        const QString project = p.userFile("project/Plant.cfg", "Plant.cfg");
        const QString gone = p.workPath("gone.hex");
        p.start({"DataFile|" + gone, "Project|" + project});
        // The language is set after start, so only the question's text depends on it.
        p.s().language = language;
        const QString planBefore = p.s().form.Rtb.text;

        // No keeps the entry. No file dialog opens and the plan text stays as it was.
        p.app.prompter.expectMessage(msg::RecentFileMissingRemove, BoxAnswer::No);
        p.form.mRecent_Click(0);
        const MessageBoxRequest box = p.app.prompter.last();
        QCOMPARE(box.text, QDir::toNativeSeparators(gone) + text);
        QCOMPARE(box.kind, BoxKind::Question);
        QCOMPARE(box.icon, BoxIcon::Question);
        QCOMPARE(box.buttons, BoxButtons::YesNo);
        QCOMPARE(box.title, QString("KSW410_Duvizivire"));
        QCOMPARE(p.app.chooser.requests().size(), 0);
        QCOMPARE(p.s().form.Rtb.text, planBefore);
        QCOMPARE(pathsOf(p.stored()), (QStringList{"gone.hex", "Plant.cfg"}));

        // Yes removes the entry both from the form's list and from the stored settings.
        p.app.prompter.expectMessage(msg::RecentFileMissingRemove, BoxAnswer::Yes);
        p.form.mRecent_Click(0);
        QCOMPARE(pathsOf(p.form.recentFiles().entries()), QStringList{"Plant.cfg"});
        QCOMPARE(pathsOf(p.stored()), QStringList{"Plant.cfg"});
        QCOMPARE(p.s().form.Rtb.text, planBefore);
    }

    // The greyed item of the File menu takes a click: the menu closes and the question comes.
    void clickOnAGreyedRecentFile()
    {
        Program p(StartedProgram::Window::Created, false);
        p.start({"DataFile|" + p.workPath("gone.hex")});
        auto* file = p.window->findChild<QMenu*>("mFile");
        file->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        auto* gone = p.window->findChild<QAction*>("mRecent0");
        QVERIFY(!gone->isEnabled());
        p.app.prompter.expectMessage(msg::RecentFileMissingRemove, BoxAnswer::Yes);
        // The click lands on a disabled action yet still reaches the program.
        QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(gone).center());
        // The menu closes and the question appears later through the event loop, hence the QTRY
        // checks.
        QTRY_VERIFY(!file->isVisible());
        QTRY_COMPARE(p.app.prompter.shown().size(), 1);
        QVERIFY(p.form.recentFiles().entries().isEmpty());
        emit file->aboutToShow();
        // With the list empty, rebuilding the menu creates no recent item.
        QVERIFY(!p.window->findChild<QAction*>("mRecent0"));
    }

    void drops_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("target"); // the widget the file is dropped on
        QTest::addColumn<bool>("accepted");
        QTest::newRow("project") << QStringList{"Plant.cfg"} << "frmMain" << true;
        QTest::newRow("device data file, upper case") << QStringList{"PLAN.HEX"} << "frmMain" << true;
        QTest::newRow("satellite list") << QStringList{"TestSat.txt"} << "frmMain" << true;
        QTest::newRow("project onto a text box") << QStringList{"Plant.cfg"} << "txtInFreq" << true;
        QTest::newRow("another kind") << QStringList{"Plant.pdf"} << "frmMain" << false;
        QTest::newRow("two files") << QStringList{"Plant.cfg", "PLAN.HEX"} << "frmMain" << false;
        // A folder with a .cfg name is created in drops() to show that only files are taken.
        QTest::newRow("a folder") << QStringList{"folder.cfg"} << "frmMain" << false;
        QTest::newRow("not a local file")
            << QStringList{"http://example.org/Plant.cfg"} << "frmMain" << false;
    }

    void drops()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, target);
        QFETCH(bool, accepted);
        Program p(StartedProgram::Window::Shown);
        p.userFile("project/Plant.cfg", "Plant.cfg");
        p.userFile("full-plan.hex", "PLAN.HEX");
        p.userFile("TestSat.txt", "TestSat.txt");
        p.userFile("project/Plant.cfg", "Plant.pdf");
        // This is the folder that the "a folder" row drops.
        QVERIFY(QDir(p.workDir()).mkdir("folder.cfg"));
        QList<QUrl> urls;
        for (const QString& f : files)
            urls << (f.startsWith("http") ? QUrl(f) : QUrl::fromLocalFile(p.workPath(f)));
        QMimeData mime;
        mime.setUrls(urls);
        // Text is set too, so a text box could take the drop as typed text. The later check shows
        // that it did not.
        mime.setText(urls.first().toString());

        QWidget* widget = target == "frmMain" ? p.window.get() : p.window->findChild<QWidget*>(target);
        QVERIFY(widget);
        auto* textBox = qobject_cast<QLineEdit*>(widget);
        const QString textBefore = textBox ? textBox->text() : QString();
        const QPoint at = widget->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &enter);
        // The enter event decides acceptance, and the drop gives the same answer.
        QCOMPARE(enter.isAccepted(), accepted);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Every accepted file except the satellite list reports success in a message box.
        if (accepted && files.first() != "TestSat.txt")
            p.app.prompter.expect(BoxAnswer::Ok, "Settings loaded successfull.");
        QCoreApplication::sendEvent(widget, &drop);
        QCOMPARE(drop.isAccepted(), accepted);
        if (textBox)
            QCOMPARE(textBox->text(), textBefore); // the file's name was not typed in

        // The command runs once the drop is over, without a file dialog.
        QTest::qWait(20);
        QCOMPARE(p.app.prompter.pending(), 0);
        // A refused drop leaves taken empty, and lastFileName is then compared with that empty
        // name.
        const QString taken = accepted ? files.first() : QString();
        if (taken.endsWith(".txt")) {
            // A satellite list opens the satellite editor on that file in edit mode, not a load
            // command.
            auto* editor = dynamic_cast<SatelliteEditor*>(p.s().windows->openDialog(SatelliteEditor::Name));
            QVERIFY(editor);
            QCOMPARE(editor->fileName, p.workPath(taken));
            QCOMPARE(editor->mode, SatelliteEditor::Mode::Edit);
        } else {
            QVERIFY(!p.s().windows->openDialog(SatelliteEditor::Name));
            QCOMPARE(p.s().lastFileName, taken);
        }
        // A dropped data file is recorded at the top of the recent list as a data file.
        if (taken == "PLAN.HEX")
            QCOMPARE(p.form.recentFiles().entries().first(), (Entry{Kind::DataFile, p.workPath(taken)}));
    }
};

QTEST_MAIN(TestFileOpening)
#include "tst_fileopening.moc"
