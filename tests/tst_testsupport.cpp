#include "core/MessageNumbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "support/TestApp.h"

#include <QTest>

// The test support itself: a script of boxes and file dialogs that is not played to its end fails
// the test, so that a test cannot pass on a box that never came.
class TestTestSupport : public QObject
{
    Q_OBJECT
private slots:
    void expectedBoxThatNeverShowedFails()
    {
        TestApp app;
        app.prompter.expect(BoxAnswer::Yes, "File exists! Overwrite it?");
        QEXPECT_FAIL("", "the expected box never showed", Continue);
        app.prompter.verifyDone();
        QCOMPARE(app.prompter.pending(), 0); // reported once, not again when the prompter goes
    }

    // A box expected by its message number answers only that message, in any language.
    void boxOfAnotherMessageFails()
    {
        TestApp app;
        app.session->language = 0;
        app.prompter.expectMessage(msg::FileExistsOverwrite, BoxAnswer::No);
        QEXPECT_FAIL("", "the box carries another message", Continue);
        reports::AskQuestion(*app.session, msg::ChannelListNotEmptyOverwrite, reports::applicationTitle());
        app.prompter.expectMessage(msg::FileExistsOverwrite, BoxAnswer::No);
        QCOMPARE(reports::AskQuestion(*app.session, msg::FileExistsOverwrite, reports::applicationTitle()),
                 BoxAnswer::No);
    }

    void expectedFileDialogThatNeverShowedFails()
    {
        TestApp app;
        app.chooser.expect(std::nullopt);
        QEXPECT_FAIL("", "the expected file dialog never showed", Continue);
        app.chooser.verifyDone();
        QCOMPARE(app.chooser.pending(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTestSupport)
#include "tst_testsupport.moc"
