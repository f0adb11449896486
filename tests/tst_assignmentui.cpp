/*
 * Drives the standard page of a created main window as a user would: it picks a channel,
 * satellite, band, LNB and transponder in the combo boxes and clicks Add. It then checks the
 * channel list text, the move to the next output channel and the record written to the channel
 * store. The full installation is used so that the shipped satellite lists supply real
 * transponders. A second test checks the help topics chosen by right clicks and that the context
 * menu's first action asks the session's help for that topic.
 */
#include "app/ui/MainWindow.h"
#include "core/Session.h"
#include "plan/ChannelStore.h"
#include "plan/ui/StandardView.h"
#include "platform/ui/ContextHelp.h"
#include "support/StartedProgram.h"

#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// A technician's first assignment through the window, on the shipped installation data.
namespace
{

// Besides setting the index, this emits activated by hand. Qt emits activated only for a user's
// choice, so without it the handlers connected to that signal would not run. A text that is
// missing fails the test with the text as message.
void pick(QComboBox* box, const QString& text)
{
    const int i = box->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    box->setCurrentIndex(i);
    emit box->activated(i);
}

} // namespace

class TestAssignmentUi : public QObject
{
    Q_OBJECT
private slots:
    void assignFromAShippedSatelliteList()
    {
        StartedProgram p(
            {.data = TestApp::Data::FullInstallation, .window = StartedProgram::Window::Created});
        Session& s = p.s();
        StandardView* page = p.window->standardView();

        // The output channel is picked first. The test relies on that choice also setting the
        // channel's input before the satellite and band are picked.
        pick(page->cbxUCh, page->cbxUCh->itemText(0)); // selecting a channel selects its input
        pick(page->cbxSat[1], "Astra 19.2E");
        pick(page->cbxSatBd[1], "Horizontal High");
        pick(page->cbxLnbSel, "LNB2");
        QVERIFY(page->cbxInFreq->isVisibleTo(page));
        // A shipped list offers more than ten transponders for this band, so the page shows the
        // list box, not the free-entry field.
        QVERIFY(page->cbxInFreq->count() > 10);
        const QString transponder = page->cbxInFreq->itemText(0);
        pick(page->cbxInFreq, transponder);
        QTest::mouseClick(page->cmdAdd, Qt::LeftButton);

        const QString list = page->Rtb->toPlainText();
        // The entry is expected to start with the first two characters of the transponder text,
        // which is how the list shows the frequency in GHz.
        QVERIFY2(list.contains("Ch1 (10760MHz): LNB2   Astra 19.2E\t" + transponder.left(2)),
                 qPrintable(list));
        QVERIFY(list.startsWith("File information:     ***\n"));
        QCOMPARE(page->cbxUCh->currentIndex(), 1); // the next output channel
        const ChannelRecord r = store::ReadRecord(s, 1);
        QCOMPARE(r.lnb, int16_t(2));
        QCOMPARE(r.bandIndex, int16_t(3));
        // The stored input IF is the transponder frequency minus 10600. For example, a transponder
        // at 11778 gives 1178.
        QCOMPARE(r.inputIf, qint32(transponder.toInt() - 10600));
    }

    void contextHelpTopics()
    {
        StartedProgram p({.firstShown = false, .window = StartedProgram::Window::Created});
        Session& s = p.s();
        ContextHelp* help = p.window->contextHelp();
        // The right press at (5,5) lands inside the settings frame, and the frame's help topic is
        // 230.
        QTest::mousePress(p.window->standardView()->frSettings, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(help->topic(), 230);
        // The context menu is closed so that the next right press opens it again for the other
        // control.
        help->menu()->hide();
        QTest::mousePress(p.window->standardView()->cmdCreate, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(help->topic(), 222);
        // The menu's first action shows help for the topic chosen last. RecordingHelp records it,
        // so it must be 222, not 230.
        help->menu()->actions().first()->trigger();
        QCOMPARE(recordedHelp(s).calls, QList<int>{222});
        help->menu()->hide();
    }
};

QTEST_MAIN(TestAssignmentUi)
#include "tst_assignmentui.moc"
