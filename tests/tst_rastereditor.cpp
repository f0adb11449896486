/*
 * Drives the raster editor dialog as a user would, through a started main window. A test opens the
 * dialog with one of the three raster menu commands (create, edit or delete), then types into the
 * grid's cell editor, clicks cells, switches between IF and SAT display, fills the grid from a
 * start frequency, and presses OK or Cancel. The Editing helper owns the app, the session and the
 * main form, and keeps a pointer to the open dialog so that column(), setColumn(), click() and
 * type() act on it. The checks cover the frequency conversions, the range and 60 MHz spacing rules
 * per working mode, the contents of written .map files, refused names and files, and how failures
 * leave files and the window. Message boxes are announced to the prompter with their answers
 * before the step that shows them.
 */
#include "app/MainForm.h"
#include "core/MessageCatalogue.h"
#include "core/Session.h"
#include "datafile/DataFileCommands.h"
#include "raster/RasterEditor.h"
#include "raster/RasterFrequencies.h"
#include "raster/RasterGrid.h"
#include "raster/RasterSelection.h"
#include "support/Files.h"
#include "support/TestApp.h"
#include "tool/DataFileReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace
{

using Key = RasterEditor::Key;

// A started program with the editor opened through one of the raster menu's commands.
struct Editing {
    // Declared before s and form, so the session exists when they are initialised from it.
    TestApp app;
    Session& s = *app.session;
    // Form_Load and Form_Activate run in the constructor, so each test starts with the main window
    // shown and the installation raster chosen.
    std::unique_ptr<MainForm> form;
    // Null until open() has run; the helpers below use it without a check.
    RasterEditor* e = nullptr;

    explicit Editing(TestApp::Data data = TestApp::Data::Installation) : app(data)
    {
        form = std::make_unique<MainForm>(s);
        form->Form_Load();
        form->Form_Activate();
    }
    // Runs a menu command through a member pointer, then fetches the dialog registered as
    // dlgNewTP. A second call while it is open returns the same dialog in the new mode.
    RasterEditor& open(void (MainForm::*command)() = &MainForm::mRAdd_Click)
    {
        (form.get()->*command)();
        e = dynamic_cast<RasterEditor*>(s.windows->openDialog(QStringLiteral("dlgNewTP")));
        Q_ASSERT(e);
        return *e;
    }
    // Column 1 of rows 1 to 9 as the grid shows it.
    QStringList column() const
    {
        QStringList texts;
        for (int r = 1; r <= 9; ++r)
            texts << e->flgTPMap.text[r][1];
        return texts;
    }
    // Rows beyond the list's length are filled with "0", the unused marker.
    void setColumn(const QStringList& texts)
    {
        for (int r = 1; r <= 9; ++r)
            e->flgTPMap.text[r][1] = texts.value(r - 1, QStringLiteral("0"));
    }
    // A click on the cell, as the user makes it.
    void click(int row, int col)
    {
        // The selection change comes first and the mouse-up second, the order in which the grid
        // reports a click.
        e->flgTPMap_SelChange(row, col, row, col);
        e->flgTPMap_MouseUp(row, col);
    }
    // A value typed into row `row` and committed with Enter.
    void type(int row, const QString& text)
    {
        click(row, 1);
        QCOMPARE(e->focus, QStringLiteral("txtCellTxt"));
        e->txtCellTxt.text = text;
        // Enter commits. A refused value leaves the editor open and its box to be answered.
        e->txtCellTxt_KeyDown(Key::KeyEnter);
    }
    QStringList rasterNames() const
    {
        QStringList names;
        for (const MenuItem& item : s.form.mRZrl)
            names << item.caption;
        return names;
    }
};

// The same line format as the raster files, with each kind taken from kinds, or 7 where the list
// runs short.
QByteArray rasterBytes(const QList<QByteArray>& frequencies, const QList<int>& kinds = {})
{
    QByteArray out;
    for (int i = 0; i < frequencies.size(); ++i)
        out += "\"" + frequencies[i] + "MHz\"," + QByteArray::number(i + 1) + "," +
               QByteArray::number(i + 1) + "," + QByteArray::number(kinds.value(i, 7)) + "\r\n";
    return out;
}

// Nine zero texts. 0 marks a channel as unused, so such rows leave only the typed row to be
// checked.
const QStringList Unused(9, QStringLiteral("0"));

} // namespace

class TestRasterEditor : public QObject
{
    Q_OBJECT
private slots:
    void conversions_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("sat");
        QTest::addColumn<int>("intermediate");
        // IF values above 1950 go to the high band: 1951 + 10600 = 12551, while 1950 + 9750 =
        // 11700. The other way, 11700 - 9750 = 1950 and 11701 - 10600 = 1101, and 10.72 is read as
        // GHz, 10720, which gives 970.
        QTest::newRow("1950 stays in the low band") << 1950.0 << 11700 << 1950;
        QTest::newRow("1951 goes to the high band") << 1951.0 << 12551 << 1951;
        QTest::newRow("11700 is low band") << 11700.0 << 11700 << 1950;
        QTest::newRow("11701 is high band") << 11701.0 << 11701 << 1101;
        QTest::newRow("GHz") << 10.72 << 10720 << 970;
        // Values in neither window, such as 2151 and 12751, and 0 give 0 both ways.
        QTest::newRow("gap between the windows") << 2151.0 << 0 << 0;
        QTest::newRow("above 12750") << 12751.0 << 0 << 0;
        QTest::newRow("0") << 0.0 << 0 << 0;
    }
    void conversions()
    {
        QFETCH(double, value);
        QFETCH(int, sat);
        QFETCH(int, intermediate);
        QCOMPARE(rasterfrequencies::toSat(value), sat);
        QCOMPARE(rasterfrequencies::toIf(value), intermediate);
    }

    void frequencyRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // Unlike numberOfText, frequencyValue drops points and commas before reading the digits,
        // so 10.720,5 reads as 107205. Reading stops at the unit.
        QTest::newRow("points and commas are dropped") << "10.720,5" << 107205;
        QTest::newRow("unit after the number") << "1210MHz" << 1210;
        QTest::newRow("no number") << "X" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void frequencyRule()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(rasterfrequencies::frequencyValue(text), value);
    }

    // Loading: the current raster in IF, the user-band column with its red TP9 cell, the fill
    // frame's defaults; the command's mode decides the name field and the OK button.
    void loadsTheCurrentRasterInEachMode_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<bool>("typedName");
        QTest::addColumn<bool>("fill");
        // Create uses a typed name, a taller OK area and Save as... Edit and delete choose from
        // the list, and only delete disables the fill frame.
        QTest::newRow("create") << 0 << "Save as..." << true << true;
        QTest::newRow("edit") << 1 << "Save" << false << true;
        QTest::newRow("delete") << 2 << "Delete" << false << false;
    }
    void loadsTheCurrentRasterInEachMode()
    {
        QFETCH(int, command);
        QFETCH(QString, ok);
        QFETCH(bool, typedName);
        QFETCH(bool, fill);
        Editing run;
        // The row's command number indexes this array of member pointers.
        const std::array commands{&MainForm::mRAdd_Click, &MainForm::mREdit_Click, &MainForm::mRDel_Click};
        RasterEditor& e = run.open(commands[command]);
        QCOMPARE(e.cmdOK.caption, ok);
        QCOMPARE(e.txtMapName.visible, typedName);
        QCOMPARE(e.cbxMapName.visible, !typedName);
        QCOMPARE(e.frFill.enabled, fill);
        QCOMPARE(e.cmdFill.enabled, fill);
        QCOMPARE(e.cmdOKPlace.height, typedName ? 500 : 375);
        // The name list holds the one raster of the installation data.
        QCOMPARE(e.cbxMapName.items, QStringList{"ZRL640"});
        // Delete proposes no raster; the grid shows the current one in every mode.
        QCOMPARE(e.cbxMapName.editText, fill ? QStringLiteral("ZRL640") : QString());
        QCOMPARE(e.cbxMapName.index, fill ? 0 : -1);
        // Column 1 shows the installation raster in IF, whichever command opened the dialog.
        QCOMPARE(run.column(),
                 (QStringList{"1010", "1150", "1290", "1430", "1570", "1710", "1850", "1990", "2130"}));
        QCOMPARE(e.flgTPMap.cols, 3);
        // Row 0 holds the headings and column 0 the TP labels. TP9's mark cell is red because it
        // cannot be marked.
        QCOMPARE(e.flgTPMap.text[0][1], QStringLiteral("IF-Frequency\r\n(MHz)"));
        QCOMPARE(e.flgTPMap.text[9][0], QStringLiteral("TP9"));
        QCOMPARE(e.flgTPMap.colour[9][2], RasterGrid::Red);
        // Fill defaults: start at IF 970, step 80, nine channels, with the IF unit chosen.
        QCOMPARE(e.txtStartF.text, QStringLiteral("970"));
        QCOMPARE(e.txtStepF.text, QStringLiteral("80"));
        QCOMPARE(e.cbxNoTp.text(), QStringLiteral("9"));
        QVERIFY(e.optF[0].checked);
    }

    // A second command while the editor is open switches its mode and keeps the grid.
    void commandWhileOpenSwitchesTheModeAndKeepsTheGrid()
    {
        Editing run;
        RasterEditor& e = run.open(&MainForm::mRAdd_Click);
        // The typed 1000 must survive the mode switch.
        run.type(1, "1000");
        run.form->mRDel_Click();
        QCOMPARE(run.s.windows->openDialog("dlgNewTP"), &e);
        QCOMPARE(e.mode(), RasterEditor::Mode::Delete);
        QVERIFY(!e.cmdFill.enabled);
        QCOMPARE(e.flgTPMap.text[1][1], QStringLiteral("1000"));
    }

    // With every other row unused, a typed value passes when it lies in the IF or the SAT window
    // of the working mode.
    void rangeRule_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // Mode 0 takes IF 950 to 2150 and SAT up to 12750. Mode 2 starts at IF 1600, reached from
        // SAT 11350 = 1600 + 9750 and 12200 = 1600 + 10600, so 11349 and 12199 fall short. Mode 1
        // ends at IF 1500, which is SAT 12100 in the high band and 11250 in the low, so 12101,
        // 11251 and 1501 fail.
        QTest::newRow("mode 0: 2150") << 0 << "2150" << true;
        QTest::newRow("mode 0: 2151") << 0 << "2151" << false;
        QTest::newRow("mode 0: 10700 while IF is shown") << 0 << "10700" << true;
        QTest::newRow("mode 0: 0 marks an unused channel") << 0 << "0" << true;
        QTest::newRow("mode 0: 949") << 0 << "949" << false;
        QTest::newRow("mode 0: 12751") << 0 << "12751" << false;
        QTest::newRow("mode 2: 1599") << 2 << "1599" << false;
        QTest::newRow("mode 2: 11350") << 2 << "11350" << true;
        QTest::newRow("mode 2: 11349") << 2 << "11349" << false;
        QTest::newRow("mode 2: 12199") << 2 << "12199" << false;
        QTest::newRow("mode 2: 12200") << 2 << "12200" << true;
        QTest::newRow("mode 1: 12100") << 1 << "12100" << true;
        QTest::newRow("mode 1: 12101") << 1 << "12101" << false;
        QTest::newRow("mode 1: 11251") << 1 << "11251" << false;
        QTest::newRow("mode 1: 1501") << 1 << "1501" << false;
        QTest::newRow("mode 5: 1500") << 5 << "1500" << true;
    }
    void rangeRule()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Editing run;
        RasterEditor& e = run.open();
        // Every other row is unused, so only the working mode's window decides.
        run.setColumn(Unused);
        run.s.WorkingMode = mode;
        // A refused value needs its box announced before it is typed.
        if (!accepted)
            run.app.prompter.expect(BoxAnswer::Ok, "Frequency out of range!");
        run.type(4, typed);
        QCOMPARE(e.txtCellTxt.visible, !accepted);
        if (accepted) {
            // A SAT value typed while IF is shown is stored converted, so the stored and typed
            // texts are compared in IF terms.
            QCOMPARE(rasterfrequencies::toIf(rasterfrequencies::frequencyValue(e.flgTPMap.text[4][1])),
                     rasterfrequencies::toIf(typed.toInt()));
            QCOMPARE(e.focus, QStringLiteral("flgTPMap"));
        } else {
            QCOMPARE(run.app.prompter.last().title, QStringLiteral("KSW410_Duvizivire"));
            QCOMPARE(e.flgTPMap.text[4][1], QStringLiteral("0"));
            QCOMPARE(e.focus, QStringLiteral("txtCellTxt"));
            QCOMPARE(e.txtCellTxt.text, typed);
            QCOMPARE(e.txtCellTxt.selLength, typed.size());
        }
        QCOMPARE(run.app.prompter.pending(), 0);
    }

    // Channels lie at least 60 MHz apart in IF terms, whichever unit they are written in.
    void spacingRule_data()
    {
        QTest::addColumn<bool>("satShown");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // The gap is measured after conversion to IF. SAT 10809 and 10750 are 1059 and 1000, 59
        // apart and refused, while 10810 gives 60 and passes. An IF typed beside a SAT value is
        // compared the same way. SAT 11700 and 12551 are 851 apart, but they convert to 1950 and
        // 1951, one apart, so the pair is refused.
        QTest::newRow("IF 1059 above 1000") << false << "1000"
                                            << "1059" << false;
        QTest::newRow("IF 1060 above 1000") << false << "1000"
                                            << "1060" << true;
        QTest::newRow("IF 1000 below 1059") << false << "1059"
                                            << "1000" << false;
        QTest::newRow("IF 1000 below 1060") << false << "1060"
                                            << "1000" << true;
        QTest::newRow("equal values") << false << "1200"
                                      << "1200" << false;
        QTest::newRow("SAT 10809 above 10750") << true << "10750"
                                               << "10809" << false;
        QTest::newRow("SAT 10810 above 10750") << true << "10750"
                                               << "10810" << true;
        QTest::newRow("IF 1059 typed beside SAT 10750") << true << "10750"
                                                        << "1059" << false;
        QTest::newRow("SAT 11700 beside high band 12551") << true << "12551"
                                                          << "11700" << false;
    }
    void spacingRule()
    {
        QFETCH(bool, satShown);
        QFETCH(QString, other);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Editing run;
        RasterEditor& e = run.open();
        // SAT is shown before the column is set, so the texts written next are SAT values.
        if (satShown)
            e.optF_Click(1);
        run.setColumn(Unused);
        // Row 7 holds the neighbour, and row 2 is typed into.
        e.flgTPMap.text[7][1] = other;
        if (!accepted)
            run.app.prompter.expect(BoxAnswer::Ok, "Transponder to close to other\r\nChange Value!");
        run.type(2, typed);
        QCOMPARE(e.txtCellTxt.visible, !accepted);
        // An accepted value replaces the cell's 0, and a refused one leaves it.
        QCOMPARE(e.flgTPMap.text[2][1] != QLatin1String("0"), accepted);
        // The spacing box offers OK and Cancel, unlike the range box.
        if (!accepted)
            QCOMPARE(run.app.prompter.last().buttons, BoxButtons::OkCancel);
        QCOMPARE(run.app.prompter.pending(), 0);
    }

    // Cancel in the spacing box gives the edit up: the cell keeps its old text.
    void spacingCancelKeepsTheOldValue()
    {
        Editing run;
        RasterEditor& e = run.open();
        // Rows 1 and 2 get 1000 and 1500, and the rest get 0.
        run.setColumn({"1000", "1500"});
        run.app.prompter.expect(BoxAnswer::Cancel, "Transponder to close to other");
        // 1,030 reads as 1030, only 30 from row 1's 1000, so the spacing box appears. Cancel hides
        // and empties the editor and gives the focus back to the grid, with 1500 kept.
        run.type(2, "1,030");
        QVERIFY(!e.txtCellTxt.visible);
        QVERIFY(e.txtCellTxt.text.isEmpty());
        QCOMPARE(e.flgTPMap.text[2][1], QStringLiteral("1500"));
        QCOMPARE(e.focus, QStringLiteral("flgTPMap"));
        // OK instead shows the text again without its marks, all selected.
        run.app.prompter.expect(BoxAnswer::Ok, "Transponder to close to other");
        // With OK the editor opens again holding 1030, its comma dropped, with all four characters
        // selected.
        run.type(2, "1,030");
        QVERIFY(e.txtCellTxt.visible);
        QCOMPARE(e.txtCellTxt.text, QStringLiteral("1030"));
        QCOMPARE(e.txtCellTxt.selLength, 4);
        QCOMPARE(run.app.prompter.pending(), 0);
    }

    // The cell editor's keys: Esc puts the stored text back, Up and Down commit and move, a failing
    // value keeps the row; a digit on the grid starts the editor with that digit alone.
    void cellEditorKeys()
    {
        Editing run;
        RasterEditor& e = run.open();
        run.setColumn({"1000", "1100", "1200"});
        // Esc after a change to the editor's text drops the change.
        run.click(2, 1);
        e.txtCellTxt.text = "1800";
        e.txtCellTxt_KeyDown(Key::KeyEscape);
        QCOMPARE(e.flgTPMap.text[2][1], QStringLiteral("1100"));
        QVERIFY(!e.txtCellTxt.visible);

        run.click(2, 1);
        // Down commits and moves one row. The cell keeps the text as typed, comma included, and
        // the yellow highlight follows to row 3.
        e.txtCellTxt.text = "1,300";
        e.txtCellTxt_KeyDown(Key::KeyDown);
        QCOMPARE(e.flgTPMap.text[2][1], QStringLiteral("1,300"));
        QCOMPARE(e.flgTPMap.row, 3);
        QCOMPARE(e.flgTPMap.colour[3][1], RasterGrid::Yellow);
        QCOMPARE(e.flgTPMap.colour[2][1], RasterGrid::White);

        // A digit typed on the grid opens the editor holding that digit alone, with the caret
        // after it.
        e.flgTPMap_KeyPress(QLatin1Char('7'));
        QCOMPARE(e.txtCellTxt.text, QStringLiteral("7"));
        QCOMPARE(e.txtCellTxt.selStart, 1);
        e.txtCellTxt.text = "1000"; // equal to row 1
        run.app.prompter.expect(BoxAnswer::Ok, "Transponder to close to other");
        // Up with a refused value keeps row 3 and the open editor.
        e.txtCellTxt_KeyDown(Key::KeyUp);
        QCOMPARE(e.flgTPMap.row, 3); // the row does not move
        QVERIFY(e.txtCellTxt.visible);
        QCOMPARE(e.focus, QStringLiteral("txtCellTxt"));
        // A valid 1400 commits into row 3 and moves the selection up to row 2.
        e.txtCellTxt.text = "1400";
        e.txtCellTxt_KeyDown(Key::KeyUp);
        QCOMPARE(e.flgTPMap.text[3][1], QStringLiteral("1400"));
        QCOMPARE(e.flgTPMap.row, 2);

        // Delete empties the selected rows of the column.
        e.flgTPMap_SelChange(1, 1, 3, 1);
        e.flgTPMap_KeyDown(Key::KeyDelete);
        // Rows 1 to 3 become empty text rather than 0, and row 4 keeps the 0 that setColumn padded
        // in.
        QCOMPARE(run.column().mid(0, 4), (QStringList{"", "", "", "0"}));
        QCOMPARE(run.app.prompter.pending(), 0);
    }

    // A digit typed over more than one selected character empties the cell editor first, so that
    // it stands alone once the box has taken it; anything else leaves the text to the box.
    void digitOverASelection_data()
    {
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QString>("text"); // the editor's text before the box takes the key
        // Only a digit typed over two or more selected characters clears the editor and its
        // selection. One selected character, a bare caret, or a letter or comma leave 1290 for the
        // box to change.
        QTest::newRow("digit over two") << 0 << 2 << QChar('5') << "";
        QTest::newRow("digit over all") << 0 << 4 << QChar('0') << "";
        QTest::newRow("digit over one") << 1 << 1 << QChar('5') << "1290";
        QTest::newRow("digit at the caret") << 4 << 0 << QChar('5') << "1290";
        QTest::newRow("letter over two") << 0 << 2 << QChar('x') << "1290";
        QTest::newRow("comma over two") << 0 << 2 << QChar(',') << "1290";
    }
    void digitOverASelection()
    {
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QChar, key);
        QFETCH(QString, text);
        Editing run;
        RasterEditor& e = run.open();
        run.setColumn({"1000", "1290"});
        // Clicking row 2 opens the editor on its 1290.
        run.click(2, 1);
        QCOMPARE(e.txtCellTxt.text, QStringLiteral("1290"));
        e.txtCellTxt.selStart = selStart;
        e.txtCellTxt.selLength = selLength;
        e.txtCellTxt_KeyPress(key);
        QCOMPARE(e.txtCellTxt.text, text);
        if (text.isEmpty())
            QCOMPARE(e.txtCellTxt.selLength, 0);
        QVERIFY(e.txtCellTxt.visible);
    }

    // A value typed in the unit that is not shown is shown converted once committed.
    void valueOfTheOtherUnitIsShownConverted()
    {
        Editing run;
        RasterEditor& e = run.open();
        run.setColumn(Unused);
        // 10800 typed while IF is shown is stored as 10800 - 9750 = 1050.
        run.type(1, "10800");
        QCOMPARE(e.flgTPMap.text[1][1], QStringLiteral("1050"));
        e.optF_Click(1);
        run.setColumn(Unused);
        // With SAT shown, IF 1951 is stored as 1951 + 10600 = 12551.
        run.type(1, "1951");
        QCOMPARE(e.flgTPMap.text[1][1], QStringLiteral("12551"));
    }

    // Switching the unit reads the raster again in the new unit and converts the start frequency.
    void unitSwitch()
    {
        Editing run;
        RasterEditor& e = run.open();
        run.type(1, "1060"); // dropped by the switch
        // Switching to SAT turns the start 970 into 970 + 9750 = 10720 and reads the column again
        // from the raster: the first row becomes 1010 + 9750 = 10760 and the last 2130 + 10600 =
        // 12730.
        e.optF_Click(1);
        QCOMPARE(e.txtStartF.text, QStringLiteral("10720"));
        QCOMPARE(run.column().first(), QStringLiteral("10760"));
        QCOMPARE(run.column().last(), QStringLiteral("12730"));
        e.optF_Click(1); // the unit shown already
        // The start is not converted a second time.
        QCOMPARE(e.txtStartF.text, QStringLiteral("10720"));
        e.optF_Click(0);
        QCOMPARE(e.txtStartF.text, QStringLiteral("970"));
        QCOMPARE(run.column().first(), QStringLiteral("1010"));
    }

    void autoFill_data()
    {
        QTest::addColumn<bool>("satShown");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected"); // empty: refused with 3033
        // A fill writes start + i * 80 for the chosen count and 0 after it, and any channel
        // outside the mode's window refuses the whole fill. SAT 12200 + 8 * 80 = 12840 passes
        // 12750. In mode 1, the ninth channel from SAT 10720 is 11360, above 11250. IF 970 + 640 =
        // 1610 passes mode 1's 1500, while 1180 + 4 * 80 = 1500 just fits. 2000 + 2 * 80 = 2160
        // passes 2150.
        QTest::newRow("SAT 10720, 9 channels")
            << true << 0 << "10720" << 9
            << QStringList{"10720", "10800", "10880", "10960", "11040", "11120", "11200", "11280", "11360"};
        QTest::newRow("SAT 12200 passes 12750") << true << 0 << "12200" << 9 << QStringList{};
        QTest::newRow("SAT mode 1 above 11250") << true << 1 << "10720" << 9 << QStringList{};
        QTest::newRow("5 channels leave 0")
            << true << 0 << "10720" << 5
            << QStringList{"10720", "10800", "10880", "10960", "11040", "0", "0", "0", "0"};
        QTest::newRow("IF 970, 9 channels")
            << false << 0 << "970" << 9
            << QStringList{"970", "1050", "1130", "1210", "1290", "1370", "1450", "1530", "1610"};
        QTest::newRow("IF start 0") << false << 0 << "0" << 9 << QStringList{};
        QTest::newRow("IF start below 950") << false << 0 << "900" << 1 << QStringList{};
        QTest::newRow("IF last above mode 1's 1500") << false << 1 << "970" << 9 << QStringList{};
        QTest::newRow("IF last exactly 1500")
            << false << 1 << "1180" << 5
            << QStringList{"1180", "1260", "1340", "1420", "1500", "0", "0", "0", "0"};
        QTest::newRow("IF last above 2150") << false << 0 << "2000" << 3 << QStringList{};
    }
    void autoFill()
    {
        QFETCH(bool, satShown);
        QFETCH(int, mode);
        QFETCH(QString, start);
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        Editing run;
        RasterEditor& e = run.open();
        if (satShown)
            e.optF_Click(1);
        run.s.WorkingMode = mode;
        const QStringList before = run.column();
        e.txtStartF.text = start;
        // The combo's index is the count less one.
        e.cbxNoTp.index = count - 1;
        if (expected.isEmpty())
            run.app.prompter.expect(BoxAnswer::Ok,
                                    "Some transponders are out of range\r\nList will not be filled!");
        e.cmdFill_Click();
        // A refused fill leaves the column as it was.
        QCOMPARE(run.column(), expected.isEmpty() ? before : expected);
        QCOMPARE(run.app.prompter.pending(), 0);
    }

    // Leaving the step or start field with a value the editor refuses: the box, the default, the
    // focus kept, and the command that took the focus away does not run.
    void stepAndStartFields()
    {
        Editing run;
        RasterEditor& e = run.open();
        const QStringList before = run.column();
        // gotFocus simulates the focus arriving in a field. Leaving the step field with 59 when
        // the fill button takes the focus gives the box: the step goes back to 80, the focus stays
        // in the field, and the fill does not run.
        e.gotFocus("txtStepF");
        e.txtStepF.text = "59";
        run.app.prompter.expect(BoxAnswer::Ok, "Frequency step too small, choose another one!");
        e.cmdFill_Click();
        QCOMPARE(e.txtStepF.text, QStringLiteral("80"));
        QCOMPARE(e.focus, QStringLiteral("txtStepF"));
        QCOMPARE(run.column(), before);

        e.gotFocus("txtStartF");
        e.txtStartF.text = "3000";
        run.app.prompter.expect(BoxAnswer::Ok, "Frequency out of range!");
        // The start is checked when the focus moves on. 3000 is refused and reset to 950, and the
        // focus returns to the start field.
        e.gotFocus("txtStepF");
        QCOMPARE(e.txtStartF.text, QStringLiteral("950"));
        QCOMPARE(e.focus, QStringLiteral("txtStartF"));

        e.gotFocus("cbxNoTp");
        // In mode 2 with SAT shown, the unit switch turns 950 into 950 + 9750 = 10700.
        run.s.WorkingMode = 2;
        e.optF_Click(1);
        QCOMPARE(e.txtStartF.text, QStringLiteral("10700"));
        e.gotFocus("txtStartF");
        e.txtStartF.text = "11000";
        // 11000 lies below mode 2's SAT window, so the reset goes to that window's start, 11350,
        // not to 10700.
        run.app.prompter.expect(BoxAnswer::Ok, "Frequency out of range!");
        e.gotFocus("cbxNoTp");
        QCOMPARE(e.txtStartF.text, QStringLiteral("11350"));
        e.txtStartF.text = ""; // not checked
        e.gotFocus("cbxNoTp");
        // An empty start is not checked, and the focus moves on.
        QCOMPARE(e.focus, QStringLiteral("cbxNoTp"));
        QCOMPARE(run.app.prompter.pending(), 0);
    }

    // The user-band marks: TP9 never, the others toggle; Enter on a mark cell toggles too.
    void marks()
    {
        Editing run;
        RasterEditor& e = run.open();
        // TP9's mark cell refuses with a box and stays empty.
        run.app.prompter.expect(BoxAnswer::Ok, "SatCR-Mode not available.");
        run.click(9, 2);
        QVERIFY(e.flgTPMap.text[9][2].isEmpty());
        run.click(1, 2);
        QCOMPARE(e.flgTPMap.colour[9][2], RasterGrid::Red); // left, it is red again
        QCOMPARE(e.flgTPMap.text[1][2], QStringLiteral("X"));
        run.click(1, 2);
        QVERIFY(e.flgTPMap.text[1][2].isEmpty());
        e.flgTPMap_SelChange(3, 2, 3, 2);
        // Space on a selected mark cell toggles it without opening the cell editor.
        e.flgTPMap_KeyPress(QLatin1Char(' '));
        QCOMPARE(e.flgTPMap.text[3][2], QStringLiteral("X"));
        QVERIFY(!e.txtCellTxt.visible);
        // A click on the heading row changes nothing.
        run.click(0, 2);
        QCOMPARE(e.flgTPMap.text[0][2], QStringLiteral("Uni-\r\nCable"));
        QCOMPARE(run.app.prompter.pending(), 0);
    }

    // Create: the written bytes, the raster menu rebuilt; the new raster can be selected and a
    // device data file written with it carries its frequencies and user-band kinds.
    void createdRasterReachesTheDeviceFile()
    {
        Editing run;
        RasterEditor& e = run.open();
        // SAT is shown, so the fill from 10720 writes SAT values and the file holds them in SAT
        // form.
        e.optF_Click(1);
        e.txtStartF.text = "10720";
        e.cmdFill_Click();
        // The marks on rows 2 and 5 become kind 6 on those lines, and every other line is 7.
        run.click(2, 2);
        run.click(5, 2);
        e.txtMapName.text = "My raster";
        e.cmdOK_Click();
        QVERIFY(e.unloaded());
        QCOMPARE(readAll(run.app.appPath("My raster.map")),
                 QByteArray("\"10720MHz\",1,1,7\r\n\"10800MHz\",2,2,6\r\n\"10880MHz\",3,3,7\r\n"
                            "\"10960MHz\",4,4,7\r\n\"11040MHz\",5,5,6\r\n\"11120MHz\",6,6,7\r\n"
                            "\"11200MHz\",7,7,7\r\n\"11280MHz\",8,8,7\r\n\"11360MHz\",9,9,7\r\n"));
        // The menu is rebuilt in name order, which puts the new raster first.
        QCOMPARE(run.rasterNames(), (QStringList{"My raster", "ZRL640"}));

        // Item 0 is now the new raster. Saving a device file through the chooser and decoding it
        // shows the IFs from 10720 - 9750 = 970 onwards and the marks as kinds.
        run.form->mRZrl_Click(0);
        QCOMPARE(raster::CurrentRasterName(run.s), QStringLiteral("My raster"));
        const QString hex = run.app.tempDir() + "/plan.hex";
        run.app.chooser.expect(hex);
        run.app.prompter.expect(BoxAnswer::Ok, "Data saved successfull.");
        run.form->mSave_Click();
        const datafile::DataFileContent content = tool::decodeForInspection(readAll(hex));
        QList<int> ifs, kinds;
        for (const auto& channel : content.channels) {
            ifs << channel.outputIf;
            kinds << channel.kind;
        }
        QCOMPARE(ifs, (QList<int>{970, 1050, 1130, 1210, 1290, 1370, 1450, 1530, 1610}));
        QCOMPARE(kinds, (QList<int>{7, 6, 7, 7, 6, 7, 7, 7, 7}));
        QCOMPARE(run.app.prompter.pending(), 0);
    }

    // Without the user-band capability the grid has no mark column and every line gets kind 7.
    void withoutTheCapabilityEveryKindIs7()
    {
        Editing run;
        // The file has kinds 7, 6 and 6; without the capability they are read and written as 7.
        run.app.writeFile("OneCable.map", rasterBytes({"10750", "10850", "10960"}, {7, 6, 6}));
        run.s.userBandCapable = false;
        RasterEditor& e = run.open(&MainForm::mREdit_Click);
        // Two columns: the mark column is gone.
        QCOMPARE(e.flgTPMap.cols, 2);
        // Loads OneCable, the first name in sorted order.
        e.cbxMapName.index = 0;
        e.cbxMapName_Click();
        // A file of three lines: the rows after its end are unused.
        QCOMPARE(run.column(), (QStringList{"1000", "1100", "1210", "0", "0", "0", "0", "0", "0"}));
        // Yes writes the grid back to the file.
        run.app.prompter.expect(BoxAnswer::Yes, "Data has been changed! Update stored data?");
        e.cmdOK_Click();
        QVERIFY(e.unloaded());
        const QByteArray written = readAll(run.app.appPath("OneCable.map"));
        // All nine lines are written with kind 7, and the padded rows as 0MHz.
        QCOMPARE(written.count(",7\r\n"), 9);
        QVERIFY(written.endsWith("\"0MHz\",9,9,7\r\n"));
        QCOMPARE(run.app.prompter.pending(), 0);
    }

    // OK's questions: No keeps the window with the focus on the name, Cancel closes it unwritten.
    void overwriteQuestions()
    {
        Editing run;
        RasterEditor& e = run.open();
        const QByteArray old = readAll(run.app.appPath("ZRL640.map"));
        // Create with the name of an existing raster asks before overwriting.
        e.txtMapName.text = "ZRL640";
        run.app.prompter.expect(BoxAnswer::No, "File exists! Overwrite it?");
        e.cmdOK_Click();
        // No keeps the window open with the whole name, six characters, selected.
        QVERIFY(!e.unloaded());
        QCOMPARE(e.focus, QStringLiteral("txtMapName"));
        QCOMPARE(e.txtMapName.selLength, 6);
        run.app.prompter.expect(BoxAnswer::Cancel, "File exists! Overwrite it?");
        e.cmdOK_Click();
        // Cancel closes without writing, and the file is byte for byte as before.
        QVERIFY(e.unloaded());
        QCOMPARE(readAll(run.app.appPath("ZRL640.map")), old);

        // Empty names.
        Editing other;
        // A second program instance in delete mode. An empty list text is refused, with the focus
        // on the list.
        RasterEditor& empty = other.open(&MainForm::mRDel_Click);
        empty.cbxMapName.editText.clear();
        other.app.prompter.expect(BoxAnswer::Ok, "No File selected!");
        empty.cmdOK_Click();
        QCOMPARE(empty.focus, QStringLiteral("cbxMapName"));
        // Switches the open dialog to create mode, where a name of blanks counts as no name.
        other.form->mRAdd_Click();
        empty.txtMapName.text = "   ";
        other.app.prompter.expect(BoxAnswer::Ok, "No Map-File name! File not saved!");
        empty.cmdOK_Click();
        QCOMPARE(empty.focus, QStringLiteral("txtMapName"));
        QVERIFY(!empty.unloaded());
        QCOMPARE(run.app.prompter.pending(), 0);
        QCOMPARE(other.app.prompter.pending(), 0);
    }

    // Delete asks first, naming the file: Yes deletes it and rebuilds the menu; No keeps the file
    // and the window, with the focus on the name list.
    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void deleteAsksFirst()
    {
        QFETCH(bool, yes);
        Editing run;
        // One line is enough for a raster that the delete check accepts.
        const QByteArray bytes = rasterBytes({"10750"});
        run.app.writeFile("Old.map", bytes);
        const QString path = run.app.appPath("Old.map");
        RasterEditor& e = run.open(&MainForm::mRDel_Click);
        // Old sorts before ZRL640 in the list.
        QCOMPARE(e.cbxMapName.items, (QStringList{"Old", "ZRL640"}));
        e.cbxMapName.index = 0;
        e.cbxMapName_Click();
        // No text is given here, so the text is checked in full below.
        run.app.prompter.expect(yes ? BoxAnswer::Yes : BoxAnswer::No);
        e.cmdOK_Click();
        const MessageBoxRequest& asked = run.app.prompter.last();
        // The question names the full path with the platform's native separators and has No as its
        // default.
        QCOMPARE(asked.text, "Delete the file " + QDir::toNativeSeparators(path) + "?");
        QCOMPARE(asked.icon, BoxIcon::Question);
        QCOMPARE(asked.buttons, BoxButtons::YesNo);
        QCOMPARE(asked.defaultAnswer, BoxAnswer::No);
        // Yes removes the file, closes the window and rebuilds the menu. No keeps the file and the
        // window.
        QCOMPARE(e.unloaded(), yes);
        QCOMPARE(QFile::exists(path), !yes);
        if (yes)
            QCOMPARE(run.rasterNames(), QStringList{"ZRL640"});
        if (!yes) {
            QCOMPARE(readAll(path), bytes);
            QCOMPARE(e.focus, QStringLiteral("cbxMapName"));
        }
    }

    // Delete Step deletes raster files only: a .map that cannot be read as a raster stays, and the
    // user is told why; a name without a file closes the window as before, without a question.
    void deleteRefusesWhatIsNoRaster_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // null: a folder of that name
        // Named to sort after the current raster, so that the list opens on it as the menu does.
        QTest::newRow("a project") << "Zz job"
                                   << QByteArray("[VERSION-CONTROL]\r\nConfigName=KSW410 CONFIG\r\n");
        QTest::newRow("a line without its kind") << "Zz short" << QByteArray("\"10750MHz\",1,1\r\n");
        // A device data file from the test data is not a raster either.
        QTest::newRow("a device data file") << "Zz plan" << readAll(testDataPath("full-plan.hex"));
        QTest::newRow("a folder") << "Zz folder" << QByteArray();
    }
    void deleteRefusesWhatIsNoRaster()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        Editing run;
        const QString path = run.app.appPath(name + ".map");
        // A folder with something inside stands at the .map path.
        if (bytes.isNull())
            QVERIFY(QDir().mkpath(path + "/inside"));
        else
            run.app.writeFile(name + ".map", bytes);
        RasterEditor& e = run.open(&MainForm::mRDel_Click);
        e.cbxMapName.editText = name;
        run.app.prompter.expect(BoxAnswer::Ok, QDir::toNativeSeparators(path) +
                                                   " is not a frequency step file. The file is not deleted.");
        // Each non-raster gets one information box and no Yes/No question, and the window stays
        // open with the focus on the list.
        e.cmdOK_Click();
        QCOMPARE(run.app.prompter.shown().size(), 1); // no question
        QCOMPARE(run.app.prompter.last().icon, BoxIcon::Information);
        QVERIFY(!e.unloaded());
        QCOMPARE(e.focus, QStringLiteral("cbxMapName"));
        if (bytes.isNull())
            QVERIFY(QFileInfo(path + "/inside").isDir());
        else
            QCOMPARE(readAll(path), bytes);

        // A name with no file behind it closes the window with no further box.
        e.cbxMapName.editText = "Nowhere";
        e.cmdOK_Click();
        QVERIFY(e.unloaded());
        QCOMPARE(run.app.prompter.shown().size(), 1);
    }

    // A typed name stays a file directly in the application folder, in every mode.
    void unsafeNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        // Parent references, separators, a drive colon, a control character, wildcards, brackets,
        // bars, quotes and absolute paths are all refused.
        QTest::newRow("parent folder") << "../victim";
        QTest::newRow("dots alone") << "..";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("drive colon") << "C:victim";
        QTest::newRow("control character") << QStringLiteral("a\tb");
        QTest::newRow("asterisk") << "a*";
        QTest::newRow("question mark") << "a?";
        QTest::newRow("angle bracket") << "a<b";
        QTest::newRow("bar") << "a|b";
        QTest::newRow("quote") << "a\"b";
        QTest::newRow("absolute") << "/tmp/victim";
    }
    void unsafeNamesAreRefused()
    {
        QFETCH(QString, name);
        Editing run;
        // A raster lying beside the application folder: no mode may write or delete it.
        const QString victim = QFileInfo(run.app.appDir() + "/../victim.map").absoluteFilePath();
        QVERIFY(writeAll(victim, "kept"));
        const std::array commands{&MainForm::mRAdd_Click, &MainForm::mREdit_Click, &MainForm::mRDel_Click};
        // The same dialog is reopened by each command in turn, because a refused name keeps it
        // open.
        for (const auto command : commands) {
            RasterEditor& e = run.open(command);
            // Create types into the name field, while edit and delete type into the list's text.
            const bool create = command == &MainForm::mRAdd_Click;
            (create ? e.txtMapName.text : e.cbxMapName.editText) = name;
            run.app.prompter.expect(BoxAnswer::Ok, "Invalid map name!");
            e.cmdOK_Click();
            QVERIFY(!e.unloaded());
            QCOMPARE(e.focus, create ? QStringLiteral("txtMapName") : QStringLiteral("cbxMapName"));
            QCOMPARE(run.app.prompter.last().icon, BoxIcon::Information);
        }
        QCOMPARE(readAll(victim), QByteArray("kept"));
        QFile::remove(victim);
        // Nothing new was written into the application folder.
        QCOMPARE(QDir(run.app.appDir()).entryList({"*.map"}), QStringList{"ZRL640.map"});
        QCOMPARE(run.app.prompter.pending(), 0);
    }

    void refusalSpeaksEveryLanguage()
    {
        // Message 3039 in languages 0 and 1; language 2 shows the English text.
        const QString german = GetMessageText(3039, 0, "KSW410");
        const QString english = GetMessageText(3039, 1, "KSW410");
        QVERIFY(german.startsWith(QStringLiteral("Ungültiger Rastername!")));
        QVERIFY(english.startsWith(QStringLiteral("Invalid map name!")));
        QCOMPARE(GetMessageText(3039, 2, "KSW410"), english);
    }

    // The file system stops the write: the file error report, the old raster intact, the window open.
    void failedWriteKeepsTheOldRaster()
    {
#ifdef Q_OS_UNIX
        Editing run;
        RasterEditor& e = run.open(&MainForm::mREdit_Click);
        const QByteArray old = readAll(run.app.appPath("ZRL640.map"));
        run.type(1, "950");
        // The first box is the update question and the second the file error report.
        run.app.prompter.expect(BoxAnswer::Yes, "Data has been changed!");
        run.app.prompter.expect(BoxAnswer::Ok, "57: Error in dlgNewTP\r\n");
        // The file size limit drops to 60 bytes, below the size of the nine-line raster, so the
        // write fails. SIGXFSZ is ignored so the process gets a write error instead of being
        // stopped, and both settings are restored right after OK.
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit small = before;
        small.rlim_cur = 60;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        e.cmdOK_Click();
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        // The error box's title ends with " - [Error]", and its text says that saving was
        // canceled.
        QVERIFY(run.app.prompter.last().title.endsWith(QStringLiteral(" - [Error]")));
        QVERIFY(run.app.prompter.last().text.endsWith(QStringLiteral("\r\nSaving data canceled.")));
        QVERIFY(!e.unloaded());
        QCOMPARE(readAll(run.app.appPath("ZRL640.map")), old);
        // No other file whose name starts with ZRL640 was left behind.
        QCOMPARE(QDir(run.app.appDir()).entryList({"ZRL640*"}), QStringList{"ZRL640.map"});
        // The grid keeps the edit, so it can be saved again.
        QCOMPARE(e.flgTPMap.text[1][1], QStringLiteral("950"));
        QCOMPARE(run.app.prompter.pending(), 0);
#else
        // Other systems offer no file size limit to set here.
        QSKIP("needs a file size limit");
#endif
    }

    // A raster file that cannot be read empties the grid down to its headings.
    void unreadableRasterEmptiesTheGrid()
    {
        Editing run;
        // A line without its kind. Broken sorts before ZRL640, so the edit list opens on it and
        // reads it while loading.
        run.app.writeFile("Broken.map", "\"10750MHz\",1,1\r\n");
        // The list's first entry, read when the window loads.
        run.app.prompter.expect(BoxAnswer::Ok, "Error in file. Reading aborted.");
        RasterEditor& e = run.open(&MainForm::mREdit_Click);
        QCOMPARE(e.cbxMapName.editText, QStringLiteral("Broken"));
        // Column 1 is empty, while the TP labels and the headings remain.
        QCOMPARE(run.column(), QStringList(9, QString()));
        QCOMPARE(e.flgTPMap.text[1][0], QStringLiteral("TP1"));
        QCOMPARE(e.flgTPMap.text[0][2], QStringLiteral("Uni-\r\nCable"));
        QCOMPARE(run.app.prompter.pending(), 0);
    }

    // Cancel, even with a failing cell edit in progress, closes the window unwritten.
    void cancelDuringACellEdit()
    {
        Editing run;
        RasterEditor& e = run.open(&MainForm::mREdit_Click);
        const QByteArray old = readAll(run.app.appPath("ZRL640.map"));
        run.click(1, 1);
        // 5000 lies outside every window, so committing it would be refused.
        e.txtCellTxt.text = "5000";
        // Mouse-down then click, the order a button press arrives in. Cancel must close the window
        // even with the failing edit open, and nothing is written.
        e.cmdCancel_MouseDown();
        e.cmdCancel_Click();
        QVERIFY(e.unloaded());
        QCOMPARE(readAll(run.app.appPath("ZRL640.map")), old);
    }

    // A language changed while the window is open still leaves its mode recognised.
    void modeSurvivesALanguageChange()
    {
        Editing run;
        RasterEditor& e = run.open();
        // Language 0 and a new activation turn the captions German, and the mode must still be
        // create.
        run.s.language = 0;
        e.Form_Activate();
        QCOMPARE(e.mode(), RasterEditor::Mode::Create);
        QCOMPARE(e.cmdOK.caption, QStringLiteral("Speichern unter..."));
        // Even with an unrelated caption the mode is kept, so OK still closes the window.
        e.caption = "Something else";
        e.Form_Activate();
        e.cmdOK_Click();
        QVERIFY(e.unloaded());
    }
};

// Runs the tests with a core application object and no GUI.
QTEST_GUILESS_MAIN(TestRasterEditor)
#include "tst_rastereditor.moc"
