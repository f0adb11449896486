#include "core/Session.h"
#include "plan/FrequencyPlan.h"
#include "plan/PlanWindow.h"
#include "plan/ui/PlanCanvas.h"
#include "plan/ui/PlanView.h"
#include "plan/ui/StandardView.h"
#include "platform/ui/BgrColour.h"
#include "platform/ui/QtWindows.h"
#include "satellites/SatelliteList.h"
#include "support/SmallPlan.h"
#include "support/TestWindow.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <optional>

#include <sys/stat.h>

namespace
{

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

// The colour drawn a few pixels inside the left edge of a channel's band, half way down.
QColor drawnColour(PlanCanvas& canvas, const FrequencyPlan::Channel& c)
{
    const QImage image = canvas.grab().toImage();
    return image.pixelColor(static_cast<int>(canvas.xOf(c.low())) + 3, canvas.height() / 2);
}

// The main window over a small plan, shown, with the frequency-plan window offered through the
// window seam.
struct PlanWindowRun {
    QtWindows windows; // outlives the session that shows through it
    SmallPlan p;
    std::optional<TestWindow> window;

    PlanWindowRun()
    {
        registerPlanViews(windows);
        p.s().windows = &windows;
        window.emplace(p.s(), p.form);
        windows.setParent(&*window);
        windows.setRunner([this](const FormBinder::Reaction& reaction) { window->react(reaction); });
        window->show();
    }
};

} // namespace

class TestPlanView : public QObject
{
    Q_OBJECT
private slots:
    void channelsAtTheirPlaceAndWidthInTheirInputsColour()
    {
        SmallPlan p;
        p.s().channel(4) = OutputChannel{2, 1350, 11950, 1, 3, 0, 7}; // typed in: no symbol rate
        const FrequencyPlan plan = buildFrequencyPlan(p.s());
        QCOMPARE(plan.channels.size(), 9);
        QCOMPARE(plan.windowLow, 950);
        QCOMPARE(plan.windowHigh, 2150);
        const auto& c = plan.channels;
        QCOMPARE(c[0].outputIf, 1010);
        QVERIFY(near(c[0].width, 22.0 * 1.35)); // 10832 V at 22000 kS/s
        QCOMPARE(c[0].label, QString("Ch1 10832 V"));
        QCOMPARE(c[1].outputIf, 1150);
        QVERIFY(near(c[1].width, 27.5 * 1.35)); // 12188 H at 27500 kS/s
        QVERIFY(near(c[3].width, 36));
        QCOMPARE(c[8].outputIf, 2130);
        QCOMPARE(c[0].colour(), FrequencyPlan::inputColour(1));
        QCOMPARE(c[1].colour(), FrequencyPlan::inputColour(2));
        QCOMPARE(c[3].colour(), FrequencyPlan::inputColour(2));
        QVERIFY(FrequencyPlan::inputColour(1) != FrequencyPlan::inputColour(2));
        QCOMPARE(c[2].colour(), FrequencyPlan::FreeColour);
        QVERIFY(!c[2].assigned());
        for (const auto& channel : c)
            QVERIFY(!channel.conflict());
        QVERIFY(near(FrequencyPlan::fraction(1550), 0.5));
        QCOMPARE(plan.positionAt(1000), 0);
        QCOMPARE(plan.positionAt(1080), -1);
    }

    // A satellite list that is no file (a pipe nobody writes to) names no transponder: the plan is
    // built at once, the channel at the width of a channel without a symbol rate.
    void aListThatIsNoFileNamesNoTransponder()
    {
        SmallPlan p;
        const QString name = p.s().SatelliteList.at(p.s().channel(1).satelliteIndex);
        const QString path = satellites::satelliteFilePath(p.s(), name);
        QVERIFY(QFile::remove(path));
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const FrequencyPlan plan = buildFrequencyPlan(p.s());
        QVERIFY(near(plan.channels[0].width, FrequencyPlan::DefaultWidth));
        QCOMPARE(plan.channels[0].label, QString("Ch1 10832 V"));
    }

    void conflictsAreRed_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("secondPosition");
        QTest::addColumn<QList<bool>>("red"); // channels 1 to 3
        QTest::newRow("none") << 0 << "10900MHz" << QList<bool>{false, false, false};
        QTest::newRow("overlap") << 0 << "1030MHz" << QList<bool>{true, true, false};
        QTest::newRow("close, not overlapping") << 0 << "1045MHz" << QList<bool>{false, false, false};
        QTest::newRow("outside the window") << 2 << "1700MHz" << QList<bool>{true, false, false};
    }
    void conflictsAreRed()
    {
        QFETCH(int, mode);
        QFETCH(QString, secondPosition);
        QFETCH(QList<bool>, red);
        SmallPlan p;
        p.s().WorkingMode = mode;
        p.s().raster[1].frequencyText = secondPosition;
        const FrequencyPlan plan = buildFrequencyPlan(p.s());
        for (int k = 0; k < red.size(); ++k)
            QCOMPARE(plan.channels[k].colour() == FrequencyPlan::ConflictColour, red[k]);
    }

    // View > Frequency Plan opens the window; it follows the plan at once and a click on a channel
    // selects it in the assignment row.
    void theWindowFollowsThePlanAndTakesClicks()
    {
        PlanWindowRun run;
        QtWindows& windows = run.windows;
        SmallPlan& p = run.p;
        TestWindow& window = *run.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        window.findChild<QAction*>("mPlan")->trigger();
        QPointer<PlanView> view = qobject_cast<PlanView*>(windows.openView(PlanWindow::Name));
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QCOMPARE(view->windowTitle(), QString("Frequency Plan - output band 950 to 2150 MHz"));
        PlanCanvas& canvas = *view->picPlan;
        QCOMPARE(canvas.plan().channels[1].lnb, 2);
        QCOMPARE(drawnColour(canvas, canvas.plan().channels[0]),
                 colourFromBgr(FrequencyPlan::inputColour(1)));
        QCOMPARE(drawnColour(canvas, canvas.plan().channels[1]),
                 colourFromBgr(FrequencyPlan::inputColour(2)));

        // A change of the plan shows at once: channel 3 overlaps channel 2 and both turn red.
        window.react([&] {
            p.s().raster[2].frequencyText = "1170MHz";
            p.assign(3, OutputChannel{1, 1082, 10832, p.testSat, 0, 0, 7});
        });
        QVERIFY(canvas.plan().channels[2].assigned());
        QCOMPARE(drawnColour(canvas, canvas.plan().channels[1]),
                 colourFromBgr(FrequencyPlan::ConflictColour));
        if (const QByteArray path = qgetenv("KSW_PLAN_SCREENSHOT"); !path.isEmpty())
            view->grab().save(QString::fromLocal8Bit(path));

        // A second View > Frequency Plan brings the same window to the front.
        window.findChild<QAction*>("mPlan")->trigger();
        QCOMPARE(windows.openView(PlanWindow::Name), view.data());

        const double x = canvas.xOf(canvas.plan().channels[0].outputIf) - 4;
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(static_cast<int>(x), canvas.height() / 2));
        QCOMPARE(p.s().form.cbxUCh.index, 0);
        QCOMPARE(window.standardView()->cbxUCh->currentIndex(), 0);
        const double x8 = canvas.xOf(canvas.plan().channels[7].outputIf);
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(static_cast<int>(x8), canvas.height() / 2));
        QCOMPARE(p.s().form.cbxUCh.index, 7);
        QCOMPARE(window.standardView()->cbxUCh->currentIndex(), 7);

        p.s().language = 0;
        window.refreshWindows();
        QCOMPARE(view->windowTitle(), QString("Frequenzplan - Ausgangsband 950 bis 2150 MHz"));
        view->close();
        QTRY_VERIFY(!view);
    }

    // Escape and Ctrl+W close the frequency-plan window as its close box does.
    void keysCloseTheWindow_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    }
    void keysCloseTheWindow()
    {
        QFETCH(QKeySequence, key);
        PlanWindowRun run;
        QtWindows& windows = run.windows;
        run.window->findChild<QAction*>("mPlan")->trigger();
        QPointer<PlanView> view = qobject_cast<PlanView*>(windows.openView(PlanWindow::Name));
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowActive(view));
        QTest::keySequence(view, key);
        QTRY_VERIFY(!view); // closed through the window's unload, not merely hidden
        QCOMPARE(windows.openDialog(PlanWindow::Name), nullptr);
    }
};

QTEST_MAIN(TestPlanView)
#include "tst_planview.moc"
