/*
 * Tests the Find Program dialog. A search fills a result list from the loaded satellite lists, and
 * OK assigns the chosen transponder through the Add rules to the output channel selected on the
 * Standard page. Each test builds a fresh Finding, sets inputs and the output channel with the
 * Standard page helpers, then searches. Prompter expectations are set before each OK click that
 * should raise a box, and planState snapshots show when the plan stays unchanged.
 */
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Session.h"
#include "plan/FindProgram.h"
#include "plan/StandardPage.h"
#include "satellites/DvbScanTableConverter.h"
#include "satellites/SatelliteListWriter.h"
#include "support/PlanState.h"
#include "support/StartedProgram.h"

#include <QTest>

namespace
{

// A satellite list with program names: Debian's channels.conf excerpt as the import writes it.
QByteArray astraList()
{
    // Only the import's transponders go into the list; the tests refer to it as Astra VDR, the
    // name of the file Finding stores it under.
    const DvbScanTableConverter::Import table =
        DvbScanTableConverter::importTable(testDataPath("vdr/channels.conf.sat"));
    return SatelliteListWriter::toBytes(QStringLiteral("Astra 19.2E"), table.transponders);
}

struct Finding {
    // The options are built in an immediately invoked lambda so the member can be initialised in
    // place; with onlyTheseLists set, the program has just HighSat.txt and the in-memory Astra VDR
    // file, which is why results only show Astra VDR rows.
    StartedProgram run{[] {
        StartedProgram::Options o;
        o.onlyTheseLists = true;
        o.satelliteLists = {"HighSat.txt"};
        o.files = {{"Channellists/Astra VDR.txt", astraList()}};
        return o;
    }()};
    Session& s() { return run.s(); }
    // Looks the name up in the first input's satellite combo and uses that index for any input; an
    // unknown name gives -1, and the cast turns qsizetype into int.
    int sat(const QString& name) { return static_cast<int>(s().form.cbxSat[0].items.indexOf(name)); }
    FindProgram& open()
    {
        // The dialog is opened through the menu handler and then fetched by name from the open
        // windows; the cast is asserted, so a wrong dialog type stops a debug build here.
        findprogram::mFind_Click(s());
        auto* d = dynamic_cast<FindProgram*>(s().windows->openDialog(FindProgram::Name));
        Q_ASSERT(d);
        return *d;
    }
    FindProgram& search(const QString& text)
    {
        FindProgram& d = open();
        d.txtFind.text = text;
        // Assigning the text raises no change event, so the handler is called by hand to run the
        // search.
        d.txtFind_Change();
        return d;
    }
    // Every input set to a listed satellite, none unused.
    void useAllInputs()
    {
        for (int i = 0; i < device::InputCount; ++i)
            standard::selectSatellite(s(), i, sat("HighSat"));
    }
};

} // namespace

class TestFindProgram : public QObject
{
    Q_OBJECT
private slots:
    void resultsAcrossTheLists()
    {
        Finding f;
        FindProgram& d = f.search("zdf");
        // Each row holds name, list, frequency, polarisation, band and symbol rate separated by
        // tabs; the lower-case query finds the ZDF rows, so matching ignores case.
        QCOMPARE(d.lstResults.items, QStringList({"ZDFinfo HD\tAstra VDR\t11347\tV\tVertical Low\t22000",
                                                  "ZDF HD\tAstra VDR\t11362\tH\tHorizontal Low\t22000"}));
        // The first result is preselected and OK enabled, so OK works without a click in the list.
        QCOMPARE(d.lstResults.index, 0);
        QVERIFY(d.cmdOK.enabled);
        QCOMPARE(d.caption, QStringLiteral("Find Program"));

        d.txtFind.text = "no such program";
        d.txtFind_Change();
        QVERIFY(d.lstResults.items.isEmpty());
        QVERIFY(!d.cmdOK.enabled);
        d.cmdOK_Click(); // nothing chosen: nothing happens, no box
    }

    // The input set to the program's satellite and band is taken, and Add assigns the transponder
    // to the output channel selected on the Standard page.
    void assignsThroughAdd()
    {
        Finding f;
        // Input index 2 is LNB3, which is why the assigned channel gets lnb 3.
        standard::selectSatellite(f.s(), 2, f.sat("Astra VDR"));
        standard::selectBand(f.s(), 2, 1); // Horizontal Low
        // Output channel selections count from 0 while channel() counts from 1, so selection 3 is
        // channel 4.
        standard::selectOutputChannel(f.s(), 3);
        FindProgram& d = f.search("das erste");
        QCOMPARE(d.lstResults.count(), 1);
        d.cmdOK_Click();
        const OutputChannel& c = f.s().channel(4);
        QCOMPARE(c.lnb, uint8_t(3));
        QCOMPARE(c.satFrequency, int16_t(11493));
        QCOMPARE(c.bandIndex, int16_t(1));
        QVERIFY(f.s().form.Rtb.text.contains("11493"));
    }

    // No input carries the satellite and band: the user is asked to set the first unused input.
    void missingInputSetOnRequest()
    {
        Finding f;
        // Leaves input 3, shown as LNB4, as the only free input.
        useAllInputsButLast(f);
        standard::selectOutputChannel(f.s(), 0);
        FindProgram& d = f.search("kika");
        // Snapshot of the plan, to prove that answering No changes nothing.
        const QStringList before = planState(f.s());
        // KiKA lies on Vertical Low, which no input carries, so OK asks; the answer must be queued
        // before the click.
        f.run.app.prompter.expectMessage(msg::InputSettingNeededSetFree, BoxAnswer::No);
        d.cmdOK_Click();
        QCOMPARE(f.run.app.prompter.last().text,
                 QStringLiteral("No LNB input is set to Astra VDR, Vertical Low.\r\nSet LNB4 to it?"));
        QCOMPARE(planState(f.s()), before); // No: nothing changed

        f.run.app.prompter.expectMessage(msg::InputSettingNeededSetFree, BoxAnswer::Yes);
        d.cmdOK_Click();
        QCOMPARE(f.s().form.cbxSat[3].text(), QStringLiteral("Astra VDR"));
        // Band index 0 is Vertical Low, the band named in the question.
        QCOMPARE(f.s().form.cbxSatBd[3].index, 0);
        // Selection 0 is output channel 1.
        const OutputChannel& c = f.s().channel(1);
        QCOMPARE(c.lnb, uint8_t(4));
        QCOMPARE(c.satFrequency, int16_t(11347));
    }

    void missingInputWithoutAFreeOne()
    {
        Finding f;
        // HighSat on every input leaves none free, so only the informing box, with no answer to
        // give, is expected.
        f.useAllInputs();
        FindProgram& d = f.search("kika");
        const QStringList before = planState(f.s());
        f.run.app.prompter.expectMessage(msg::InputSettingNeeded);
        d.cmdOK_Click();
        QVERIFY(f.run.app.prompter.last().text.startsWith(
            "No LNB input is set to Astra VDR, Vertical Low, and none is free."));
        QCOMPARE(planState(f.s()), before);
    }

    // Add's own rules stay: no output channel selected gives its box, and nothing is assigned.
    void addRulesApply()
    {
        Finding f;
        standard::selectSatellite(f.s(), 0, f.sat("Astra VDR"));
        standard::selectBand(f.s(), 0, 3); // Horizontal High
        // The input was set to Astra VDR Horizontal High first, so the refusal comes from the
        // deselected output channel (-1).
        standard::selectOutputChannel(f.s(), -1);
        FindProgram& d = f.search("RTL2");
        f.run.app.prompter.expectMessage(msg::TransponderNotApplicable);
        d.cmdOK_Click();
        // A frequency of 0 on every channel shows nothing was assigned anywhere.
        for (int n = 1; n <= device::ChannelCount; ++n)
            QCOMPARE(f.s().channel(n).satFrequency, int16_t(0));
    }

private:
    static void useAllInputsButLast(Finding& f)
    {
        // The i + 1 bound stops one short of the last input.
        for (int i = 0; i + 1 < device::InputCount; ++i)
            standard::selectSatellite(f.s(), i, f.sat("HighSat"));
        // Item 0 of the satellite combo leaves input 3 unused, the free LNB4 that the question
        // offers.
        standard::selectSatellite(f.s(), 3, 0);
    }
};

// No GUI application is needed: dialog and form are driven through their handlers, not through
// widgets.
QTEST_GUILESS_MAIN(TestFindProgram)
#include "tst_findprogram.moc"
