#include "app/MainForm.h"
#include "core/Session.h"
#include "platform/ui/QtWindows.h"
#include "raster/RasterEditor.h"
#include "raster/ui/RasterEditorView.h"
#include "support/Files.h"
#include "support/TestApp.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace
{

// The program loaded and set up, its windows shown for real; view() opens the raster editor on the
// selected raster (Edit) and waits until it is active.
struct EditorOpen {
    TestApp app;
    MainForm form{*app.session};
    QtWindows windows;
    QtWindowEvents events{[this] { windows.refresh(); }};

    EditorOpen()
    {
        Session& s = *app.session;
        form.Form_Load();
        form.Form_Activate();
        windows.setRunner([](const FormBinder::Reaction& reaction) { reaction(); });
        registerRasterViews(windows);
        s.windows = &windows;
        s.events = &events;
    }
    RasterEditorView* view()
    {
        form.mREdit_Click();
        auto* editor = qobject_cast<RasterEditorView*>(windows.openView(QStringLiteral("dlgNewTP")));
        if (!editor)
            return nullptr;
        editor->sync();
        return QTest::qWaitForWindowActive(editor) ? editor : nullptr;
    }
};

} // namespace

class TestRasterEditorView : public QObject
{
    Q_OBJECT
private slots:
    // The window shows the editor's mirrors and hands the user's clicks and keys to its reactions:
    // a cell edited through the cell editor, a mark set, the unit switched, the raster saved.
    void bindsTheEditor()
    {
        EditorOpen open;
        TestApp& app = open.app;
        QtWindows& windows = open.windows;
        RasterEditorView* view = open.view();
        QVERIFY(view);
        QTableWidget* grid = view->flgTPMap;
        QCOMPARE(view->windowTitle(), QStringLiteral("Edit Transponder Map"));
        QCOMPARE(view->cmdOK->text(), QStringLiteral("Save"));
        QVERIFY(view->cbxMapName->isVisible());
        QVERIFY(!view->txtMapName->isVisible());
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("IF-Frequency\n(MHz)"));
        QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("1010"));
        QCOMPARE(grid->item(9, 2)->background().color(), QColor(255, 0, 0));

        const auto clickCell = [grid](int row, int col) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualItemRect(grid->item(row, col)).center());
        };
        clickCell(3, 1);
        QLineEdit* editor = view->txtCellTxt;
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->text(), QStringLiteral("1290"));
        QCOMPARE(editor->selectedText(), QStringLiteral("1290"));
        QTRY_VERIFY(editor->hasFocus());
        const QRect cell =
            grid->visualItemRect(grid->item(3, 1)).translated(grid->viewport()->mapTo(view, QPoint()));
        QVERIFY(cell.intersects(editor->geometry()));
        QCOMPARE(grid->item(3, 1)->background().color(), QColor(255, 255, 128));
        QTest::keyClicks(editor, QStringLiteral("1300"));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!editor->isVisible());
        QCOMPARE(grid->item(3, 1)->text(), QStringLiteral("1300"));
        QTRY_VERIFY(grid->hasFocus());

        clickCell(1, 2);
        QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("X"));
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(grid->item(1, 2)->text(), QString());

        // On the option's mark: the button takes clicks on its mark and its text only.
        QTest::mouseClick(view->optF[1], Qt::LeftButton, {}, QPoint(8, view->optF[1]->height() / 2));
        QVERIFY(view->optF[1]->isChecked());
        QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("10760"));
        QCOMPARE(view->txtStartF->text(), QStringLiteral("10720"));

        clickCell(2, 1);
        QTest::keyClicks(editor, QStringLiteral("10840"));
        QTest::keyClick(editor, Qt::Key_Return);
        app.prompter.expect(BoxAnswer::Yes, QStringLiteral("Data has been changed! Update stored data?"));
        QTest::mouseClick(view->cmdOK, Qt::LeftButton);
        QTRY_VERIFY(!windows.openView(QStringLiteral("dlgNewTP")));
        QVERIFY(
            readAll(app.appPath("ZRL640.map")).startsWith("\"10760MHz\",1,1,7\r\n\"10840MHz\",2,2,7\r\n"));
    }

    // Escape leaves the editor as Cancel does: the raster file stays as it was. In the cell editor
    // Escape only drops the cell's edit.
    void escapeLeavesAsCancelDoes()
    {
        EditorOpen open;
        TestApp& app = open.app;
        QtWindows& windows = open.windows;
        const QByteArray before = readAll(app.appPath("ZRL640.map"));
        RasterEditorView* view = open.view();
        QVERIFY(view);
        QTableWidget* grid = view->flgTPMap;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(2, 1)).center());
        QTRY_VERIFY(view->txtCellTxt->hasFocus());
        QTest::keyClicks(view->txtCellTxt, QStringLiteral("1170"));
        QTest::keyClick(view->txtCellTxt, Qt::Key_Return);
        QCOMPARE(grid->item(2, 1)->text(), QStringLiteral("1170"));

        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(3, 1)).center());
        QTRY_VERIFY(view->txtCellTxt->hasFocus());
        QTest::keyClick(view->txtCellTxt, Qt::Key_Escape);
        QVERIFY(!view->txtCellTxt->isVisible());
        QVERIFY(windows.openView(QStringLiteral("dlgNewTP")));

        QTRY_VERIFY(grid->hasFocus());
        QTest::keyClick(grid, Qt::Key_Escape);
        QTRY_VERIFY(!windows.openView(QStringLiteral("dlgNewTP")));
        QCOMPARE(readAll(app.appPath("ZRL640.map")), before);
    }

    // Typing 1 over "12" of "1290" leaves "1" alone in the cell editor, as the editor's rule has it,
    // not the box's "190"; what follows is typed after it.
    void digitOverASelectionStandsAlone()
    {
        EditorOpen open;
        RasterEditorView* view = open.view();
        QVERIFY(view);
        QTableWidget* grid = view->flgTPMap;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(3, 1)).center());
        QLineEdit* editor = view->txtCellTxt;
        QTRY_VERIFY(editor->hasFocus());
        QCOMPARE(editor->text(), QStringLiteral("1290"));
        editor->setSelection(0, 2);
        QTest::keyClick(editor, Qt::Key_1);
        QCOMPARE(editor->text(), QStringLiteral("1"));
        QTest::keyClicks(editor, QStringLiteral("300"));
        QCOMPARE(editor->text(), QStringLiteral("1300"));
        // One character selected: the box replaces it as usual.
        editor->setSelection(1, 1);
        QTest::keyClick(editor, Qt::Key_2);
        QCOMPARE(editor->text(), QStringLiteral("1200"));
        editor->setSelection(1, 1);
        QTest::keyClick(editor, Qt::Key_3);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(grid->item(3, 1)->text(), QStringLiteral("1300"));
    }
};

QTEST_MAIN(TestRasterEditorView)
#include "tst_rastereditorview.moc"
