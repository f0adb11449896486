/*
 * Tests the About box in two ways. Headless, helpmenu::mHAbout_Click opens the AboutBox model in
 * the session's window registry, and the tests read its fields: caption, label texts, visibility
 * and picture paths. As a widget window, Program swaps the session's registry for a QtWindows
 * owned by a TestWindow, and the tests read the AboutView's child widgets by object name.
 * Program's constructor must load the form before it builds the window on it. Its destructor puts
 * back the headless registry, because the QtWindows member dies with Program while the session
 * lives on in TestApp.
 */
#include "app/AboutBox.h"
#include "app/HelpMenu.h"
#include "app/MainForm.h"
#include "app/ui/AboutView.h"
#include "app/ui/AppViews.h"
#include "app/ui/MainWindow.h"
#include "platform/ui/QtWindows.h"
#include "platform/ui/Twips.h"
#include "support/TestApp.h"
#include "support/TestWindow.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// The About box: its texts and pictures, OK and Systeminfo, opened once however often it is asked
// for; headless, and as the window the main window opens.
namespace
{

const QString SysInfoMessage = QStringLiteral("Systeminformationen sind momentan nicht verfügbar");

// Opens the box the way the Help menu does, then asks the registry for the dialog by name. The
// result is null when nothing is open under AboutBox::Name or the open dialog is not an AboutBox,
// which is why every caller checks it with QVERIFY first.
AboutBox* openAbout(Session& s)
{
    helpmenu::mHAbout_Click(s);
    return dynamic_cast<AboutBox*>(s.windows->openDialog(AboutBox::Name));
}

// The program's main window with its dialogs shown as widget windows.
struct Program {
    TestApp app;
    Session& s = *app.session;
    MainForm form{s};
    std::unique_ptr<TestWindow> window;
    QtWindows windows;
    Windows* headless = s.windows;

    // The order of these steps matters. The window is built on a form that has already run
    // Form_Load. The QtWindows takes the window as parent, so dialogs become its children and
    // findChildren can count them. The session is switched to the widget registry only after the
    // views are registered.
    Program()
    {
        form.Form_Load();
        window = std::make_unique<TestWindow>(s, form);
        windows.setParent(window.get());
        // Each reaction a dialog asks for runs through the main window, so the window can update
        // its widgets from the session afterwards.
        windows.setRunner([this](const FormBinder::Reaction& reaction) { window->react(reaction); });
        registerAppViews(windows);
        s.windows = &windows;
    }
    // Restores the registry the session had before, so the session never keeps a pointer to the
    // destroyed QtWindows member.
    ~Program() { s.windows = headless; }

    // Null when no AboutView is open under the box's name, or when the open view is of another
    // class.
    AboutView* about() const { return qobject_cast<AboutView*>(windows.openView(AboutBox::Name)); }
    // Triggers the real menu action, found by its object name, so the test runs the same path as a
    // user's click. If no action has that name, the pointer is null.
    void chooseAbout() { window->findChild<QAction*>("mHAbout")->trigger(); }
};

} // namespace

class TestAboutBox : public QObject
{
    Q_OBJECT
private slots:
    void textsAndPictures()
    {
        TestApp app;
        AboutBox* about = openAbout(*app.session);
        QVERIFY(about);
        // The caption and the label texts come from the application's data in the copied
        // installation folder, not from the test.
        QCOMPARE(about->caption, QString("Info for KSW410_Duvizivire"));
        QCOMPARE(about->lblVersion.text, QString("Version 1.1.6"));
        QCOMPARE(about->lblTitle.text, QString("KSW410-Duvizivire"));
        // The model keeps the CR LF pairs. The widget test below expects the same text with plain
        // line feeds.
        QCOMPARE(about->lblDescription.text, QString("Program to configure KSW410 System\r\n\r\n"));
        QVERIFY(about->lblCopyRight.text.contains("Kest"));
        QVERIFY(!about->lblDisclaimer.visible);
        // Picture paths are absolute, built on the temporary application folder. The next check
        // proves that the copied installation really holds the logo file.
        QCOMPARE(about->picStd.path, app.appPath("Icon/Kest_Logo.jpg"));
        QCOMPARE(about->picIcon.path, app.appPath("Icon/Hardware.ico"));
        QVERIFY(QFile::exists(about->picStd.path));
    }

    void openedAgainTheSameBoxComesToTheFront()
    {
        TestApp app;
        Session& s = *app.session;
        AboutBox* first = openAbout(s);
        // Marks the first box. If a second open loaded a fresh box, its title would be the default
        // title again, and the marker would be gone.
        first->lblTitle.text = "still this one";
        QCOMPARE(openAbout(s), first);
        // The cast relies on TestApp's session starting with the headless registry. Its counter
        // records that the second request only raised the open box.
        QCOMPARE(dynamic_cast<HeadlessWindows*>(s.windows)->broughtToFront, 1);
        QCOMPARE(first->lblTitle.text, QString("still this one"));

        first->cmdOK_Click();
        // After OK the registry holds no box, so the next open builds one with the default texts
        // rather than the marked title.
        AboutBox* second = openAbout(s); // closed: opening loads a new box
        QVERIFY(second);
        QCOMPARE(second->lblTitle.text, QString("KSW410-Duvizivire"));
        second->Form_Unload();
        // Form_Unload removes the box from the registry just as OK does.
        QVERIFY(!s.windows->openDialog(AboutBox::Name));
    }

    void sysInfoIsNotAvailable()
    {
        TestApp app;
        AboutBox* about = openAbout(*app.session);
        // The expectation must be queued before the click, because the prompter answers boxes in
        // the order they were expected. When pending drops to 0, the box was shown.
        app.prompter.expect(BoxAnswer::Ok, SysInfoMessage);
        about->cmdSysInfo_Click();
        QCOMPARE(app.prompter.pending(), 0);
        const MessageBoxRequest& box = app.prompter.last();
        QCOMPARE(box.text, SysInfoMessage);
        QCOMPARE(box.title, QString("KSW410_Duvizivire"));
        QCOMPARE(box.buttons, BoxButtons::Ok);
        QCOMPARE(box.icon, BoxIcon::None);
        // Systeminfo only reports that it is unavailable. It must not close the box.
        QVERIFY(!about->unloaded()); // the box stays open
    }

    void windowAtItsDesignPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place"); // twips
        // Each row is x, y, width and height in twips, as on the design form. The test converts
        // them to pixels before comparing.
        QTest::newRow("picStd") << "picStd" << QRect(3600, 120, 1997, 615);
        QTest::newRow("lblTitle") << "lblTitle" << QRect(1050, 240, 2445, 480);
        QTest::newRow("lblVersion") << "lblVersion" << QRect(1050, 780, 3885, 225);
        QTest::newRow("lblDescription") << "lblDescription" << QRect(1050, 1125, 3885, 930);
        QTest::newRow("lblCopyRight") << "lblCopyRight" << QRect(960, 2160, 4095, 255);
        QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QRect(255, 2625, 3870, 825);
        QTest::newRow("cmdOK") << "cmdOK" << QRect(4245, 2625, 1260, 345);
        QTest::newRow("cmdSysInfo") << "cmdSysInfo" << QRect(4260, 3075, 1245, 345);
    }

    void windowAtItsDesignPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        // Each data row builds a whole program and main window, so no state carries over between
        // the rows.
        Program p;
        p.chooseAbout();
        AboutView* view = p.about();
        QVERIFY(view);
        const auto* widget = view->findChild<QWidget*>(name);
        QVERIFY(widget);
        // twips::rect converts the design place with the same helper the views use. The check
        // therefore holds at any screen resolution.
        QCOMPARE(widget->geometry(), twips::rect(place.x(), place.y(), place.width(), place.height()));
    }

    // Through the main window's ? > About: the texts shown, one window however often it is chosen,
    // Systeminfo's box, and OK, Escape and the close box each closing it.
    void windowFromTheMenu()
    {
        Program p;
        // The main window is shown so that isVisible on its child dialog means what a user would
        // see.
        p.window->show();
        p.chooseAbout();
        QPointer<AboutView> view = p.about();
        QVERIFY(view && view->isVisible());
        QCOMPARE(view->windowTitle(), QString("Info for KSW410_Duvizivire"));
        // The window size is compared in converted twips as well, like the control places in the
        // previous test.
        QCOMPARE(view->size(), twips::size(5730, 3555));
        QCOMPARE(view->lblTitle->text(), QString("KSW410-Duvizivire"));
        QCOMPARE(view->lblVersion->text(), QString("Version 1.1.6"));
        // Unlike the model, the label shows line feeds only: each CR LF of the model text appears
        // as a single "\n".
        QCOMPARE(view->lblDescription->text(), QString("Program to configure KSW410 System\n\n"));
        QVERIFY(!view->lblDisclaimer->isVisible());
        QVERIFY(!view->picStd->pixmap().isNull());
        QCOMPARE(view->picIcon->size(), QSize(32, 32));
        // Only the icon's top-left corner is compared; its size is fixed at 32 by 32 pixels by the
        // check above.
        QCOMPARE(view->picIcon->pos(), twips::rect(240, 240, 0, 0).topLeft());
        QVERIFY(view->cmdOK->isDefault());
        QCOMPARE(view->cmdSysInfo->text(), QString("&Systeminfo..."));

        p.chooseAbout();
        QCOMPARE(p.about(), view.data());
        // Choosing About again must raise the same view. Exactly one AboutView child of the main
        // window may exist.
        QCOMPARE(p.window->findChildren<AboutView*>().size(), 1);

        p.app.prompter.expect(BoxAnswer::Ok, SysInfoMessage);
        QTest::mouseClick(view->cmdSysInfo, Qt::LeftButton);
        QCOMPARE(p.app.prompter.pending(), 0);
        // After the Systeminfo box has been answered, the About window is still open.
        QVERIFY(view->isVisible());

        QTest::mouseClick(view->cmdOK, Qt::LeftButton);
        // QPointer becomes null once the view is deleted. QTRY_VERIFY keeps the event loop
        // running, because the deletion can be deferred.
        QTRY_VERIFY(!view);

        p.chooseAbout();
        view = p.about();
        QVERIFY(view);
        QTest::keyClick(view, Qt::Key_Escape);
        // Escape closes the view like OK. A new view was opened first, because the previous one is
        // gone.
        QTRY_VERIFY(!view);

        p.chooseAbout();
        view = p.about();
        QVERIFY(view);
        view->close();
        QTRY_VERIFY(!view);
        // After all three ways of closing, the registry no longer reports an open dialog.
        QVERIFY(!p.windows.openDialog(AboutBox::Name));
    }
};

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
