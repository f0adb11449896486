/*
 * Tests the channel list as a widget in a created main window. The list is a QPlainTextEdit that
 * the keyboard cannot change; F5 rebuilds it; a click selects a whole entry and its output
 * channel; the popup menu runs its commands; and a box of program names appears beside the open
 * transponder list. Fixture puts one TestSat channel on output 2 and rebuilds through
 * window->react, so the widgets follow the session model. The tests compare the widgets with the
 * model in s().form and with the store.
 */
#include "app/ui/MainWindow.h"
#include "core/Session.h"
#include "plan/ChannelList.h"
#include "plan/ChannelStore.h"
#include "plan/StandardPage.h"
#include "plan/ui/ChannelListView.h"
#include "plan/ui/StandardView.h"
#include "support/StartedProgram.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

namespace
{

// The program with the TestSat list and one channel on it, in its window (not yet shown).
struct Fixture : StartedProgram {
    Fixture()
        : StartedProgram({.satelliteLists = {"TestSat.txt"}, .firstShown = false, .window = Window::Created})
    {
        const int16_t testSat = static_cast<int16_t>(s().SatelliteList.indexOf("TestSat"));
        s().channel(2) = OutputChannel{2, 1178, 11778, testSat, 0, 0, 7};
        s().form.cbxSat[1].index = testSat;
        // The rebuild runs through react, so the window copies the new model text into its widgets
        // afterwards.
        window->react([this] { channellist::RebuildChannelList(s()); });
    }
    QPlainTextEdit* rtb() { return window->standardView()->Rtb; }
    QPoint pointAt(const QString& text)
    {
        QTextCursor c = rtb()->textCursor();
        // Two characters into the text, so the point lies inside the line rather than on the
        // border to the line before.
        c.setPosition(static_cast<int>(rtb()->toPlainText().indexOf(text)) + 2);
        // The centre of the cursor rectangle is in viewport coordinates, which is where mouseClick
        // is sent.
        return rtb()->cursorRect(c).center();
    }
};

} // namespace

class TestChannelListView : public QObject
{
    Q_OBJECT
private slots:
    void keyboardCannotEditTheList()
    {
        Fixture f;
        const QString before = f.rtb()->toPlainText();
        f.rtb()->setFocus();
        // Typing, Delete, Backspace and Ctrl+Tab are all sent. The text must match the text from
        // before, character for character.
        QTest::keyClicks(f.rtb(), "abc");
        QTest::keyClick(f.rtb(), Qt::Key_Delete);
        QTest::keyClick(f.rtb(), Qt::Key_Backspace);
        QTest::keyClick(f.rtb(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(f.rtb()->toPlainText(), before);

        f.s().FileInformation = "   ***";
        // F5 rebuilds the list from the session, so the file information just set shows in the
        // first line.
        QTest::keyClick(f.rtb(), Qt::Key_F5);
        QVERIFY(f.rtb()->toPlainText().startsWith("File information:     ***\n"));
    }

    void clickSelectsTheEntryAndItsChannel()
    {
        Fixture f;
        f.window->show();
        // Clicks need laid-out text, so the test waits until the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QTest::mouseClick(f.rtb()->viewport(), Qt::LeftButton, {}, f.pointAt("Programm Eins"));
        // selectedText separates paragraphs with U+2029. It is replaced by a line feed before
        // comparing.
        const QString selected =
            f.rtb()->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
        QVERIFY2(selected.startsWith("Ch2 (10900MHz): LNB2   TestSat"), qPrintable(selected));
        QVERIFY(selected.contains("Zweites"));
        QVERIFY(!selected.contains("Ch3"));
        // Clicking a program line of channel 2's entry selects that whole entry and output channel
        // index 1.
        QCOMPARE(f.s().form.cbxUCh.index, 1);

        QTest::mouseClick(f.rtb()->viewport(), Qt::LeftButton, {}, f.pointAt("Frequency steps"));
        QVERIFY(f.rtb()->textCursor().selectedText().startsWith("File information"));
        // A click in the header selects the header block and output index 0.
        QCOMPARE(f.s().form.cbxUCh.index, 0);
    }

    void entriesBelowProgramLinesKeepTheirPlace()
    {
        Fixture f;
        const int16_t sat = static_cast<int16_t>(f.s().SatelliteList.indexOf("TestSat"));
        // Channel 1's entry also carries program lines, so the entries below must still map to the
        // right channels.
        f.s().channel(1) = OutputChannel{2, 1038, 12188, sat, 3, 0, 7};
        f.s().channel(3) = OutputChannel{2, 1082, 10832, sat, 0, 0, 7};
        f.s().channel(4) = OutputChannel{2, 1300, 11050, 1, 0, 0, 7};
        f.window->react([&] { channellist::RebuildChannelList(f.s()); });
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // Widget and model text agree exactly, both with LF line ends.
        QCOMPARE(f.rtb()->toPlainText(), f.s().form.Rtb.text);

        QTest::mouseClick(f.rtb()->viewport(), Qt::LeftButton, {}, f.pointAt("Ch5: --"));
        // Index 4 is channel 5. The program lines above must not shift the mapping by one.
        QCOMPARE(f.s().form.cbxUCh.index, 4);
        QVERIFY(f.rtb()->textCursor().selectedText().startsWith("Ch5: --"));
        f.window->channelList()->popupMenu()->findChild<QAction*>("mRMRtbDelLine")->trigger();
        QVERIFY(!f.s().channel(4).isEmpty()); // the entry above stays
        QVERIFY(f.s().channel(5).isEmpty());
    }

    void popupMenuCommands()
    {
        Fixture f;
        QMenu* menu = f.window->channelList()->popupMenu();
        QStringList names;
        for (QAction* a : menu->actions())
            names << (a->isSeparator() ? QString("-") : a->objectName());
        // Separators are recorded as "-", so both the order of the commands and the places of the
        // separators are checked.
        QCOMPARE(names, QStringList({"mRMRtbUpd", "-", "mRMRtbDelLine", "mRMRtbDel", "-", "mRMRtbSvRtf",
                                     "mRMRtbPrint", "-", "mRMRtbHelp"}));
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Refresh"));
        menu->findChild<QAction*>("mRMRtbHelp")->trigger();
        // The help command asks for topic 224, and the session's RecordingHelp keeps that call.
        QCOMPARE(recordedHelp(f.s()).calls, QList<int>{224});

        f.s().form.Rtb.selStart = static_cast<int>(f.s().form.Rtb.text.indexOf("Ch2 ("));
        f.s().form.Rtb.selLength = 0;
        // This overload takes the caret from the model's selStart and selLength and widens the
        // selection to the whole entry before the delete.
        f.window->react([&] { channellist::SelectEntryAtCaret(f.s()); });
        menu->findChild<QAction*>("mRMRtbDelLine")->trigger();
        QVERIFY(f.s().channel(2).isEmpty());
        QVERIFY(f.rtb()->toPlainText().contains("Ch2: --"));
    }

    void programNamesShowWhileTheListIsOpen()
    {
        Fixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // All model changes are made inside one react, so the window shows the transponder list
        // box for input 2, Vertical High, only afterwards.
        f.window->react([&] {
            store::ClearChannels(f.s());
            standard::selectOutputChannel(f.s(), 0);
            standard::selectInput(f.s(), 1);
            standard::selectBand(f.s(), 1, 2); // Vertical High: 11778
        });
        QComboBox* list = f.window->standardView()->cbxInFreq;
        QVERIFY(list->isVisible());
        list->setFocus();
        // Focus changes need the event loop, hence the waiting check.
        QTRY_VERIFY(list->hasFocus());
        list->showPopup();
        // The program box may appear only after an event-loop turn, so the test waits for it.
        QTRY_VERIFY(f.window->findChild<QPlainTextEdit*>("txtPrgInf")->isVisible());
        QVERIFY(f.window->findChild<QPlainTextEdit*>("txtPrgInf")->toPlainText().contains("Programm Eins"));
        list->hidePopup();
    }

    void programNamesBesideTheOpenList()
    {
        Fixture f;
        Session& s = f.s();
        s.form.cbxLnbSel.index = 1;
        // LNB index 1 stands for input 2, the input of channel 2. The open flag and the
        // transponder text choose which programs are shown.
        channellist::Tmr_Timer(s, true, "11778");
        QVERIFY(s.form.txtPrgInf.visible);
        // The names keep the list file's "\r\r\n" line ends.
        QCOMPARE(s.form.txtPrgInf.text, QString::fromUtf8("Programm Eins\r\r\nZweites „Programm“\r\r\n"));
        channellist::Tmr_Timer(s, true, "12188");
        QCOMPARE(s.form.txtPrgInf.text, QStringLiteral("A\r\r\nB\r\r\n"));
        channellist::Tmr_Timer(s, true, "10743"); // a transponder without programs
        // A transponder without programs empties the box but leaves it visible.
        QCOMPARE(s.form.txtPrgInf.text, QString());
        channellist::Tmr_Timer(s, false, "10743");
        // A closed list (false) hides the box.
        QVERIFY(!s.form.txtPrgInf.visible);
    }
};

QTEST_MAIN(TestChannelListView)
#include "tst_channellistview.moc"
