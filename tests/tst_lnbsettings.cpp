#include "app/MainForm.h"
#include "core/Session.h"
#include "expert/ExpertPanel.h"
#include "expert/LnbSettingsDialog.h"
#include "expert/ui/ExpertView.h"
#include "expert/ui/ExpertViews.h"
#include "expert/ui/LnbSettingsView.h"
#include "plan/ChannelStore.h"
#include "plan/StandardPage.h"
#include "platform/ui/QtWindows.h"
#include "satellites/SatelliteList.h"
#include "support/Files.h"
#include "support/TestApp.h"
#include "support/TestWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace
{

const QString ConfirmText =
    QStringLiteral("Input settings has been changed.\r\nUsed Transponders will be deleted.");

// The inputs every case starts from: LNB1 on a listed satellite, Vertical Low, SAT-A/OPT-A; LNB2 on
// another, Vertical High, SAT-B/OPT-A; LNB3 unused; LNB4 user-defined, Horizontal High, SAT-B/OPT-B.
constexpr std::array<LnbInput, 4> StartInputs{{{2, 0, 1}, {3, 2, 2}, {0, 0, 0}, {1, 3, 4}}};

ChannelRecord channelOn(int lnb, int band, int diseqc, int inputIf)
{
    ChannelRecord r = store::defaultRecord();
    r.enabled = 1;
    r.lnb = static_cast<int16_t>(lnb);
    r.bandIndex = static_cast<int16_t>(band);
    r.diseqcIndex = static_cast<int16_t>(diseqc);
    r.inputAgc = 12;
    r.inputIf = inputIf;
    r.outputIf = 1010 + 80 * lnb;
    r.kind = 7;
    return r;
}

// The program after its start, with the inputs above and four channels in the store:
// 1 on LNB1, 2 on LNB2, 4 on no input (with a band no input has), 5 on LNB4.
struct Started {
    TestApp app;
    Session& s = *app.session;
    std::unique_ptr<MainForm> form;

    explicit Started(int language = 1)
    {
        form = std::make_unique<MainForm>(s);
        form->Form_Load();
        form->Form_Activate();
        s.language = language;
        for (int i = 0; i < 4; ++i)
            s.lnbInputs[i] = StartInputs[i];
        write(1, channelOn(1, 0, 1, 1250));
        write(2, channelOn(2, 2, 2, 1400));
        write(4, channelOn(0, 3, 3, 1500));
        write(5, channelOn(4, 3, 4, 1600));
    }
    void write(int n, const ChannelRecord& r) { QVERIFY(!store::WriteRecord(s, n, r)); }
    QByteArray storeBytes() const { return readAll(store::storePath(s)); }

    // The dialog as the Expert page's button opens it.
    LnbSettingsDialog* open()
    {
        expert::cmdExpCfgLnb_Click(s);
        return openDialog();
    }
    LnbSettingsDialog* openDialog() const
    {
        return dynamic_cast<LnbSettingsDialog*>(s.windows->openDialog(LnbSettingsDialog::Name));
    }
};

// Picks as the user makes them: "band2=0 dq1=3" picks entry 0 of cbxSatBd(2), then entry 3 of
// cbxDiseqc(1).
void pick(LnbSettingsDialog& d, const QString& picks)
{
    for (const QString& one : picks.split(' ', Qt::SkipEmptyParts)) {
        const bool band = one.startsWith("band");
        const QStringList parts = one.mid(band ? 4 : 2).split('=');
        const int i = parts.at(0).toInt();
        const int index = parts.at(1).toInt();
        if (band) {
            d.cbxSatBd[i].index = index;
            d.cbxSatBd_Click(i);
        } else {
            d.cbxDiseqc[i].index = index;
            d.cbxDiseqc_Click(i);
        }
    }
}

// "sat band dq" of each input, separated by "|".
QString inputsText(const Session& s)
{
    QStringList inputs;
    for (const LnbInput& in : s.lnbInputs)
        inputs << QString("%1 %2 %3").arg(in.satelliteIndex).arg(in.bandIndex).arg(in.diseqcIndex);
    return inputs.join('|');
}

const QString StartInputsText = "2 0 1|3 2 2|0 0 0|1 3 4";

// The program after its start with input 2 on "HighSat" (band 3) and output channel 1
// assigned to it through Add.
struct AssignedOnHighSat {
    TestApp app;
    Session& s = *app.session;
    MainForm form{s};
    int highSat = -1;

    AssignedOnHighSat()
    {
        app.addFixture("HighSat.txt", "Channellists/HighSat.txt");
        form.Form_Load();
        form.Form_Activate();
        highSat = static_cast<int>(s.SatelliteList.indexOf("HighSat"));
        standard::selectSatellite(s, 1, highSat);
        standard::selectBand(s, 1, 3);
        standard::selectOutputChannel(s, 0);
        standard::selectInput(s, 1);
        standard::cmdAdd_Click(s);
    }
};

} // namespace

class TestLnbSettings : public QObject
{
    Q_OBJECT
private slots:
    void loadShowsTheInputsInTheCurrentLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>(
            "texts"); // window, input 1, band label, DiSEqC label, unused, OK, Cancel
        QTest::newRow("English")
            << 1
            << QStringList{
                   "LNB Input Settings", "Input 1", "Satellite Band", "DiSEqC-Cmd", "Unused", "OK", "Cancel"};
        QTest::newRow("German") << 0 << QStringList{"LNB-Eingangs-Einstellungen",
                                                    "Eingang 1",
                                                    "Satellit Band",
                                                    "DiSEqC-Befehl",
                                                    "Unbenutzt",
                                                    "OK",
                                                    "Abbrechen"};
    }
    void loadShowsTheInputsInTheCurrentLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        Started run(language);
        LnbSettingsDialog* d = run.open();
        QVERIFY(d);
        QCOMPARE(d->caption, texts[0]);
        QCOMPARE(d->lblInput[0].text, texts[1]);
        QCOMPARE(d->lblInput[3].text, QString(texts[1]).replace('1', '4'));
        QCOMPARE(d->lblSatBd[2].text, texts[2]);
        QCOMPARE(d->lblDiseqc[2].text, texts[3]);
        QCOMPARE(d->cmdOK.caption, texts[5]);
        QCOMPARE(d->cmdCancel.caption, texts[6]);
        QCOMPARE(d->cbxSatBd[1].items, (QStringList{texts[4], "Vertical Low", "Horizontal Low",
                                                    "Vertical High", "Horizontal High"}));
        QCOMPARE(d->cbxDiseqc[1].items,
                 (QStringList{"No DiSEqC", "SAT-A/OPT-A", "SAT-B/OPT-A", "SAT-A/OPT-B", "SAT-B/OPT-B"}));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(d->cbxSatBd[i].toolTip, QString("select Satellite Band for input LNB1"));
            QCOMPARE(d->cbxDiseqc[i].toolTip, QString("select Satellite Band for input LNB1"));
        }
        // An unused input shows "Unused" whatever band it keeps; the others their band.
        QCOMPARE(d->cbxSatBd[0].index, 1);
        QCOMPARE(d->cbxSatBd[1].index, 3);
        QCOMPARE(d->cbxSatBd[2].index, 0);
        QCOMPARE(d->cbxSatBd[3].index, 4);
        QCOMPARE(d->cbxDiseqc[0].index, 1);
        QCOMPARE(d->cbxDiseqc[3].index, 4);
        QVERIFY(!d->bSettingsChanged);
    }

    // Without a change, or with picks of the entries already applied, OK closes without asking.
    void okWithoutChangeWritesNothing_data()
    {
        QTest::addColumn<QString>("picks");
        QTest::newRow("untouched") << "";
        QTest::newRow("applied entries picked again") << "band0=1 dq1=2 band2=0";
    }
    void okWithoutChangeWritesNothing()
    {
        QFETCH(QString, picks);
        Started run;
        const QByteArray before = run.storeBytes();
        LnbSettingsDialog* d = run.open();
        pick(*d, picks);
        QVERIFY(!d->bSettingsChanged);
        d->cmdOK_Click();
        QVERIFY(d->unloaded());
        QCOMPARE(run.app.prompter.shown().size(), 0);
        QCOMPARE(inputsText(run.s), StartInputsText);
        QCOMPARE(run.storeBytes(), before);
    }

    void okAppliesTheInputsAndClearsWhatNoLongerMatches_data()
    {
        QTest::addColumn<QString>("picks");
        QTest::addColumn<QString>("inputs");     // afterwards, as inputsText
        QTest::addColumn<QList<int>>("cleared"); // records that lost their transponder
        QTest::newRow("input with a High band made unused") << "band1=0"
                                                            << "2 0 1|0 0 2|0 0 0|1 3 4" << QList<int>{2};
        QTest::newRow("input with band 0 made unused: its channel still matches")
            << "band0=0"
            << "0 0 1|3 2 2|0 0 0|1 3 4" << QList<int>{};
        QTest::newRow("another band") << "band3=2"
                                      << "2 0 1|3 2 2|0 0 0|1 1 4" << QList<int>{5};
        QTest::newRow("another DiSEqC command") << "dq1=3"
                                                << "2 0 1|1 2 3|0 0 0|1 3 4" << QList<int>{2};
        QTest::newRow("another band and back still counts as a change")
            << "band1=1 band1=3"
            << "2 0 1|1 2 2|0 0 0|1 3 4" << QList<int>{};
        QTest::newRow("unused input given a band; the channel on no input stays")
            << "band2=4"
            << "2 0 1|3 2 2|1 3 0|1 3 4" << QList<int>{};
        QTest::newRow("band made unused and then a command: user-defined, as picked last")
            << "band3=0 dq3=0"
            << "2 0 1|3 2 2|0 0 0|1 0 0" << QList<int>{5};
        QTest::newRow("several inputs at once") << "band0=2 dq0=0 band1=0 dq3=1"
                                                << "1 1 0|0 0 2|0 0 0|1 3 1" << QList<int>{1, 2, 5};
    }
    void okAppliesTheInputsAndClearsWhatNoLongerMatches()
    {
        QFETCH(QString, picks);
        QFETCH(QString, inputs);
        QFETCH(QList<int>, cleared);
        Started run;
        std::array<ChannelRecord, 10> before;
        for (int n = 1; n <= 9; ++n)
            before[n] = store::ReadRecord(run.s, n);
        LnbSettingsDialog* d = run.open();
        pick(*d, picks);
        QVERIFY(d->bSettingsChanged);
        QCOMPARE(inputsText(run.s), StartInputsText); // nothing is applied before OK

        run.app.prompter.expect(BoxAnswer::Ok, ConfirmText);
        d->cmdOK_Click();
        QCOMPARE(run.app.prompter.shown().size(), 1);
        const MessageBoxRequest& box = run.app.prompter.last();
        QCOMPARE(box.text, ConfirmText);
        QCOMPARE(box.title, QString("KSW410_Duvizivire"));
        QCOMPARE(box.icon, BoxIcon::Question);
        QCOMPARE(box.buttons, BoxButtons::OkCancel);
        QVERIFY(d->unloaded());
        QCOMPARE(run.openDialog(), nullptr);
        QCOMPARE(inputsText(run.s), inputs);

        for (int n = 1; n <= 9; ++n) {
            const ChannelRecord r = store::ReadRecord(run.s, n);
            if (!cleared.contains(n)) {
                QVERIFY2(r == before[n], qPrintable(QString("record %1 changed").arg(n)));
                continue;
            }
            // Band and command follow the input; the transponder is gone; the rest stays.
            const LnbInput& input = run.s.lnbInputs[before[n].lnb - 1];
            ChannelRecord expected = before[n];
            expected.bandIndex = input.bandIndex;
            expected.diseqcIndex = input.diseqcIndex;
            expected.inputIf = 0;
            expected.enabled = 0;
            QVERIFY2(r == expected, qPrintable(QString("record %1").arg(n)));
        }
    }

    void declinedConfirmationKeepsTheDialogAsItWas()
    {
        Started run;
        const QByteArray before = run.storeBytes();
        LnbSettingsDialog* d = run.open();
        pick(*d, "band1=0 dq3=2");
        run.app.prompter.expect(BoxAnswer::Cancel, ConfirmText);
        d->cmdOK_Click();
        QCOMPARE(run.openDialog(), d);
        QCOMPARE(d->cbxSatBd[1].index, 0);
        QCOMPARE(d->cbxDiseqc[3].index, 2);
        QVERIFY(d->bSettingsChanged);
        QCOMPARE(inputsText(run.s), StartInputsText);
        QCOMPARE(run.storeBytes(), before);

        // Asked again, the same picks are applied.
        run.app.prompter.expect(BoxAnswer::Ok, ConfirmText);
        d->cmdOK_Click();
        QCOMPARE(inputsText(run.s), QString("2 0 1|0 0 2|0 0 0|1 3 2"));
    }

    // Cancel and the close box apply nothing, not even the satellite of a changed input.
    void cancelledDialogLeavesInputsAndStore_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancelledDialogLeavesInputsAndStore()
    {
        QFETCH(bool, closeBox);
        Started run;
        const QByteArray before = run.storeBytes();
        LnbSettingsDialog* d = run.open();
        pick(*d, "band0=0 band1=1 dq2=4 band3=2 dq3=0");
        if (closeBox)
            d->closeBox();
        else
            d->cmdCancel_Click();
        QVERIFY(d->unloaded());
        QCOMPARE(run.openDialog(), nullptr);
        QCOMPARE(run.app.prompter.shown().size(), 0);
        QCOMPARE(inputsText(run.s), StartInputsText);
        QCOMPARE(run.storeBytes(), before);

        // Opened again, the dialog shows the inputs as they are.
        d = run.open();
        QCOMPARE(d->cbxSatBd[0].index, 1);
        QCOMPARE(d->cbxSatBd[1].index, 3);
        QCOMPARE(d->cbxDiseqc[2].index, 0);
        QVERIFY(!d->bSettingsChanged);
    }

    // A satellite list created while the dialog is open moves the inputs' satellite indices: OK
    // sets only the inputs the user changed, so the others keep their satellites.
    void listCreatedWhileOpenKeepsTheOtherInputs()
    {
        TestApp app;
        Session& s = *app.session;
        app.addFixture("HighSat.txt", "Channellists/HighSat.txt");
        MainForm form(s);
        form.Form_Load();
        form.Form_Activate();
        standard::selectSatellite(s, 1, static_cast<int>(s.SatelliteList.indexOf("HighSat")));
        expert::cmdExpCfgLnb_Click(s);
        auto* d = dynamic_cast<LnbSettingsDialog*>(s.windows->openDialog(LnbSettingsDialog::Name));
        QVERIFY(d);

        app.writeFile("Channellists/AAA.txt", readAll(testDataPath("TestSat.txt")));
        RefreshSatelliteLists(s);
        const int16_t highSat = static_cast<int16_t>(s.SatelliteList.indexOf("HighSat"));
        QCOMPARE(s.lnbInputs[1].satelliteIndex, highSat);

        pick(*d, "band3=1");
        app.prompter.expect(BoxAnswer::Ok, ConfirmText);
        d->cmdOK_Click();
        QCOMPARE(s.lnbInputs[1].satelliteIndex, highSat);
        QCOMPARE(s.lnbInputs[3].satelliteIndex, int16_t(1)); // user-defined, as picked
        standard::showStandardPage(s);
        QCOMPARE(s.form.cbxSat[1].text(), QStringLiteral("HighSat"));
    }

    // A cancelled dialog gives the Standard page nothing to ask about: its channel stays assigned.
    void cancelledDialogLeavesTheStandardPageAlone()
    {
        AssignedOnHighSat plan;
        TestApp& app = plan.app;
        Session& s = plan.s;
        MainForm& form = plan.form;
        const int highSat = plan.highSat;
        const OutputChannel assigned = s.channel(1);
        QCOMPARE(assigned.lnb, uint8_t(2));
        s.form.tbModeIndex = 1;
        form.tbMode_Click();
        const QByteArray store = readAll(store::storePath(s));

        expert::cmdExpCfgLnb_Click(s);
        auto* d = dynamic_cast<LnbSettingsDialog*>(s.windows->openDialog(LnbSettingsDialog::Name));
        pick(*d, "band1=1");
        d->cmdCancel_Click();

        s.form.tbModeIndex = 0;
        form.tbMode_Click(); // an unexpected question would fail here
        QCOMPARE(app.prompter.shown().size(), 0);
        QCOMPARE(s.lnbInputs[1].satelliteIndex, int16_t(highSat));
        QCOMPARE(s.form.cbxSat[1].index, highSat);
        QCOMPARE(s.channel(1), assigned);
        QCOMPARE(readAll(store::storePath(s)), store);
    }

    // OK shows the new inputs on the Standard page at once, whichever page shows: its lists take
    // them and deal with the channel of the changed input now, not at the next switch of pages.
    void okShowsTheNewInputsOnTheStandardPageAtOnce()
    {
        AssignedOnHighSat plan;
        TestApp& app = plan.app;
        Session& s = plan.s;
        MainForm& form = plan.form;
        QCOMPARE(s.channel(1).lnb, uint8_t(2));
        s.form.tbModeIndex = 1;
        form.tbMode_Click();

        expert::cmdExpCfgLnb_Click(s);
        auto* d = dynamic_cast<LnbSettingsDialog*>(s.windows->openDialog(LnbSettingsDialog::Name));
        pick(*d, "band1=1");
        app.prompter.expect(BoxAnswer::Ok, ConfirmText);
        app.prompter.expectMessage(3001, BoxAnswer::Ok); // "Changed LNB input was used in channel list."
        d->cmdOK_Click();
        app.prompter.verifyDone();
        QCOMPARE(s.form.cbxSat[1].index, 1); // user-defined
        QCOMPARE(s.form.cbxSatBd[1].index, 0);
        QVERIFY(s.channel(1).isEmpty());
        QVERIFY(s.form.picExp.visible); // the Expert page still shows

        s.form.tbModeIndex = 0;
        form.tbMode_Click(); // nothing is left to ask
        QCOMPARE(app.prompter.shown().size(), 2);
    }

    // After OK the Expert page shows its current record again, as the store now holds it.
    void okReloadsTheExpertPageAtItsRecord()
    {
        Started run;
        run.s.form.tbModeIndex = 1;
        run.form->tbMode_Click();
        expert::GotoRecordSet(run.s, 5);
        QVERIFY(run.s.form.ckExpTPen.checked);
        QCOMPARE(run.s.form.txtExpInFreq.text, QString("1600"));

        const QString overviewBefore = run.s.form.txtExpOvw.text;
        LnbSettingsDialog* d = run.open();
        pick(*d, "band3=2");
        run.app.prompter.expect(BoxAnswer::Ok, ConfirmText);
        d->cmdOK_Click();
        QCOMPARE(run.s.rs_current, 5);
        QCOMPARE(run.s.form.txtExpRS.text, QString("Transponder 5"));
        QVERIFY(!run.s.form.ckExpTPen.checked);
        QCOMPARE(run.s.form.txtExpInFreq.text, QString("0"));
        QCOMPARE(run.s.form.cbxExpLnb.index, 4);
        QCOMPARE(run.s.form.cbxExpPol.index, 1);
        QCOMPARE(run.s.form.cbxExpDiseqc.index, 4);
        QCOMPARE(run.s.form.txtExpOvw.text, expert::overviewText(run.s));
        QVERIFY(run.s.form.txtExpOvw.text != overviewBefore);
    }

    // A second press brings the open dialog to the front as it is; once closed, a press reads the
    // inputs afresh.
    void secondPressBringsTheOpenDialogToTheFront()
    {
        Started run;
        auto& windows = dynamic_cast<HeadlessWindows&>(*run.s.windows);
        LnbSettingsDialog* d = run.open();
        pick(*d, "band1=0");
        run.s.lnbInputs[1].bandIndex = 3;
        QCOMPARE(run.open(), d);
        QCOMPARE(windows.broughtToFront, 1);
        QCOMPARE(d->cbxSatBd[1].index, 0);
        QVERIFY(d->bSettingsChanged);

        d->cmdCancel_Click();
        d = run.open();
        QCOMPARE(d->cbxSatBd[1].index, 4);
        QVERIFY(!d->bSettingsChanged);
    }

    // The page's button opens the dialog's window, which shows the mirrors and forwards the picks;
    // a second press brings that window to the front instead of opening another.
    void buttonOpensTheWindowAndBringsItToTheFront()
    {
        QtWindows windows; // outlives the session that shows through it
        registerExpertViews(windows);
        Started run;
        run.s.windows = &windows;
        TestWindow window(run.s, *run.form);
        windows.setParent(&window);
        windows.setRunner([&window](const FormBinder::Reaction& reaction) { window.react(reaction); });
        run.s.form.tbModeIndex = 1;
        window.react([&] { run.form->tbMode_Click(); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        expert::GotoRecordSet(run.s, 2);
        window.syncFromSession();

        QTest::mouseClick(window.expertView()->cmdExpCfgLnb, Qt::LeftButton);
        QPointer<LnbSettingsView> view =
            qobject_cast<LnbSettingsView*>(windows.openView(LnbSettingsDialog::Name));
        QVERIFY(view && view->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QCOMPARE(view->windowTitle(), QString("LNB Input Settings"));
        QCOMPARE(view->lblInput[2]->text(), QString("Input 3"));
        QCOMPARE(view->cmdCancel->text(), QString("Cancel"));
        QCOMPARE(view->cbxSatBd[1]->currentText(), QString("Vertical High"));
        QCOMPARE(view->cbxDiseqc[3]->currentText(), QString("SAT-B/OPT-B"));
        QVERIFY(!(view->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        // A pick in the window reaches the dialog; the main window takes the focus back.
        QTest::keyClick(view->cbxDiseqc[1], Qt::Key_Home);
        auto& dialog = static_cast<LnbSettingsDialog&>(view->dialog());
        QVERIFY(dialog.bSettingsChanged);
        window.activateWindow();
        QTRY_VERIFY(window.isActiveWindow());

        QTest::mouseClick(window.expertView()->cmdExpCfgLnb, Qt::LeftButton);
        QCOMPARE(windows.openView(LnbSettingsDialog::Name), view.data());
        QCOMPARE(window.findChildren<LnbSettingsView*>().size(), 1);
        QTRY_VERIFY(view->isActiveWindow());
        QCOMPARE(view->cbxDiseqc[1]->currentIndex(), 0); // not loaded again

        // OK through the window: the page shows its record again as the store now holds it.
        run.app.prompter.expect(BoxAnswer::Ok, ConfirmText);
        QTest::mouseClick(view->cmdOK, Qt::LeftButton);
        QTRY_VERIFY(!view);
        QCOMPARE(run.s.lnbInputs[1].diseqcIndex, int16_t(0));
        QCOMPARE(window.expertView()->txtExpInFreq->text(), QString("0"));
        QVERIFY(!window.expertView()->ckExpTPen->isChecked());
        QCOMPARE(window.expertView()->cbxExpDiseqc->currentText(), QString("No DiSEqC"));
    }
};

QTEST_MAIN(TestLnbSettings)
#include "tst_lnbsettings.moc"
