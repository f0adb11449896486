#include "satellites/SatelliteEditor.h"
#include "satellites/ui/SatelliteEditorView.h"
#include "support/TestApp.h"

#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace
{

// Presses the left button on the grid cell (row from 1, as the dialog counts).
void clickCell(SatelliteEditorView& view, int row, int col)
{
    const QRect cell = view.flgSAT->visualRect(view.flgSAT->model()->index(row - 1, col));
    QTest::mouseClick(view.flgSAT->viewport(), Qt::LeftButton, {}, cell.center());
}

QString shownCell(const SatelliteEditorView& view, int row, int col)
{
    const QTableWidgetItem* item = view.flgSAT->item(row - 1, col);
    return item ? item->text() : QString();
}

} // namespace

class TestSatEditorView : public QObject
{
    Q_OBJECT
private slots:
    void keysAndClicksReachTheDialog()
    {
        TestApp app(TestApp::Data::Empty);
        QDir().mkpath(app.appPath("Channellists"));
        app.writeFile("Channellists/T.txt", "# Test\r\n#\r\n10714\tH\tDVB-S\t22000\t\t1\t\r\n\t\t\tZDF\r\n"
                                            "11778\tV\t\t\t\t\t\r\n");
        SatelliteEditor d(*app.session, app.appPath("Channellists/T.txt"), SatelliteEditor::Mode::Edit);
        SatelliteEditorView view(d, {});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(d.dataLoaded); // the first showing reads the file
        QCOMPARE(view.windowTitle(), QStringLiteral("Edit Satellite"));
        QCOMPARE(view.txtInfo->toPlainText(), QStringLiteral("Test"));
        QCOMPARE(view.flgSAT->rowCount(), 2);
        // Broken into lines where it does not fit its column on one.
        QCOMPARE(view.flgSAT->horizontalHeaderItem(0)->text().simplified(),
                 QStringLiteral("Frequency (MHz)"));
        QCOMPARE(view.cmdImport->text(), QStringLiteral("Import..."));

        // Column 1: a click pops up the polarisation menu; H and V set the cell.
        clickCell(view, 2, SatelliteGrid::PolarisationColumn);
        QTRY_VERIFY(view.mRMPol->isVisible());
        view.mRMPol->hide();
        QTest::keyClick(view.flgSAT, Qt::Key_H);
        QCOMPARE(shownCell(view, 2, 1), QStringLiteral("H"));
        QTest::keyClick(view.flgSAT, Qt::Key_V);
        QCOMPARE(d.flgSAT.cell(2, 1), QStringLiteral("V"));
        QTest::keyClick(view.flgSAT, Qt::Key_Return);
        QTRY_VERIFY(view.mRMPol->isVisible());
        view.mRMPol->findChild<QAction*>("mRMPolH")->trigger();
        QCOMPARE(shownCell(view, 2, 1), QStringLiteral("H"));
        view.mRMPol->hide();

        // Column 2: S and H; column 3: 1, 2, 3; Delete empties.
        clickCell(view, 2, SatelliteGrid::TransmissionModeColumn);
        QTRY_VERIFY(view.mRM_Serv->isVisible());
        view.mRM_Serv->hide();
        QTest::keyClick(view.flgSAT, Qt::Key_S);
        QCOMPARE(shownCell(view, 2, 2), QStringLiteral("DVB-S"));
        QTest::keyClick(view.flgSAT, Qt::Key_H);
        QCOMPARE(shownCell(view, 2, 2), QStringLiteral("DVB-S2"));
        clickCell(view, 2, SatelliteGrid::SymbolRateColumn);
        view.mRMSR->hide();
        for (const auto& [key, text] :
             {std::pair{Qt::Key_1, "22000"}, {Qt::Key_2, "27500"}, {Qt::Key_3, "29700"}}) {
            QTest::keyClick(view.flgSAT, key);
            QCOMPARE(shownCell(view, 2, 3), QString(text));
        }
        QTest::keyClick(view.flgSAT, Qt::Key_Delete);
        QCOMPARE(shownCell(view, 2, 3), QString());

        // The frequency column: the editor lies over the cell; Enter writes it.
        clickCell(view, 2, SatelliteGrid::FrequencyColumn);
        QVERIFY(view.txtInp->isVisible());
        const QRect cell = view.flgSAT->visualRect(view.flgSAT->model()->index(1, 0));
        QVERIFY(cell.intersects(view.txtInp->geometry()));
        QCOMPARE(view.txtInp->toPlainText(), QStringLiteral("11778"));
        QTest::keyClicks(view.txtInp, "12109"); // the editor's text is selected: typing replaces it
        QTest::keyClick(view.txtInp, Qt::Key_Return);
        QVERIFY(!view.txtInp->isVisible());
        QCOMPARE(shownCell(view, 2, 0), QStringLiteral("12109"));

        // Esc leaves the cell as it was.
        clickCell(view, 1, SatelliteGrid::TransponderNumberColumn);
        QTest::keyClicks(view.txtInp, "99");
        QTest::keyClick(view.txtInp, Qt::Key_Escape);
        QVERIFY(!view.txtInp->isVisible());
        QCOMPARE(shownCell(view, 1, 5), QStringLiteral("1"));

        // Ctrl+Enter in the program column breaks the line and makes the row higher.
        clickCell(view, 2, SatelliteGrid::ProgramColumn);
        const int before = view.flgSAT->rowHeight(1);
        QTest::keyClicks(view.txtInp, "ARD");
        QTest::keyClick(view.txtInp, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(view.txtInp, "3sat");
        QCOMPARE(d.txtInp.text, QStringLiteral("ARD\r\n3sat"));
        QVERIFY(view.flgSAT->rowHeight(1) > before);
        QTest::keyClick(view.txtInp, Qt::Key_Return);
        QCOMPARE(shownCell(view, 2, 6), QStringLiteral("ARD\n3sat"));
        QCOMPARE(d.flgSAT.cell(2, 6), QStringLiteral("ARD\r\n3sat"));

        // The close box closes without writing.
        view.close();
        QVERIFY(d.unloaded());
    }
};

QTEST_MAIN(TestSatEditorView)
#include "tst_sateditorview.moc"
