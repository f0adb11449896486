/*
 * Qt Test cases that drive the Expert page through its real widgets. Program loads the form,
 * builds and shows a TestWindow around it, and then activates the form. Each test clicks tabs,
 * picks combo entries, presses buttons and types into fields, then checks the widgets, the
 * session's store and the device data file decoded from disk. File and message dialogs are fake:
 * the chooser and the prompter are primed with expect() before the click that opens them, and
 * pending() afterwards shows that each primed dialog was used. overlaps() and pageLayout() check
 * the page's geometry at its design size and at 1600 x 1000.
 */
#include "app/MainForm.h"
#include "app/ui/MainWindow.h"
#include "core/Session.h"
#include "datafile/DataFileCodec.h"
#include "expert/ui/ExpertLayout.h"
#include "expert/ui/ExpertView.h"
#include "plan/ChannelStore.h"
#include "plan/ui/StandardView.h"
#include "platform/Clipboard.h"
#include "support/TestApp.h"
#include "support/TestWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// The Expert page through its widgets: a technician's job from assignment to device data file,
// and the page's look at the sizes it is used at.
namespace
{

void pick(QComboBox* box, const QString& text)
{
    // findText gives -1 when the entry is missing. QVERIFY2 then records the failure with the
    // missing text and returns from pick only, so the calling test goes on.
    const int i = box->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    box->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so it is
    // emitted by hand to reach handlers connected to activated.
    emit box->activated(i);
}

struct Program {
    // Members are initialised in declaration order, so app must come before s, and s before form,
    // because each is built from the one above it.
    TestApp app{TestApp::Data::FullInstallation};
    Session& s = *app.session;
    MainForm form{s};
    std::unique_ptr<TestWindow> window;

    Program()
    {
        // Form_Load runs before the TestWindow is built from the session and the form, and
        // Form_Activate runs only after the window is shown.
        form.Form_Load();
        window = std::make_unique<TestWindow>(s, form);
        window->show();
        window->react([this] { form.Form_Activate(); });
    }
    ExpertView* expert() const { return window->expertView(); }
    void clickTab(int index)
    {
        QTabBar* bar = window->tabStrip()->tabBar();
        // Clicking the centre of the tab's rectangle takes the same path as a user's click, rather
        // than calling setCurrentIndex.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
};

// Visible controls of the page that cover one another, named pairwise. The navigation row is
// designed with its controls touching by one pixel (one border drawn over the next): that counts
// as touching, not covering.
QStringList overlaps(const ExpertView* page)
{
    // Only direct children that would be visible on the page and that have an object name are
    // compared, so unnamed helper widgets are never reported.
    QList<const QWidget*> shown;
    for (const QWidget* w : page->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(page) && !w->objectName().isEmpty())
            shown.append(w);
    QStringList found;
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (const QRect both = shown[i]->geometry().intersected(shown[j]->geometry());
                both.width() > 1 && both.height() > 1)
                found << shown[i]->objectName() + QStringLiteral(" / ") + shown[j]->objectName();
    return found;
}

} // namespace

class TestExpertView : public QObject
{
    Q_OBJECT
private slots:
    void technicianSetsLevelsAndWritesTheDeviceFile()
    {
        Program p;
        StandardView* page = p.window->standardView();
        // Index 1 of the satellite and band boxes is the second input; the five channels added
        // below all use LNB2.
        pick(page->cbxSat[1], QStringLiteral("Astra 19.2E"));
        pick(page->cbxSatBd[1], QStringLiteral("Horizontal High"));
        // Output channel k and input frequency k are taken from the k-th entries of their boxes,
        // giving five distinct plan rows.
        for (int k = 0; k < 5; ++k) {
            pick(page->cbxUCh, page->cbxUCh->itemText(k));
            pick(page->cbxLnbSel, QStringLiteral("LNB2"));
            pick(page->cbxInFreq, page->cbxInFreq->itemText(k));
            QTest::mouseClick(page->cmdAdd, Qt::LeftButton);
        }
        QVERIFY(page->Rtb->toPlainText().contains(QStringLiteral("Ch5 (")));

        // Tab 1 is the Expert page, which opens on Transponder 1.
        p.clickTab(1);
        ExpertView* e = p.expert();
        QVERIFY(e->isVisibleTo(p.window.get()));
        QCOMPARE(e->txtExpRS->text(), QStringLiteral("Transponder 1"));
        QTest::mouseClick(e->cmdExpRsUp, Qt::LeftButton);
        QTest::mouseClick(e->cmdExpRsUp, Qt::LeftButton);
        // Two Up clicks step from record 1 to record 3.
        QCOMPARE(e->lblExpTPNo->text(), QStringLiteral("Transponder 3"));
        // The field shows the IF value while the first option is checked, and the satellite value
        // after optF[1] is clicked. An IF of 1200 would show 11800.
        const QString inputIf = e->txtExpInFreq->text();
        QTest::mouseClick(e->optF[1], Qt::LeftButton);
        QVERIFY(e->optF[1]->isChecked());
        const QString inputSat = e->txtExpInFreq->text();
        QCOMPARE(inputSat.toInt(), inputIf.toInt() + 10600);
        pick(e->cbxExpOutAgc, QStringLiteral("9"));
        pick(e->cbxExpOutPga, QStringLiteral("+2 dB"));
        // Saving also advances the record, here from 3 to 4.
        QTest::mouseClick(e->cmdExpSave, Qt::LeftButton);
        QCOMPARE(e->txtExpRS->text(), QStringLiteral("Transponder 4"));
        // Record 5 was one of the five channels added, so it starts enabled.
        QTest::mouseClick(e->cmdExpRsUp, Qt::LeftButton);
        QVERIFY(e->ckExpTPen->isChecked());
        // Unticking the record clears its input to 0 and disables its level boxes.
        QTest::mouseClick(e->ckExpTPen, Qt::LeftButton);
        QCOMPARE(e->txtExpInFreq->text(), QStringLiteral("0"));
        QVERIFY(!e->cbxExpOutAgc->isEnabled());
        QTest::mouseClick(e->cmdExpSave, Qt::LeftButton);
        QVERIFY(e->txtExpOvw->toPlainText().contains(QStringLiteral("     Output AGC-Value: 9\n")));

        const QString path = p.app.tempDir() + QStringLiteral("/roof.hex");
        // The chooser answers the save dialog with this path, and the prompter expects the success
        // box. pending() being 0 afterwards proves the box was shown.
        p.app.chooser.expect(path);
        p.app.prompter.expect(BoxAnswer::Ok, QStringLiteral("Data saved successfull."));
        QTest::mouseClick(e->cmdExpCreate, Qt::LeftButton);
        QCOMPARE(p.app.prompter.pending(), 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 408);
        // The device name length is read from the bytes themselves and then passed to the decoder.
        const datafile::DataFileContent c = datafile::decode(bytes, datafile::deviceNameLengthOf(bytes));
        QVERIFY(c.checksumOk);
        // Channels in the file are zero-based, so channels[2] is Transponder 3. Its "+2 dB" is
        // stored as amplifier step 5.
        QCOMPARE(c.channels[2].outputAgc, 9);
        QCOMPARE(c.channels[2].amplifierStep(), 5);
        QCOMPARE(c.channels[2].enabled, 1);
        QCOMPARE(c.channels[2].inputIf, inputIf.toInt());
        // Transponder 5, disabled on the page, is written as disabled with an input of 0.
        QCOMPARE(c.channels[4].enabled, 0);
        QCOMPARE(c.channels[4].inputIf, 0);
        // The other channels carry the recommended levels they got on entering the page.
        QCOMPARE(c.channels[0].outputAgc, int(p.s.hardwareRow(1).outputAgc));
        QCOMPARE(c.channels[3].amplifierStep(), int(p.s.hardwareRow(4).amplifierStep));

        // Back on the Standard page and again on the Expert page nothing was lost.
        p.clickTab(0);
        QVERIFY(page->isVisibleTo(p.window.get()));
        // store::ReadRecord is one-based as well: record 3 holds the AGC value saved on the Expert
        // page.
        QCOMPARE(store::ReadRecord(p.s, 3).outputAgc, int16_t(9));
        p.clickTab(1);
        // Returning to the page resets the display to the IF option, whatever option was checked
        // before.
        QVERIFY(e->optF[0]->isChecked());
        // The page opens on record 1 again, so two Up clicks reach record 3.
        QTest::mouseClick(e->cmdExpRsUp, Qt::LeftButton);
        QTest::mouseClick(e->cmdExpRsUp, Qt::LeftButton);
        QCOMPARE(e->cbxExpOutAgc->currentText(), QStringLiteral("9"));
        QCOMPARE(e->cbxExpOutPga->currentText(), QStringLiteral("+2 dB"));
        QCOMPARE(e->txtExpInFreq->text(), inputIf);
        // Two more Up clicks reach record 5, which stays disabled.
        QTest::mouseClick(e->cmdExpRsUp, Qt::LeftButton);
        QTest::mouseClick(e->cmdExpRsUp, Qt::LeftButton);
        QVERIFY(!e->ckExpTPen->isChecked());
    }

    void inputFieldCorrectedWhenLeft()
    {
        Program p;
        p.clickTab(1);
        ExpertView* e = p.expert();
        QTest::mouseClick(e->ckExpTPen, Qt::LeftButton); // record 1 is disabled on a new plan
        QVERIFY(e->txtExpInFreq->isEnabled());
        // A field can only take focus in the active window, hence the wait for activation.
        p.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.window.get()));
        e->txtExpInFreq->setFocus();
        QVERIFY(e->txtExpInFreq->hasFocus());
        e->txtExpInFreq->selectAll();
        QTest::keyClicks(e->txtExpInFreq, QStringLiteral("5a0.00"));
        // The key filter drops the letter and the dot, so "5a0.00" arrives as "5000".
        QCOMPARE(e->txtExpInFreq->text(), QStringLiteral("5000"));
        p.app.prompter.expect(BoxAnswer::Ok, QStringLiteral("Input frequency out of range!"));
        // Moving focus away runs the range check. It shows the message, corrects the value to
        // 2150, and gives the field back its focus with the corrected text selected.
        e->txtExpRS->setFocus();
        QCOMPARE(p.app.prompter.pending(), 0);
        QCOMPARE(e->txtExpInFreq->text(), QStringLiteral("2150"));
        QVERIFY(e->txtExpInFreq->hasFocus());
        QCOMPARE(e->txtExpInFreq->selectedText(), QStringLiteral("2150"));
    }

    // Ctrl+V and a drop go round the key filter: what arrives keeps only what typing could give.
    void pasteKeepsTheDigitsOnly()
    {
        Program p;
        p.clickTab(1);
        ExpertView* e = p.expert();
        QTest::mouseClick(e->ckExpTPen, Qt::LeftButton);
        p.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.window.get()));
        e->txtExpInFreq->setFocus();
        e->txtExpInFreq->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("11.727,5 MHz"));
        QTest::keyClick(e->txtExpInFreq, Qt::Key_V, Qt::ControlModifier);
        // "11.727,5 MHz" keeps only its digits. The cursor ends at 6, after the last digit kept.
        QCOMPARE(e->txtExpInFreq->text(), QStringLiteral("117275"));
        QCOMPARE(e->txtExpInFreq->cursorPosition(), 6);
        // The session's copy of the field follows the widget after a paste too.
        QCOMPARE(p.s.form.txtExpInFreq.text, QStringLiteral("117275"));
        // Pasted into the middle, the cursor stays behind what was kept.
        e->txtExpInFreq->setText(QStringLiteral("1200"));
        e->txtExpInFreq->setCursorPosition(2);
        QApplication::clipboard()->setText(QStringLiteral("x5y"));
        e->txtExpInFreq->paste();
        // "x5y" keeps only "5", inserted at position 2 of "1200", and the cursor moves one place
        // to 3.
        QCOMPARE(e->txtExpInFreq->text(), QStringLiteral("12500"));
        QCOMPARE(e->txtExpInFreq->cursorPosition(), 3);
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        // A paste that keeps no digit leaves the text as it was.
        e->txtExpInFreq->paste();
        QCOMPARE(e->txtExpInFreq->text(), QStringLiteral("12500"));
    }

    void recordNumberBoxTakesDigitKeys()
    {
        Program p;
        p.clickTab(1);
        ExpertView* e = p.expert();
        // A digit key typed into the record box jumps straight to that record, and other keys are
        // ignored.
        QTest::keyClick(e->txtExpRS, Qt::Key_7);
        QCOMPARE(e->txtExpRS->text(), QStringLiteral("Transponder 7"));
        QTest::keyClick(e->txtExpRS, Qt::Key_X);
        QCOMPARE(e->txtExpRS->text(), QStringLiteral("Transponder 7"));
    }

    void overviewMenuAndKeys()
    {
        Program p;
        p.clickTab(1);
        ExpertView* e = p.expert();
        QTest::keyClick(e->txtExpOvw, Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A selects the whole overview: the selection is as long as the full text.
        QCOMPARE(e->txtExpOvw->textCursor().selectedText().size(), e->txtExpOvw->toPlainText().size());
        QTest::keyClick(e->txtExpOvw, Qt::Key_Escape);
        QVERIFY(!e->txtExpOvw->textCursor().hasSelection());

        // Ctrl+C copies the selection; with Shift (or Alt) besides, the keys copy nothing.
        QTest::keyClick(e->txtExpOvw, Qt::Key_A, Qt::ControlModifier);
        // The clipboard is seeded through the session so that any copy can be seen as a change.
        p.s.clipboard->setText(QStringLiteral("before"));
        for (const Qt::KeyboardModifiers others : {Qt::ShiftModifier, Qt::AltModifier}) {
            QTest::keyClick(e->txtExpOvw, Qt::Key_C, Qt::ControlModifier | others);
            QCOMPARE(p.s.clipboard->text(), QStringLiteral("before"));
        }
        // With everything still selected from the Ctrl+A above, plain Ctrl+C copies the session's
        // overview text.
        QTest::keyClick(e->txtExpOvw, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(p.s.clipboard->text(), p.s.form.txtExpOvw.text);
    }

    void pageLayout_data()
    {
        QTest::addColumn<QSize>("size");
        // An invalid QSize means the window is left at its design size.
        QTest::newRow("design size") << QSize();
        QTest::newRow("1600 x 1000") << QSize(1600, 1000);
    }
    void pageLayout()
    {
        QFETCH(QSize, size);
        Program p;
        if (size.isValid())
            p.window->resize(size);
        // Pending events are processed so that the resize and the layout are applied before any
        // geometry is read.
        QCoreApplication::processEvents();
        p.clickTab(1);
        QCoreApplication::processEvents();
        ExpertView* e = p.expert();
        QVERIFY(e->isVisibleTo(p.window.get()));
        // The connect and send buttons are hidden on the page.
        QVERIFY(e->cmdExpConnect->isHidden());
        QVERIFY(e->cmdExpSend->isHidden());

        const QStringList found = overlaps(e);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
        // The overview fills the space to the right of the picture, inside the page.
        QVERIFY(e->txtExpOvw->x() > e->picTPExp->geometry().right());
        QVERIFY(e->txtExpOvw->geometry().right() < e->width());
        // The gap at the right must be under a twentieth of the page's width: under 50 pixels on a
        // page 1000 wide.
        QVERIFY(e->width() - e->txtExpOvw->geometry().right() < e->width() / 20);
        // The picture keeps its proportions.
        if (!e->picTPExp->pixmap().isNull()) {
            const QSize picture = e->picTPExp->pixmap().size();
            // Cross-multiplication avoids division. For a 200x100 pixmap shown at 400x201,
            // |400*100 - 201*200| = 200, which is within 2*100, so the test passes. The tolerance
            // is about two pixels of width.
            QVERIFY(std::abs(e->picTPExp->width() * picture.height() -
                             e->picTPExp->height() * picture.width()) <= 2 * picture.height());
        }

        // KSW_SCREENSHOTS=folder keeps a picture of the page to look at.
        const QString folder = qEnvironmentVariable("KSW_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            // The data tag names the file with spaces turned to dashes, for example
            // expert-design-size.png.
            p.window->grab().save(folder + QStringLiteral("/expert-") +
                                  QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-') +
                                  QStringLiteral(".png"));
        }
    }
};

QTEST_MAIN(TestExpertView)
#include "tst_expertview.moc"
