/*
 * Tests the main window of the device program: the menus and their items, where each control sits
 * in twips at design time, the tab strip and its two pages, colours and fonts, and how the window
 * answers the user, failures, Exit and the close box. Each test starts a program through
 * StartedProgram and reaches its session's form mirrors through `s().form`. Mirror changes reach
 * the widgets through `syncFromSession()` or at the end of `react()`, while clicks and keys go the
 * other way and write the mirrors. `Fixture` keeps the controls in their design state, whereas
 * `Started` brings the plan as the program's start leaves it. The prompter and file chooser are
 * primed before the action that shows a box or dialog, so those answers are ready when the window
 * asks.
 */
#include "app/ui/MainWindow.h"
#include "core/AppError.h"
#include "expert/ui/ExpertView.h"
#include "plan/ui/StandardView.h"
#include "platform/Settings.h"
#include "platform/ui/BgrColour.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowPlaces.h"
#include "support/StartedProgram.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <stdexcept>

namespace
{

// The main window, not yet shown, on a session whose controls keep their design state.
struct Fixture : StartedProgram {
    // With nothing loaded and no first-show set-up, the controls keep their design places and
    // states, which is why `designPlaces` can compare exact twips and the tab strip is still
    // hidden.
    Fixture() : StartedProgram({.loaded = false, .firstShown = false, .window = Window::Created}) {}
};

// A started program in its window (not shown): the first-show set-up done, the plan as the start
// left it.
struct Started : StartedProgram {
    // Only the window option is set, so the plan is loaded and the first-show set-up runs, but the
    // window is not shown until a test shows it.
    Started() : StartedProgram({.window = Window::Created}) {}

    // The technician changes the plan: input 1 gets another band.
    void changePlan()
    {
        QComboBox* band = window->standardView()->cbxSatBd[0];
        // Flips between bands 1 and 2, so after the first call two calls always return to the band
        // held before them, for example 1 → 2 → 1; `statusMarksAChangedPlan` relies on this to get
        // back to the saved plan.
        const int other = band->currentIndex() == 1 ? 2 : 1;
        band->setCurrentIndex(other);
        // `setCurrentIndex` does not raise `activated`, which Qt raises only for a user's pick, so
        // the signal is emitted here as a pick by hand would.
        emit band->activated(other);
    }
    // File > Save Hex-File into `name` of the user's folder.
    void saveHexFile(const QString& name)
    {
        // Both answers are queued before the trigger, because the save dialog and the confirmation
        // come up while the action runs.
        app.chooser.expect(workPath(name));
        app.prompter.expectMessage(3022); // "Data saved successfull."
        window->findChild<QAction*>("mSave")->trigger();
    }
    // Reads a status-bar label by its object name.
    QString status(const char* label) const { return window->findChild<QLabel*>(label)->text(); }
};

// Lists a menu's layout as object names with "-" for each separator, so a whole menu compares as
// one list; it takes a QWidget so both the menu bar and a single menu fit.
QStringList actionNames(const QWidget* menu)
{
    QStringList names;
    for (const QAction* action : menu->actions())
        names.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return names;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void menuBarInOrder()
    {
        Fixture f;
        QCOMPARE(actionNames(f.window->menuBar()),
                 QStringList({"mFile", "mEditMain", "mRMain", "mViewMain", "mSatMain", "mDevMain", "mLngMain",
                              "mAbout"}));
        // The first top-level caption keeps its & mnemonic marker.
        QCOMPARE(f.window->menuBar()->actions().at(0)->text(), QString("&File"));
    }

    // One row for each top-level menu, giving its items in order.
    void menuItems_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        // The recent files come in between the two last separators.
        QTest::newRow("file") << "mFile"
                              << QStringList{"mLPrj",      "mSPrj",   "-", "mOpen",   "mSave",     "-",
                                             "mExp",       "mExpPdf", "-", "mPrint2", "mPrintPrv", "-",
                                             "mCheckPlan", "-",       "-", "mEnd"};
        QTest::newRow("edit") << "mEditMain" << QStringList{"mUndo", "mRedo", "-", "mFind"};
        QTest::newRow("raster") << "mRMain" << QStringList{"mRZrl0", "-", "mRAdd", "mREdit", "mRDel"};
        QTest::newRow("view") << "mViewMain" << QStringList{"mPlan"};
        QTest::newRow("satellites") << "mSatMain" << QStringList{"mSatAdd", "mSatEdit", "mSatDel"};
        QTest::newRow("device") << "mDevMain" << QStringList{"mDevKSW0", "mDevKSW1"};
        QTest::newRow("language") << "mLngMain" << QStringList{"mLng0", "mLng1", "mLng2"};
        QTest::newRow("help") << "mAbout" << QStringList{"mHHelp", "-", "mHAbout"};
    }

    void menuItems()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        Fixture f;
        const auto* m = f.window->findChild<QMenu*>(menu);
        QVERIFY(m);
        QCOMPARE(actionNames(m), items);
    }

    void menuStateFollowsMirrors()
    {
        Fixture f;
        auto item = [&](const char* name) { return f.window->findChild<QAction*>(name); };
        // At design state the device menu is hidden and the third language item is hidden and
        // disabled.
        QVERIFY(!f.window->findChild<QMenu*>("mDevMain")->menuAction()->isVisible());
        QVERIFY(!item("mLng2")->isVisible());
        QVERIFY(!item("mLng2")->isEnabled());
        QCOMPARE(item("mRZrl0")->text(), QString("ZRL640"));
        QVERIFY(item("mRZrl0")->isChecked());
        QCOMPARE(item("mHHelp")->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(item("mPrint2")->text(), QString("&Print")); // caption from the catalogue

        // The raster menu grows and shrinks with its mirror, items staying before the separator.
        f.s().form.mRZrl = {MenuItem{"ZRL640"}, MenuItem{"Raster B", true},
                            MenuItem{"Raster C", false, false}};
        // Three raster mirrors give three actions, numbered from 0, ahead of the separator; the
        // assertions show the second MenuItem field drives the check mark and the third the
        // visibility.
        f.window->syncFromSession();
        QCOMPARE(actionNames(f.window->findChild<QMenu*>("mRMain")),
                 QStringList({"mRZrl0", "mRZrl1", "mRZrl2", "-", "mRAdd", "mREdit", "mRDel"}));
        QVERIFY(!item("mRZrl0")->isChecked());
        QCOMPARE(item("mRZrl1")->text(), QString("Raster B"));
        QVERIFY(item("mRZrl1")->isChecked());
        QVERIFY(!item("mRZrl2")->isVisible());
        f.s().form.mRZrl = {MenuItem{"Only"}};
        // Shrinking the mirror to one entry removes the extra actions, not only hides them.
        f.window->syncFromSession();
        QCOMPARE(actionNames(f.window->findChild<QMenu*>("mRMain")),
                 QStringList({"mRZrl0", "-", "mRAdd", "mREdit", "mRDel"}));
    }

    // Places are in twips relative to the named parent widget; `txtInFreq` and `cbxInFreq` share a
    // place, with heights 285 and 315.
    void designPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place"); // twips
        QTest::newRow("tbMode") << "tbMode"
                                << "client" << QRect(720, 720, 11535, 8295);
        QTest::newRow("picStd") << "picStd"
                                << "client" << QRect(240, 120, 11265, 7665);
        QTest::newRow("picExp") << "picExp"
                                << "client" << QRect(240, 4680, 11265, 7665);
        QTest::newRow("cbxSat0") << "cbxSat0"
                                 << "picStd" << QRect(240, 600, 1455, 315);
        QTest::newRow("cbxSat3") << "cbxSat3"
                                 << "picStd" << QRect(5640, 600, 1500, 315);
        QTest::newRow("cbxSatBd2") << "cbxSatBd2"
                                   << "picStd" << QRect(3840, 1560, 1455, 315);
        QTest::newRow("cbxDiseqc1") << "cbxDiseqc1"
                                    << "picStd" << QRect(2040, 2520, 1455, 315);
        QTest::newRow("frSettings") << "frSettings"
                                    << "picStd" << QRect(240, 3120, 10455, 1215);
        QTest::newRow("cbxLnbSel") << "cbxLnbSel"
                                   << "frSettings" << QRect(720, 600, 1335, 315);
        QTest::newRow("txtInFreq") << "txtInFreq"
                                   << "frSettings" << QRect(2280, 600, 1455, 285);
        QTest::newRow("cbxInFreq") << "cbxInFreq"
                                   << "frSettings" << QRect(2280, 600, 1455, 315);
        QTest::newRow("cbxUCh") << "cbxUCh"
                                << "frSettings" << QRect(4320, 600, 1815, 315);
        QTest::newRow("cmdAdd") << "cmdAdd"
                                << "frSettings" << QRect(6360, 570, 975, 375);
        QTest::newRow("cmdRemove") << "cmdRemove"
                                   << "frSettings" << QRect(7560, 570, 975, 375);
        QTest::newRow("cmdCreate") << "cmdCreate"
                                   << "frSettings" << QRect(9000, 420, 975, 615);
        QTest::newRow("Rtb") << "Rtb"
                             << "picStd" << QRect(240, 4560, 10455, 2895);
        QTest::newRow("lblCfg") << "lblCfg"
                                << "picStd" << QRect(7680, 240, 3135, 375);
        QTest::newRow("cbxCfg") << "cbxCfg"
                                << "picStd" << QRect(7680, 600, 3180, 315);
        QTest::newRow("picCfg") << "picCfg"
                                << "picStd" << QRect(7680, 960, 2895, 1935);
        QTest::newRow("vscrCfg") << "vscrCfg"
                                 << "picStd" << QRect(10560, 960, 255, 1935);
        QTest::newRow("txtExpRS") << "txtExpRS"
                                  << "picExp" << QRect(480, 7253, 3135, 285);
        QTest::newRow("cmdExpCreate") << "cmdExpCreate"
                                      << "picExp" << QRect(5520, 7100, 1575, 495);
    }

    void designPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        Fixture f;
        // Without this call the Expert page's widgets do not exist yet and `findChild` would find
        // no `picExp`, `txtExpRS` or `cmdExpCreate`.
        f.window->expertView(); // the Expert page is built when first used
        const auto* widget = f.window->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        // The expected rect goes through `twips::rect`, so it is rounded to pixels the same way as
        // the window's own placing.
        QCOMPARE(widget->geometry(), twips::rect(place.x(), place.y(), place.width(), place.height()));
    }

    void pagesLieOnTheTabStripAndFollowTheirMirrors()
    {
        Fixture f;
        f.window->show();
        // The pages are not tabs of the strip; they are siblings placed over it, which is why the
        // stacking order is checked below.
        QWidget* std = f.window->standardView();
        QWidget* exp = f.window->expertView();
        QTabWidget* tabs = f.window->tabStrip();
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QString("Standard"));
        QCOMPARE(tabs->tabText(1), QString("Expert"));
        // Later siblings are drawn above earlier ones.
        const QObjectList& stack = tabs->parentWidget()->children();
        QVERIFY(stack.indexOf(std) > stack.indexOf(tabs));
        QVERIFY(stack.indexOf(exp) > stack.indexOf(tabs));

        QVERIFY(std->isVisible());
        QVERIFY(!exp->isVisible());
        // Fixture skips the first-show set-up, so the strip is still hidden although the window is
        // shown.
        QVERIFY(!tabs->isVisible()); // until the first-show set-up

        // The tab strip, its index and both pages' visibility are all taken from the mirrors, and
        // nothing changes on screen until the sync.
        f.s().form.tbMode.visible = true;
        f.s().form.tbMode.enabled = true;
        f.s().form.tbModeIndex = 1;
        f.s().form.picStd.visible = false;
        f.s().form.picExp.visible = true;
        f.window->syncFromSession();
        QVERIFY(tabs->isVisible() && tabs->isEnabled());
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(!std->isVisible());
        QVERIFY(exp->isVisible());

        // Picking a tab writes the mirror; the reaction switches the pages.
        tabs->setCurrentIndex(0);
        QCOMPARE(f.s().form.tbModeIndex, 0);
        QVERIFY(std->isVisible());
        QVERIFY(!exp->isVisible());
    }

    void colourFontsAndText()
    {
        Fixture f;
        // In BGR the lowest byte is red: 0x15 = 21 red, 0x7D = 125 green, 0xFA = 250 blue.
        QCOMPARE(colourFromBgr(0x00FA7D15), QColor(21, 125, 250));
        QCOMPARE(f.window->centralWidget()->palette().color(QPalette::Window), QColor(21, 125, 250));
        // The standard page does not take the client area's colour, while the settings frame on it
        // does.
        QVERIFY(f.window->standardView()->palette().color(QPalette::Window) != QColor(21, 125, 250));
        QCOMPARE(f.window->findChild<QWidget*>("frSettings")->palette().color(QPalette::Window),
                 QColor(21, 125, 250));
        QCOMPARE(f.window->findChild<QWidget*>("lblInFreq")->palette().color(QPalette::WindowText),
                 QColor(Qt::white));
        QCOMPARE(f.window->size(), twips::size(11895, 8625));

        // The settings frame's title is larger; the lists and buttons inside keep the program's
        // font, and so do the lists' drop-down lists.
        QCOMPARE(f.window->findChild<QGroupBox*>("frSettings")->font().pointSizeF(), 9.75);
        for (const char* name : {"cbxLnbSel", "cbxInFreq", "cbxUCh", "txtInFreq", "cmdAdd", "cmdCreate"})
            QCOMPARE(f.window->findChild<QWidget*>(name)->font(), QApplication::font());
        auto* outputs = f.window->findChild<QComboBox*>("cbxUCh");
        // The drop-down view is checked while it is open, then closed again so that nothing stays
        // open when the fixture ends.
        outputs->showPopup();
        QCOMPARE(outputs->view()->font(), QApplication::font());
        outputs->hidePopup();

        QPlainTextEdit* rtb = f.window->standardView()->Rtb;
        QCOMPARE(rtb->font().pointSizeF(), 8.25);
        QVERIFY(rtb->isReadOnly());
        // CR-LF pairs in the mirror text come out as plain line feeds in the read-only box.
        f.s().form.Rtb.text = "File information:  \r\nCh1: --\r\n";
        f.window->syncFromSession();
        QCOMPARE(rtb->toPlainText(), QString("File information:  \nCh1: --\n"));
        // Control names count inputs from 0 while the captions count from 1: `lblSAT2` shows LNB
        // 3.
        QCOMPARE(f.window->findChild<QWidget*>("lblSAT2")->property("text").toString(),
                 QString("Satellite LNB 3"));
        QCOMPARE(f.window->findChild<QWidget*>("cbxSat2")->toolTip(),
                 QString("select Satellite for input LNB3"));
    }

    void userActionsReachTheMirrors()
    {
        Fixture f;
        f.window->show();
        auto& form = f.s().form;
        // Index 0 on a three-item list lets one Down key step to index 1.
        form.cbxSat[1].items = {"unused", "Astra 19.2E", "Hotbird 13.0E"};
        form.cbxSat[1].index = 0;
        form.vscrCfg.maximum = 6;
        form.cbxExpPol.items = {"Vertical Low", "Horizontal Low"};
        form.cbxExpPol.index = 0;
        f.window->syncFromSession();

        StandardView* page = f.window->standardView();
        QCOMPARE(page->cbxSat[1]->count(), 3);
        // A key Down is a user pick, so the mirror follows at once without a sync.
        QTest::keyClick(page->cbxSat[1], Qt::Key_Down);
        QCOMPARE(form.cbxSat[1].index, 1);

        QTest::keyClicks(page->txtInFreq, "11362");
        QCOMPARE(form.txtInFreq.text, QString("11362"));

        // One step up from 0 within a maximum of 6 gives 1; this value is checked again after the
        // reaction below.
        page->vscrCfg->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(form.vscrCfg.value, 1);

        ExpertView* expert = f.window->expertView();
        expert->ckExpTPen->click();
        QVERIFY(form.ckExpTPen.checked);
        // With `optF[0]` set in the mirror and shown, clicking `optF[1]` must clear the first one
        // both in the mirror and on screen, as an option group does.
        form.optF[0].checked = true;
        f.window->syncFromSession();
        expert->optF[1]->click();
        QVERIFY(!form.optF[0].checked);
        QVERIFY(form.optF[1].checked);
        QVERIFY(!expert->optF[0]->isChecked());

        // A locked list takes back the user's pick.
        emit expert->cbxExpPol->activated(1);
        QCOMPARE(form.cbxExpPol.index, 0);
        QCOMPARE(expert->cbxExpPol->currentIndex(), 0);

        // After a reaction every control shows its mirror again, without raising reactions.
        f.window->react([&] {
            form.cbxSat[1].index = 2;
            form.txtInFreq.text = "1200";
            form.cbxSat[2].enabled = false;
        });
        QCOMPARE(page->cbxSat[1]->currentIndex(), 2);
        QCOMPARE(page->txtInFreq->text(), QString("1200"));
        QVERIFY(!page->cbxSat[2]->isEnabled());
        QCOMPARE(form.vscrCfg.value, 1);
    }

    // A user's command through the window can be undone from the Edit menu, and done again.
    void undoRedoAndFindFromTheEditMenu()
    {
        // A fresh started program, so the undo history is empty and Undo starts disabled.
        StartedProgram run({.window = StartedProgram::Window::Created});
        auto& form = run.s().form;
        QAction* undo = run.window->findChild<QAction*>("mUndo");
        QAction* redo = run.window->findChild<QAction*>("mRedo");
        QAction* find = run.window->findChild<QAction*>("mFind");
        QVERIFY(!undo->isEnabled());
        QCOMPARE(undo->shortcut(), QKeySequence("Ctrl+Z"));
        QCOMPARE(redo->shortcuts(),
                 QList<QKeySequence>({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
        QCOMPARE(find->shortcut(), QKeySequence("Ctrl+F"));

        StandardView* page = run.window->standardView();
        const int before = form.cbxDiseqc[0].index;
        // One Down key is a single undoable command: after one Undo nothing is left to undo and
        // Redo becomes available.
        QTest::keyClick(page->cbxDiseqc[0], Qt::Key_Down);
        QCOMPARE(form.cbxDiseqc[0].index, before + 1);
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QCOMPARE(form.cbxDiseqc[0].index, before);
        QCOMPARE(page->cbxDiseqc[0]->currentIndex(), before);
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
        redo->trigger();
        QCOMPARE(page->cbxDiseqc[0]->currentIndex(), before + 1);

        find->trigger();
        // Find opens the dialog registered under the name `frmFind` in the session's window list.
        QVERIFY(run.s().windows->openDialog(QStringLiteral("frmFind")));
    }

    // An ordinary exception becomes an error box and the program goes on, while `ProgramEnd`
    // records its code and ends the program.
    void failuresNeverLeaveAReaction()
    {
        Fixture f;
        f.window->show();
        // The error box is expected and answered with Ok before the failing reaction runs.
        f.app.prompter.expect(BoxAnswer::Ok, "Systemerror:  51");
        f.window->react([] { throw std::runtime_error("list index out of range"); });
        // The box text joins the error number, the exception text and the form name with CR-LF.
        QCOMPARE(f.app.prompter.last().text,
                 QString("Systemerror:  51\r\nlist index out of range\r\nMain Form"));
        QVERIFY(f.window->quits.isEmpty());
        QVERIFY(f.window->isVisible());

        // `ProgramEnd{3}` adds 3 to `quits`, makes 3 the end status and hides the window.
        f.window->react([] { throw ProgramEnd{3}; });
        QCOMPARE(f.window->quits, QList<int>{3});
        QCOMPARE(f.window->endStatus(), std::optional<int>(3));
        QVERIFY(!f.window->isVisible());

        bool ran = false;
        f.window->react([&] { ran = true; });
        QVERIFY(!ran); // nothing runs once the program is ending
    }

    // Each way of ending gets its own fixture, so the second one does not start from an ended
    // program.
    void closeBoxAndExitEndTheProgram()
    {
        {
            Fixture f;
            f.window->show();
            f.window->close();
            // With an unchanged plan the close box asks nothing and ends with code 0.
            QCOMPARE(f.window->quits, QList<int>{0});
        }
        {
            Fixture f;
            f.window->show();
            f.window->findChild<QAction*>("mEnd")->trigger();
            QCOMPARE(f.window->quits, QList<int>{0});
            QVERIFY(!f.window->isVisible());
        }
    }

    // The status bar shows the raster, the working mode and the file the plan was last saved to
    // or loaded from, marked once the plan has changed since; the title stays the device name.
    void statusMarksAChangedPlan()
    {
        Started p;
        // The title keeps its trailing space and never carries the file name.
        QCOMPARE(p.window->windowTitle(), QString("KSW410 "));
        QCOMPARE(p.status("stsRaster"), QString("Frequency steps: ZRL640"));
        QCOMPARE(p.status("stsMode"), "Operation mode: " + p.s().form.cbxCfg.text());
        // Nothing has been saved or loaded yet, so the file field is empty.
        QVERIFY(p.status("stsFile").isEmpty());

        // Looking at the Expert page (which fills in the recommended levels) leaves nothing to save.
        auto* tabs = p.window->findChild<QTabWidget*>("tbMode");
        QVERIFY(tabs);
        // The Expert tab is clicked first and then the Standard tab, by mouse on the tab rects, so
        // the tab strip's own handling is used.
        for (const int tab : {1, 0}) {
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
            QCOMPARE(tabs->currentIndex(), tab);
            QVERIFY(p.status("stsFile").isEmpty());
        }

        p.changePlan();
        // A changed plan with no file shows only the marker.
        QCOMPARE(p.status("stsFile"), QString("*"));

        p.saveHexFile("Plant.hex");
        // The status shows the path with native separators, so it compares against the converted
        // path.
        const QString file = QDir::toNativeSeparators(p.workPath("Plant.hex"));
        QCOMPARE(p.status("stsFile"), file);
        QCOMPARE(p.window->windowTitle(), QString("KSW410 "));

        p.changePlan();
        QCOMPARE(p.status("stsFile"), file + "*");
        p.changePlan(); // back to the band the file holds: nothing left to save
        QCOMPARE(p.status("stsFile"), file);
        QCOMPARE(p.window->windowTitle(), QString("KSW410 "));

        // Choosing the first language switches the status captions to the German catalogue at
        // once.
        p.window->findChild<QAction*>("mLng0")->trigger();
        QCOMPARE(p.status("stsRaster"), QString("Frequenzraster: ZRL640"));
        QVERIFY(p.status("stsMode").startsWith("Betriebsmode: "));
    }

    // Exit and the close box ask before a changed plan is lost: Yes saves the device data file
    // and ends only once it is written, No ends as before, Cancel stays.
    void exitAsksForAChangedPlan_data()
    {
        // Two ways of ending times four answers gives eight rows.
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<BoxAnswer>("answer");
        // Only Yes with an answered dialog writes the file, so this column also predicts whether
        // it exists afterwards.
        QTest::addColumn<bool>("fileChosen"); // Yes: the save dialog is answered, not cancelled
        QTest::addColumn<bool>("ends");
        for (const bool closeBox : {false, true}) {
            const char* way = closeBox ? "close box" : "Exit";
            QTest::addRow("%s, Yes", way) << closeBox << BoxAnswer::Yes << true << true;
            QTest::addRow("%s, Yes, save dialog cancelled", way)
                << closeBox << BoxAnswer::Yes << false << false;
            // No ends without saving; Cancel and a cancelled save dialog both keep the window
            // open.
            QTest::addRow("%s, No", way) << closeBox << BoxAnswer::No << false << true;
            QTest::addRow("%s, Cancel", way) << closeBox << BoxAnswer::Cancel << false << false;
        }
    }
    void exitAsksForAChangedPlan()
    {
        QFETCH(bool, closeBox);
        QFETCH(BoxAnswer, answer);
        QFETCH(bool, fileChosen);
        QFETCH(bool, ends);
        Started p;
        p.window->show();
        p.changePlan();
        // The question is primed with the row's answer before the way of ending is chosen.
        p.app.prompter.expectMessage(3080, answer);
        // Yes goes on to the save dialog; with a chosen file the saved confirmation follows, and
        // an empty choice stops the save.
        if (answer == BoxAnswer::Yes && fileChosen) {
            p.app.chooser.expect(p.workPath("Plant.hex"));
            p.app.prompter.expectMessage(3022);
        } else if (answer == BoxAnswer::Yes) {
            p.app.chooser.expect(std::nullopt);
        }
        if (closeBox)
            p.window->close();
        else
            p.window->findChild<QAction*>("mEnd")->trigger();

        // The first box shown is the question, whatever follows it.
        const MessageBoxRequest& question = p.app.prompter.shown().first();
        QCOMPARE(question.buttons, BoxButtons::YesNoCancel);
        QCOMPARE(question.kind, BoxKind::Question);
        // `quits` holds 0 only when the program ended; otherwise it stays empty and the window
        // stays visible.
        QCOMPARE(p.window->quits, ends ? QList<int>{0} : QList<int>{});
        QCOMPARE(p.window->isVisible(), !ends);
        QCOMPARE(QFile::exists(p.workPath("Plant.hex")), fileChosen);
    }

    // Once the plan is saved, or back as its file holds it, the program ends without a question.
    void exitAfterSavingDoesNotAsk()
    {
        // No question is primed here, so ending with code 0 shows that a saved plan is closed
        // without asking.
        Started p;
        p.window->show();
        p.changePlan();
        p.saveHexFile("Plant.hex");
        p.window->close();
        QCOMPARE(p.window->quits, QList<int>{0});
    }

    // Given a place keeper, the window opens where it stood, as large as it was, when it last closed
    // (the program keeps places for the run only, in memory).
    void windowKeepsItsPlace()
    {
        // The places live in this in-memory settings store, shared by both runs below; the lambda
        // gives the name they are filed under.
        MemorySettings settings;
        WindowPlaces places(settings, [] { return QStringLiteral("KSW410 _Duvizivire"); });
        const QRect kept(QPoint(40, 30), twips::size(13000, 9500));
        {
            Started p;
            p.window->keepPlace(places);
            p.window->show();
            // The place is set after showing and is written to the keeper when Exit ends the run.
            p.window->setGeometry(kept);
            p.window->findChild<QAction*>("mEnd")->trigger();
            QCOMPARE(p.window->quits, QList<int>{0});
        }
        // The first run must have left a value under that name and the main window's place key.
        QVERIFY(settings.value("KSW410 _Duvizivire", WindowPlaces::key(MainWindow::PlaceName)));
        // A new program given the same keeper opens at the kept place and size.
        Started p;
        p.window->keepPlace(places);
        p.window->show();
        QCOMPARE(p.window->geometry(), kept);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
