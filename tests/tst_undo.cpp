#include "core/Session.h"
#include "expert/ExpertPanel.h"
#include "plan/PlanSnapshot.h"
#include "plan/StandardPage.h"
#include "plan/WorkingModes.h"
#include "support/PlanState.h"
#include "support/StartedProgram.h"

#include <QRandomGenerator>
#include <QTest>
#include <functional>

namespace
{

// Answers every box at random with one of its buttons, so that the changes take the paths of
// both answers.
class RandomPrompter : public Prompter
{
public:
    explicit RandomPrompter(QRandomGenerator& random) : m_random(random) {}
    BoxAnswer show(const MessageBoxRequest& box) override
    {
        switch (box.buttons) {
        case BoxButtons::YesNo:
        case BoxButtons::YesNoCancel:
            return m_random.bounded(3) == 0 ? BoxAnswer::No : BoxAnswer::Yes;
        case BoxButtons::RetryCancel:
        case BoxButtons::OkCancel:
            return BoxAnswer::Cancel;
        case BoxButtons::Ok:
            break;
        }
        return BoxAnswer::Ok;
    }

private:
    QRandomGenerator& m_random;
};

// Load Hex-File finds this file.
class OneFile : public FileChooser
{
public:
    explicit OneFile(QString path) : m_path(std::move(path)) {}
    std::optional<QString> choose(const FileDialogRequest&) override { return m_path; }

private:
    QString m_path;
};

// What the windows show of the plan besides planState: the assignment row and the Expert page.
QStringList windowState(Session& s)
{
    const MainFormControls& f = s.form;
    QStringList out = planState(s);
    out << "outputs " + f.cbxUCh.items.join('|') + QString(" @%1").arg(f.cbxUCh.index);
    out << QString("input choice %1, frequencies ").arg(f.cbxLnbSel.index) + f.cbxInFreq.items.join('|') +
               (f.cbxInFreq.visible ? " shown" : " hidden");
    out << "expert " + QStringList{f.txtExpInFreq.text,   f.txtExpOutFreq.text,
                                   f.txtExpRS.text,       f.txtExpOvw.text,
                                   f.cbxExpLnb.text(),    f.cbxExpOutAgc.text(),
                                   f.cbxExpOutPga.text(), f.ckExpTPen.checked ? "on" : "off"}
                           .join('|');
    out << "modes " + f.cbxCfg.items.join('|');
    return out;
}

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT
private slots:
    // A random sequence of plan changes: each is undone and redone at once, and at the end the
    // whole history is walked back to the start and forward again. Undo gives the store's bytes
    // and the windows' state of before the change, Redo those of after it.
    void randomSequence()
    {
        StartedProgram run;
        Session& s = run.s();
        QRandomGenerator random(23);
        RandomPrompter prompter(random);
        OneFile hexFile(testDataPath("full-plan.hex"));
        s.prompter = &prompter;
        s.chooser = &hexFile;
        PlanHistory& history = run.form.history();
        const auto any = [&random](int count) { return count > 0 ? random.bounded(count) : 0; };

        // The window writes a user's pick into the list's mirror before the list's reaction runs.
        int input = 0;
        const QList<std::function<void()>> picks{
            [&] {
                input = any(4);
                s.form.cbxSat[input].index = any(s.form.cbxSat[input].count());
            },
            [&] {
                input = any(4);
                s.form.cbxSatBd[input].index = any(4);
            },
            [&] {
                input = any(4);
                s.form.cbxDiseqc[input].index = any(5);
            },
        };
        const QList<std::function<void()>> changes{
            [&] { standard::cbxSat_Click(s, input); },
            [&] { standard::cbxSatBd_Click(s, input); },
            [&] { standard::cbxDiseqc_Click(s, input); },
            [&] {
                standard::selectInput(s, any(4));
                standard::selectOutputChannel(s, any(device::ChannelCount));
                if (s.form.cbxInFreq.visible && s.form.cbxInFreq.count() > 0)
                    s.form.cbxInFreq.index = any(s.form.cbxInFreq.count());
                else
                    s.form.txtInFreq.text = QString::number(10700 + any(2050));
                standard::cmdAdd_Click(s);
            },
            [&] {
                standard::selectOutputChannel(s, any(device::ChannelCount));
                standard::cmdRemove_Click(s);
            },
            [&] { run.form.mRZrl_Click(any(static_cast<int>(s.form.mRZrl.size()))); },
            [&] { modes::selectMode(s, any(s.form.cbxCfg.count())); },
            [&] {
                s.form.tbModeIndex = 1;
                run.form.tbMode_Click();
                s.form.cbxExpOutAgc.index = any(s.form.cbxExpOutAgc.count());
                expert::cmdExpSave_Click(s);
                s.form.tbModeIndex = 0;
                run.form.tbMode_Click();
            },
            [&] { run.form.mOpen_Click(); },
        };

        // The windows before each change that was taken into the history.
        QList<QStringList> befores;
        for (int step = 0; step < 80; ++step) {
            const int kind = any(static_cast<int>(changes.size()));
            const QStringList before = windowState(s);
            const PlanSnapshot plan(s);
            if (kind < picks.size())
                picks.at(kind)();
            history.run(s, changes.at(kind));
            const QStringList after = windowState(s);
            if (PlanSnapshot(s).samePlan(plan))
                continue; // no change of the plan, nothing to undo
            befores.append(before);
            QVERIFY(history.canUndo());
            QVERIFY(!history.canRedo());
            history.run(s, [&] { run.form.mUndo_Click(); });
            QCOMPARE(windowState(s), before);
            history.run(s, [&] { run.form.mRedo_Click(); });
            QCOMPARE(windowState(s), after);
        }
        QVERIFY(befores.size() > 20);

        // Back to the start; each Redo then brings the windows as they were when it was undone.
        const QStringList end = windowState(s);
        for (qsizetype i = befores.size() - 1; i >= 0; --i) {
            history.run(s, [&] { run.form.mUndo_Click(); });
            QCOMPARE(windowState(s), befores.at(i));
        }
        QVERIFY(!history.canUndo());
        for (qsizetype i = 1; i <= befores.size(); ++i) {
            history.run(s, [&] { run.form.mRedo_Click(); });
            QCOMPARE(windowState(s), i < befores.size() ? befores.at(i) : end);
        }
        QVERIFY(!history.canRedo());
    }

    // A new change after an Undo drops the steps that could have been redone; a command that
    // changes nothing of the plan (choosing an output channel) is no step.
    void newChangeDropsRedo()
    {
        StartedProgram run;
        Session& s = run.s();
        PlanHistory& history = run.form.history();
        history.run(s, [&] { standard::selectOutputChannel(s, 2); });
        QVERIFY(!history.canUndo());
        history.run(s, [&] { standard::selectDiseqc(s, 0, 2); });
        QVERIFY(history.canUndo());
        history.run(s, [&] { run.form.mUndo_Click(); });
        QVERIFY(history.canRedo());
        QCOMPARE(s.form.cbxDiseqc[0].index, 0);
        history.run(s, [&] { standard::selectDiseqc(s, 1, 3); });
        QVERIFY(!history.canRedo());
        QVERIFY(history.canUndo());
    }
};

QTEST_GUILESS_MAIN(TestUndo)
#include "tst_undo.moc"
