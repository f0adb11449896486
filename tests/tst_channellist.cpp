/*
 * Tests the channel list text built from the session. RebuildChannelList writes it to
 * tmpstream.txt in the session's temporary folder, in Windows-1252 with CR LF line ends, and
 * copies it into the form's Rtb text with LF only. The tests set output channels, raster positions
 * and form indexes directly on the session, rebuild, then compare the file bytes or the text.
 * Later tests cover finding the entry at a caret, and deleting one entry or all of them. Started
 * adds the TestSat list and stops before the first-show set-up.
 */
#include "core/Cp1252.h"
#include "core/Session.h"
#include "plan/ChannelList.h"
#include "support/StartedProgram.h"

#include <QFile>
#include <QTest>

namespace
{

// Returns an empty array when the file is missing, so a comparison with the expected text fails
// rather than the test aborting.
QByteArray tmpStream(const Session& s)
{
    QFile f(s.tempPath("tmpstream.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The program on the installation data with one more satellite list, TestSat, before its
// first-show set-up.
struct Started : StartedProgram {
    Started() : StartedProgram({.satelliteLists = {"TestSat.txt"}, .firstShown = false}) {}
    // Returns -1 when the session's satellite list has no such name.
    int satIndex(const QString& name) { return static_cast<int>(s().SatelliteList.indexOf(name)); }
};

// The dash line that frames the column header of the list.
const QByteArray kDashes(77, '-');

} // namespace

class TestChannelList : public QObject
{
    Q_OBJECT
private slots:
    void emptyPlanInEnglish()
    {
        Started run;
        // The empty plan names the raster ZRL640 and then shows "--" for each of the nine output
        // channels.
        QByteArray expected = "File information:  \r\nFrequency steps:  ZRL640\r\n" + kDashes + "\r\n" +
                              "Output TP       LNB    Satellite\tF-In\tPol.\tType\tSR\tFEC\tTP\r\n" +
                              kDashes + "\r\n\r\n";
        for (int n = 1; n <= 9; ++n)
            expected += "Ch" + QByteArray::number(n) + ": --\r\n\r\n";
        // The file already exists after start-up. The rebuild that follows must write the very
        // same bytes.
        QCOMPARE(tmpStream(run.s()), expected);
        channellist::RebuildChannelList(run.s());
        QCOMPARE(tmpStream(run.s()), expected);
        // fromLatin1 suffices here because the empty list holds only ASCII.
        QCOMPARE(run.s().form.Rtb.text, QString::fromLatin1(expected).replace("\r\n", "\n"));
    }

    void entriesOfEachKind()
    {
        Started run;
        Session& s = run.s();
        s.form.cbxSat[1].index = run.satIndex("TestSat");
        OutputChannel& user = s.channel(1);
        // Channel 1 uses satellite index 1. The expected text shows it as the user-defined entry,
        // with the transponder frequency spelt out.
        user = OutputChannel{1, 1200, 10950, 1, 0, 0, 7};
        s.channel(2) = OutputChannel{2, 1178, 11778, int16_t(run.satIndex("TestSat")), 0, 0, 7};
        // An input IF with a zero transponder frequency is listed with "(IF)" and the IF in MHz
        // instead of a transponder line.
        s.channel(3) = OutputChannel{2, 1300, 0, 0, 0, 0, 7};
        s.channel(4) = OutputChannel{2, 0, 0, 3, 0, 0, 7}; // no IF: empty
        s.FileInformation = "   ***";
        channellist::RebuildChannelList(s);
        // Decoding matters because the program names hold the typographic quotes U+201E and
        // U+201C, stored as single Windows-1252 bytes.
        const QString text = cp1252::decode(tmpStream(s));
        QVERIFY(text.startsWith("File information:     ***\r\n"));
        // Each program line ends in "\r\r\n", one CR more than the other lines.
        QVERIFY2(text.contains("Ch1 (10760MHz): LNB1   --user defined-- Transponder frequency 10950 MHz --  "
                               "Vertical Low\r\n\r\n"
                               "Ch2 (10900MHz): LNB2   TestSat\t11.778\tV\tDVB-S\t27500\t3/4\t21\t\r\r\n"
                               "\t\t\tProgramm Eins\r\r\n"
                               "\t\t\tZweites \u201eProgramm\u201c\r\r\n\r\n"
                               "Ch3 (11040MHz): LNB2   TestSat\t(IF) 1300 MHz - \r\n\r\n"
                               "Ch4: --\r\n\r\n"),
                 qPrintable(text));
    }

    void userBandLinesFollowTheWorkingMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("line");
        // The broadband row has no "MHz - SAT" suffix. Modes 3, 4 and 6 add SAT-A or SAT-B: mode 3
        // gives A, modes 4 and 6 give B.
        QTest::newRow("broadband") << 0 << "Ch1 (1210MHz): -- SatCR Transponder UserBand: 1  Freq: 1210\r\n";
        QTest::newRow("onecable 1-8")
            << 3 << "Ch1 (1210MHz): -- SatCR Transponder UserBand: 1  Freq: 1210MHz - SAT-A --\r\n";
        QTest::newRow("onecable 9-16")
            << 4 << "Ch1 (1210MHz): -- SatCR Transponder UserBand: 1  Freq: 1210MHz - SAT-B --\r\n";
        QTest::newRow("8 user SAT-B")
            << 6 << "Ch1 (1210MHz): -- SatCR Transponder UserBand: 1  Freq: 1210MHz - SAT-B --\r\n";
    }
    void userBandLinesFollowTheWorkingMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, line);
        Started run;
        Session& s = run.s();
        s.raster[0] = RasterChannel{"1210MHz", 1, 1, 6};
        s.channel(1) = OutputChannel{1, 1200, 10950, 1, 0, 0, 6}; // a user band shows its line anyway
        // Seven mode items make every index up to 6 valid for the form's combo box.
        s.form.cbxCfg.items = QStringList(7, "m");
        s.form.cbxCfg.index = mode;
        // entryText formats one raster position (here 0) on its own, without writing the file.
        QCOMPARE(channellist::entryText(s, 0), line);
    }

    void transponderNoLongerListed()
    {
        Started run;
        Session& s = run.s();
        s.channel(5) = OutputChannel{1, 1361, 11111, int16_t(run.satIndex("TestSat")), 0, 0, 7};
        // 11111 MHz is not in the TestSat list, so the rebuild shows a box and writes a "not
        // found" entry.
        run.app.prompter.expect(BoxAnswer::Ok, "Frequency 11111 MHz not found - retry!");
        channellist::RebuildChannelList(s);
        QCOMPARE(run.app.prompter.last().title, QStringLiteral("KSW410 "));
        QVERIFY(cp1252::decode(tmpStream(s))
                    .contains("Ch5 (11320MHz): LNB1   --frequency 11111 MHz not found--\r\n\r\n"));
        // After the failed lookup, the free-entry frequency field is shown and enabled, and the
        // list box is hidden.
        QVERIFY(s.form.txtInFreq.visible && s.form.txtInFreq.enabled);
        QVERIFY(!s.form.cbxInFreq.visible);
    }

    void positionBeyondThePlanIsError2029()
    {
        Started run;
        Session& s = run.s();
        // Raster position 3 now points at channel 10, beyond the nine channels. The rebuild
        // reports error 2029 and writes nothing after Ch3.
        s.raster[3].channelNumber = 10;
        run.app.prompter.expect(BoxAnswer::Ok,
                                "Systemerror:  2029\r\nInput settings has been changed.\r\n"
                                "Used Transponders will be deleted.\r\nfrmMain: function WriteRtfLine");
        channellist::RebuildChannelList(s);
        const QByteArray bytes = tmpStream(s);
        QVERIFY(bytes.contains("Ch3: --"));
        QVERIFY(!bytes.contains("Ch4"));
    }

    void selectEntryAtCaret_data()
    {
        QTest::addColumn<QString>("caretAfter"); // the caret stands right after this text
        QTest::addColumn<QString>("selectionStart");
        QTest::addColumn<int>("position");
        QTest::newRow("program line of entry 2") << "Programm Ein"
                                                 << "Ch2 (10900MHz)" << 1;
        QTest::newRow("header") << "Frequency st"
                                << "File information" << 0;
        QTest::newRow("entry line") << "Ch4:"
                                    << "Ch4: --" << 3;
    }
    void selectEntryAtCaret()
    {
        QFETCH(QString, caretAfter);
        QFETCH(QString, selectionStart);
        QFETCH(int, position);
        Started run;
        Session& s = run.s();
        s.channel(2) = OutputChannel{2, 1178, 11778, int16_t(run.satIndex("TestSat")), 0, 0, 7};
        channellist::RebuildChannelList(s);
        const QString& text = s.form.Rtb.text;
        // The caret is placed after the given text. For "Ch4:" it stands right after the colon of
        // entry 4.
        const int caret = static_cast<int>(text.indexOf(caretAfter) + caretAfter.size());
        int start = 0, length = 0;
        // A selection length of 0 means only a caret. The function widens it to the whole entry or
        // header, ending with its line feed.
        channellist::SelectEntryAtCaret(text, caret, 0, &start, &length);
        const QString selected = text.mid(start, length);
        QVERIFY2(selected.startsWith(selectionStart), qPrintable(selected));
        QVERIFY(selected.endsWith('\n'));
        QVERIFY(!selected.trimmed().contains("\n\n"));
        // Any negative position counts as 0, so a header selection gives position 0, like channel
        // 1's entry.
        QCOMPARE(qMax(0, channellist::positionOfSelection(selected)), position);
        // An entry already selected stays as it is.
        int again = 0, againLength = 0;
        channellist::SelectEntryAtCaret(text, start, length, &again, &againLength);
        // Only a channel entry must come back unchanged when it is already selected. The header's
        // selection is not checked again.
        if (selected.startsWith("Ch")) {
            QCOMPARE(again, start);
            QCOMPARE(againLength, length);
        }
    }

    void deleteLineWithoutSelection()
    {
        Started run;
        Session& s = run.s();
        s.channel(2) = OutputChannel{2, 1178, 11778, 1, 0, 0, 7};
        // A caret with no selection is refused, whatever the caret's place in the text.
        s.form.Rtb.selStart = 40;
        s.form.Rtb.selLength = 0;
        run.app.prompter.expect(BoxAnswer::Ok, "No entry selected. Action canceled!");
        channellist::DeleteLine(s);
        QCOMPARE(run.app.prompter.last().title, QStringLiteral("KSW410_Duvizivire"));
        // After the refusal, the caret goes back to 0 and no output channel stays selected.
        QCOMPARE(s.form.Rtb.selStart, 0);
        QCOMPARE(s.form.cbxUCh.index, -1);
        QCOMPARE(s.channel(2).lnb, uint8_t(2)); // nothing deleted
    }

    void deleteLineAndDeleteAll()
    {
        Started run;
        Session& s = run.s();
        s.channel(2) = OutputChannel{2, 1178, 11778, 1, 0, 0, 7};
        s.channel(3) = OutputChannel{2, 1200, 10950, 1, 0, 0, 7};
        channellist::RebuildChannelList(s);
        const QString& text = s.form.Rtb.text;
        int start = 0, length = 0;
        // The caret stands three characters into "Ch2 (", so the selection is widened to the whole
        // entry of channel 2.
        channellist::SelectEntryAtCaret(text, static_cast<int>(text.indexOf("Ch2 (")) + 3, 0, &start,
                                        &length);
        s.form.Rtb.selStart = start;
        s.form.Rtb.selLength = length;
        channellist::DeleteLine(s);
        QVERIFY(s.channel(2).isEmpty());
        QVERIFY(!s.channel(3).isEmpty());
        // Index 1 of the output channel box is channel 2, the entry just deleted.
        QCOMPARE(s.form.cbxUCh.index, 1);
        // Deleting sets the file information to the same "   ***" text that entriesOfEachKind
        // gives it by hand.
        QCOMPARE(s.FileInformation, QStringLiteral("   ***"));
        QVERIFY(s.form.Rtb.text.contains("Ch2: --"));

        // DeleteAll empties the remaining channel too, and the rebuilt text shows it as free.
        channellist::DeleteAll(s);
        QVERIFY(s.channel(3).isEmpty());
        QVERIFY(s.form.Rtb.text.contains("Ch3: --"));
    }
};

QTEST_GUILESS_MAIN(TestChannelList)
#include "tst_channellist.moc"
