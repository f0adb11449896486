/*
 * Drives the standard page of the main form through the free functions in the standard namespace:
 * choosing inputs, output positions and frequencies, adding and removing channels, and changing an
 * input that channels still use. Each test starts the program on the installation data plus the
 * HighSat satellite list. It then checks three places that must stay in step: the in-memory
 * channels (s.channel(n), 1-based), the store records read back through store::ReadRecord, and the
 * channel list text in Rtb. Message boxes go through the test prompter, whose expect() names the
 * box a step must raise and whose pending(), shown() and last() tell what was asked.
 */
#include "core/Session.h"
#include "plan/ChannelList.h"
#include "plan/ChannelStore.h"
#include "plan/StandardPage.h"
#include "support/StartedProgram.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace
{

// The titles differ by box: the unused-input, system-error, missing-transponder and changed-input
// boxes carry kAppTitle, while the range, not-applicable and last-channel notices carry kCaption.
const QString kAppTitle = QStringLiteral("KSW410_Duvizivire");
const QString kCaption = QStringLiteral("KSW410 ");

// The program started on the installation data with one more satellite list, HighSat, whose
// Horizontal High band holds 11778 and 12188.
struct Started : StartedProgram {
    Started() : StartedProgram({.satelliteLists = {"HighSat.txt"}}) {}
    MainFormControls& f() { return app.session->form; }
    // Gives the index of the named entry in the session's satellite list, or -1 if it is absent;
    // this is the value the satellite combos and LnbInput hold.
    int16_t sat(const QString& name) { return static_cast<int16_t>(s().SatelliteList.indexOf(name)); }
    ChannelRecord record(int n) { return store::ReadRecord(s(), n); }

    // An input described as the user does it: satellite, then band.
    void setInput(int i, int satellite, int band)
    {
        // Input i is zero-based, so input 1 shows up as LNB 2 in the channels and records.
        standard::selectSatellite(s(), i, satellite);
        standard::selectBand(s(), i, band);
    }
    // Output position p chosen first (it moves the input selection), then the input to assign from.
    void choose(int p, int lnb)
    {
        // Position p is zero-based and names channel p + 1, so the input has to be chosen after
        // the position, never before it.
        standard::selectOutputChannel(s(), p);
        standard::selectInput(s(), lnb);
    }
    void typeAndEnter(const QString& text)
    {
        f().txtInFreq.text = text;
        // Sets the field as if typed and runs the Enter handler, which parses the text, adds the
        // channel and moves on to the next position.
        standard::txtInFreq_Enter(s());
    }
    // Puts channel n on an input without the page, with its store record written through.
    void assign(int n, const OutputChannel& c)
    {
        // Writes memory first and then the store record from it; StoreChannel takes the zero-based
        // position n - 1 and returns false on success here.
        s().channel(n) = c;
        QVERIFY(!standard::StoreChannel(s(), n - 1));
    }
};

// A store record with levels and fields that an Add or Remove must overwrite.
ChannelRecord tunedRecord()
{
    // Every field is set to a nonzero value, so a field that was reset can be told apart from one
    // left untouched.
    ChannelRecord r;
    r.reserved = 9;
    r.enabled = 1;
    r.lnb = 3;
    r.bandIndex = 2;
    r.diseqcIndex = 4;
    r.inputAgc = 7;
    r.inputAmplifier = 5;
    r.inputIf = 1999;
    r.outputIf = 1111;
    r.outputAgc = 2;
    r.amplifierStep = 1;
    r.kind = 7;
    return r;
}

} // namespace

class TestStandardPage : public QObject
{
    Q_OBJECT
private slots:
    void addFromTheListedSatellite()
    {
        Started run;
        const int16_t highSat = run.sat("HighSat");
        // Input 1 (LNB 2) gets HighSat on band 3, whose listed transponders are 11778 and 12188;
        // the combo of listed transponders is shown and preselects the first.
        run.setInput(1, highSat, 3);
        run.choose(0, 1);
        QVERIFY(run.f().cbxInFreq.visible);
        QCOMPARE(run.f().cbxInFreq.items, QStringList({"11778", "12188"}));
        QCOMPARE(run.f().cbxInFreq.index, 0);

        // Add takes the downlink from the combo: 11778 on band 3 gives IF 1178 (11778 - 10600), so
        // the channel reads LNB 2, IF 1178, downlink 11778, HighSat, band 3, DiSEqC 0.
        standard::cmdAdd_Click(run.s());

        QCOMPARE(run.s().channel(1), (OutputChannel{2, 1178, 11778, highSat, 3, 0, 7}));
        ChannelRecord r = run.record(1);
        // The record keeps LNB and band, takes the input IF and the first position's output IF of
        // 1010, and gets its three levels from channel 1's HW.cfg row.
        QCOMPARE(r.enabled, int16_t(1));
        QCOMPARE(r.lnb, int16_t(2));
        QCOMPARE(r.bandIndex, int16_t(3));
        QCOMPARE(r.inputIf, 1178);
        QCOMPARE(r.outputIf, 1010);
        QCOMPARE(r.kind, int16_t(7));
        QCOMPARE(r.inputAgc, int16_t(12)); // HW.cfg row "Ch1",0,12,25,3
        QCOMPARE(r.outputAgc, int16_t(25));
        QCOMPARE(r.amplifierStep, int16_t(3));
        // After an add, the selection moves to the next position and the file information changes
        // to the marker that heads the list text.
        QCOMPARE(run.f().cbxUCh.index, 1);
        QVERIFY(!run.f().busy);
        QCOMPARE(run.s().FileInformation, QStringLiteral("   ***"));
        const QString& text = run.f().Rtb.text;
        QVERIFY(text.startsWith("File information:     ***\n"));
        QVERIFY2(text.contains("Ch1 (10760MHz): LNB2   HighSat\t11778\tH\tDVB-S2\t27500\t9/10\t55\t\n"
                               "\t\t\tHoch Eins\n\t\t\tHoch Zwei\n\nCh2: --"),
                 qPrintable(text));
        // The list caret lands at the start of the next entry, Ch2.
        QCOMPARE(run.f().Rtb.selStart, int(text.indexOf("Ch2")));
        // The next position is empty: the row is back on LNB1, which is unused.
        QCOMPARE(run.f().cbxLnbSel.index, 0);
        QCOMPARE(run.f().txtInFreq.text, QStringLiteral("0"));

        // Selecting the assigned position again shows its IF and its input's transponders.
        standard::selectOutputChannel(run.s(), 0);
        QCOMPARE(run.f().txtInFreq.text, QStringLiteral("1178"));
        QCOMPARE(run.f().cbxLnbSel.index, 1);
        QVERIFY(run.f().cbxInFreq.visible);
        // The whole add raised no box at all.
        QCOMPARE(run.app.prompter.shown().size(), 0);
    }

    void typedFrequencies_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("ifFrequency");
        QTest::addColumn<int>("downlink");
        // Values from 950 to 2200 are read as IFs and values from 10700 to 12800 as downlinks,
        // with a decimal point taking GHz to MHz. On a low band, downlink = IF + 9750: 1200 gives
        // 10950 and 950 gives 10700. On a high band, IF = downlink - 10600: 11701 gives 1101.
        // 11700 is still low band, giving 1950.
        QTest::newRow("IF 1200") << "1200" << 0 << 1200 << 10950;
        QTest::newRow("11.111 GHz as typed") << "11.111" << 0 << 1361 << 11111;
        QTest::newRow("11700 top of low band") << "11700" << 0 << 1950 << 11700;
        QTest::newRow("11701 high band") << "11701" << 0 << 1101 << 11701;
        QTest::newRow("thousands mark and blanks") << " 1,200 " << 0 << 1200 << 10950;
        QTest::newRow("IF 950 lowest") << "950" << 0 << 950 << 10700;
        QTest::newRow("IF 2200 highest") << "2200" << 0 << 2200 << 10950 + 1000;
        QTest::newRow("10700 lowest downlink") << "10700" << 0 << 950 << 10700;
        QTest::newRow("12800 highest downlink") << "12800" << 0 << 2200 << 12800;
        QTest::newRow("IF on a high band") << "1178" << 3 << 1178 << 11778;
        // A high-band downlink on a low-band input: converted as high band, the input's band kept.
        QTest::newRow("12188 on Vertical Low") << "12188" << 0 << 1588 << 12188;
    }
    void typedFrequencies()
    {
        QFETCH(QString, typed);
        QFETCH(int, band);
        QFETCH(int, ifFrequency);
        QFETCH(int, downlink);
        Started run;
        // Satellite index 1 is the user-defined entry, whose frequency is typed into the text
        // field rather than picked from a list.
        run.setInput(0, 1, band); // user-defined
        run.choose(0, 0);
        QVERIFY(run.f().txtInFreq.visible && run.f().txtInFreq.enabled);
        run.typeAndEnter(typed);
        QCOMPARE(run.s().channel(1),
                 (OutputChannel{1, int16_t(ifFrequency), int16_t(downlink), 1, int16_t(band), 0, 7}));
        QCOMPARE(run.record(1).inputIf, ifFrequency);
        QCOMPARE(run.record(1).bandIndex, int16_t(band));
        // Enter selects the whole text of the field, which now shows the next (empty) position.
        QCOMPARE(run.f().cbxUCh.index, 1);
        QCOMPARE(run.f().txtInFreq.text, QStringLiteral("0"));
        // A selection start of 0 and a length of 1 cover the whole text "0", so the next value
        // typed replaces it.
        QCOMPARE(run.f().txtInFreq.selStart, 0);
        QCOMPARE(run.f().txtInFreq.selLength, 1);
        // Only band 0 is checked against the list text, where the band is named Vertical Low.
        if (band == 0)
            QVERIFY(run.f().Rtb.text.contains(
                QStringLiteral("Ch1 (10760MHz): LNB1   --user defined-- Transponder "
                               "frequency %1 MHz --  Vertical Low")
                    .arg(downlink)));
        QCOMPARE(run.app.prompter.shown().size(), 0);
    }

    void refusedEntries_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Numbers outside both ranges, negatives and 1e30 included, get the range message; text
        // that does not read as one number, empty text included, gets the other message.
        const QString range = QStringLiteral("Input frequency is out of range, retry input!");
        const QString notANumber = QStringLiteral("Input frequency isn't a number, retry input!");
        QTest::newRow("12801") << "12801" << range;
        QTest::newRow("2201") << "2201" << range;
        QTest::newRow("949") << "949" << range;
        QTest::newRow("10699") << "10699" << range;
        QTest::newRow("negative") << "-1200" << range;
        QTest::newRow("huge") << "1e30" << range;
        QTest::newRow("letters") << "12a" << notANumber;
        QTest::newRow("empty") << "" << notANumber;
        QTest::newRow("two points") << "1.2.3" << notANumber;
    }
    void refusedEntries()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Started run;
        run.setInput(0, 1, 0);
        run.choose(2, 0);
        const ChannelRecord before = run.record(3);
        // Focus is cleared first, so the check below proves that the refusal put focus back on the
        // field.
        run.f().focus.clear();
        run.app.prompter.expect(BoxAnswer::Ok, message);
        run.typeAndEnter(typed);
        QCOMPARE(run.app.prompter.pending(), 0);
        QCOMPARE(run.app.prompter.last().text, message);
        QCOMPARE(run.app.prompter.last().title, kCaption);
        QCOMPARE(run.app.prompter.last().icon, BoxIcon::Information);
        QCOMPARE(run.app.prompter.last().buttons, BoxButtons::Ok);
        // A refused entry changes nothing: channel 3 stays empty, its record equals the one read
        // before, and the selection stays on position 2.
        QVERIFY(run.s().channel(3).isEmpty());
        QCOMPARE(run.record(3), before);
        QCOMPARE(run.f().cbxUCh.index, 2);
        QCOMPARE(run.f().focus, QStringLiteral("txtInFreq"));
        QVERIFY(run.f().txtInFreq.enabled);
        QVERIFY(!run.f().busy);
    }

    void unusedInputAndInapplicablePosition()
    {
        Started run;
        // LNB1 is unused after start-up.
        run.choose(4, 0);
        run.f().txtInFreq.text = "1200";
        run.app.prompter.expect(BoxAnswer::Ok, "LNB input is not used! Please select an other one!\r\n"
                                               "Channel will not be added!");
        standard::cmdAdd_Click(run.s());
        QCOMPARE(run.app.prompter.last().title, kAppTitle);
        QVERIFY(run.s().channel(5).isEmpty());
        QVERIFY(!run.f().busy);

        // A position whose raster frequency is 0 moves the selection one up; at position 0 it clears it.
        run.setInput(0, 1, 0);
        // A raster frequency text of "0MHz" marks a position as not applicable.
        run.s().raster[3].frequencyText = "0MHz";
        run.s().raster[0].frequencyText = "0MHz";
        run.choose(3, 0);
        run.f().txtInFreq.text = "1200";
        run.app.prompter.expect(BoxAnswer::Ok, "Selected Tranponder not applicable, choose another one.");
        standard::cmdAdd_Click(run.s());
        QCOMPARE(run.app.prompter.last().title, kCaption);
        // From position 3, the selection moves up to 2.
        QCOMPARE(run.f().cbxUCh.index, 2);
        QVERIFY(run.s().channel(4).isEmpty());
        run.choose(0, 0);
        run.f().txtInFreq.text = "1200";
        run.app.prompter.expect(BoxAnswer::Ok, "Selected Tranponder not applicable, choose another one.");
        standard::cmdAdd_Click(run.s());
        // From position 0 there is nothing above, so the selection is cleared to -1 and the plan
        // stays empty.
        QCOMPARE(run.f().cbxUCh.index, -1);
        QVERIFY(store::IsChannelPlanEmpty(run.s()));
        QVERIFY(!run.f().busy);
        QCOMPARE(run.app.prompter.pending(), 0);
    }

    void addOnTheLastPosition()
    {
        Started run;
        // LNB 3 gets the user-defined satellite on band 2, and 12000 on it gives IF 1400 (12000 -
        // 10600).
        run.setInput(2, 1, 2);
        run.choose(8, 2);
        run.app.prompter.expect(BoxAnswer::Ok, "Last channel reached choose another one.");
        run.typeAndEnter("12000");
        QCOMPARE(run.app.prompter.last().title, kCaption);
        QCOMPARE(run.s().channel(9), (OutputChannel{3, 1400, 12000, 1, 2, 0, 7}));
        QCOMPARE(run.record(9).outputIf, 2130);
        // Position 8 is the last: the channel is still added and gets output IF 2130, a notice
        // takes the place of the move to the next position, and the list caret goes to the last
        // character.
        QCOMPARE(run.f().cbxUCh.index, 8);
        QCOMPARE(run.f().Rtb.selStart, int(run.f().Rtb.text.size()) - 1);
        QVERIFY(!run.f().busy);
    }

    void busyFlagIgnoresAddAndRemove()
    {
        Started run;
        run.setInput(0, 1, 0);
        run.choose(0, 0);
        run.f().txtInFreq.text = "1200";
        // With busy set, Add and Remove return at once and leave busy set; nothing in them clears
        // it.
        run.f().busy = true;
        standard::cmdAdd_Click(run.s());
        QVERIFY(run.s().channel(1).isEmpty());
        run.assign(2, OutputChannel{1, 1300, 11050, 1, 0, 0, 7});
        run.choose(1, 0);
        run.f().busy = true;
        standard::cmdRemove_Click(run.s());
        QCOMPARE(run.s().channel(2).lnb, uint8_t(1));
        QVERIFY(run.f().busy);
    }

    void removeResetsChannelAndLevels()
    {
        Started run;
        // Record 4 is filled with tuned values while channel 4 in memory stays empty, so Remove
        // has to reset the record even without a channel.
        QVERIFY(!store::WriteRecord(run.s(), 4, tunedRecord()));
        run.choose(3, 0);
        standard::cmdRemove_Click(run.s());
        ChannelRecord expected = tunedRecord();
        expected.enabled = 0;
        expected.lnb = 0;
        expected.bandIndex = 0;
        expected.diseqcIndex = 0;
        expected.inputIf = 0;
        expected.kind = 0;
        // outputIf goes back to the raster's IF for position 3, which is 1430, and the three
        // levels go back to channel 4's HW.cfg row. Enabled, LNB, band, DiSEqC, input IF and kind
        // go to 0.
        expected.outputIf = 1430;
        expected.inputAgc = 13; // HW.cfg row "Ch4",0,13,26,3
        expected.outputAgc = 26;
        expected.amplifierStep = 3;
        QCOMPARE(run.record(4), expected); // reserved and input amplifier kept
        QVERIFY(run.s().channel(4).isEmpty());
        QCOMPARE(run.f().cbxUCh.index, 3);
        QCOMPARE(run.f().Rtb.selStart, int(run.f().Rtb.text.indexOf("Ch4")));
        QCOMPARE(run.s().FileInformation, QStringLiteral("   ***"));

        // Removing an assigned channel empties its entry.
        run.setInput(1, 1, 0);
        run.choose(5, 1);
        run.typeAndEnter("1300");
        QVERIFY(run.f().Rtb.text.contains("Ch6 (11460MHz): LNB2"));
        // Input 0 is selected when Remove runs, yet channel 6 on LNB 2 is still cleared: Remove
        // acts on the chosen position.
        run.choose(5, 0);
        standard::cmdRemove_Click(run.s());
        QVERIFY(run.s().channel(6).isEmpty());
        QCOMPARE(run.record(6).enabled, int16_t(0));
        QVERIFY(run.f().Rtb.text.contains("Ch6: --"));
        QVERIFY(!run.f().busy);
    }

    void removeWithoutAnOutputChannel()
    {
        Started run;
        // With no output position selected, Remove shows the box and does nothing else.
        run.f().cbxUCh.index = -1;
        run.app.prompter.expect(BoxAnswer::Ok, "Transponder doesn't exist!\r\nNo Expert-update");
        standard::cmdRemove_Click(run.s());
        QCOMPARE(run.app.prompter.last().title, QStringLiteral("KSW410_Duvizivire"));
        QVERIFY(!run.f().busy);
    }

    void storeFailureInsideAdd()
    {
        Started run;
        run.setInput(0, 1, 0);
        run.choose(0, 0);
        // The store file replaced by a folder: it can be neither read nor written.
        const QString path = store::storePath(run.s());
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        // The failing store raises one critical box; the channel stays empty and the selection
        // does not move on from position 0.
        run.app.prompter.expect(BoxAnswer::Ok, "Systemerror:  ");
        run.typeAndEnter("1200");
        QCOMPARE(run.app.prompter.last().icon, BoxIcon::Critical);
        QCOMPARE(run.app.prompter.last().title, kAppTitle);
        QVERIFY(!run.f().busy);
        QVERIFY(run.s().channel(1).isEmpty()); // memory stays in step with the store
        QCOMPARE(run.f().cbxUCh.index, 0);
    }

    // Deleting channels into a store that can take nothing: one report, and channels, list, file
    // information and input stay as they were.
    void unreadableStoreKeepsTheChannels_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("delete line") << "line";
        QTest::newRow("delete all") << "all";
        QTest::newRow("other satellite on the input") << "satellite";
    }
    void unreadableStoreKeepsTheChannels()
    {
        QFETCH(QString, command);
        Started run;
        Session& s = run.s();
        // Two channels on input 0 with HighSat, a set file information and a rebuilt list give a
        // known state to compare against after the store fails.
        const int16_t a = run.sat("HighSat");
        run.setInput(0, a, 0);
        run.assign(1, OutputChannel{1, 1008, 10758, a, 0, 0, 7});
        run.assign(2, OutputChannel{1, 1008, 10758, a, 0, 0, 7});
        const QString information = QStringLiteral("KSW410 -02 CHL3232REV1.1.6");
        s.FileInformation = information;
        channellist::RebuildChannelList(s);
        const auto channels = s.outputChannels;
        const QString text = run.f().Rtb.text;
        const QString path = store::storePath(s);
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));

        // Changing the satellite first asks its question, which is answered OK, and only then
        // meets the store error.
        if (command == "satellite")
            run.app.prompter.expect(BoxAnswer::Ok, "Changed LNB input was used in channel list.");
        run.app.prompter.expect(BoxAnswer::Ok, "Systemerror:  ");
        if (command == "line") {
            int start = 0, length = 0;
            // The caret three characters into "Ch2 (" sits inside the Ch2 entry.
            // SelectEntryAtCaret returns that entry's start and length, which become the list
            // selection that DeleteLine acts on.
            channellist::SelectEntryAtCaret(text, int(text.indexOf("Ch2 (")) + 3, 0, &start, &length);
            run.f().Rtb.selStart = start;
            run.f().Rtb.selLength = length;
            channellist::DeleteLine(s);
        } else if (command == "all") {
            channellist::DeleteAll(s);
        } else {
            standard::selectSatellite(s, 0, run.sat("Astra 19.2E"));
        }
        // Each command rolls back on the error: the channels, list text, file information,
        // satellite combo and input itself are all as they were before.
        QCOMPARE(run.app.prompter.pending(), 0);
        QCOMPARE(run.app.prompter.last().icon, BoxIcon::Critical);
        QVERIFY(s.outputChannels == channels);
        QCOMPARE(run.f().Rtb.text, text);
        QCOMPARE(s.FileInformation, information);
        QCOMPARE(run.f().cbxSat[0].index, int(a));
        QCOMPARE(s.lnbInputs[0].satelliteIndex, a);
    }

    void storeChannelOutsideThePlan()
    {
        Started run;
        // Holds the store bytes from before the calls, or empty bytes if the file cannot be
        // opened.
        const QByteArray before = [&] {
            QFile f(store::storePath(run.s()));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // -1 and 9 lie outside positions 0 to 8, so each call shows the box and returns false, and
        // the file bytes stay as they were.
        for (int p : {-1, 9}) {
            run.app.prompter.expect(BoxAnswer::Ok, "Transponder doesn't exist!\r\nNo Expert-update");
            QVERIFY(!standard::StoreChannel(run.s(), p));
            QCOMPARE(run.app.prompter.last().title, kAppTitle);
        }
        QFile f(store::storePath(run.s()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    void changedInputStillInUse_data()
    {
        QTest::addColumn<bool>("bandList");
        QTest::addColumn<BoxAnswer>("answer");
        QTest::newRow("satellite, Cancel") << false << BoxAnswer::Cancel;
        QTest::newRow("satellite, OK") << false << BoxAnswer::Ok;
        QTest::newRow("band, Cancel") << true << BoxAnswer::Cancel;
        QTest::newRow("band, OK") << true << BoxAnswer::Ok;
    }
    void changedInputStillInUse()
    {
        QFETCH(bool, bandList);
        QFETCH(BoxAnswer, answer);
        Started run;
        const int16_t a = run.sat("HighSat");
        const int16_t b = run.sat("Astra 19.2E");
        // Channels 1 and 4 use input 0 (HighSat, band 0); channel 2 uses input 1, which the change
        // does not touch.
        run.setInput(0, a, 0);
        run.setInput(1, b, 3);
        run.assign(1, OutputChannel{1, 1008, 10758, a, 0, 0, 7});
        run.assign(4, OutputChannel{1, 1008, 10758, a, 0, 0, 7});
        run.assign(2, OutputChannel{2, 1178, 11778, b, 3, 0, 7});
        channellist::RebuildChannelList(run.s());
        const ChannelRecord kept = run.record(2);

        const QString question = bandList
                                     ? QStringLiteral("Changed satellite band was used in channel list.\r\n"
                                                      "Delete involved entries?")
                                     : QStringLiteral("Changed LNB input was used in channel list.\r\n"
                                                      "Delete involved entries?");
        // Changing either the satellite or the band of input 0 asks once, with the matching
        // question and OK and Cancel buttons.
        run.app.prompter.expect(answer, question);
        if (bandList)
            standard::selectBand(run.s(), 0, 1);
        else
            standard::selectSatellite(run.s(), 0, b);
        QCOMPARE(run.app.prompter.pending(), 0);
        QCOMPARE(run.app.prompter.shown().size(), 1); // the revert asks nothing
        const MessageBoxRequest& box = run.app.prompter.last();
        QCOMPARE(box.title, kAppTitle);
        QCOMPARE(box.icon, BoxIcon::Information);
        QCOMPARE(box.buttons, BoxButtons::OkCancel);

        // Cancel puts the combos and the input back without asking again, and leaves the channels
        // and their records as they were.
        if (answer == BoxAnswer::Cancel) {
            QCOMPARE(run.f().cbxSat[0].index, int(a));
            QCOMPARE(run.f().cbxSatBd[0].index, 0);
            QCOMPARE(run.s().lnbInputs[0].satelliteIndex, a);
            QCOMPARE(run.s().lnbInputs[0].bandIndex, int16_t(0));
            QCOMPARE(run.s().channel(1).lnb, uint8_t(1));
            QCOMPARE(run.s().channel(4).lnb, uint8_t(1));
            QCOMPARE(run.record(1).enabled, int16_t(1));
            return;
        }
        QCOMPARE(run.s().lnbInputs[0].satelliteIndex, bandList ? a : b);
        QCOMPARE(run.s().lnbInputs[0].bandIndex, int16_t(bandList ? 1 : 0));
        // OK empties both channels on input 0 and resets their records to hardware defaults.
        // Channel 2 and its record stay, and the list shows Ch1 and Ch4 as empty.
        for (int n : {1, 4}) {
            QVERIFY(run.s().channel(n).isEmpty());
            const ChannelRecord r = run.record(n);
            QCOMPARE(r.enabled, int16_t(0));
            QCOMPARE(r.lnb, int16_t(0));
            QCOMPARE(r.inputIf, 0);
            QCOMPARE(r.outputAgc, run.s().hardwareRow(n).outputAgc);
        }
        QCOMPARE(run.s().channel(2).lnb, uint8_t(2));
        QCOMPARE(run.record(2), kept);
        const QString& text = run.f().Rtb.text;
        QVERIFY(text.contains("Ch1: --\n") && text.contains("Ch4: --\n"));
        QVERIFY(text.contains("Ch2 (10900MHz): LNB2"));
        // Choosing the same entry again is no change.
        if (bandList)
            standard::selectBand(run.s(), 0, 1);
        else
            standard::selectSatellite(run.s(), 0, b);
        QCOMPARE(run.app.prompter.shown().size(), 1);
    }

    void changesThatNeverAsk()
    {
        Started run;
        const int16_t a = run.sat("HighSat");
        run.setInput(0, a, 0);
        run.assign(1, OutputChannel{1, 1008, 10758, a, 0, 2, 7});
        // "unused" for an input still in use: no question, nothing cleared.
        standard::selectSatellite(run.s(), 0, 0);
        QCOMPARE(run.s().lnbInputs[0].satelliteIndex, int16_t(0));
        QCOMPARE(run.s().channel(1).lnb, uint8_t(1));
        QCOMPARE(run.record(1).enabled, int16_t(1));
        // A new DiSEqC command leaves the channels' own command alone.
        standard::selectDiseqc(run.s(), 0, 4);
        QCOMPARE(run.s().lnbInputs[0].diseqcIndex, int16_t(4));
        QCOMPARE(run.s().channel(1).diseqcIndex, int16_t(2));
        // Back to the channel's own satellite and band matches.
        standard::selectSatellite(run.s(), 0, a);
        // Input 0's channel is on HighSat band 0, so only that pair matches. Input 1 carries no
        // channel, so even another satellite and band match it.
        QVERIFY(standard::InputStillMatches(run.s(), 0, a, 0));
        QVERIFY(!standard::InputStillMatches(run.s(), 0, a, 1));
        QVERIFY(standard::InputStillMatches(run.s(), 1, a + 1, 1));
        QCOMPARE(run.app.prompter.shown().size(), 0);
    }

    void userBandPositionsDisableAddAndRemove()
    {
        Started run;
        // Kind 6 marks a user-band position: selecting one disables Add and Remove, and selecting
        // an ordinary position enables them again.
        run.s().raster[2].kind = 6;
        standard::selectOutputChannel(run.s(), 2);
        QVERIFY(!run.f().cmdAdd.enabled);
        QVERIFY(!run.f().cmdRemove.enabled);
        standard::selectOutputChannel(run.s(), 3);
        QVERIFY(run.f().cmdAdd.enabled);
        QVERIFY(run.f().cmdRemove.enabled);
    }

    // Deleting from the channel list writes the cleared channels through to the store, which the
    // device data file is written from.
    void listDeletionsReachTheStore()
    {
        Started run;
        run.s().raster[6].kind = 6; // a user band keeps its record
        // Record 7 is given kind 6 as well, so after DeleteAll it has to compare equal field for
        // field.
        ChannelRecord userBand = run.record(7);
        userBand.kind = 6;
        QVERIFY(!store::WriteRecord(run.s(), 7, userBand));
        run.setInput(0, 1, 0);
        // Puts channels 1 to 3 on LNB 1 with IFs 1200, 1201 and 1202.
        for (int p : {0, 1, 2}) {
            run.choose(p, 0);
            run.typeAndEnter(QString::number(1200 + p));
        }
        // Record 5 has no channel in memory but does have tuned values, which DeleteAll must still
        // reset.
        QVERIFY(!store::WriteRecord(run.s(), 5, tunedRecord()));
        QCOMPARE(run.record(2).enabled, int16_t(1));

        const QString& text = run.f().Rtb.text;
        int start = 0, length = 0;
        channellist::SelectEntryAtCaret(text, int(text.indexOf("Ch2 (")) + 3, 0, &start, &length);
        run.f().Rtb.selStart = start;
        run.f().Rtb.selLength = length;
        // Only channel 2 goes; channel 1 keeps its enabled record.
        channellist::DeleteLine(run.s());
        QVERIFY(run.s().channel(2).isEmpty());
        QCOMPARE(run.record(2).enabled, int16_t(0));
        QCOMPARE(run.record(2).inputIf, 0);
        QCOMPARE(run.record(1).enabled, int16_t(1));

        // DeleteAll resets every record except the user band's to disabled, LNB 0 and IF 0, with
        // the HW.cfg levels of that record's own row.
        channellist::DeleteAll(run.s());
        QVERIFY(store::IsChannelPlanEmpty(run.s()));
        for (int n = 1; n <= 9; ++n) {
            const ChannelRecord r = run.record(n);
            if (n == 7) {
                QCOMPARE(r, userBand);
                continue;
            }
            QCOMPARE(r.enabled, int16_t(0));
            QCOMPARE(r.lnb, int16_t(0));
            QCOMPARE(r.inputIf, 0);
            QCOMPARE(r.inputAgc, run.s().hardwareRow(n).inputAgc);
            QCOMPARE(r.outputAgc, run.s().hardwareRow(n).outputAgc);
        }
        QCOMPARE(run.app.prompter.shown().size(), 0);
    }

    void backToTheStandardPage()
    {
        Started run;
        const int16_t a = run.sat("HighSat");
        run.setInput(0, a, 0);
        run.assign(1, OutputChannel{1, 1008, 10758, a, 0, 0, 7});
        // Inputs set elsewhere (the Expert page's input dialog) reach the lists on the way back.
        run.s().lnbInputs[0] = LnbInput{a, 3, 3};
        // LnbInput holds satellite, band and DiSEqC index: input 0 moves to band 3 with DiSEqC 3,
        // and input 3 to satellite 1, band 1, DiSEqC 4.
        run.s().lnbInputs[3] = LnbInput{1, 1, 4};
        run.f().picStd.visible = false;
        run.f().picExp.visible = true;
        run.app.prompter.expect(BoxAnswer::Ok, "Changed satellite band was used in channel list.");
        // Showing the page fills the combos from the inputs and checks the channels against them.
        // Channel 1 is on band 0 while input 0 is now on band 3, so the band box comes once and,
        // answered OK, clears the channel.
        standard::showStandardPage(run.s());
        QCOMPARE(run.app.prompter.pending(), 0);
        QVERIFY(run.f().picStd.visible && !run.f().picExp.visible);
        QCOMPARE(run.f().cbxSatBd[0].index, 3);
        QCOMPARE(run.f().cbxDiseqc[0].index, 3);
        QCOMPARE(run.f().cbxSat[3].index, 1);
        QCOMPARE(run.f().cbxSatBd[3].index, 1);
        QCOMPARE(run.f().cbxDiseqc[3].index, 4);
        QVERIFY(run.s().channel(1).isEmpty());
        QCOMPARE(run.record(1).enabled, int16_t(0));
        // Nothing changed since: the second switch asks nothing.
        standard::showStandardPage(run.s());
        QCOMPARE(run.app.prompter.shown().size(), 1);
    }

    void contextHelpTopics_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("settings");
        QTest::addColumn<int>("create");
        // Topics step by 100 per language, settings being 130 + 100 × language and create 122 +
        // 100 × language, so English (1) gives 230 and 222.
        QTest::newRow("German") << 0 << 130 << 122;
        QTest::newRow("English") << 1 << 230 << 222;
        QTest::newRow("third language") << 2 << 330 << 322;
    }
    void contextHelpTopics()
    {
        QFETCH(int, language);
        QFETCH(int, settings);
        QFETCH(int, create);
        TestApp app;
        app.session->language = language;
        QCOMPARE(standard::frSettingsHelpTopic(*app.session), settings);
        QCOMPARE(standard::cmdCreateHelpTopic(*app.session), create);
    }
};

QTEST_GUILESS_MAIN(TestStandardPage)
#include "tst_standardpage.moc"
