/*
 * Tests the choice of working mode against the selected raster: which modes a raster allows, the
 * refusal box and the fall back to mode 0 (Broadband), the scroll bar and its range, the mode
 * pictures and each mode's frequency windows. rasterFile writes a nine-line raster file. Started
 * loads it as "ZZ.map", selects it and checks list, scroll bar, WorkingMode and picture together
 * through verifyMode.
 */
#include "core/DeviceTables.h"
#include "core/Session.h"
#include "plan/WorkingModes.h"
#include "support/StartedProgram.h"

#include <QFile>
#include <QTest>

namespace
{

// The refusal text is compared exactly, including its "\r\n".
const QString kModeNotApplicable =
    QStringLiteral("Current operation mode not applicable!\r\nSet mode to broadband!");

// Nine raster lines with these frequency texts (unused lines "0MHz"); position 0 is a user band
// when asked for.
QByteArray rasterFile(const QStringList& frequencies, bool userBandFirst = false)
{
    // Example: {"950MHz"} gives "\"950MHz\",1,1,7\r\n" followed by eight lines of "0MHz" numbered
    // 2 to 9.
    QByteArray out;
    for (int p = 0; p < 9; ++p) {
        const QString f = p < frequencies.size() ? frequencies.at(p) : QStringLiteral("0MHz");
        // Kind 6 marks the user band at position 0, kind 7 every other line.
        const int kind = userBandFirst && p == 0 ? 6 : 7;
        out += "\"" + f.toLatin1() + "\"," + QByteArray::number(p + 1) + "," + QByteArray::number(p + 1) +
               "," + QByteArray::number(kind) + "\r\n";
    }
    return out;
}

// The started program after its first-show set-up (all seven modes offered). With a raster, that
// raster ("ZZ", raster menu item 1) is selected.
struct Started : StartedProgram {
    // A null raster adds no file and keeps the installation raster; an empty but non-null raster
    // is still written.
    explicit Started(const QByteArray& raster = QByteArray())
        : StartedProgram({.files = raster.isNull() ? Files{} : Files{{"ZZ.map", raster}}})
    {
        if (!raster.isNull())
            form.mRZrl_Click(1);
    }
    MainFormControls& f() { return app.session->form; }
    // The mode shown everywhere: list, scroll bar, WorkingMode, picture.
    void verifyMode(int mode)
    {
        QCOMPARE(f().cbxCfg.index, mode);
        QCOMPARE(f().vscrCfg.value, mode);
        QCOMPARE(s().WorkingMode, mode);
        // The picture path is the mode's picture with its first character dropped, resolved in the
        // application folder.
        QCOMPARE(f().picCfg.path, app.appPath(device::workingModePicture(mode).mid(1)));
    }
};

QString userBandLine(const Session& s)
{
    const QString& text = s.form.Rtb.text;
    const qsizetype at = text.indexOf("Ch1 (");
    // Takes the text from "Ch1 (" up to the next line break, which is the user band line.
    return text.mid(at, text.indexOf('\n', at) - at);
}

} // namespace

class TestWorkingModes : public QObject
{
    Q_OBJECT
private slots:
    void modesThatSuitTheRaster_data()
    {
        QTest::addColumn<QByteArray>("raster"); // null: the installation raster ZRL640
        QTest::addColumn<QList<int>>("suited");
        // The installation raster gives Broadband alone.
        QTest::newRow("ZRL640, 1010 to 2130 MHz") << QByteArray() << QList<int>{0};
        QTest::newRow("1076 to 2100") << rasterFile({"1076MHz", "1500MHz", "2100MHz"}) << QList<int>{0};
        QTest::newRow("lower edges 950 and 1500")
            << rasterFile({"950MHz", "1200MHz", "1500MHz"}) << QList<int>{0, 1, 3, 5};
        QTest::newRow("upper edges 1600 and 2150")
            << rasterFile({"1600MHz", "2150MHz"}) << QList<int>{0, 2, 4, 6};
        QTest::newRow("edges as downlinks") << rasterFile({"10700MHz", "11250MHz"}) << QList<int>{0, 1, 3, 5};
        QTest::newRow("upper edges as downlinks")
            << rasterFile({"11350MHz", "12750MHz"}) << QList<int>{0, 2, 4, 6};
        // 1501 lies outside the lower windows and 950 outside the upper ones, so only Broadband
        // remains.
        QTest::newRow("1501 just above the lower part") << rasterFile({"950MHz", "1501MHz"}) << QList<int>{0};
        QTest::newRow("1599 just below the upper part")
            << rasterFile({"1599MHz", "2150MHz"}) << QList<int>{0};
        // An all-zero raster is allowed in every mode.
        QTest::newRow("all 0 suits every mode") << rasterFile({}) << QList<int>{0, 1, 2, 3, 4, 5, 6};
    }
    // Each mode chosen from the list: kept when it suits the raster, otherwise message 3031 and back
    // to Broadband with its picture.
    void modesThatSuitTheRaster()
    {
        QFETCH(QByteArray, raster);
        QFETCH(QList<int>, suited);
        Started run(raster);
        for (int mode = 0; mode < 7; ++mode) {
            // Each choice starts from Broadband, so a refusal always falls back from a mode that
            // differs from the starting one.
            modes::selectMode(run.s(), 0);
            const bool fits = suited.contains(mode);
            // The expectation has to be set before the choice, because the box shows while
            // selectMode runs.
            if (!fits)
                run.app.prompter.expect(BoxAnswer::Ok, kModeNotApplicable);
            modes::selectMode(run.s(), mode);
            // No expectation left over means the refusal box really showed.
            QCOMPARE(run.app.prompter.pending(), 0);
            if (!fits) {
                QCOMPARE(run.app.prompter.last().text, kModeNotApplicable);
                QCOMPARE(run.app.prompter.last().title, QStringLiteral("KSW410_Duvizivire"));
                QCOMPARE(run.app.prompter.last().icon, BoxIcon::Information);
            }
            run.verifyMode(fits ? mode : 0);
        }
        // Example: suited {0, 1, 3, 5} leaves three refusals, so three boxes.
        QCOMPARE(run.app.prompter.shown().size(), 7 - int(suited.size())); // one message per refusal
    }

    // Stepping the scroll bar walks the modes in table order; each step shows the picture and
    // rebuilds the channel list, whose user band line carries the mode's suffix.
    void scrollBarWalk()
    {
        // With one zero line as the user band every mode is allowed and the user band line exists.
        Started run(rasterFile({"0MHz"}, true)); // all 0: every mode suits
        // Modes 3 to 6 add their suffix after the frequency; modes 0 to 2 add nothing.
        const QString suffix[7] = {
            "", "", "", "MHz - SAT-A --", "MHz - SAT-B --", "MHz - SAT-A --", "MHz - SAT-B --"};
        for (int mode = 0; mode < 7; ++mode) {
            modes::setScrollValue(run.s(), mode);
            run.verifyMode(mode);
            QCOMPARE(userBandLine(run.s()),
                     QStringLiteral("Ch1 (0MHz): -- SatCR Transponder UserBand: 1  Freq: 0") + suffix[mode]);
        }
        // With ZRL640 every step beyond Broadband falls back, once per step.
        run.app.prompter.expect(BoxAnswer::Ok, kModeNotApplicable);
        // Going back to ZRL640 while mode 6 is set makes exactly one refusal, which ends in
        // Broadband.
        run.form.mRZrl_Click(0);
        QCOMPARE(run.app.prompter.shown().size(), 1); // mode 6 did not suit ZRL640
        run.verifyMode(0);
        for (int mode = 1; mode < 7; ++mode) {
            run.app.prompter.expect(BoxAnswer::Ok, kModeNotApplicable);
            // Sets the scroll value and then calls the change handler, as a real scroll would.
            run.f().vscrCfg.value = mode;
            modes::vscrCfg_Change(run.s());
            QCOMPARE(run.app.prompter.pending(), 0);
            run.verifyMode(0);
        }
        // One box from the raster change plus six from the steps.
        QCOMPARE(run.app.prompter.shown().size(), 7);
    }

    void scrollBarStaysInItsRange()
    {
        // Before the first-show set-up only three modes are offered.
        StartedProgram run({.files = {{"ZZ.map", rasterFile({})}}, .firstShown = false});
        run.form.mRZrl_Click(1);
        Session& s = run.s();
        // A value of 6 is clamped to 2, the highest offered mode, with no box shown.
        modes::setScrollValue(s, 6);
        QCOMPARE(s.form.vscrCfg.value, 2);
        QCOMPARE(s.form.cbxCfg.index, 2);
        QCOMPARE(s.WorkingMode, 2);
        QCOMPARE(run.app.prompter.shown().size(), 0);
    }

    void picturesOfTheInstallation()
    {
        TestApp app;
        for (int mode = 0; mode < 7; ++mode) {
            const QString path = app.appPath(device::workingModePicture(mode).mid(1));
            QVERIFY2(modes::pictureReadable(path), qPrintable(path));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            // In a BMP header, bytes 28 and 29 hold the bits per pixel as a little-endian number.
            QCOMPARE(bytes.mid(28, 2), QByteArray("\x18\x00", 2)); // 24 bits per pixel
            // The three low bytes of the little-endian file size in bytes 2 to 5 must equal the
            // real size.
            QCOMPARE(qint64(bytes.size()),
                     qint64(quint8(bytes[2]) | quint8(bytes[3]) << 8 | quint8(bytes[4]) << 16));
        }
    }

    void missingOrBrokenPicture_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: file removed
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("BM but not really a bitmap");
        // An empty but non-null array writes an empty file instead of leaving the file removed.
        QTest::newRow("empty") << QByteArray("");
    }
    void missingOrBrokenPicture()
    {
        QFETCH(QByteArray, content);
        Started run(rasterFile({"1200MHz"}));
        const QString path = run.app.appPath("Icon/WMode-Lowband.bmp");
        QVERIFY(QFile::remove(path));
        if (!content.isNull())
            run.app.writeFile("Icon/WMode-Lowband.bmp", content);
        modes::selectMode(run.s(), 1);
        // With an unreadable picture the picture is cleared, but the mode itself is still taken.
        QCOMPARE(run.f().picCfg.path, QString());
        QCOMPARE(run.s().WorkingMode, 1);
        QCOMPARE(run.f().vscrCfg.value, 1);
        // A later mode with a good picture shows normally, so the failure does not stick.
        modes::selectMode(run.s(), 3);
        run.verifyMode(3);
    }

    void frequencyWindows_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("windows"); // IF low, IF high, SAT low/high at 11700, at 11701
        QTest::newRow("broadband") << 0 << QList<int>{950, 2150, 10700, 12750, 10700, 12750};
        QTest::newRow("lower band") << 1 << QList<int>{950, 1500, 10700, 11250, 10700, 12100};
        QTest::newRow("upper band") << 2 << QList<int>{1600, 2150, 11350, 12750, 12200, 12750};
        QTest::newRow("OneCable 1-8") << 3 << QList<int>{950, 1500, 10700, 11250, 10700, 12100};
        QTest::newRow("OneCable 9-16") << 4 << QList<int>{1600, 2150, 11350, 12750, 12200, 12750};
        QTest::newRow("SAT-B") << 6 << QList<int>{1600, 2150, 11350, 12750, 12200, 12750};
        // Mode 7 is outside the table and gives 0 everywhere.
        QTest::newRow("no mode") << 7 << QList<int>{0, 0, 0, 0, 0, 0};
    }
    void frequencyWindows()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, windows);
        TestApp app;
        // WorkingMode is set directly, without selectMode, so no raster check runs.
        app.session->WorkingMode = mode;
        const Session& s = *app.session;
        QCOMPARE(QList<int>({modes::ModeIfLow(s), modes::ModeIfHigh(s), modes::ModeSatLow(s, 11700),
                             modes::ModeSatHigh(s, 11700), modes::ModeSatLow(s, 11701),
                             modes::ModeSatHigh(s, 11701)}),
                 windows);
    }
};

// The guiless main builds no widget application; these tests use only the session's form mirror.
QTEST_GUILESS_MAIN(TestWorkingModes)
#include "tst_workingmodes.moc"
