/*
 * Runs the plan check over a table of rows: each row edits a fresh small plan, runs CheckPlan on
 * it and compares the findings, in order, with the expected channel, severity and a phrase of the
 * sentence. A second test runs the File menu's check command several times on one plan. It then
 * reads the boxes the prompter recorded: their text, icon, title and language, and whether the
 * channel records were left untouched.
 */
#include "core/Session.h"
#include "plan/PlanCheck.h"
#include "support/SmallPlan.h"

#include <QTest>

#include <functional>

using plancheck::Finding;
using plancheck::Severity;

namespace
{

using Edit = std::function<void(SmallPlan&)>;

// What a finding must say: its channel, its weight and a phrase of its sentence.
struct Expected {
    // The channel as the finding reports it, counted from 1 as in the rows below, where
    // changeRecord(3, ...) gives a finding on channel 3.
    int channel;
    Severity severity;
    QString phrase;
};

} // namespace

// QTest can carry a type as a column value only when it has a metatype, so addColumn and QFETCH
// for these two types depend on these declarations.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(QList<Expected>)

class TestPlanCheck : public QObject
{
    Q_OBJECT
private slots:
    void findings_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QList<Expected>>("expected");
        // Short names for the severities keep each expected finding on one line.
        const Severity E = Severity::Error;
        const Severity W = Severity::Warning;

        // The small plan as built passes the check with no finding at all, so every other row
        // lists only what its own edit causes.
        QTest::newRow("clean plan") << Edit([](SmallPlan&) {}) << QList<Expected>{};
        QTest::newRow("enabled without input frequency")
            << Edit([](SmallPlan& p) { p.changeRecord(3, [](ChannelRecord& r) { r.enabled = 1; }); })
            << QList<Expected>{{3, E, "Enabled, but its input frequency is 0 MHz"}};
        // Index 0 of the second input's satellite list is the unused item, while channel 2 still
        // takes its transponder from that input.
        QTest::newRow("input set to unused")
            << Edit([](SmallPlan& p) { p.s().form.cbxSat[1].index = 0; })
            << QList<Expected>{{2, E, "Takes its transponder from LNB2, but that input is set to unused."}};
        // Copies channel 1 onto channel 5, so two channels carry one transponder; this is only a
        // warning, not an error.
        QTest::newRow("same transponder twice")
            << Edit([](SmallPlan& p) { p.assign(5, p.s().channel(1)); })
            << QList<Expected>{{5, W, "Carries the same transponder of LNB1 as channel 1."}};
        // 1010 and 1030 MHz: 20 MHz apart, but 22000 and 27500 kS/s need (29.7 + 37.1) / 2.
        QTest::newRow("overlapping channels")
            << Edit([](SmallPlan& p) { p.s().raster[1].frequencyText = "1030MHz"; })
            << QList<Expected>{{2, E, "Overlaps channel 1: the spacing of 20 MHz is less than the 33 MHz"}};
        QTest::newRow("outside the working mode's window")
            << Edit([](SmallPlan& p) {
                   p.s().WorkingMode = 1; // Lower band, 950 to 1500 MHz
                   // The second raster position at 11600 MHz puts channel 2's output at 1850 MHz,
                   // above the 1500 MHz top of mode 1.
                   p.s().raster[1].frequencyText = "11600MHz";
               })
            << QList<Expected>{{2, E,
                                "Its output frequency 1850 MHz lies outside the operation mode's window "
                                "of 950 to 1500 MHz."}};
        // Kind 6 marks the second raster position as a user band while it still carries channel
        // 2's transponder.
        QTest::newRow("user band carrying a transponder")
            << Edit([](SmallPlan& p) { p.s().raster[1].kind = 6; })
            << QList<Expected>{{2, E, "Is a OneCable user band, but a transponder is assigned to it."}};
        // Moves the second input's band list to index 2, named Vertical High in the finding, under
        // a channel taken from Horizontal High.
        QTest::newRow("input's band changed under the channel")
            << Edit([](SmallPlan& p) { p.s().form.cbxSatBd[1].index = 2; })
            << QList<Expected>{
                   {2, E, "taken from the Horizontal High band, but LNB2 is set to Vertical High."}};
        QTest::newRow("transponder of another band")
            << Edit([](SmallPlan& p) {
                   // Satellite and IF are changed together so the channel stays consistent in
                   // itself; only the band no longer fits the transponder.
                   p.s().channel(1).satFrequency = 11778;
                   p.s().channel(1).ifFrequency = 2028;
               })
            << QList<Expected>{
                   {1, E, "Its transponder at 11778 MHz does not belong to the Vertical Low band."}};
        // HW.cfg recommends 12, 25, 3 for channel 1: 5 steps off is near enough, 6 is not.
        QTest::newRow("levels near the recommended ones") << Edit([](SmallPlan& p) {
            // Output AGC 20 is 5 below the recommended 25 and step 4 is one above 3, both within
            // the tolerance, so there is no finding.
            p.changeRecord(1, [](ChannelRecord& r) {
                r.outputAgc = 20;
                r.amplifierStep = 4;
            });
        }) << QList<Expected>{};
        // Output AGC 19 is 6 below 25 and step 0 is 3 below 3; the warning lists each level with
        // its recommended value in brackets.
        QTest::newRow("levels far from the recommended ones") << Edit([](SmallPlan& p) {
            p.changeRecord(1, [](ChannelRecord& r) {
                r.outputAgc = 19;
                r.amplifierStep = 0;
            });
        }) << QList<Expected>{{1, W, "(recommended in brackets): output AGC 19 (25), amplifier step 0 (3)."}};
    }
    // Findings are compared by position, so the check must report them in a stable order.
    void findings()
    {
        QFETCH(Edit, edit);
        QFETCH(QList<Expected>, expected);
        SmallPlan plan;
        edit(plan);
        const QList<Finding> found = plancheck::CheckPlan(plan.s());
        QStringList lines;
        for (const Finding& f : found)
            lines << plancheck::findingLine(plan.s(), f);
        // The count is checked first; on a mismatch the failure message shows every finding as
        // findingLine formats it, which shows what was found instead.
        QVERIFY2(found.size() == expected.size(), qPrintable(lines.join('\n')));
        for (int k = 0; k < found.size(); ++k) {
            QCOMPARE(found[k].channel, expected[k].channel);
            QCOMPARE(found[k].severity, expected[k].severity);
            // The phrase only has to be contained, so the wording around it can change without
            // breaking a row.
            QVERIFY2(found[k].text.contains(expected[k].phrase), qPrintable(found[k].text));
        }
    }

    // File > Check Plan...: one box listing the findings, its icon by the worst of them; the plan
    // stays as it was.
    void theMenuCommandListsTheFindings()
    {
        SmallPlan plan;
        // The clean plan first: OK is queued for a box whose text holds the nothing-found
        // sentence.
        plan.app.prompter.expect(BoxAnswer::Ok, "Nothing wrong was found in the plan.");
        plancheck::mCheckPlan_Click(plan.s());

        // The record is read after the assignment and before the later checks, so the comparison
        // at the end shows that checking wrote nothing back.
        plan.assign(5, plan.s().channel(1));
        const ChannelRecord before = store::ReadRecord(plan.s(), 5);
        plan.app.prompter.expect(BoxAnswer::Ok,
                                 "Ch5 warning: Carries the same transponder of LNB1 as channel 1.");
        // A single warning gives the exclamation icon, and the box carries the command's own
        // title.
        plancheck::mCheckPlan_Click(plan.s());
        QCOMPARE(plan.app.prompter.shown().last().icon, BoxIcon::Exclamation);
        QCOMPARE(plan.app.prompter.shown().last().title, QString("Check Plan"));

        // Making the second input unused adds an error. The box lists it before channel 5's
        // warning, joined by CR LF, and the icon becomes critical.
        plan.s().form.cbxSat[1].index = 0;
        plan.app.prompter.expect(BoxAnswer::Ok,
                                 "Ch2 error: Takes its transponder from LNB2, but that input is "
                                 "set to unused.\r\nCh5 warning: Carries the same transponder");
        plancheck::mCheckPlan_Click(plan.s());
        QCOMPARE(plan.app.prompter.shown().last().icon, BoxIcon::Critical);
        QCOMPARE(store::ReadRecord(plan.s(), 5), before);

        // Language 0 switches both the finding texts and the box title to German.
        plan.s().language = 0;
        plan.app.prompter.expect(BoxAnswer::Ok, "Ch2 Fehler: Nimmt seinen Transponder von LNB2");
        plancheck::mCheckPlan_Click(plan.s());
        QCOMPARE(plan.app.prompter.shown().last().title, QString("Plan prüfen"));
    }
};

QTEST_GUILESS_MAIN(TestPlanCheck)
#include "tst_plancheck.moc"
