/*
 * Checks the raster path from end to end: number parsing and IF normalisation, the raster file's
 * line format and its error numbers, and what choosing a raster from the menu does to the session,
 * the channel store, the output-channel labels and the working mode. Most tests build a started
 * program whose menu holds the installation raster and one extra ZZ.map. They then send
 * mRZrl_Click with the item number and read back the session, the store records and the message
 * boxes. Every box a step shows is first announced to the prompter with its answer and expected
 * text, and pending() counts announced boxes still waiting.
 */
#include "app/Shell.h"
#include "core/Numbers.h"
#include "core/Session.h"
#include "plan/ChannelStore.h"
#include "plan/RasterChoice.h"
#include "raster/RasterFile.h"
#include "raster/RasterSelection.h"
#include "support/SmallPlan.h"
#include "support/StartedProgram.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace
{

// Builds raster file text with one line per entry of ifs, in the form "1000MHz",1,1,7 with CRLF
// endings. The channel number and the second field both count up from 1, and every line gets the
// same kind. Lists longer or shorter than nine make the tenth-line and short-raster cases.
QByteArray nineLines(const QList<int>& ifs, int kind = 7)
{
    QByteArray out;
    for (int i = 0; i < ifs.size(); ++i)
        out += "\"" + QByteArray::number(ifs[i]) + "MHz\"," + QByteArray::number(i + 1) + "," +
               QByteArray::number(i + 1) + "," + QByteArray::number(kind) + "\r\n";
    return out;
}

// A started program whose raster menu holds the installation raster (item 0) and `extra` as item 1;
// its first-show set-up has not run.
struct Started : StartedProgram {
    // A null extra adds no file, so the menu holds the installation raster alone. firstShown false
    // leaves Form_Activate's set-up to the tests that call it.
    explicit Started(const QByteArray& extra = QByteArray())
        : StartedProgram({.files = extra.isNull() ? Files{} : Files{{"ZZ.map", extra}}, .firstShown = false})
    {
    }
};

} // namespace

class TestRaster : public QObject
{
    Q_OBJECT
private slots:
    // The expected IFs fit subtracting 9750 from 10700 to 11700 and 10600 from above 11700 up to
    // 12750, keeping 950 to 2150 as given, and reading values below 950 as GHz. So 10.96 becomes
    // 10960 and then 1210, while 949 becomes 949000 and fits nothing. Anything outside these
    // windows, including 0 and negatives, gives 0.
    void normaliseToIf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("11700 low band") << "11700" << 1950;
        // 11700.5 lies in the upper band: 11700.5 - 10600 = 1100.5, which rounds half to even to
        // 1100.
        QTest::newRow("11700.5 halves to even") << "11700.5" << 1100;
        QTest::newRow("2151 fits nothing") << "2151" << 0;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("10.96 GHz") << "10.96" << 1210;
        QTest::newRow("1210MHz is an IF") << "1210MHz" << 1210;
        QTest::newRow("10,960MHz thousands mark") << "10,960MHz" << 1210;
        QTest::newRow("10960MHz") << "10960MHz" << 1210;
        QTest::newRow("950 lowest IF") << "950" << 950;
        QTest::newRow("949 below") << "949" << 0; // 949 GHz
        QTest::newRow("12750 top") << "12750" << 2150;
        QTest::newRow("12751 above") << "12751" << 0;
        QTest::newRow("10699 gap") << "10699" << 0;
        QTest::newRow("1100.5 halves to even") << "1100.5" << 1100;
        // 1101.5 rounds up to the even 1102, so the rounding is not plain truncation.
        QTest::newRow("1101.5 halves to even") << "1101.5" << 1102;
        QTest::newRow("negative") << "-1200" << 0;
    }
    void normaliseToIf()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        // Commas are stripped before parsing, which is how the thousands-mark row reaches 10960
        // rather than the 10 that numberOfText alone gives.
        QCOMPARE(numbers::NormaliseToIf(numbers::numberWithoutCommas(text)), expected);
    }

    void numberOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        // Whitespace is skipped wherever it stands. Parsing then stops at the first character that
        // cannot continue a number, so a comma ends it (10,960 gives 10) and an exponent letter
        // with no digits after it is dropped. Text with no leading number gives 0.
        QTest::newRow("blanks anywhere") << " 1 2\t3\n4" << 1234.0;
        QTest::newRow("sign, point, exponent") << "-12.5e1x" << -125.0;
        QTest::newRow("stops at a letter") << "1210MHz" << 1210.0;
        QTest::newRow("comma stops") << "10,960" << 10.0;
        QTest::newRow("no number") << "MHz" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("lone exponent letter") << "12e" << 12.0;
    }
    void numberOfText()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(numbers::numberOfText(text), expected);
    }

    void fieldRules()
    {
        // Leading blanks and blanks around the separators are tolerated, and the quotes are
        // removed from the frequency text while its comma is kept.
        const auto r = rasterfile::parse("  \"10,964MHz\" , 1,1 ,7\r\n1210MHz,2,2,6\r\n");
        QVERIFY(!r.failed);
        QCOMPARE(r.positions.size(), 2);
        QCOMPARE(r.positions[0].frequencyText, QStringLiteral("10,964MHz"));
        QCOMPARE(r.positions[0].channelNumber, 1);
        QCOMPARE(r.positions[0].kind, int16_t(7));
        QCOMPARE(r.positions[1].frequencyText, QStringLiteral("1210MHz"));
        QCOMPARE(r.positions[1].kind, int16_t(6));
        // formatLine writes the quoted form back without the CRLF ending.
        QCOMPARE(rasterfile::formatLine(r.positions[1]), QByteArray("\"1210MHz\",2,2,6"));
    }

    // Numbers too large for a field make the line unreadable with an overflow, other texts with a
    // type mismatch; a huge frequency text is kept as text and fits no frequency range.
    void hugeNumbers()
    {
        // Puts a valid line ahead of the line under test, so a non-zero result means parsing
        // failed exactly on the second line with one position kept. Any other outcome returns 0.
        const auto errorOf = [](const QByteArray& bytes) {
            const auto r = rasterfile::parse("\"1000MHz\",1,1,7\r\n" + bytes);
            return r.failed && r.positions.size() == 1 ? r.error.number : 0;
        };
        // Each value is too large for the integer fields, whether in the channel, the second or
        // the kind position. As frequency text it is still read, and numberOfText then yields a
        // value far outside every window, so the IF is 0.
        for (const QByteArray huge : {"1e300", "-1e300", "4294967296", "9.2e18", "1e999"}) {
            QCOMPARE(errorOf("\"1210MHz\"," + huge + ",1,7\r\n"), 6);
            QCOMPARE(errorOf("\"1210MHz\",1," + huge + ",7\r\n"), 6);
            QCOMPARE(errorOf("\"1210MHz\",1,1," + huge + "\r\n"), 6);
            const auto r = rasterfile::parse("\"" + huge + "MHz\",1,1,7\r\n");
            QVERIFY(!r.failed);
            QCOMPARE(numbers::NormaliseToIf(numbers::numberOfText(r.positions[0].frequencyText)), 0);
        }
        // The kind is a 16-bit integer: 32768 overflows, while 32767 fits and the line is read.
        QCOMPARE(errorOf("\"1210MHz\",1,1,32768\r\n"), 6);
        QCOMPARE(errorOf("\"1210MHz\",1,1,32767\r\n"), 0);
        // A letter in a number field and a line that ends after three fields both give 13.
        QCOMPARE(errorOf("\"1210MHz\",x,1,7\r\n"), 13);
        QCOMPARE(errorOf("\"1210MHz\",1,1\r\n"), 13);
    }

    void tenthLineIsIgnored()
    {
        // Ten lines: only the first nine are taken, so position 8 holds the ninth frequency and
        // the 1900 line leaves no trace.
        Started run(nineLines({1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900}));
        run.form.mRZrl_Click(1);
        QCOMPARE(run.s().raster[8].frequencyText, QStringLiteral("1800MHz"));
        // Records are numbered from 1, so record 9 belongs to position 8.
        QCOMPARE(store::ReadRecord(run.s(), 9).outputIf, 1800);
        QCOMPARE(raster::CurrentRasterName(run.s()), QStringLiteral("ZZ"));
        // Selecting item 1 clears the check on the installation raster's item 0.
        QVERIFY(!run.s().form.mRZrl[0].checked);
    }

    void lineWithoutItsFourthFieldFallsBack()
    {
        QByteArray bytes = nineLines({1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800});
        // Cuts the kind from the fourth line, so parsing fails there after three good positions.
        bytes.replace("\"1300MHz\",4,4,7", "\"1300MHz\",4,4");
        Started run(bytes);
        run.app.prompter.expect(BoxAnswer::Ok, QStringLiteral("Error in file. Reading aborted."));
        run.form.mRZrl_Click(1);
        const Session& s = run.s();
        QCOMPARE(s.raster[2].frequencyText, QStringLiteral("1200MHz")); // read before the fault
        // Positions from the failing line on get defaults: text 0MHz, channel number p + 1, kind 7
        // and an IF of 0 in the store.
        for (int p = 3; p < 9; ++p) {
            QCOMPARE(s.raster[p].frequencyText, QStringLiteral("0MHz"));
            QCOMPARE(s.raster[p].channelNumber, p + 1);
            QCOMPARE(s.raster[p].kind, int16_t(7));
            QCOMPARE(store::ReadRecord(run.s(), p + 1).outputIf, 0);
        }
        // The default text reaches the output-channel label as well.
        QCOMPARE(run.s().form.cbxUCh.items[3], QStringLiteral("Ch 4 ( 0MHz )"));
        QVERIFY(run.s().form.mRZrl[1].checked); // the raster stays selected
    }

    void garbageFallsBackFromTheStart()
    {
        // The explicit length keeps the embedded zero byte. The first line already fails, so every
        // position takes the fallback.
        Started run(QByteArray("\x00\xff garbage\r\n", 13));
        run.app.prompter.expect(BoxAnswer::Ok, QStringLiteral("Error in file. Reading aborted."));
        run.form.mRZrl_Click(1);
        QCOMPARE(run.s().raster[0].frequencyText, QStringLiteral("0MHz"));
        QCOMPARE(store::ReadRecord(run.s(), 1).outputIf, 0);
        QCOMPARE(store::ReadRecord(run.s(), 1).kind, int16_t(7));
    }

    void shortRasterRejectsRecordZeroOncePerPosition()
    {
        // Three lines only: positions 3 to 8 are not read from the file.
        Started run(nineLines({1000, 1100, 1200}));
        const QByteArray before = [&] {
            QFile f(store::storePath(run.s()));
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // One box per unread position, six in all, each answered Ok. pending() at 0 shows every
        // announced box was used.
        for (int i = 0; i < 6; ++i)
            run.app.prompter.expect(BoxAnswer::Ok, QStringLiteral("Recordset not available"));
        run.form.mRZrl_Click(1);
        QCOMPARE(run.app.prompter.pending(), 0);
        // Unread positions keep channel number 0, and each one's lookup of record 0 gives one of
        // the boxes.
        QCOMPARE(run.s().raster[5].channelNumber, 0);
        QCOMPARE(store::ReadRecord(run.s(), 3).outputIf, 1200);
        // Records of the positions not read get IF 0 from the raster read; nothing else is touched.
        QCOMPARE(store::ReadRecord(run.s(), 4).outputIf, 0);
        // The store still holds 252 bytes after the read.
        QCOMPARE(QFile(store::storePath(run.s())).size(), qint64(252));
        Q_UNUSED(before);
    }

    void allZeroRasterFitsEveryMode()
    {
        // With every IF at 0, modes 0 to 6 all accept the raster.
        Started run(nineLines({0, 0, 0, 0, 0, 0, 0, 0, 0}));
        run.form.mRZrl_Click(1);
        for (int mode = 0; mode < 7; ++mode) {
            run.s().WorkingMode = mode;
            QVERIFY(raster::RasterFitsWorkingMode(run.s()));
        }
    }

    void rasterThatDoesNotFitTheModeSwitchesToBroadband()
    {
        // The last IF, 1501, is what makes this raster unfit for mode 1.
        Started run(nineLines({950, 1000, 1100, 1200, 1300, 1400, 1450, 1500, 1501}));
        // Runs the first-show set-up that Started leaves out, before the mode fields are set by
        // hand.
        run.form.Form_Activate();
        // Lower band as if a suitable raster had been chosen before.
        run.s().form.vscrCfg.value = 1;
        run.s().form.cbxCfg.index = 1;
        run.s().WorkingMode = 1;
        run.app.prompter.expect(BoxAnswer::Ok, QStringLiteral("Current operation mode not applicable!\r\n"
                                                              "Set mode to broadband!"));
        run.form.mRZrl_Click(1);
        // After the box, the session and the configuration scroller are both back at mode 0, and
        // the new raster stays chosen.
        QCOMPARE(run.s().WorkingMode, 0);
        QCOMPARE(run.s().form.vscrCfg.value, 0);
        QVERIFY(run.s().form.mRZrl[1].checked);
    }

    void expertPageFollowsTheRaster()
    {
        Started run(nineLines({1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800}));
        Session& s = run.s();
        // rs_current is moved away from 1 and the expert fields are cleared, so the checks below
        // show that the selection refilled them.
        s.rs_current = 5;
        s.form.txtExpOutFreq.text.clear();
        s.form.txtExpOvw.text.clear();
        run.form.mRZrl_Click(1);
        // Selecting a raster moves the expert page back to the first position and shows that
        // position's IF, 1000.
        QCOMPARE(s.rs_current, 1);
        QCOMPARE(s.form.txtExpOutFreq.text, QStringLiteral("1000"));
        QVERIFY(!s.form.txtExpOvw.text.isEmpty());

        // The raster choice in plan/ reaches the page above it only through the session's callback.
        int calls = 0;
        // The callback is replaced by a counter. SelectRaster calls it once, and with the page's
        // own handler gone, rs_current stays at 5.
        s.onRasterSelected = [&calls](Session&) { ++calls; };
        s.rs_current = 5;
        rasterchoice::SelectRaster(s, 0);
        QCOMPARE(calls, 1);
        QCOMPARE(s.rs_current, 5);
    }

    void sameRasterIsReadAgain()
    {
        Started run;
        // Changes record 2 in the store; the check reads WriteRecord's false result as no error.
        ChannelRecord r = store::ReadRecord(run.s(), 2);
        r.outputIf = 1234;
        QVERIFY(!store::WriteRecord(run.s(), 2, r));
        // Clicking the raster already chosen still reads it again, so record 2 gets the
        // installation raster's 1150 back.
        run.form.mRZrl_Click(0);
        QCOMPARE(store::ReadRecord(run.s(), 2).outputIf, 1150);
    }

    void userBandLabelFollowsTheCapability()
    {
        // Every line has kind 6. With the capability, each such position is labelled UB rather
        // than Ch and is stored with kind 6.
        QByteArray bytes = nineLines({1210, 1420, 1680, 2040, 0, 0, 0, 0, 0}, 6);
        Started run(bytes);
        run.form.mRZrl_Click(1);
        QCOMPARE(run.s().form.cbxUCh.items[0], QStringLiteral("UB 1 ( 1210MHz )"));
        QCOMPARE(store::ReadRecord(run.s(), 1).kind, int16_t(6));
        // Without the capability, the same file is read as kind 7 throughout and the labels go
        // back to Ch.
        run.s().userBandCapable = false;
        run.form.mRZrl_Click(1);
        QCOMPARE(run.s().form.cbxUCh.items[0], QStringLiteral("Ch 1 ( 1210MHz )"));
        QCOMPARE(run.s().raster[0].kind, int16_t(7));
    }

    void commasLeaveTheLabel()
    {
        // Only the first line gets a thousands comma. The label shows 10964 without it, and the IF
        // is 10964 - 9750 = 1214.
        Started run(nineLines({1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800})
                        .replace("1000MHz", "10,964MHz"));
        run.form.mRZrl_Click(1);
        QCOMPARE(run.s().form.cbxUCh.items[0], QStringLiteral("Ch 1 ( 10964MHz )"));
        QCOMPARE(store::ReadRecord(run.s(), 1).outputIf, 1214);
    }

    void missingRasterFileLaterIsFatal()
    {
        Started run(nineLines({1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800}));
        // The file is removed after start-up, so the failure comes only with the click. ProgramEnd
        // is thrown once the box is answered.
        QFile::remove(run.app.appPath("ZZ.map"));
        run.app.prompter.expect(BoxAnswer::Ok, QStringLiteral("MAP-File not found."));
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, run.form.mRZrl_Click(1));
    }

    // A store that can be neither read nor written: one system error report, and the previous
    // raster stays selected in the menu, the raster table and the output-channel list.
    void unreadableStoreKeepsTheRaster()
    {
        Started run(nineLines({1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800}));
        Session& s = run.s();
        QCOMPARE(raster::CurrentRasterName(s), QStringLiteral("ZRL640"));
        const QStringList labels = s.form.cbxUCh.items;
        const QString text = s.form.Rtb.text;
        const QString path = store::storePath(s);
        // A folder at the store's path cannot be opened as a file, for reading or for writing.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        run.app.prompter.expect(BoxAnswer::Ok, QStringLiteral("Systemerror:  "));
        run.form.mRZrl_Click(1);
        QCOMPARE(run.app.prompter.pending(), 0);
        // The report is a critical box carrying the program's title string.
        QCOMPARE(run.app.prompter.last().icon, BoxIcon::Critical);
        QCOMPARE(run.app.prompter.last().title, QStringLiteral("KSW410_Duvizivire"));
        // Index 0 still names ZRL640. Its table, menu check, labels and rich text are those
        // captured before the click.
        QCOMPARE(s.CurrentRasterIndex, 0);
        QCOMPARE(raster::CurrentRasterName(s), QStringLiteral("ZRL640"));
        QVERIFY(!s.form.mRZrl[1].checked);
        QCOMPARE(s.raster[0].frequencyText, QStringLiteral("10760MHz"));
        QCOMPARE(s.form.cbxUCh.items, labels);
        QCOMPARE(s.form.Rtb.text, text);
    }

    void missingStoreIsFatal()
    {
        Started run;
        // With the store removed before the click, even a re-read of the current raster ends the
        // program.
        QFile::remove(store::storePath(run.s()));
        run.app.prompter.expect(BoxAnswer::Ok,
                                QStringLiteral("Expert-Database not found.\r\nProgramm will be terminated."));
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, run.form.mRZrl_Click(0));
    }

    // A raster without a place for an assigned channel says which channel goes; Cancel keeps the
    // raster, every assignment and the store as they were.
    void rasterChangeSaysWhichChannelsGo_data()
    {
        QTest::addColumn<bool>("take");
        QTest::newRow("OK takes the raster") << true;
        QTest::newRow("Cancel keeps everything") << false;
    }
    void rasterChangeSaysWhichChannelsGo()
    {
        QFETCH(bool, take);
        // The ZZ raster leaves its first position unused, and the box is expected to name only Ch
        // 1.
        SmallPlan plan({{"ZZ.map", nineLines({0, 1150, 1290, 1430, 1570, 1710, 1850, 1990, 2130})}});
        Session& s = plan.s();
        QCOMPARE(s.form.mRZrl[1].caption, QStringLiteral("ZZ"));
        // Copies of the channel list and of the store's bytes let the Cancel case prove that
        // nothing changed.
        const auto channels = s.outputChannels;
        QFile store(store::storePath(s));
        QVERIFY(store.open(QIODevice::ReadOnly));
        const QByteArray storeBefore = store.readAll();
        store.close();

        plan.app.prompter.expect(
            take ? BoxAnswer::Ok : BoxAnswer::Cancel,
            QStringLiteral("removed from the channel list:\r\nCh 1:  LNB 1,  10832 MHz"));
        plan.form.mRZrl_Click(1);
        const auto box = plan.app.prompter.last();
        // The question offers OK and Cancel, and channel 2, which keeps its place, is not listed.
        QCOMPARE(box.buttons, BoxButtons::OkCancel);
        QVERIFY(!box.text.contains(QStringLiteral("Ch 2")));
        if (take) {
            QCOMPARE(s.CurrentRasterIndex, 1);
            // OK clears the removed channel's LNB and satellite frequency, and channel 2 is
            // untouched.
            QCOMPARE(s.channel(1).lnb, uint8_t(0));
            QCOMPARE(s.channel(1).satFrequency, int16_t(0));
            QCOMPARE(s.channel(2), channels[2]);
        } else {
            QCOMPARE(s.CurrentRasterIndex, 0);
            QVERIFY(s.form.mRZrl[0].checked && !s.form.mRZrl[1].checked);
            QCOMPARE(s.outputChannels, channels);
            // The store is reopened and read from the start to compare it byte for byte.
            QVERIFY(store.open(QIODevice::ReadOnly));
            QCOMPARE(store.readAll(), storeBefore);
        }
    }

    // The raster menu rebuilt (a raster created or deleted in the editor, a language change) keeps
    // the selected raster by its name, and tells which channels a raster changed on disk clears.
    void rebuiltMenuKeepsTheRasterByName()
    {
        const QByteArray full = nineLines({1010, 1150, 1290, 1430, 1570, 1710, 1850, 1990, 2130});
        SmallPlan plan({{"ZZ.map", full}});
        Session& s = plan.s();
        // ZZ is chosen first. AAA then sorts ahead of it, so ZZ's menu index changes when
        // InitSpeech rebuilds the menu, and only its name can keep it chosen.
        plan.form.mRZrl_Click(1);
        plan.app.writeFile("AAA.map", full);
        shell::InitSpeech(s);
        QCOMPARE(raster::CurrentRasterName(s), QStringLiteral("ZZ"));
        // Channel 2 is still assigned here; it is cleared below.
        QVERIFY(!s.channel(2).isEmpty());

        // ZZ on disk now has 0 in its second position, so the rebuild must report that channel 2
        // goes, in a box that offers Ok alone.
        plan.app.writeFile("ZZ.map", nineLines({1010, 0, 1290, 1430, 1570, 1710, 1850, 1990, 2130}));
        plan.app.prompter.expect(BoxAnswer::Ok, QStringLiteral("Ch 2:  LNB 2,  12188 MHz"));
        shell::InitSpeech(s);
        QCOMPARE(plan.app.prompter.last().buttons, BoxButtons::Ok);
        QCOMPARE(raster::CurrentRasterName(s), QStringLiteral("ZZ"));
        QCOMPARE(s.channel(2).lnb, uint8_t(0));
        // Channel 1 keeps its LNB.
        QCOMPARE(s.channel(1).lnb, uint8_t(1));
        // Shown again, the raster has nothing more to clear: no box.
        shell::InitSpeech(s);
    }
};

// Runs the tests with a core application object and no GUI.
QTEST_GUILESS_MAIN(TestRaster)
#include "tst_raster.moc"
