/*
 * Drives the Expert page of MainForm without a window, through the session that TestApp owns.
 * Started builds the application, then loads and activates the form. Its helpers write records
 * straight into the store, switch pages by setting tbModeIndex before tbMode_Click, and set
 * control fields on session->form before calling the expert handlers, which read those fields.
 * Each test sets the controls, calls a handler, then checks the form fields, the stored records
 * and the message boxes. A message box a step must show is registered on the prompter with expect
 * before the call that shows it.
 */
#include "app/MainForm.h"
#include "core/Session.h"
#include "expert/ExpertPanel.h"
#include "plan/ChannelStore.h"
#include "platform/Clipboard.h"
#include "support/TestApp.h"

#include <QTest>

// The Expert page without a window: record fields, display forms, the input field's rules, Save,
// navigation and the overview.
namespace
{

// OutOfRange is the box shown when leaving the input field with a value that is outside the
// limits. CantSave is the box shown when Save refuses a frequency.
const QString OutOfRange = QStringLiteral("Input frequency out of range!");
const QString CantSave = QStringLiteral("Input frequency out of range! Can't save!");

// Builds a record whose levels are all nonzero (input AGC 1, output AGC 20, amplifier step 2), so
// entering the page keeps them as they are. The first test zeroes them to see the hardware
// defaults put in their place, and navigationDiscardsUnsavedEdits relies on the output AGC of 20.
ChannelRecord record(int lnb, int band, int diseqc, int input, int output, bool enabled = true)
{
    ChannelRecord r;
    r.enabled = enabled ? 1 : 0;
    r.lnb = static_cast<int16_t>(lnb);
    r.bandIndex = static_cast<int16_t>(band);
    r.diseqcIndex = static_cast<int16_t>(diseqc);
    r.inputIf = input;
    r.outputIf = output;
    r.inputAgc = 1;
    r.outputAgc = 20;
    r.amplifierStep = 2;
    r.kind = 7;
    return r;
}

// The program started on the installation data, with records written straight into the store.
struct Started {
    TestApp app;
    // Declared after app, so the form is destroyed before the TestApp and session it refers to,
    // because members are destroyed in reverse order.
    std::unique_ptr<MainForm> form;
    Started()
    {
        // The form is built on the live session and then loaded and activated, so every test
        // starts from the state a normal program start leaves.
        form = std::make_unique<MainForm>(*app.session);
        form->Form_Load();
        form->Form_Activate();
    }
    Session& s() { return *app.session; }
    MainFormControls& f() { return app.session->form; }
    // WriteRecord returns zero on success, as the negation shows. A nonzero result fails the
    // check.
    void write(int n, const ChannelRecord& r) { QVERIFY(!store::WriteRecord(s(), n, r)); }
    ChannelRecord read(int n) { return store::ReadRecord(s(), n); }
    // tbMode_Click reads tbModeIndex, so the index has to be set first: 1 for the Expert page and
    // 0 for the Standard page.
    void enterExpertPage()
    {
        f().tbModeIndex = 1;
        form->tbMode_Click();
    }
    void enterStandardPage()
    {
        f().tbModeIndex = 0;
        form->tbMode_Click();
    }
    // The range checks run when focus leaves the field, so the text is placed first and then the
    // LostFocus handler is called.
    void leaveInputField(const QString& text)
    {
        f().txtExpInFreq.text = text;
        expert::txtExpInFreq_LostFocus(s());
    }
    // optF_Click reads both option buttons, so each one is set before the click. Index 1 is the
    // SAT form and index 0 is the IF form.
    void showSat() { f().optF[0].checked = false, f().optF[1].checked = true, expert::optF_Click(s(), 1); }
    void showIf() { f().optF[0].checked = true, f().optF[1].checked = false, expert::optF_Click(s(), 0); }
};

} // namespace

class TestExpert : public QObject
{
    Q_OBJECT
private slots:
    // Entering the page resets it to record 1 in IF form, whatever record and form were shown
    // before. Levels stored as zero are replaced by the defaults of hardware row 1.
    void entryShowsRecordOneInIfFormWithLevelsCompleted()
    {
        Started p;
        ChannelRecord bare = record(2, 0, 1, 1250, 1010);
        bare.inputAgc = 0;
        bare.outputAgc = 0;
        bare.amplifierStep = 0;
        p.write(1, bare);
        p.write(3, record(1, 2, 0, 1500, 1200));
        p.enterExpertPage();
        p.showSat();
        expert::GotoRecordSet(p.s(), 3);

        // Leaving the page and coming back must undo the earlier SAT form and the jump to record
        // 3.
        p.enterStandardPage();
        p.enterExpertPage();
        QCOMPARE(p.s().rs_current, 1);
        QVERIFY(p.f().optF[0].checked);
        QVERIFY(!p.f().optF[1].checked);
        QCOMPARE(p.f().txtExpRS.text, QStringLiteral("Transponder 1"));
        QCOMPARE(p.f().lblExpTPNo.text, QStringLiteral("Transponder 1"));
        QCOMPARE(p.f().txtExpInFreq.text, QStringLiteral("1250"));
        QCOMPARE(p.f().txtExpOutFreq.text, QStringLiteral("1010"));
        // The LNB list index is the record's lnb value itself, so LNB 2 selects index 2.
        QCOMPARE(p.f().cbxExpLnb.index, 2);

        // Zero levels were replaced by the hardware defaults of row 1 and written back.
        const HardwareDefaultRow defaults = p.s().hardwareRow(1);
        const ChannelRecord stored = p.read(1);
        QCOMPARE(stored.inputAgc, defaults.inputAgc);
        QCOMPARE(stored.outputAgc, defaults.outputAgc);
        QCOMPARE(stored.amplifierStep, defaults.amplifierStep);
        QCOMPARE(p.f().cbxExpOutAgc.index, int(defaults.outputAgc));
        QCOMPARE(p.f().cbxExpOutPga.index, int(defaults.amplifierStep));
    }

    // For a disabled record 1, entry shows 0 and disables the input field and the output AGC list.
    // Moving away and back then shows the stored 1250, so the 0 comes only from the entry path.
    void entryWithRecordOneDisabledShowsZeroInput()
    {
        Started p;
        p.write(1, record(1, 0, 0, 1250, 1010, false));
        p.enterExpertPage();
        QVERIFY(!p.f().ckExpTPen.checked);
        QCOMPARE(p.f().txtExpInFreq.text, QStringLiteral("0"));
        QVERIFY(!p.f().txtExpInFreq.enabled);
        QVERIFY(!p.f().cbxExpOutAgc.enabled);
        // Navigating back to it shows its stored frequency in the disabled field.
        expert::cmdExpRsUp_Click(p.s());
        expert::cmdExpRsDwn_Click(p.s());
        QCOMPARE(p.f().txtExpInFreq.text, QStringLiteral("1250"));
    }

    // Each row gives the typed text, whether a box is expected and the text left in the field. The
    // rows show SAT values converted back to IF: 12750 - 10600 = 2150 and 10700 - 9750 = 950.
    // Values in the gap are clamped: up to 6424 they become 2150, and from 6425 they become 10700.
    // Zero and empty text pass through unchanged and show no box.
    void inputFieldLimits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("above 12750") << "12751" << true << "12750";
        QTest::newRow("far above") << "99999" << true << "12750";
        QTest::newRow("12750 is Ku band, shown as IF") << "12750" << false << "2150";
        QTest::newRow("below 950") << "949" << true << "950";
        QTest::newRow("950") << "950" << false << "950";
        QTest::newRow("2150") << "2150" << false << "2150";
        QTest::newRow("gap, low half") << "5000" << true << "2150";
        QTest::newRow("gap, 6424") << "6424" << true << "2150";
        QTest::newRow("gap, 6425") << "6425" << true << "10700";
        QTest::newRow("10700 shown as IF") << "10700" << false << "950";
        QTest::newRow("zero") << "0" << false << "0";
        QTest::newRow("empty") << "" << false << "";
    }
    void inputFieldLimits()
    {
        QFETCH(QString, typed);
        QFETCH(bool, message);
        QFETCH(QString, shown);
        Started p;
        p.write(1, record(1, 0, 0, 1250, 1010));
        p.enterExpertPage();
        if (message)
            p.app.prompter.expect(BoxAnswer::Ok, OutOfRange);
        // Comparing the box count before and after the call proves that exactly one box, or none,
        // was shown.
        const int before = p.app.prompter.shown().size();
        p.leaveInputField(typed);
        QCOMPARE(p.app.prompter.shown().size(), before + (message ? 1 : 0));
        QCOMPARE(p.f().txtExpInFreq.text, shown);
        // After a box, the corrected text is fully selected: the selection starts at 0 and its
        // length equals the length of the shown text.
        if (message) {
            // The focus is back on the field with the corrected text selected.
            QCOMPARE(p.f().focus, QStringLiteral("txtExpInFreq"));
            QCOMPARE(p.f().txtExpInFreq.selStart, 0);
            QCOMPARE(p.f().txtExpInFreq.selLength, shown.size());
        }
    }

    // KeyPress needs no session and returns whether the key is kept. Only digits and character 8
    // (backspace) are accepted.
    void inputFieldKeepsOnlyDigitsAndBackspace()
    {
        QVERIFY(expert::txtExpInFreq_KeyPress(QLatin1Char('7')));
        QVERIFY(expert::txtExpInFreq_KeyPress(QChar(8)));
        QVERIFY(!expert::txtExpInFreq_KeyPress(QLatin1Char('.')));
        QVERIFY(!expert::txtExpInFreq_KeyPress(QLatin1Char('a')));
        QVERIFY(!expert::txtExpInFreq_KeyPress(QLatin1Char('-')));
    }

    // In the expected SAT input, the input is added to 9750 for bands 0 and 1 and to 10600 for
    // bands 2 and 3, e.g. band 2, 950 gives 11550. The output uses a split at 1950 whatever the
    // band: 1949 + 9750 = 11699, 1950 + 10600 = 12550, and 1100 + 9750 = 10850.
    void satFormAroundTheOutputSwitch_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("output");
        QTest::addColumn<QString>("inputShown");
        QTest::addColumn<QString>("outputShown");
        QTest::newRow("output 1949, low band") << 0 << 1250 << 1949 << "11000"
                                               << "11699";
        QTest::newRow("output 1950, high band") << 3 << 1250 << 1950 << "11850"
                                                << "12550";
        QTest::newRow("input 0 on a high band") << 2 << 0 << 1100 << "10600"
                                                << "10850";
        // The input goes back through the LO of the band shown, not by the 11700 MHz split.
        QTest::newRow("low band, input 950") << 0 << 950 << 1100 << "10700"
                                             << "10850";
        QTest::newRow("low band, input 2000") << 1 << 2000 << 1100 << "11750"
                                              << "10850";
        QTest::newRow("low band, input 2150") << 0 << 2150 << 1100 << "11900"
                                              << "10850";
        QTest::newRow("high band, input 950") << 2 << 950 << 1100 << "11550"
                                              << "10850";
        QTest::newRow("high band, input 1000") << 3 << 1000 << 1100 << "11600"
                                               << "10850";
        QTest::newRow("high band, input 2150") << 3 << 2150 << 1100 << "12750"
                                               << "10850";
    }
    // The test checks the SAT display, that showing it a second time changes nothing, that the IF
    // form returns the stored values, and that Save in SAT form writes the same IF values back.
    void satFormAroundTheOutputSwitch()
    {
        QFETCH(int, band);
        QFETCH(int, input);
        QFETCH(int, output);
        QFETCH(QString, inputShown);
        QFETCH(QString, outputShown);
        Started p;
        p.write(2, record(1, band, 0, input, output));
        p.enterExpertPage();
        p.showSat();
        expert::GotoRecordSet(p.s(), 2);
        QCOMPARE(p.f().txtExpInFreq.text, inputShown);
        QCOMPARE(p.f().txtExpOutFreq.text, outputShown);
        // Showing the form again changes nothing; IF form gives the stored values back.
        expert::ShowExpertFrequencies(p.s());
        QCOMPARE(p.f().txtExpOutFreq.text, outputShown);
        // An input of 0 is shown as the band's LO on entry (10600 for band 2), but after
        // navigation it is shown as 0.
        if (input > 0) {
            QCOMPARE(p.f().txtExpInFreq.text, inputShown);
            p.showIf();
            QCOMPARE(p.f().txtExpInFreq.text, QString::number(input));
            QCOMPARE(p.f().txtExpOutFreq.text, QString::number(output));
            p.showSat();
            QCOMPARE(p.f().txtExpInFreq.text, inputShown);
            // Save in SAT form stores the IF values again.
            expert::cmdExpSave_Click(p.s());
            QCOMPARE(p.read(2).inputIf, qint32(input));
            QCOMPARE(p.read(2).outputIf, qint32(output));
        } else {
            // A navigation button shows the stored 0 as it is.
            expert::cmdExpRsUp_Click(p.s());
            expert::cmdExpRsDwn_Click(p.s());
            QCOMPARE(p.f().txtExpInFreq.text, QStringLiteral("0"));
        }
    }

    // The page stays in IF form, yet 11100 typed in the field is stored as 11100 - 9750 = 1350.
    // The channel table gets both the IF value and the downlink value.
    void saveWritesTheFieldsAndMovesOn()
    {
        Started p;
        p.write(3, record(1, 0, 0, 1250, 1010));
        p.enterExpertPage();
        expert::GotoRecordSet(p.s(), 3);
        p.f().cbxExpOutAgc.index = 7;
        p.f().cbxExpOutPga.index = 5;
        p.f().txtExpInFreq.text = QStringLiteral("11100"); // typed in MHz of the downlink
        expert::cmdExpSave_Click(p.s());

        const ChannelRecord r = p.read(3);
        QCOMPARE(r.inputIf, qint32(1350));
        QCOMPARE(r.outputIf, qint32(1010));
        QCOMPARE(r.outputAgc, int16_t(7));
        QCOMPARE(r.amplifierStep, int16_t(5));
        QCOMPARE(r.enabled, int16_t(1));
        QCOMPARE(r.kind, int16_t(7)); // fields the page does not show keep their values
        QCOMPARE(p.s().channel(3).ifFrequency, int16_t(1350));
        QCOMPARE(p.s().channel(3).satFrequency, int16_t(11100));
        // A successful Save moves on to the next record and rebuilds the overview with the saved
        // values.
        QCOMPARE(p.s().rs_current, 4);
        QCOMPARE(p.f().txtExpRS.text, QStringLiteral("Transponder 4"));
        QVERIFY(p.f().txtExpOvw.text.contains(QStringLiteral("TP 3: LNB 1;")));
        QVERIFY(p.f().txtExpOvw.text.contains(QStringLiteral("     Input frequency:  1350 MHz\r\n")));
    }

    // Record 9 is the last one, so Save writes it and stays there. The lists keep the value just
    // saved.
    void saveOnRecordNineStaysThere()
    {
        Started p;
        p.write(9, record(2, 1, 0, 1300, 2000));
        p.enterExpertPage();
        expert::cmdExpRsLast_Click(p.s());
        p.f().cbxExpOutAgc.index = 3;
        expert::cmdExpSave_Click(p.s());
        QCOMPARE(p.read(9).outputAgc, int16_t(3));
        QCOMPARE(p.s().rs_current, 9);
        QCOMPARE(p.f().txtExpRS.text, QStringLiteral("Transponder 9"));
        QCOMPARE(p.f().cbxExpOutAgc.index, 3);
    }

    // An enabled record with an input of 0 is refused: nothing is written, the page stays on
    // record 1 and focus goes back to the field. An output of 900 is refused as well, so both
    // frequencies are checked against the lower limit.
    void saveRefusesAnEnabledRecordBelow950()
    {
        Started p;
        p.write(1, record(1, 0, 0, 1250, 1010));
        p.enterExpertPage();
        p.f().txtExpInFreq.text = QStringLiteral("0");
        p.app.prompter.expect(BoxAnswer::Ok, CantSave);
        expert::cmdExpSave_Click(p.s());
        QCOMPARE(p.read(1).inputIf, qint32(1250));
        QCOMPARE(p.s().rs_current, 1);
        QCOMPARE(p.f().focus, QStringLiteral("txtExpInFreq"));

        p.f().txtExpInFreq.text = QStringLiteral("1250");
        p.f().txtExpOutFreq.text = QStringLiteral("900");
        p.app.prompter.expect(BoxAnswer::Ok, CantSave);
        expert::cmdExpSave_Click(p.s());
        QCOMPARE(p.read(1).outputIf, qint32(1010));
    }

    // The stored levels 40, 32 and 6 have no entry in their lists.
    void saveRefusesALevelNoDataFileTakes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("stored");
        QTest::newRow("output AGC 40 from a file") << "outputAgc" << 40;
        QTest::newRow("input AGC 32 from a file") << "inputAgc" << 32;
        QTest::newRow("amplifier step 6 from a file") << "amplifierStep" << 6;
    }
    void saveRefusesALevelNoDataFileTakes()
    {
        // The list has no entry for the stored level: it selects nothing, and Save would store -1.
        QFETCH(QString, field);
        QFETCH(int, stored);
        Started p;
        ChannelRecord r = record(1, 0, 0, 1250, 1010);
        if (field == "outputAgc")
            r.outputAgc = int16_t(stored);
        else if (field == "inputAgc")
            r.inputAgc = int16_t(stored);
        else
            r.amplifierStep = int16_t(stored);
        p.write(2, r);
        p.enterExpertPage();
        expert::GotoRecordSet(p.s(), 2);
        // The expected text contains the row's field name, so the names in the data rows must
        // match the names the message uses.
        p.app.prompter.expect(BoxAnswer::Ok, "Channel 2: value -1 of " + field +
                                                 " does not fit into the data file.\r\nData not saved.");
        expert::cmdExpSave_Click(p.s());
        // The last box shown carries a system error header in front of its text. The header is
        // checked only as a fixed prefix.
        QVERIFY(p.app.prompter.last().text.startsWith("Systemerror:  2024\r\n"));
        // A refused Save leaves the whole record as it was, and the page stays on record 2.
        QCOMPARE(p.read(2), r);
        QCOMPARE(p.s().rs_current, 2);

        // A level chosen from the list is stored.
        (field == "outputAgc"  ? p.f().cbxExpOutAgc
         : field == "inputAgc" ? p.f().cbxExpInAgc
                               : p.f().cbxExpOutPga)
            .index = 3;
        expert::cmdExpSave_Click(p.s());
        // With a listed level selected, Save succeeds and moves on to record 3.
        QCOMPARE(p.s().rs_current, 3);
    }

    // Clearing the enable box through its click handler sets the input to 0. Save then accepts the
    // record with no box and stores enabled 0 and input 0. The overview marks the record inactive.
    void saveAcceptsADisabledRecordWithFrequencyZero()
    {
        Started p;
        p.write(2, record(1, 0, 0, 1250, 1010));
        p.enterExpertPage();
        expert::GotoRecordSet(p.s(), 2);
        p.f().ckExpTPen.checked = false;
        expert::ckExpTPen_Click(p.s());
        QCOMPARE(p.f().txtExpInFreq.text, QStringLiteral("0"));
        expert::cmdExpSave_Click(p.s());
        QCOMPARE(p.app.prompter.shown().size(), 0);
        QCOMPARE(p.read(2).enabled, int16_t(0));
        QCOMPARE(p.read(2).inputIf, qint32(0));
        QVERIFY(p.f().txtExpOvw.text.contains(QStringLiteral("     inaktiv\r\n")));
    }

    // A stored lnb of 0 means not connected. It is shown as list index 1 with the record's own
    // band, and the overview names it as not connected.
    void disconnectedSelectsLnbOne()
    {
        Started p;
        p.s().lnbInputs[0].bandIndex = 3;
        p.s().lnbInputs[0].diseqcIndex = 2;
        p.write(4, record(0, 1, 1, 1250, 1010));
        p.enterExpertPage();
        expert::GotoRecordSet(p.s(), 4);
        QCOMPARE(p.f().cbxExpLnb.index, 1);
        QCOMPARE(p.f().cbxExpPol.index, 1); // the record's own band, set after the list
        QVERIFY(p.f().txtExpOvw.text.contains(QStringLiteral("TP 4: LNB not connected;  ")));

        // Choosing index 0 in the LNB list snaps back to 1 and takes the band and DiSEqC setting
        // of lnbInputs[0]. Save then stores LNB 1.
        p.f().cbxExpLnb.index = 0;
        expert::cbxExpLnb_Click(p.s());
        QCOMPARE(p.f().cbxExpLnb.index, 1);
        QCOMPARE(p.f().cbxExpPol.index, 3); // the input's band
        QCOMPARE(p.f().cbxExpDiseqc.index, 2);
        expert::cmdExpSave_Click(p.s());
        QCOMPARE(p.read(4).lnb, int16_t(1));
    }

    // Moving to first, or down from record 1, shows the first-record box. Moving to last gives no
    // box. Moving up from 9 shows the last-record box. Key codes for the digits 1 to 9, on the
    // main keys or the keypad, jump straight to that record. 0 and letters are ignored.
    void navigation()
    {
        Started p;
        p.enterExpertPage();
        p.app.prompter.expect(BoxAnswer::Ok, QStringLiteral("First recordset reached"));
        expert::cmdExpRSFirst_Click(p.s());
        p.app.prompter.expect(BoxAnswer::Ok, QStringLiteral("First recordset reached"));
        expert::cmdExpRsDwn_Click(p.s());
        QCOMPARE(p.s().rs_current, 1);

        expert::cmdExpRsLast_Click(p.s());
        expert::cmdExpRsLast_Click(p.s()); // again on 9: no message
        QCOMPARE(p.app.prompter.shown().size(), 2);
        p.app.prompter.expect(BoxAnswer::Ok, QStringLiteral("Last recordset reached"));
        expert::cmdExpRsUp_Click(p.s());
        QCOMPARE(p.s().rs_current, 9);

        expert::txtExpRS_KeyDown(p.s(), 53); // "5"
        QCOMPARE(p.s().rs_current, 5);
        expert::txtExpRS_KeyDown(p.s(), 98); // keypad "2"
        QCOMPARE(p.s().rs_current, 2);
        expert::txtExpRS_KeyDown(p.s(), 48); // "0": nothing
        expert::txtExpRS_KeyDown(p.s(), 65);
        QCOMPARE(p.s().rs_current, 2);

        // A record number outside 1 to 9 is refused with a box, and the page stays on record 2.
        // The running count reaches four boxes.
        p.app.prompter.expect(BoxAnswer::Ok, QStringLiteral("Recordset not available"));
        expert::GotoRecordSet(p.s(), 10);
        QCOMPARE(p.s().rs_current, 2);
        QCOMPARE(p.f().txtExpRS.text, QStringLiteral("Transponder 2"));
        QCOMPARE(p.app.prompter.shown().size(), 4);
    }

    // Navigation reloads each record from the store, so an unsaved list change is lost: the store
    // keeps 20 and the list shows 20 again.
    void navigationDiscardsUnsavedEdits()
    {
        Started p;
        p.write(1, record(1, 0, 0, 1250, 1010));
        p.enterExpertPage();
        p.f().cbxExpOutAgc.index = 2;
        expert::cmdExpRsUp_Click(p.s());
        expert::cmdExpRsDwn_Click(p.s());
        QCOMPARE(p.f().cbxExpOutAgc.index, 20);
        QCOMPARE(p.read(1).outputAgc, int16_t(20));
    }

    // Each record's block uses CR LF line ends and five-space indented lines, and ends with a
    // blank line. overviewText is called without entering the page, so the zero input AGC is
    // printed as stored. The last record of the started data is inactive.
    void overviewText()
    {
        Started p;
        ChannelRecord r = record(2, 0, 1, 1250, 1010);
        r.inputAgc = 0;
        r.outputAgc = 25;
        r.amplifierStep = 3;
        p.write(1, r);
        const QString text = expert::overviewText(p.s());
        QVERIFY(text.startsWith(QStringLiteral("TP 1: LNB 2;  Vertical Low;  SAT-A/OPT-A\r\n"
                                               "     Input frequency:  1250 MHz\r\n"
                                               "     Output frequency: 1010 MHz\r\n"
                                               "     Input AGC-Value:  0\r\n"
                                               "     Output AGC-Value: 25\r\n"
                                               "     Output PGA-Value: 0 dB\r\n"
                                               "     aktiv\r\n\r\n"
                                               "TP 2: ")));
        QVERIFY(text.endsWith(QStringLiteral("     inaktiv\r\n\r\n")));
    }

    // Select-all counts one character per line break, matching the text as the box shows it, but
    // copying puts the stored CR LF text on the clipboard. Escape clears the selection, A acts
    // only with Ctrl, and Ctrl+C copies only the current selection.
    void overviewSelectCopyAndKeys()
    {
        Started p;
        p.enterExpertPage();
        // Selections count in the text as the box shows it, one line break per line.
        const QString text =
            QString(p.f().txtExpOvw.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        expert::mRMExpTxtSelA_Click(p.s());
        QCOMPARE(p.f().txtExpOvw.selLength, text.size());
        QCOMPARE(p.f().focus, QStringLiteral("txtExpOvw"));
        expert::mRMExpTxtCpy_Click(p.s());
        QCOMPARE(p.s().clipboard->text(), p.f().txtExpOvw.text); // copied with its CR LF line ends

        expert::txtExpOvw_KeyDown(p.s(), 27, false); // Escape
        QCOMPARE(p.f().txtExpOvw.selLength, 0);
        expert::txtExpOvw_KeyDown(p.s(), 65, false); // A without Ctrl: nothing
        QCOMPARE(p.f().txtExpOvw.selLength, 0);
        expert::txtExpOvw_KeyDown(p.s(), 65, true);
        QCOMPARE(p.f().txtExpOvw.selLength, text.size());

        // Ctrl+C copies only the selection.
        p.f().txtExpOvw.selStart = 0;
        p.f().txtExpOvw.selLength = 4;
        expert::txtExpOvw_KeyDown(p.s(), 67, true);
        QCOMPARE(p.s().clipboard->text(), QStringLiteral("TP 1"));
    }

    // Without the picture file, the picture path stays empty and the page still loads record 1.
    void missingPictureLeavesTheBoxEmpty()
    {
        Started p;
        QFile::remove(p.app.appPath(expert::TransponderPicture));
        p.enterExpertPage();
        QVERIFY(p.f().picTPExp.path.isEmpty());
        QCOMPARE(p.f().txtExpRS.text, QStringLiteral("Transponder 1"));
    }

    // The connect and send buttons and the input AGC list are hidden on entry. The level test
    // above still sets the hidden list directly.
    void connectAndSendAreHidden()
    {
        Started p;
        p.enterExpertPage();
        QVERIFY(!p.f().cmdExpConnect.visible);
        QVERIFY(!p.f().cmdExpSend.visible);
        QVERIFY(!p.f().cbxExpInAgc.visible);
    }
};

// QTEST_GUILESS_MAIN runs the tests on a QCoreApplication, so no GUI application is created.
QTEST_GUILESS_MAIN(TestExpert)
#include "tst_expert.moc"
