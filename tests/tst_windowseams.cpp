/*
 * Tests the seams between the program's headless logic and its Qt windows: dialog windows
 * (headless and Qt-backed), message boxes and the window that owns them, settings, clipboard,
 * help, Qt's translations, remembered window places and printing. CountingDialog is a headless
 * dialog, and CountingView is its widget view, which registerCountingView makes QtWindows build
 * under "dlgCount". answerBox queues a click for a box that a blocking call is about to show.
 * ProgramInWindow starts the whole program with its main window, so tests can compare what the
 * widgets show with the session's mirror of the form.
 */
#include "app/ui/MainWindow.h"
#include "plan/ChannelList.h"
#include "plan/ui/StandardView.h"
#include "platform/Clipboard.h"
#include "platform/Help.h"
#include "platform/Settings.h"
#include "platform/Windows.h"
#include "platform/ui/AskingWindow.h"
#include "platform/ui/DialogView.h"
#include "platform/ui/PdfPrinting.h"
#include "platform/ui/PrintingOnDemand.h"
#include "platform/ui/QtClipboard.h"
#include "platform/ui/QtHelp.h"
#include "platform/ui/QtPrinting.h"
#include "platform/ui/QtPrompter.h"
#include "platform/ui/QtSettings.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/QtWindows.h"
#include "platform/ui/WindowPlaces.h"
#include "support/Files.h"
#include "support/StartedProgram.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>

namespace
{

// A dialog of two reactions: one counts, one unloads the dialog ("OK").
class CountingDialog : public Dialog
{
public:
    // The default name is the one registerCountingView binds the view to and the one the tests
    // look dialogs up by; another name would find no registered view.
    explicit CountingDialog(QString name = QStringLiteral("dlgCount")) : m_name(std::move(name)) {}
    QString name() const override { return m_name; }
    // Counts first, then runs the optional hook, so a test can raise a box from inside a dialog
    // reaction and still see the count.
    void cmdCount_Click()
    {
        ++count;
        // An empty std::function is skipped, so dialogs without a hook only count.
        if (onCount)
            onCount();
    }
    // Unloading is what the tests expect to close the window, empty openDialog and let showModal
    // return.
    void cmdOK_Click() { unload(); }
    int count = 0;
    // Set by boxBelongsToTheWindowThatAsked to show a box while the reaction runs.
    std::function<void()> onCount;

private:
    QString m_name;
};

// Its widget view: two buttons bound to the reactions.
class CountingView : public DialogView
{
public:
    // The runner is passed through to DialogView unchanged; registerCountingView hands in an empty
    // one.
    CountingView(CountingDialog& dialog, FormBinder::Runner runner, QWidget* parent)
        : DialogView(dialog, std::move(runner), parent)
    {
        auto* count = new QPushButton(QStringLiteral("Count"), this);
        // Tests find both buttons by these object names through findChild.
        count->setObjectName(QStringLiteral("cmdCount"));
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("cmdOK"));
        // Places OK 40 pixels below Count so the two buttons do not sit on top of each other.
        ok->move(0, 40);
        // The lambdas hold the dialog by reference, so the dialog must outlive this view and its
        // buttons.
        binder().bindButton(count, m_count, [&dialog] { dialog.cmdCount_Click(); });
        binder().bindButton(ok, m_ok, [&dialog] { dialog.cmdOK_Click(); });
    }

private:
    Control m_count;
    Control m_ok;
};

void registerCountingView(QtWindows& windows, QWidget* parent = nullptr)
{
    // The parent is set before registering; nullptr makes dialog views top-level, while
    // boxBelongsToTheWindowThatAsked passes the main window.
    windows.setParent(parent);
    windows.registerView(QStringLiteral("dlgCount"), [](Dialog& d, QWidget* p) -> DialogView* {
        // The static cast holds only because every dialog shown under "dlgCount" in these tests is
        // a CountingDialog.
        return new CountingView(static_cast<CountingDialog&>(d), {}, p);
    });
}

// Answers the box in front with `button`, once the box shows; records the window it belongs to.
void answerBox(QMessageBox::StandardButton button, QPointer<QWidget>* owner)
{
    // A zero timer fires only once the event loop turns, which is inside the box's own modal loop
    // after it shows. It has to be queued before the blocking show call, which would otherwise
    // never return.
    QTimer::singleShot(0, [button, owner] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        *owner = box->parentWidget();
        // Clicking the chosen standard button closes the box and lets the blocking show call
        // return its answer.
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    });
}

Windows::Factory makeCounting()
{
    // Makes a fresh dialog on each call; showModeless calls it only when no dialog of that name is
    // open, as qtWindowsModelessComesToTheFront checks.
    return [] { return std::make_unique<CountingDialog>(); };
}

// Swallows every activation, as a display without a window manager never sends one.
class NoActivation : public QObject
{
public:
    // Returning true consumes only WindowActivate; every other event passes on to the window.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::WindowActivate; }
};

// A started program on a small installation with one satellite list, in its window (not yet
// shown).
struct ProgramInWindow : StartedProgram {
    // With firstShown false the test does the first show itself, as
    // firstShowSetUpWithoutActivation does.
    explicit ProgramInWindow(bool firstShown = true)
        : StartedProgram({.data = TestApp::Data::Small,
                          .satelliteLists = {"TestSat.txt"},
                          .firstShown = firstShown,
                          .window = Window::Created})
    {
    }
    // The channel list as the list widget shows it, and as its mirror says it should.
    QString listShown() const { return window->standardView()->Rtb->toPlainText(); }
    // The mirror keeps "\r\n" line ends while the widget's plain text has "\n", so the mirror is
    // converted before comparing.
    QString listMirror() const { return QString(s().form.Rtb.text).replace("\r\n", "\n"); }
};

} // namespace

class TestWindowSeams : public QObject
{
    Q_OBJECT
private slots:
    // Test mode points QStandardPaths at test locations instead of the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The box that reports a finished load shows over the loaded plan, not over the old one.
    void successBoxShowsOverTheLoadedPlan()
    {
        ProgramInWindow p;
        const QString before = p.listShown();
        const QString path = p.workPath("plant.cfg");
        QVERIFY(writeAll(path, readAll(testDataPath("project/Plant.cfg"))));
        p.app.chooser.expect(path);
        p.app.prompter.expect(BoxAnswer::Ok, "Settings loaded successfull.");
        QString shownAtBox;
        QString satelliteAtBox;
        // Runs at the moment the box shows, so it captures what the window displays then, not
        // after the load finishes.
        p.app.prompter.onShow = [&](const MessageBoxRequest&) {
            shownAtBox = p.listShown();
            satelliteAtBox = p.window->standardView()->cbxSat[0]->currentText();
        };
        // The load runs as a reaction of the window, the way a menu click would run it.
        p.window->react([&] { p.form.mLPrj_Click(); });
        QCOMPARE(p.app.prompter.shown().size(), 1);
        QVERIFY(shownAtBox != before);
        // The list shown at the box must already equal the mirror, which proves the view was
        // refreshed before the box appeared.
        QCOMPARE(shownAtBox, p.listMirror());
        QCOMPARE(satelliteAtBox, p.s().form.cbxSat[0].text());
    }

    // The file dialog shows over the list as its mirror stands then. After "Overwrite it?" the
    // plan is still there (it is cleared only once a file has been read); what changed behind the
    // question, here the file information, shows by the time the dialog does.
    void fileDialogShowsOverTheCurrentList()
    {
        ProgramInWindow p;
        const QString path = p.workPath("plant.cfg");
        QVERIFY(writeAll(path, readAll(testDataPath("project/Plant.cfg"))));
        p.app.chooser.expect(path);
        p.app.prompter.expect(BoxAnswer::Ok, "Settings loaded successfull.");
        p.window->react([&] { p.form.mLPrj_Click(); });
        const QString loaded = p.listShown();

        // Second load: the question about the non-empty list is answered Ok, then the file dialog
        // is cancelled (nullopt), so no file is read and the plan stays.
        p.app.prompter.expect(BoxAnswer::Ok, "Channel list is not empty!");
        p.app.chooser.expect(std::nullopt);
        QString shownAtQuestion;
        // Changes the session behind the open question and rebuilds the mirror; checks 186 to 189
        // expect this change to be visible by the time the file dialog shows.
        p.app.prompter.onShow = [&](const MessageBoxRequest&) {
            shownAtQuestion = p.listShown();
            p.s().FileInformation = QStringLiteral("KSW410 -02 CHL0241REV1.1.6");
            channellist::RebuildChannelList(p.s());
        };
        QString shownAtDialog;
        p.app.chooser.onChoose = [&](const FileDialogRequest&) { shownAtDialog = p.listShown(); };
        p.window->react([&] { p.form.mOpen_Click(); });
        // Two file requests in all: one from the first load and one from this open.
        QCOMPARE(p.app.chooser.requests().size(), 2);
        QCOMPARE(shownAtQuestion, loaded);
        QVERIFY(shownAtDialog != loaded);
        QCOMPARE(shownAtDialog, p.listMirror());
        QVERIFY(shownAtDialog.contains("CHL0241"));
        QVERIFY(shownAtDialog.contains("Ch1 (10760MHz): LNB1"));
    }

    // Without a window manager no activation comes: the set-up runs once the window shows.
    void firstShowSetUpWithoutActivation()
    {
        ProgramInWindow p(false);
        NoActivation noActivation;
        // The filter swallows activation, so any set-up that ran only on activation would never
        // run.
        p.window->installEventFilter(&noActivation);
        p.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
        // QTRY_VERIFY waits, because the set-up may run after show returns.
        QTRY_VERIFY(p.s().setupDone);
        QVERIFY(p.window->tabStrip()->isVisible());
        // After set-up the mode list holds one entry per working mode in the session.
        QCOMPARE(p.window->standardView()->cbxCfg->count(), p.s().WorkingModeCount);
    }

    void headlessWindowsKeepOneModelessDialog()
    {
        HeadlessWindows windows;
        // The first call creates the dialog through the factory.
        auto* first = windows.showModelessAs<CountingDialog>("dlgCount", makeCounting());
        QVERIFY(first);
        first->cmdCount_Click();
        // A second call with the same name returns the open dialog, counts one bring-to-front and
        // keeps its state (count stays 1).
        QCOMPARE(windows.showModelessAs<CountingDialog>("dlgCount", makeCounting()), first);
        QCOMPARE(windows.broughtToFront, 1);
        QCOMPARE(first->count, 1);

        first->cmdOK_Click();
        // Unloading removes the dialog, so the next showModeless builds a new one whose count
        // starts at 0.
        QCOMPARE(windows.openDialog("dlgCount"), nullptr);
        auto* second = windows.showModelessAs<CountingDialog>("dlgCount", makeCounting());
        QVERIFY(second);
        QCOMPARE(second->count, 0);
    }

    void headlessModalIsDrivenByTheScript()
    {
        HeadlessWindows windows;
        CountingDialog dialog;
        // The script stands in for the user: it runs while the modal dialog is open and clicks
        // Count twice.
        windows.onModal = [](Dialog& d) {
            auto& c = dynamic_cast<CountingDialog&>(d);
            c.cmdCount_Click();
            c.cmdCount_Click();
        };
        windows.showModal(dialog);
        QCOMPARE(dialog.count, 2);
        QVERIFY(dialog.unloaded()); // a modal dialog is closed once showModal returns
    }

    void qtWindowsModelessComesToTheFront()
    {
        QtWindows windows;
        registerCountingView(windows);
        auto* dialog = windows.showModelessAs<CountingDialog>("dlgCount", makeCounting());
        // openView gives the widget built through the registered factory; its object name matches
        // the dialog's name.
        DialogView* view = windows.openView("dlgCount");
        QVERIFY(view && view->isVisible());
        QCOMPARE(view->objectName(), QString("dlgCount"));

        bool madeAgain = false;
        // While the dialog is open the factory is not called (madeAgain stays false) and the same
        // dialog comes back.
        QCOMPARE(windows.showModeless("dlgCount",
                                      [&] {
                                          madeAgain = true;
                                          return std::make_unique<CountingDialog>();
                                      }),
                 dialog);
        QVERIFY(!madeAgain);

        QTest::mouseClick(view->findChild<QPushButton*>("cmdCount"), Qt::LeftButton);
        QCOMPARE(dialog->count, 1);
        // QPointer turns null once the view is deleted, which lets the test wait for the deletion.
        QPointer<DialogView> watched = view;
        QTest::mouseClick(view->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        QVERIFY(!view->isVisible());
        // The view disappears only after further events run, so the test waits with QTRY_VERIFY.
        QTRY_VERIFY(!watched); // the window and its headless dialog are gone
        QCOMPARE(windows.openDialog("dlgCount"), nullptr);
    }

    void qtWindowsModalReturnsWhenTheDialogUnloads()
    {
        QtWindows windows;
        registerCountingView(windows);
        CountingDialog dialog;
        // Queued before showModal, which blocks until the dialog unloads. It finds the view as the
        // active modal widget, clicks Count once, then OK.
        QTimer::singleShot(0, [&] {
            auto* view = qobject_cast<DialogView*>(QApplication::activeModalWidget());
            QVERIFY(view);
            QTest::mouseClick(view->findChild<QPushButton*>("cmdCount"), Qt::LeftButton);
            QTest::mouseClick(view->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        });
        windows.showModal(dialog);
        QCOMPARE(dialog.count, 1);
        QVERIFY(dialog.unloaded());
    }

    void settingsRoundTrip_data()
    {
        QTest::addColumn<bool>("qt");
        // The same round trip runs against the in-memory store and against QSettings.
        QTest::newRow("in memory") << false;
        QTest::newRow("QSettings") << true;
    }
    void settingsRoundTrip()
    {
        QFETCH(bool, qt);
        MemorySettings memory;
        QtSettings native(QStringLiteral("KestTest"));
        // The cast gives both branches of the conditional the common type Settings&.
        Settings& settings = qt ? static_cast<Settings&>(native) : memory;
        const QString app = QStringLiteral("KSW410_Duvizivire_test");
        // Writes an empty value first, so the later checks start from a known state even if
        // QSettings kept an older value.
        settings.setValue(app, "Language", "");
        // A key never written under another application name reads back as nullopt, not as an
        // empty string.
        QCOMPARE(settings.value("KSW410_Duvizivire_other", "Language"), std::nullopt);
        // setValue reports success; overwriting "0" with "2" checks that a later write replaces
        // the earlier one.
        QVERIFY(settings.setValue(app, "Language", "0"));
        QCOMPARE(settings.value(app, "Language"), std::optional<QString>("0"));
        QVERIFY(settings.setValue(app, "Language", "2"));
        QCOMPARE(settings.value(app, "Language"), std::optional<QString>("2"));
    }

    void clipboardRoundTrip()
    {
        QtClipboard clipboard;
        // Spaces and the newline must come back unchanged through the system clipboard.
        clipboard.setText("Ch1 ( 10760MHz )\nCh2");
        QCOMPARE(clipboard.text(), QString("Ch1 ( 10760MHz )\nCh2"));
        MemoryClipboard memory;
        memory.setText("x");
        QCOMPARE(memory.text(), QString("x"));
    }

    void helpShowsTopicsAndClosesAll()
    {
        QTemporaryDir folder;
        // Topic 224 is looked up as the page "224.html" in the help folder; the page title becomes
        // the window title.
        QVERIFY(writeAll(folder.filePath("224.html"),
                         "<html><head><title>Channel list</title></head><body>Refresh</body></html>"));
        QtHelp help(folder.path());
        help.showTopic(224);
        QPointer<QTextBrowser> window = help.window();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QString("Channel list"));
        QVERIFY(window->toPlainText().contains("Refresh"));
        // A topic without a page reuses the same window and names the missing file ("999.html") in
        // its text.
        help.showTopic(999); // no page: the same window says so
        QCOMPARE(help.window(), window.data());
        QVERIFY(window->toPlainText().contains("999.html"));
        // closeAll deletes the window, so the QPointer becomes null at once.
        help.closeAll();
        QVERIFY(!window);
    }

    // A box asked for by a dialog's reaction belongs to that dialog, and the dialog has the keys
    // again when the box closes; a box of the main window's own reactions belongs to it.
    void boxBelongsToTheWindowThatAsked()
    {
        QWidget main;
        main.setObjectName("frmMain");
        main.show();
        // The main window must be active first, so the test can tell whether a box goes to it or
        // to the dialog.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // The prompter is given the main window, which owns boxes raised outside any dialog
        // reaction (checked at 363).
        QtPrompter prompter(&main);
        QtWindows windows;
        registerCountingView(windows, &main);
        auto* dialog = windows.showModelessAs<CountingDialog>("dlgCount", makeCounting());
        DialogView* view = windows.openView("dlgCount");
        auto* ok = view->findChild<QPushButton*>("cmdOK");
        // The dialog view is activated and focus put on OK, so the test can check both are
        // restored after the box closes.
        view->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), view);
        ok->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), ok);

        QPointer<QWidget> owner;
        BoxAnswer answer = BoxAnswer::Ok;
        dialog->onCount = [&] {
            // answerBox is queued before prompter.show, which blocks until Retry is clicked.
            answerBox(QMessageBox::Retry, &owner);
            answer = prompter.show({.title = "KSW410_Duvizivire",
                                    .text = "Frequency is not a number.",
                                    .buttons = BoxButtons::RetryCancel});
        };
        view->findChild<QPushButton*>("cmdCount")->click(); // the keys stay with OK
        QCOMPARE(answer, BoxAnswer::Retry);
        // The box raised inside the dialog's reaction was parented to the dialog view.
        QCOMPARE(owner.data(), view);
        QTRY_COMPARE(QApplication::activeWindow(), view);
        QCOMPARE(QApplication::focusWidget(), ok);

        // Shown outside any dialog reaction, so this box belongs to the main window.
        answerBox(QMessageBox::Ok, &owner);
        prompter.show({.title = "KSW410_Duvizivire", .text = "Data saved successfull."});
        QCOMPARE(owner.data(), &main);
    }

    // A dialog whose place is kept opens where it last closed, in this run and the next.
    void dialogOpensWhereItLastClosed()
    {
        MemorySettings settings;
        // Places are stored in the given settings under the name this function returns, with one
        // key per dialog.
        WindowPlaces places(settings, [] { return QStringLiteral("KSW410 _Duvizivire"); });
        QtWindows windows;
        registerCountingView(windows);
        // Only the listed dialog names have their places kept.
        windows.keepPlaces(&places, {"dlgCount"});
        windows.showModeless("dlgCount", makeCounting());
        DialogView* view = windows.openView("dlgCount");
        const QRect kept(155, 125, 310, 220);
        view->setGeometry(kept);
        // Closing with OK stores the geometry; the settings check below confirms a value was
        // written.
        QTest::mouseClick(view->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        QTRY_VERIFY(!windows.openView("dlgCount"));
        QVERIFY(settings.value("KSW410 _Duvizivire", WindowPlaces::key("dlgCount")));

        // A second QtWindows sharing the same places stands for the next run of the program.
        QtWindows nextRun;
        registerCountingView(nextRun);
        nextRun.keepPlaces(&places, {"dlgCount"});
        nextRun.showModeless("dlgCount", makeCounting());
        DialogView* again = nextRun.openView("dlgCount");
        QCOMPARE(again->geometry(), kept);

        // A window still open when the program ends keeps its place too.
        again->move(60, 70);
        // Stores the places of dialogs still open; the stored value is the base64 text of
        // saveGeometry.
        nextRun.keepOpenPlaces();
        QCOMPARE(settings.value("KSW410 _Duvizivire", WindowPlaces::key("dlgCount")),
                 std::optional<QString>(QString::fromLatin1(again->saveGeometry().toBase64())));
    }

    // Qt's own texts (the standard buttons of every box, Qt's dialogs) speak the program's language
    // and change with it.
    void qtTextsFollowTheLanguage()
    {
        QtTranslations translations;
        // Language 0 gives the translated Qt button texts checked below; when Qt's translation
        // files are absent the test is skipped.
        translations.follow(0);
        if (!translations.translated())
            QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
        {
            QMessageBox box;
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            QCOMPARE(box.button(QMessageBox::Yes)->text(), QString("&Ja"));
            QCOMPARE(box.button(QMessageBox::No)->text(), QString("&Nein"));
            QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("Abbrechen"));
        }
        // Languages 1 and 2 leave Qt untranslated, so the buttons show Qt's own English texts.
        for (const int english : {1, 2}) {
            translations.follow(english);
            QVERIFY(!translations.translated());
            QMessageBox box;
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
            QCOMPARE(box.button(QMessageBox::Yes)->text(), QString("&Yes"));
            QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("Cancel"));
            // Switches back to 0 after each pass, so every pass checks a change away from the
            // translated texts, not only a starting state.
            translations.follow(0);
        }
    }

    // The help window closes with Escape and with Ctrl+W: there may be no window manager whose
    // close box would.
    void helpWindowClosesWithKeys_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    }
    void helpWindowClosesWithKeys()
    {
        QFETCH(QKeySequence, key);
        QTemporaryDir folder;
        QVERIFY(writeAll(folder.filePath("index.html"), "<html><body>Contents</body></html>"));
        QtHelp help(folder.path());
        help.showContents();
        QPointer<QTextBrowser> window = help.window();
        // The window must be active for the key sequence to reach it.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keySequence(window, key);
        // QTRY_VERIFY waits until the window has been deleted.
        QTRY_VERIFY(!window);
    }

    void printingToPdf()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("list.pdf");
        // PdfPrinting writes the job as a PDF to the given path instead of printing on paper.
        PdfPrinting printing(path);
        const PrintOutcome outcome = printing.print(
            PrintJob{"KSW410", {"Ch1 ( 10760MHz )  LNB 1", "Ch2 ( 10900MHz )  LNB 2"}, "Courier New", 8.25});
        QCOMPARE(outcome.status, PrintOutcome::Status::Printed);
        // Every PDF file starts with "%PDF".
        QVERIFY(readAll(path).startsWith("%PDF"));
        const QString reader = QStandardPaths::findExecutable("pdftotext");
        // The text check needs pdftotext; without it the test ends after the file check.
        if (reader.isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess text;
        text.start(reader, {"-layout", path, "-"});
        QVERIFY(text.waitForFinished(30000));
        // The reader lays out by position: compare with blanks run together.
        const QString out = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY2(out.contains("Ch1 ( 10760MHz ) LNB 1"), qPrintable(out));
        // The first line must come before the second in the extracted text.
        QVERIFY(out.indexOf("Ch2") > out.indexOf("Ch1"));
    }

    // The program's printer loads its module at the first job: the module's PDF is the one the
    // printer seam makes itself, and its print dialog belongs to the window that asks.
    void printingModuleLoadsAtTheFirstJob()
    {
        QStringList complaints;
        // The module path comes from the application folder; every failure reason goes to
        // complaints.
        PrintingOnDemand printing(PrintingOnDemand::modulePath(KSW_APP_DIR),
                                  [&complaints](const QString& why) { complaints << why; });
        const PrintJob job{"KSW410", {"Ch1 ( 10760MHz )  LNB 1", "Ch2 ( 10900MHz )  LNB 2"}};
        QByteArray fromModule;
        QByteArray direct;
        QCOMPARE(printing.pdf(job, &fromModule).status, PrintOutcome::Status::Printed);
        QCOMPARE(pdfOf(job, &direct).status, PrintOutcome::Status::Printed);
        QVERIFY(fromModule.startsWith("%PDF"));
        // Only the sizes are compared, because the PDFs' time stamps differ.
        QCOMPARE(fromModule.size(), direct.size()); // the same pages; only the time stamps differ

        QWidget main;
        main.show();
        QDialog asking(&main);
        asking.show();
        QVERIFY(QTest::qWaitForWindowExposed(&asking));
        // The main window is active while the asking dialog is open, so only the AskingWindow
        // scope can point the print dialog at that dialog.
        main.activateWindow(); // the dialog asks while the main window is the active one
        QTRY_COMPARE(QApplication::activeWindow(), &main);
        AskingWindow scope(&asking);
        QPointer<QWidget> owner;
        QTimer answer;
        // Each tick looks for an open print dialog, records its parent and rejects it, which makes
        // print return Cancelled.
        QObject::connect(&answer, &QTimer::timeout, [&owner] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->inherits("QPrintDialog")) {
                owner = modal->parentWidget();
                static_cast<QDialog*>(modal)->reject();
            }
        });
        // A repeating 10 ms timer, because the print dialog only appears once the module has
        // loaded and print blocks.
        answer.start(10);
        QCOMPARE(printing.print(job).status, PrintOutcome::Status::Cancelled);
        QCOMPARE(owner.data(), &asking);
        QVERIFY(complaints.isEmpty());
    }

    // Without its module the printer fails every job and says why each time.
    void missingPrintingModuleFailsEveryJob()
    {
        QStringList complaints;
        // A path that does not exist, so the module never loads.
        PrintingOnDemand printing("/nonexistent/ksw410-printing.so",
                                  [&complaints](const QString& why) { complaints << why; });
        const PrintJob job{"KSW410", {"x"}};
        QByteArray pdf;
        QCOMPARE(printing.pdf(job, &pdf).status, PrintOutcome::Status::Failed);
        const PrintOutcome printed = printing.print(job);
        QCOMPARE(printed.status, PrintOutcome::Status::Failed);
        QCOMPARE(printing.preview(job).status, PrintOutcome::Status::Failed);
        // Each of the three calls fails and complains once, and the first complaint names the
        // path.
        QCOMPARE(complaints.size(), 3);
        QVERIFY2(complaints.first().contains("/nonexistent/ksw410-printing.so"),
                 qPrintable(complaints.first()));
        // The outcome's error text is the same text given to the complaint callback.
        QCOMPARE(printed.error, complaints.first());
        QVERIFY(pdf.isEmpty());
    }

    void failedPrintIsReported()
    {
        // The folder does not exist, so the PDF cannot be written and the job is reported as
        // failed.
        PdfPrinting printing("/nonexistent-folder/list.pdf");
        QCOMPARE(printing.print(PrintJob{"KSW410", {"x"}}).status, PrintOutcome::Status::Failed);
    }
};

// QTEST_MAIN builds a QApplication, which the widget tests need.
QTEST_MAIN(TestWindowSeams)
#include "tst_windowseams.moc"
