/*
 * Tests for the satellite-list editor and the satellite menu commands, run without a GUI: each
 * test drives the editor's click, key and mouse handlers directly and checks the grid, the boxes
 * shown and the bytes on disk. Editing builds an app on an empty data set, optionally writes a
 * list file, then creates the editor in Edit or Create mode and activates it, which is when an
 * Edit-mode editor reads its file. TwoSatellites starts the whole program on two lists with one
 * output channel assigned, to follow how the inputs' satellite lists react when a list is created
 * or deleted. Answers for boxes and file dialogs are queued on the app's prompter and chooser
 * before the call that shows them, in the order they are expected. The import tests feed scan
 * tables and channel files to DvbScanTableConverter and to the editor's Import command.
 */
#include "core/FileDialogs.h"
#include "core/MessageCatalogue.h"
#include "plan/ChannelList.h"
#include "plan/StandardPage.h"
#include "platform/Settings.h"
#include "satellites/DvbScanTableConverter.h"
#include "satellites/SatelliteCommands.h"
#include "satellites/SatelliteEditor.h"
#include "satellites/SatelliteListReader.h"
#include "satellites/SourceChoice.h"
#include "support/Files.h"
#include "support/StartedProgram.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// The heading line written between the comment block and the transponders, ending in CR LF. The
// literal is split after the \xdc escape because a hex escape would otherwise take in the
// following "be" as more hex digits.
const QByteArray Header = "#Frequenz (MHz)\tPol.\t\xdc"
                          "bertragungsart\tSR\tFEC\tTpNo.\tSendername\r\n";

using D = SatelliteEditor;

// Collects the texts of one column from row 1 down. Row 0 holds the headings, so a grid with only
// its heading row gives an empty list.
QStringList column(const D& d, int col)
{
    QStringList texts;
    for (int r = 1; r < d.flgSAT.rows(); ++r)
        texts << d.flgSAT.cell(r, col);
    return texts;
}

// The editor on a file of these bytes, read as its first activation reads it.
struct Editing {
    // Starting from the Empty data set means the constructor has to create the Channellists folder
    // itself before it writes a file there.
    TestApp app{TestApp::Data::Empty};
    // The path is set even when no file is written. Create-mode tests write to it on OK, and ok()
    // reads it back.
    QString path = app.appPath("Channellists/Test.txt");
    // The editor is held by pointer so that it is built only after the constructor has written the
    // file. Because it is declared after app, it is destroyed first and never outlives the session
    // it refers to.
    std::unique_ptr<D> d;

    explicit Editing(const QByteArray& bytes, D::Mode mode = D::Mode::Edit)
    {
        QDir().mkpath(app.appPath("Channellists"));
        // A null QByteArray means there is no file at all. QByteArray("") is not null, so it would
        // write an empty file.
        if (!bytes.isNull())
            app.writeFile("Channellists/Test.txt", bytes);
        d = std::make_unique<D>(*app.session, path, mode);
        // In Edit mode activation reads the file into the grid. In Create mode nothing is read and
        // the grid keeps its 10 rows of a new list.
        d->Form_Activate();
    }
    Session& s() { return *app.session; }
    D& dlg() { return *d; }
    // Fills row r (from 1) with a frequency and optionally more cells.
    void setRow(int r, const QStringList& cells)
    {
        // Row 0 is the heading row, so the grid needs more than r rows before row r exists. For
        // example, setRow(4, ...) on a new 10-row grid adds nothing.
        while (d->flgSAT.rows() <= r)
            d->cmdRowAdd_Click();
        // Cells are set by index from column 0, the frequency. Columns beyond cells.size() keep
        // whatever they held.
        for (int c = 0; c < cells.size(); ++c)
            d->flgSAT.cell(r, c) = cells.at(c);
    }
    // OK with the answers to 3038 (when asked) and 3018.
    QByteArray ok(bool asked)
    {
        // Pass asked=true only when an existing file is edited. For a new file no 3038 box
        // appears, as writing() checks with a single shown box.
        if (asked)
            app.prompter.expect(BoxAnswer::Yes, GetMessageText(s(), 3038));
        app.prompter.expect(BoxAnswer::Ok, GetMessageText(s(), 3018));
        d->cmdOK_Click();
        // Returns the file as it stands after OK, so a caller can compare the written bytes
        // directly.
        return readAll(path);
    }
};

// The program on the satellite lists HighSat and TestSat (and `more`): LNB1 on TestSat's
// Horizontal Low band with output channel 1 assigned from it (10743 h), LNB2 on HighSat.
struct TwoSatellites : StartedProgram {
    explicit TwoSatellites(const Files& more = {})
        : StartedProgram(
              {.satelliteLists = {"HighSat.txt", "TestSat.txt"}, .onlyTheseLists = true, .files = more})
    {
        // index() looks the name up in the input's combo items as they stand now. These calls
        // select TestSat on input 0, then band 1, output channel 0 and input 0, and cmdAdd assigns
        // the channel. Only after that is HighSat put on input 1.
        standard::selectSatellite(s(), 0, index(0, "TestSat"));
        standard::selectBand(s(), 0, 1);
        standard::selectOutputChannel(s(), 0);
        standard::selectInput(s(), 0);
        standard::cmdAdd_Click(s());
        standard::selectSatellite(s(), 1, index(1, "HighSat"));
    }
    int index(int input, const QString& name) const
    {
        // indexOf gives -1 for a name the combo does not list. The qsizetype result is narrowed to
        // int.
        return static_cast<int>(s().form.cbxSat[input].items.indexOf(name));
    }
    QStringList items(int input) const { return s().form.cbxSat[input].items; }
    QString selected(int input) const { return s().form.cbxSat[input].text(); }
    // Delete Satellite on a list of Channellists, answered Yes.
    void deleteList(const QString& name)
    {
        app.chooser.expect(app.appPath("Channellists/" + name + ".txt"));
        // The question is matched by its opening words only; the full text ends with the file's
        // path, as deleteAsksFirst shows.
        app.prompter.expect(BoxAnswer::Yes, "Delete the file");
        app.prompter.expect(BoxAnswer::Ok, GetMessageText(s(), 3011));
        satellites::mSatDel_Click(s());
    }
};

} // namespace

class TestSatEditor : public QObject
{
    Q_OBJECT
private slots:
    void choiceLists()
    {
        // Indices outside the menus are clamped. -1 gives the first symbol rate and 7 the last of
        // the three (22000, 27500, 29700); for code rates, -3 gives 1/2 and both 11 and 12 give
        // 9/10.
        QCOMPARE(D::symbolRate(-1), QStringLiteral("22000"));
        QCOMPARE(D::symbolRate(1), QStringLiteral("27500"));
        QCOMPARE(D::symbolRate(7), QStringLiteral("29700"));
        QCOMPARE(D::codeRate(-3), QStringLiteral("1/2"));
        QCOMPARE(D::codeRate(11), QStringLiteral("9/10"));
        QCOMPARE(D::codeRate(12), QStringLiteral("9/10"));
        Editing e(QByteArray(), D::Mode::Create);
        QCOMPARE(e.dlg().flgSAT.rows(), 10);
        QCOMPARE(e.dlg().flgSAT.colWidths[0], 1059);
        QCOMPARE(e.dlg().flgSAT.cell(0, SatelliteGrid::ProgramColumn), QStringLiteral("Program name"));
        QCOMPARE(e.dlg().mRM_iSR[1].caption, QStringLiteral("27.500 ks/s"));
        QCOMPARE(e.dlg().cmdImport.caption, QStringLiteral("Import..."));
        // The same message number gives different texts by language: 0 gives the German caption, 2
        // the English one that the editor's Import button shows.
        QCOMPARE(GetMessageText(5124, 0, QString()), QStringLiteral("Importieren..."));
        QCOMPARE(GetMessageText(5124, 2, QString()), QStringLiteral("Import..."));
    }

    // --- reading ------------------------------------------------------------------------------------

    void reading_data()
    {
        // heights holds the grid's row heights from row 1 on; in this data one program line goes
        // with 205, two with 410, and a row without programs with 0.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QStringList>("frequencies");
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QList<int>>("heights");

        // "# Astra" becomes "Astra", so one blank after # is dropped. The lone "#" that comes
        // before the heading is not part of the comment.
        QTest::newRow("comment block without its closing line")
            << QByteArray("# Astra\r\n#\r\n" + Header + "11778\tV\tDVB-S\t27500\t3/4\t1\t\r\n") << "Astra"
            << QStringList{"11778"} << QStringList{""} << QList<int>{0};
        // Only the first blank after # is dropped, so "#  two" keeps " two". "#x" gives "x" and "#
        // " gives an empty line, so the comment is " two", "x" and "" joined by CR LF. The final
        // bare "#" adds nothing.
        QTest::newRow("blank kept beyond the first, # without blank, empty comment line")
            << QByteArray("#  two\r\n#x\r\n# \r\n#\r\n" + Header) << " two\r\nx\r\n"
            << QStringList{} << QStringList{} << QList<int>{};
        // "10.700" reads as 10700 and "12,750" as 12750. These are the lowest and highest
        // frequencies accepted; 9750 and 12751 are refused further down.
        QTest::newRow("separators dropped, both ends of the band")
            << QByteArray("10.700\tH\r\n12,750\tV\r\n") << "" << QStringList{"10700", "12750"}
            << QStringList{"", ""} << QList<int>{0, 0};
        // Program lines may start with two or with three TABs. A line of TABs only is skipped, and
        // the names are joined with a trailing CR LF each. The row with two names gets height 410
        // and the row with none gets 0.
        QTest::newRow("program lines with two and three TABs, TABs alone dropped")
            << QByteArray("11778\tV\t\t\t\t\t\r\n\t\tZDF\r\n\t\t\t3sat\r\n\t\t\t\r\n12109\tH\t\r\n") << ""
            << QStringList{"11778", "12109"} << QStringList{"ZDF\r\n3sat\r\n", ""} << QList<int>{410, 0};
        // "Lost" comes before any transponder, so it is appended to the comment as its own line
        // instead of being dropped.
        QTest::newRow("program lines above the first transponder join the comment")
            << QByteArray("# c\r\n\t\t\tLost\r\n11778\tV\r\n\t\t\tKept\r\n") << "c\r\nLost"
            << QStringList{"11778"} << QStringList{"Kept\r\n"} << QList<int>{205};
        // A name in the transponder line's last field stands only while no program lines follow.
        // The second row's "Own" is replaced by the "Line" below it.
        QTest::newRow("a name on the transponder line gives way to program lines")
            << QByteArray("11778\tV\t\t\t\t\tOwn\r\n12109\tH\t\t\t\t\tOwn\r\n\t\t\tLine\r\n") << ""
            << QStringList{"11778", "12109"} << QStringList{"Own\r\n", "Line\r\n"} << QList<int>{205, 205};
    }
    void reading()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, comment);
        QFETCH(QStringList, frequencies);
        QFETCH(QStringList, programs);
        QFETCH(QList<int>, heights);
        Editing e(file);
        // A file that reads cleanly leaves the editor loaded; a refused file makes it unload
        // itself, as the next test shows.
        QVERIFY(e.dlg().dataLoaded);
        QVERIFY(!e.dlg().unloaded());
        QCOMPARE(e.dlg().txtInfo.text, comment);
        QCOMPARE(column(e.dlg(), SatelliteGrid::FrequencyColumn), frequencies);
        QCOMPARE(column(e.dlg(), SatelliteGrid::ProgramColumn), programs);
        QCOMPARE(e.dlg().flgSAT.rowHeights.mid(1), heights);
    }

    void readingRefusesFrequenciesOutsideTheBand_data()
    {
        QTest::addColumn<QByteArray>("file");
        // A single bad line refuses the whole file, even when it comes after a valid transponder
        // such as 11778.
        QTest::newRow("9750") << QByteArray("11778\tV\r\n9750\tH\r\n");
        QTest::newRow("12751") << QByteArray("12751\tH\r\n");
        QTest::newRow("not a number") << QByteArray("11778a\tH\r\n");
    }
    void readingRefusesFrequenciesOutsideTheBand()
    {
        QFETCH(QByteArray, file);
        TestApp app(TestApp::Data::Empty);
        app.writeFile("Channellists/Bad.txt", file);
        // The editor is built directly rather than through Editing, so that message 3064 can be
        // queued before activation reads the file.
        D d(*app.session, app.appPath("Channellists/Bad.txt"), D::Mode::Edit);
        app.prompter.expect(BoxAnswer::Ok, GetMessageText(*app.session, 3064));
        d.Form_Activate();
        QVERIFY(d.unloaded());
        QCOMPARE(app.prompter.last().title, QStringLiteral("KSW410_Duvizivire"));
        // Refusing the file never rewrites it: the bytes on disk are exactly those written before.
        QCOMPARE(readAll(app.appPath("Channellists/Bad.txt")), file);
    }

    void programColumnWidth()
    {
        Editing names(QByteArray("11778\tV\r\n\t\t\tDas Erste HD\r\n"));
        // A file with program names widens the program column to 48 * 12. A file without names
        // keeps 1059, the width column 0 has in a new grid.
        QCOMPARE(names.dlg().flgSAT.colWidths[SatelliteGrid::ProgramColumn], 48 * 12);
        Editing none(QByteArray("11778\tV\r\n"));
        QCOMPARE(none.dlg().flgSAT.colWidths[SatelliteGrid::ProgramColumn], 1059);
    }

    // --- writing ------------------------------------------------------------------------------------

    void writing()
    {
        Editing e(QByteArray(), D::Mode::Create);
        e.setRow(1, {"11954", "H", "DVB-S", "27500", "3/4", "63", "ZDF\r\n\r\n3sat"});
        // Row 2 carries every field except the frequency and is left out entirely. Row 3's
        // frequency is only a line break and is left out too.
        e.setRow(2, {"", "V", "DVB-S", "22000", "", "", "lost"}); // no frequency: not written
        e.setRow(3, {"\r\n", "V"});
        e.setRow(4, {"12109", "V", "DVB-S2"});
        // An empty comment is written as a bare "#". Each transponder line has seven TAB-separated
        // fields, with the name field left empty. The program cell "ZDF\r\n\r\n3sat" gives two
        // program lines, because its empty line is dropped. Row 4's missing symbol rate, FEC and
        // number become empty fields.
        QCOMPARE(e.ok(false), QByteArray("#\r\n" + Header +
                                         "11954\tH\tDVB-S\t27500\t3/4\t63\t\r\n\t\t\tZDF\r\n\t\t\t3sat\r\n"
                                         "12109\tV\tDVB-S2\t\t\t\t\r\n"));
        QVERIFY(e.dlg().unloaded());
        QCOMPARE(e.app.prompter.shown().size(), 1); // no 3038 for a new file
    }

    void okThatCannotWriteKeepsTheWindow()
    {
        Editing e(QByteArray(), D::Mode::Create);
        e.dlg().flgSAT.cell(1, 0) = "11778";
        // Removing the folder makes the write fail. The test then expects message 3023, the window
        // to stay open, and the grid to keep the typed frequency.
        QVERIFY(QDir(e.app.appPath("Channellists")).removeRecursively());
        e.app.prompter.expect(BoxAnswer::Ok, GetMessageText(e.s(), 3023));
        e.dlg().cmdOK_Click();
        QVERIFY(!e.dlg().unloaded());
        QCOMPARE(e.dlg().flgSAT.cell(1, 0), QStringLiteral("11778"));
    }

    void shippedListsSurviveReadAndWrite()
    {
        // KSW_INSTALL_DATA is a build-time macro naming the installed data folder. The test needs
        // at least six shipped lists.
        const QStringList names =
            QDir(QStringLiteral(KSW_INSTALL_DATA) + "/Channellists").entryList({"*.txt"});
        QVERIFY(names.size() >= 6);
        for (const QString& name : names) {
            const QByteArray bytes = readAll(QStringLiteral(KSW_INSTALL_DATA) + "/Channellists/" + name);
            Editing e(bytes);
            QVERIFY2(!e.dlg().unloaded(), qPrintable(name));
            // Each shipped list must come back byte for byte after being read and saved with OK.
            // The 3038 question is answered Yes because the file already exists.
            QVERIFY2(e.ok(true) == bytes, qPrintable(name));
        }
        // A description with an empty last line survives too.
        const QByteArray own =
            "# one\r\n# \r\n#\r\n" + Header + "11778\tV\t\t\t\t\t\r\n\t\t\tA\r\n\t\t\tB\r\n";
        // The comment block "# one", "# ", "#" ends in an empty line; it must still come out as
        // the same three lines.
        Editing e(own);
        QCOMPARE(e.ok(true), own);
    }

    void okQuestionAnswers()
    {
        const QByteArray file = "#\r\n" + Header + "11778\tV\t\t\t\t\t\r\n";
        Editing no(file);
        no.dlg().flgSAT.cell(1, SatelliteGrid::PolarisationColumn) = "H";
        no.app.prompter.expect(BoxAnswer::No, GetMessageText(no.s(), 3038));
        no.dlg().cmdOK_Click();
        // No on 3038 keeps the editor open, so the user can go on editing.
        QVERIFY(!no.dlg().unloaded());
        Editing cancel(file);
        cancel.dlg().flgSAT.cell(1, SatelliteGrid::PolarisationColumn) = "H";
        cancel.app.prompter.expect(BoxAnswer::Cancel, GetMessageText(cancel.s(), 3038));
        cancel.dlg().cmdOK_Click();
        // Cancel on 3038 closes the editor without writing; the file keeps its original bytes
        // although the polarisation was changed to H.
        QVERIFY(cancel.dlg().unloaded());
        QCOMPARE(readAll(cancel.path), file);
    }

    // --- frequencies checked on entry and before writing ------------------------------------------

    void frequencyEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("message");
        // Message 0 means the text is accepted. An empty cell and a thousands mark pass;
        // non-numeric text gives 3061, text below 10700 gives 3062 and text above 12750 gives
        // 3063.
        QTest::newRow("number") << "11778" << 0;
        QTest::newRow("with a thousands mark") << "11.778" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("text") << "11778 MHz" << 3061;
        QTest::newRow("too low") << "10699" << 3062;
        QTest::newRow("too high") << "12751" << 3063;
    }
    void frequencyEntry()
    {
        QFETCH(QString, typed);
        QFETCH(int, message);
        Editing e(QByteArray(), D::Mode::Create);
        D& d = e.dlg();
        // Entering the frequency column opens the text editor on the cell, which is why txtInp is
        // visible here.
        d.flgSAT_MoveTo(1, SatelliteGrid::FrequencyColumn);
        QVERIFY(d.txtInp.visible);
        d.txtInp.text = typed;
        if (message != 0) {
            // Retry: the editor stays with what was typed; Cancel: the text stands.
            e.app.prompter.expect(BoxAnswer::Retry, GetMessageText(e.s(), message));
            // Retry keeps the cell editor open with focus on it and the typed text in place. The
            // handler still returns true because it handled the key.
            QVERIFY(d.txtInp_KeyDown(D::KeyEnter, false, false, false));
            QVERIFY(d.txtInp.visible);
            QCOMPARE(d.focus, D::Focus::Editor);
            QCOMPARE(e.app.prompter.last().buttons, BoxButtons::RetryCancel);
            e.app.prompter.expect(BoxAnswer::Cancel, GetMessageText(e.s(), message));
        }
        // The second Enter is answered with Cancel, or raises no box for a valid text. Either way
        // the typed text goes into the cell, even an invalid one.
        QVERIFY(d.txtInp_KeyDown(D::KeyEnter, false, false, false));
        QVERIFY(!d.txtInp.visible);
        QCOMPARE(d.flgSAT.cell(1, SatelliteGrid::FrequencyColumn), typed);

        // OK refuses to write it and puts the editor on the cell.
        d.flgSAT_MoveTo(2, SatelliteGrid::PolarisationColumn);
        if (message != 0) {
            // OK checks the frequencies again before writing. Cancel on the message writes no
            // file, puts the cursor back on row 1's frequency cell and reopens the editor with the
            // bad text.
            e.app.prompter.expect(BoxAnswer::Cancel, GetMessageText(e.s(), message));
            d.cmdOK_Click();
            QVERIFY(!d.unloaded());
            QVERIFY(!QFile::exists(e.path));
            QCOMPARE(d.flgSAT.row, 1);
            QCOMPARE(d.flgSAT.col, int(SatelliteGrid::FrequencyColumn));
            QVERIFY(d.txtInp.visible);
            QCOMPARE(d.txtInp.text, typed);
        } else {
            // A valid or empty frequency lets OK write the new file, and the editor unloads.
            e.ok(false);
            QVERIFY(d.unloaded());
        }
    }

    // --- the cell editor and the grid's keys -----------------------------------------------------

    void editorKeys()
    {
        Editing e(QByteArray("11778\tV\t\t\t\t1\t\r\n12109\tH\t\t\t\t2\t\r\n"));
        D& d = e.dlg();
        // Esc leaves the cell as it was, also when the grid moves on.
        d.flgSAT_MoveTo(1, SatelliteGrid::FrequencyColumn);
        QCOMPARE(d.txtInp.text, QStringLiteral("11778"));
        d.txtInp.text = "11000";
        // Esc closes the editor and drops the typed "11000". Moving to row 2 afterwards does not
        // commit it either.
        QVERIFY(d.txtInp_KeyDown(D::KeyEsc, false, false, false));
        QVERIFY(!d.txtInp.visible);
        d.flgSAT_MoveTo(2, SatelliteGrid::FrequencyColumn);
        QCOMPARE(d.flgSAT.cell(1, SatelliteGrid::FrequencyColumn), QStringLiteral("11778"));
        // Up on the first row keeps what was typed; Down moves and writes.
        d.txtInp.text = "12110";
        // Up from row 2 first writes "12110" into row 2 and then moves to row 1.
        QVERIFY(d.txtInp_KeyDown(D::KeyUp, false, false, false));
        QCOMPARE(d.flgSAT.row, 1);
        QCOMPARE(d.flgSAT.cell(2, SatelliteGrid::FrequencyColumn), QStringLiteral("12110"));
        d.txtInp.text = "11779";
        // On row 1, the first data row, Up cannot move further. "11779" is still written and the
        // editor stays open.
        QVERIFY(d.txtInp_KeyDown(D::KeyUp, false, false, false));
        QCOMPARE(d.flgSAT.row, 1);
        QCOMPARE(d.flgSAT.cell(1, SatelliteGrid::FrequencyColumn), QStringLiteral("11779"));
        QVERIFY(d.txtInp.visible);
        // Tab moves to the next column and sets the menus' marks there.
        QVERIFY(d.txtInp_KeyDown(D::KeyTab, false, false, false));
        QCOMPARE(d.flgSAT.col, int(SatelliteGrid::PolarisationColumn));
        QVERIFY(!d.txtInp.visible);
        QVERIFY(d.mRMPolV.checked && !d.mRMPolH.checked);

        // Line breaks: only the program column takes them, and its row grows.
        d.flgSAT_MoveTo(1, SatelliteGrid::TransponderNumberColumn);
        // In a column without line breaks, Enter is handled even with one of the modifier flags
        // set. A break that was pasted is stripped on commit, so "1\r\n2" becomes "12".
        QVERIFY(d.txtInp_KeyDown(D::KeyEnter, false, true, false));
        QVERIFY(d.txtInp_KeyDown(D::KeyEnter, true, false, false));
        d.txtInp.text = "1\r\n2"; // pasted
        QVERIFY(d.txtInp_KeyDown(D::KeyEnter, false, false, false));
        QCOMPARE(d.flgSAT.cell(1, SatelliteGrid::TransponderNumberColumn), QStringLiteral("12"));
        d.flgSAT_MoveTo(1, SatelliteGrid::ProgramColumn);
        d.txtInp.text = "ZDF";
        // In the program column this Enter returns false so the line edit inserts the break
        // itself. The row grows to 2 * 205 + 20 for two lines.
        QVERIFY(!d.txtInp_KeyDown(D::KeyEnter, false, true, false)); // the box inserts the break
        QCOMPARE(d.flgSAT.rowHeights[1], 2 * 205 + 20);
        d.txtInp.text = "ZDF\r\n3sat\r\n\r\n";
        QVERIFY(d.txtInp_KeyDown(D::KeyEnter, false, false, false));
        // Trailing empty lines are dropped on commit, so "ZDF\r\n3sat\r\n\r\n" becomes two lines.
        // The height stays that of two lines and focus returns to the grid.
        QCOMPARE(d.flgSAT.cell(1, SatelliteGrid::ProgramColumn), QStringLiteral("ZDF\r\n3sat"));
        QCOMPARE(d.flgSAT.rowHeights[1], 2 * 205 + 20);
        QCOMPARE(d.focus, D::Focus::Grid);
    }

    void gridKeys_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("popup");
        // Columns: 1 polarisation, 2 transmission mode, 3 symbol rate, 4 FEC, 6 programs. A cell
        // of "x" means the key left the preset text alone. popup names the menu the key is
        // expected to open, or None.
        const int none = int(D::Popup::None);
        QTest::newRow("pol H") << 1 << int('H') << "H" << none;
        QTest::newRow("pol V") << 1 << int('V') << "V" << none;
        QTest::newRow("pol P") << 1 << int('P') << "x" << int(D::Popup::Pol);
        QTest::newRow("pol Enter") << 1 << D::KeyEnter << "x" << int(D::Popup::Pol);
        QTest::newRow("mode S") << 2 << int('S') << "DVB-S" << none;
        // In the mode column H picks DVB-S2 and S picks DVB-S, while in the polarisation column H
        // sets "H". The same key means different things per column.
        QTest::newRow("mode H") << 2 << int('H') << "DVB-S2" << none;
        QTest::newRow("mode U") << 2 << int('U') << "x" << int(D::Popup::Serv);
        QTest::newRow("sr 1") << 3 << int('1') << "22000" << none;
        QTest::newRow("sr 2") << 3 << int('2') << "27500" << none;
        QTest::newRow("sr 3") << 3 << int('3') << "29700" << none;
        // Only 1 to 3 pick a symbol rate, since the menu has three entries. 4 neither sets the
        // cell nor opens a menu.
        QTest::newRow("sr 4 nothing") << 3 << int('4') << "x" << none;
        QTest::newRow("sr Enter") << 3 << D::KeyEnter << "x" << int(D::Popup::SR);
        QTest::newRow("fec F") << 4 << int('F') << "x" << int(D::Popup::FEC);
        QTest::newRow("fec Enter") << 4 << D::KeyEnter << "x" << int(D::Popup::FEC);
        QTest::newRow("pol wrong letter") << 1 << int('S') << "x" << none;
        QTest::newRow("delete") << 3 << D::KeyDelete << "" << none;
        QTest::newRow("delete in the program column") << 6 << D::KeyDelete << "" << none;
    }
    void gridKeys()
    {
        QFETCH(int, col);
        QFETCH(int, key);
        QFETCH(QString, cell);
        QFETCH(int, popup);
        Editing e(QByteArray(), D::Mode::Create);
        D& d = e.dlg();
        d.flgSAT.cell(2, col) = "x";
        d.flgSAT_MoveTo(2, col);
        // Entering a text column such as 6 opens the cell editor; Esc closes it so the next key
        // reaches the grid's own handler.
        d.txtInp_KeyDown(D::KeyEsc, false, false, false);
        // popup may still hold a menu from an earlier call. Comparing popupSerial before and after
        // tells whether this key opened one.
        const int serial = d.popupSerial;
        d.flgSAT_KeyDown(key);
        QCOMPARE(d.flgSAT.cell(2, col), cell);
        QCOMPARE(d.popupSerial != serial ? int(d.popup) : int(D::Popup::None), popup);
        // A deleted cell stays empty when the grid moves on.
        d.flgSAT_MoveTo(3, col);
        QCOMPARE(d.flgSAT.cell(2, col), cell);
    }

    void choiceMenusAndMouse()
    {
        Editing e(QByteArray(), D::Mode::Create);
        D& d = e.dlg();
        // A click on a choice column opens that column's menu, whatever the third argument. Menu
        // item 9 of the FEC menu gives "7/8" and moves the mark to item 9.
        d.flgSAT_MouseDown(1, SatelliteGrid::FecColumn, false);
        QCOMPARE(d.popup, D::Popup::FEC);
        d.mRM_FEC_Click(9);
        QCOMPARE(d.flgSAT.cell(1, SatelliteGrid::FecColumn), QStringLiteral("7/8"));
        QVERIFY(d.mRM_iFEC[9].checked && !d.mRM_iFEC[8].checked);
        d.flgSAT_MouseDown(1, SatelliteGrid::TransmissionModeColumn, true);
        QCOMPARE(d.popup, D::Popup::Serv);
        // Item 1 of the mode menu writes "DVB-S2" and marks the DVB-S2 entry instead of DVB-S.
        d.mRM_Serv_Click(1);
        QCOMPARE(d.flgSAT.cell(1, SatelliteGrid::TransmissionModeColumn), QStringLiteral("DVB-S2"));
        QVERIFY(d.mRM_SHD.checked && !d.mRM_SSD.checked);
        d.flgSAT_MouseDown(1, SatelliteGrid::SymbolRateColumn, false);
        d.mRMSR_Click(2);
        QCOMPARE(d.flgSAT.cell(1, SatelliteGrid::SymbolRateColumn), QStringLiteral("29700"));
        d.flgSAT_MouseDown(2, SatelliteGrid::PolarisationColumn, true);
        d.mRMPol_Click(0);
        QCOMPARE(d.flgSAT.cell(2, SatelliteGrid::PolarisationColumn), QStringLiteral("H"));
        // Entering a cell sets the marks from its text.
        d.flgSAT_MoveTo(1, SatelliteGrid::SymbolRateColumn);
        // Entering a cell marks the menu item that matches its text. Row 1 holds 29700, item 2;
        // row 3's empty cell leaves no item marked.
        QVERIFY(d.mRM_iSR[2].checked && !d.mRM_iSR[0].checked);
        d.flgSAT_MoveTo(3, SatelliteGrid::SymbolRateColumn);
        QVERIFY(!d.mRM_iSR[2].checked);
        // Clicking a text column opens the editor there, without a menu.
        const int serial = d.popupSerial;
        // A click on a text column opens the cell editor instead of a menu, so popupSerial does
        // not change.
        d.flgSAT_MouseDown(1, SatelliteGrid::TransponderNumberColumn, true);
        QVERIFY(d.txtInp.visible);
        QCOMPARE(d.popupSerial, serial);
    }

    // --- rows ---------------------------------------------------------------------------------------

    void deleteRow()
    {
        // Rows: 10700, 11000 with program A (height 205), 12000. No leaves all three rows, and the
        // question offers Yes and No only.
        Editing e(QByteArray("10700\tH\r\n11000\tV\r\n\t\t\tA\r\n12000\tH\r\n"));
        D& d = e.dlg();
        d.flgSAT_MoveTo(2, SatelliteGrid::PolarisationColumn);
        e.app.prompter.expect(BoxAnswer::No, QString::fromUtf8("Zeile wirklich löschen?"));
        d.cmdRowDel_Click();
        QCOMPARE(column(d, 0), QStringList({"10700", "11000", "12000"}));
        QCOMPARE(e.app.prompter.last().buttons, BoxButtons::YesNo);

        d.flgSAT_MoveTo(1, SatelliteGrid::FrequencyColumn);
        // The typed text is written into row 1 before it is deleted, so the rows left are
        // unaffected. Heights move with their rows and become {205, 0}. The cursor cell is entered
        // again and shows its new text, 11000.
        d.txtInp.text = "10800"; // written before the rows move
        e.app.prompter.expect(BoxAnswer::Yes);
        d.cmdRowDel_Click();
        QCOMPARE(column(d, 0), QStringList({"11000", "12000"}));
        QCOMPARE(d.flgSAT.rowHeights.mid(1), QList<int>({205, 0}));
        QCOMPARE(d.txtInp.text, QStringLiteral("11000")); // the cell is entered again

        d.flgSAT_MoveTo(2, SatelliteGrid::PolarisationColumn);
        e.app.prompter.expect(BoxAnswer::Yes);
        d.cmdRowDel_Click();
        QCOMPARE(column(d, 0), QStringList({"11000"}));
        // Deleting the last data row while on row 2 moves the cursor up to row 1, the only row
        // left.
        QCOMPARE(d.flgSAT.row, 1);
        e.app.prompter.expect(BoxAnswer::Yes);
        d.cmdRowDel_Click();
        QCOMPARE(d.flgSAT.rows(), 1);
        e.app.prompter.expect(BoxAnswer::Yes);
        // With only the heading row left, Delete Row removes nothing. Add Row then gives one data
        // row with the cursor on it.
        d.cmdRowDel_Click(); // the headings stay
        QCOMPARE(d.flgSAT.rows(), 1);
        d.cmdRowAdd_Click();
        QCOMPARE(d.flgSAT.rows(), 2);
        QCOMPARE(d.flgSAT.row, 1);
    }

    void sort_data()
    {
        QTest::addColumn<QStringList>("frequencies");
        QTest::addColumn<QStringList>("sorted");
        // Sorting compares texts, not values. An empty frequency sorts first, "9750" sorts after
        // "12750" because '9' > '1', and "A" comes before "a" before "b".
        QTest::newRow("empty first") << QStringList{"12750", "10700", ""}
                                     << QStringList{"", "10700", "12750"};
        QTest::newRow("by character, not by value")
            << QStringList{"9750", "12750", "10700"} << QStringList{"10700", "12750", "9750"};
        QTest::newRow("one row") << QStringList{"11778"} << QStringList{"11778"};
        QTest::newRow("upper case key") << QStringList{"b", "A", "a"} << QStringList{"A", "a", "b"};
    }
    void sort()
    {
        QFETCH(QStringList, frequencies);
        QFETCH(QStringList, sorted);
        Editing e(QByteArray(), D::Mode::Create);
        D& d = e.dlg();
        // The grid is cut down to exactly one data row per input by removing cells and heights
        // directly, which raises no question. Each row's height is set to its index in the input,
        // so the test can see where each row went.
        while (d.flgSAT.rows() > frequencies.size() + 1) {
            d.flgSAT.cells.removeLast();
            d.flgSAT.rowHeights.removeLast();
        }
        for (int i = 0; i < frequencies.size(); ++i) {
            d.flgSAT.cell(i + 1, 0) = frequencies[i];
            d.flgSAT.cell(i + 1, SatelliteGrid::TransponderNumberColumn) = frequencies[i] + "tp";
            d.flgSAT.rowHeights[i + 1] = i;
        }
        d.cmdSort_Click();
        QCOMPARE(column(d, 0), sorted);
        for (int r = 1; r < d.flgSAT.rows(); ++r) {
            QCOMPARE(d.flgSAT.cell(r, SatelliteGrid::TransponderNumberColumn),
                     d.flgSAT.cell(r, 0) + "tp"); // rows move whole
            // A row's height must equal the original index of its frequency. For example, "10700"
            // started at index 1, so wherever it lands its height is 1.
            QCOMPARE(d.flgSAT.rowHeights[r], int(frequencies.indexOf(d.flgSAT.cell(r, 0))));
        }
    }

    // --- the menu commands --------------------------------------------------------------------------

    void createKeepsTheOldFileUntilOk()
    {
        // The full data set ships "Astra 19.2E.txt", so choosing it for a new list hits an
        // existing file.
        TestApp app;
        Session& s = *app.session;
        const QString path = app.appPath("Channellists/Astra 19.2E.txt");
        const QByteArray old = readAll(path);
        QVERIFY(!old.isEmpty());
        // No: the save dialog again; Yes: the editor, the old file still there.
        app.chooser.expect(path);
        app.chooser.expect(path);
        app.prompter.expect(BoxAnswer::No, GetMessageText(s, 3008));
        app.prompter.expect(BoxAnswer::Yes, GetMessageText(s, 3008));
        satellites::mSatAdd_Click(s);
        // No on 3008 opens the save dialog again, which gives two requests. The first has title
        // 3105 and is a Save dialog. The question offers Yes, No and Cancel.
        QCOMPARE(app.chooser.requests().size(), 2);
        QCOMPARE(app.chooser.requests().first().title, GetMessageText(s, 3105));
        QCOMPARE(app.chooser.requests().first().mode, FileDialogRequest::Mode::Save);
        QCOMPARE(app.prompter.last().buttons, BoxButtons::YesNoCancel);
        auto* d = dynamic_cast<D*>(s.windows->openDialog(D::Name));
        QVERIFY(d);
        QCOMPARE(d->mode, D::Mode::Create);
        d->Form_Activate();
        // Create mode does not read the existing file. Cancel then leaves it untouched, so the old
        // file is replaced only on OK.
        QCOMPARE(d->flgSAT.rows(), 10); // create mode does not read
        QCOMPARE(readAll(path), old);
        d->cmdCancel_Click();
        QCOMPARE(readAll(path), old);

        // Yes, then OK: replaced without a second question.
        app.chooser.expect(path);
        app.prompter.expect(BoxAnswer::Yes, GetMessageText(s, 3008));
        satellites::mSatAdd_Click(s);
        d = dynamic_cast<D*>(s.windows->openDialog(D::Name));
        QVERIFY(d);
        d->flgSAT.cell(1, 0) = "11778";
        app.prompter.expect(BoxAnswer::Ok, GetMessageText(s, 3018));
        d->cmdOK_Click();
        // Only 3018 is asked, with no 3038, because the Create question was already answered.
        // Empty fields are written for the polarisation and the other columns left blank.
        QCOMPARE(readAll(path), QByteArray("#\r\n" + Header + "11778\t\t\t\t\t\t\r\n"));

        // Cancel in the question ends the command.
        app.chooser.expect(path);
        app.prompter.expect(BoxAnswer::Cancel, GetMessageText(s, 3008));
        satellites::mSatAdd_Click(s);
        // Cancel on 3008 ends the command, and no editor is opened.
        QVERIFY(!s.windows->openDialog(D::Name));
    }

    void editAndDelete()
    {
        TestApp app;
        Session& s = *app.session;
        const QString missing = app.appPath("Channellists/Nowhere.txt");
        const QString path = app.appPath("Channellists/Thor 0.8W.txt");
        // Edit: a missing file, Yes: the open dialog again.
        app.chooser.expect(missing);
        app.chooser.expect(path);
        // A missing file raises 3010; Yes shows the open dialog again, titled 3106, and the editor
        // then opens the file chosen second.
        app.prompter.expect(BoxAnswer::Yes, GetMessageText(s, 3010));
        satellites::mSatEdit_Click(s);
        QCOMPARE(app.chooser.requests().first().title, GetMessageText(s, 3106));
        auto* d = dynamic_cast<D*>(s.windows->openDialog(D::Name));
        QVERIFY(d);
        QCOMPARE(d->mode, D::Mode::Edit);
        QCOMPARE(d->fileName, path);

        // While it is open a satellite command brings it to the front and does nothing else.
        auto& windows = dynamic_cast<HeadlessWindows&>(*s.windows);
        // With the editor open, Delete Satellite only raises it, counted by broughtToFront. It
        // neither asks a question nor deletes the file.
        satellites::mSatDel_Click(s);
        QCOMPARE(windows.broughtToFront, 1);
        QVERIFY(QFile::exists(path));
        d->closeBox();

        // Edit: No ends the command without the editor.
        app.chooser.expect(missing);
        app.prompter.expect(BoxAnswer::No, GetMessageText(s, 3010));
        satellites::mSatEdit_Click(s);
        QVERIFY(!s.windows->openDialog(D::Name));

        // Delete: a missing file asks with Yes and No only and shows the dialog again with the
        // name typed; the file goes after the question, then 3011.
        app.chooser.expect(missing);
        app.chooser.expect(path);
        app.prompter.expect(BoxAnswer::Yes, GetMessageText(s, 3010));
        app.prompter.expect(BoxAnswer::Yes, "Delete the file");
        app.prompter.expect(BoxAnswer::Ok, GetMessageText(s, 3011));
        satellites::mSatDel_Click(s);
        // The 3010 question is the third box from the end, before the delete question and 3011,
        // and offers only Yes and No. The repeated dialog is titled 3107 and proposes the missing
        // name.
        QCOMPARE(app.prompter.shown().at(app.prompter.shown().size() - 3).buttons, BoxButtons::YesNo);
        QCOMPARE(app.chooser.requests().last().title, GetMessageText(s, 3107));
        QCOMPARE(app.chooser.requests().last().fileName, missing);
        QVERIFY(!QFile::exists(path));

        // A cancelled dialog: no box, the dialog-cancelled flag.
        app.chooser.expect(std::nullopt);
        satellites::mSatDel_Click(s);
        // A cancelled file dialog shows no box and sets the session's dialogCancelled flag.
        QVERIFY(s.dialogCancelled);
        // Another command at work: nothing happens.
        s.form.busy = true;
        satellites::mSatAdd_Click(s);
        // While the form is busy, Create Satellite does not open the file dialog.
        QCOMPARE(app.chooser.pending(), 0);
    }

    // The file a satellite command chooses goes into the name field the file commands share (the
    // next dialog proposes it); the last-used folder stays that of the other file commands.
    void satelliteCommandsKeepTheChosenName_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Create") << "create";
        QTest::newRow("Edit") << "edit";
        QTest::newRow("Delete") << "delete";
    }
    void satelliteCommandsKeepTheChosenName()
    {
        QFETCH(QString, command);
        TestApp app;
        Session& s = *app.session;
        const QString path = app.appPath("Channellists/Thor 0.8W.txt");
        app.chooser.expect(path);
        if (command == "create") {
            app.prompter.expect(BoxAnswer::Yes, GetMessageText(s, 3008));
            satellites::mSatAdd_Click(s);
        } else if (command == "edit") {
            satellites::mSatEdit_Click(s);
        } else {
            app.prompter.expect(BoxAnswer::No, "Delete the file");
            satellites::mSatDel_Click(s);
        }
        QCOMPARE(s.lastFileName, QString("Thor 0.8W.txt"));
        QVERIFY(s.lastFolder.isEmpty());
        // Unloading an editor left open by Create or Edit keeps it from taking over the next
        // command, which would otherwise only bring it to the front.
        if (auto* d = s.windows->openDialog(D::Name))
            d->unload();

        app.chooser.expect(std::nullopt);
        satellites::mSatEdit_Click(s);
        // The next Edit dialog proposes the bare file name kept from the previous command, without
        // its folder.
        QCOMPARE(app.chooser.requests().last().fileName, QString("Thor 0.8W.txt"));
    }

    // No folder outlives a run: after a file was chosen, the stored settings hold nothing new, and
    // the next run's first dialog opens in the current folder.
    void noFolderOutlivesTheRun()
    {
        // The settings object outlives both app instances, so anything the first run stored would
        // be visible to the second.
        MemorySettings stored;
        QTemporaryDir lists;
        QVERIFY(lists.isValid());
        // The chosen list lies in a temporary folder outside the application folder, so its folder
        // differs from every default.
        const QString path = lists.filePath("Own.txt");
        {
            TestApp app;
            Session& s = *app.session;
            s.settings = &stored;
            QVERIFY(QFile::copy(app.appPath("Channellists/Thor 0.8W.txt"), path));
            app.chooser.expect(path);
            satellites::mSatEdit_Click(s);
            // Even this first dialog opens in the current folder, with a trailing '/'.
            QCOMPARE(app.chooser.requests().last().folder, QDir::currentPath() + "/");
        }
        QCOMPARE(stored.size(), 0);
        TestApp app;
        Session& s = *app.session;
        s.settings = &stored;
        app.chooser.expect(std::nullopt);
        satellites::mSatEdit_Click(s);
        QCOMPARE(app.chooser.requests().last().folder, QDir::currentPath() + "/");
    }

    // Delete Satellite starts among the satellite lists with an empty name field, whatever the last
    // dialog left (here a project just saved), and asks before it deletes: only Yes deletes.
    void deleteAsksFirst_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("question"); // %1: the file's path with native separators
        // The question's %1 is filled with the path in native separators. Language 1 asks in
        // English and language 0 in German.
        QTest::newRow("Yes") << 1 << true << "Delete the file %1?";
        QTest::newRow("No") << 1 << false << "Delete the file %1?";
        QTest::newRow("German No") << 0 << false << "Datei %1 wirklich löschen?";
    }
    void deleteAsksFirst()
    {
        QFETCH(int, language);
        QFETCH(bool, yes);
        QFETCH(QString, question);
        TestApp app;
        Session& s = *app.session;
        s.language = language;
        // The folder and name preset here stand for a project just saved; the delete dialog must
        // ignore both.
        s.lastFolder = app.tempDir() + '/';
        s.lastFileName = "job.cfg";
        const QString path = app.appPath("Channellists/Thor 0.8W.txt");
        const QByteArray bytes = readAll(path);
        app.chooser.expect(path);
        // The question is queued without a text and compared afterwards, so the same queue serves
        // every language.
        app.prompter.expect(yes ? BoxAnswer::Yes : BoxAnswer::No);
        if (yes)
            app.prompter.expect(BoxAnswer::Ok, GetMessageText(s, 3011));
        satellites::mSatDel_Click(s);

        const FileDialogRequest& request = app.chooser.requests().first();
        // The delete dialog opens in Channellists with an empty name and in Open mode, whatever
        // lastFolder and lastFileName held.
        QCOMPARE(request.folder, app.appPath("Channellists") + '/');
        QCOMPARE(request.fileName, QString());
        QCOMPARE(request.mode, FileDialogRequest::Mode::Open);
        const MessageBoxRequest& asked = app.prompter.shown().first();
        QCOMPARE(asked.text, question.arg(QDir::toNativeSeparators(path)));
        QCOMPARE(asked.icon, BoxIcon::Question);
        QCOMPARE(asked.buttons, BoxButtons::YesNo);
        // The question box has a question icon, Yes and No buttons, and No as its default.
        QCOMPARE(asked.defaultAnswer, BoxAnswer::No);
        QCOMPARE(asked.title, QStringLiteral("KSW410_Duvizivire"));
        if (!yes)
            QCOMPARE(readAll(path), bytes);
        QCOMPARE(QFile::exists(path), !yes);
        // The chosen file goes into the name field the file commands share; the folder stays.
        QCOMPARE(s.lastFileName, QStringLiteral("Thor 0.8W.txt"));
        // After the command the name field holds the chosen file's name, while lastFolder keeps
        // the preset temporary folder.
        QCOMPARE(s.lastFolder, app.tempDir() + '/');
    }

    // Delete Satellite deletes satellite lists only: a file that is not a ".txt" directly in
    // Channellists, or that the satellite editor cannot read, stays, and the user is told why.
    void deleteRefusesWhatIsNoSatelliteList_data()
    {
        // A path starting with "work/" goes into a temporary folder outside the application; any
        // other path is relative to the application folder. An empty byte array in the last row
        // stands for a folder, not a file.
        QTest::addColumn<QString>("where"); // relative to the application folder, or "work/..."
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray list = readAll(testDataPath("TestSat.txt"));
        const QByteArray project = "[VERSION-CONTROL]\r\nConfigName=KSW410 CONFIG\r\n";
        QTest::newRow("a project elsewhere") << "work/job.cfg" << project;
        QTest::newRow("a list outside Channellists") << "work/Thor.txt" << list;
        QTest::newRow("a list in the application folder") << "Thor.txt" << list;
        QTest::newRow("a list in a folder below") << "Channellists/old/Thor.txt" << list;
        QTest::newRow("another ending in Channellists") << "Channellists/job.cfg" << project;
        // The name and place are right here, but the content is not a list the editor can read, so
        // the file is refused anyway.
        QTest::newRow("a project named .txt") << "Channellists/job.txt" << project;
        QTest::newRow("a device data file named .txt")
            << "Channellists/plan.txt" << readAll(testDataPath("full-plan.hex"));
        QTest::newRow("a folder named .txt") << "Channellists/Folder.txt" << QByteArray();
    }
    void deleteRefusesWhatIsNoSatelliteList()
    {
        QFETCH(QString, where);
        QFETCH(QByteArray, bytes);
        TestApp app;
        Session& s = *app.session;
        QTemporaryDir work;
        // mid(5) strips the "work/" prefix before the path is joined onto the temporary folder.
        const QString path = where.startsWith("work/") ? work.filePath(where.mid(5)) : app.appPath(where);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // For the folder case a subfolder is created inside it, so the folder cannot be removed as
        // if it were empty.
        if (where.endsWith("Folder.txt"))
            QVERIFY(QDir().mkpath(path + "/inside"));
        else
            QVERIFY(writeAll(path, bytes));
        app.chooser.expect(path);
        app.prompter.expect(BoxAnswer::Ok, QDir::toNativeSeparators(path) +
                                               " is not a satellite list. The file is not deleted.");
        satellites::mSatDel_Click(s);
        // A refused file gets an information box and no question: exactly one box is shown, and
        // the content or folder is left as it was.
        QCOMPARE(app.prompter.last().icon, BoxIcon::Information);
        QCOMPARE(app.prompter.shown().size(), 1); // no question
        if (where.endsWith("Folder.txt"))
            QVERIFY(QFileInfo(path + "/inside").isDir());
        else
            QCOMPARE(readAll(path), bytes);
    }

    // --- the inputs' satellite lists -----------------------------------------------------------

    // A list created with the editor is offered by all four inputs at once, in the folder's order.
    // The entries after it move down without any reaction: every input keeps its satellite, and so
    // do its output channels.
    void createdListShowsUpAtOnce()
    {
        TwoSatellites run;
        Session& s = run.s();
        // TestSat is index 3 in unused, user-defined, HighSat, TestSat, and channel 1 was assigned
        // from it.
        QCOMPARE(s.channel(1).satelliteIndex, int16_t(3));
        const QString entry = channellist::entryText(s, 0);
        QVERIFY(entry.contains("TestSat"));
        // The name is typed without ".txt", and the list shows up as "Astra 5.0E".
        run.app.chooser.expect(run.app.appPath("Channellists/Astra 5.0E")); // typed without ".txt"
        satellites::mSatAdd_Click(s);
        auto* d = dynamic_cast<D*>(s.windows->openDialog(D::Name));
        QVERIFY(d);
        d->flgSAT.cell(1, 0) = "11778";
        d->flgSAT.cell(1, SatelliteGrid::PolarisationColumn) = "H";
        run.app.prompter.expect(BoxAnswer::Ok, GetMessageText(s, 3018));
        d->cmdOK_Click();

        // In folder order the new list comes before HighSat, so TestSat moves from index 3 to 4.
        // LNB input 0 and channel 1 follow it to 4, and the channel list entry text stays the
        // same.
        const QStringList all{"unused", "user-defined", "Astra 5.0E", "HighSat", "TestSat"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(run.items(i), all);
        QCOMPARE(run.selected(0), QStringLiteral("TestSat"));
        QCOMPARE(run.selected(1), QStringLiteral("HighSat"));
        QCOMPARE(run.selected(2), QStringLiteral("unused"));
        QCOMPARE(s.lnbInputs[0].satelliteIndex, int16_t(4));
        QCOMPARE(s.channel(1).satelliteIndex, int16_t(4));
        QCOMPARE(channellist::entryText(s, 0), entry);
        // Back on the Standard page the inputs take their LnbInput records: no question, no change.
        standard::showStandardPage(s);
        QCOMPARE(run.selected(0), QStringLiteral("TestSat"));
        QCOMPARE(s.channel(1).lnb, uint8_t(1));
        QCOMPARE(run.app.prompter.shown().size(), 1); // 3018 alone
    }

    // A deleted list drops out of the four inputs at once; an input that uses it keeps it, selected,
    // with its channels, until the next start.
    void deletedListDropsOutAtOnce()
    {
        const QByteArray copy = readAll(testDataPath("TestSat.txt"));
        // Both extra files are copies of TestSat, placed alphabetically before and after it, so
        // deleting one shifts the indices.
        TwoSatellites run({{"Channellists/Astra.txt", copy}, {"Channellists/Zeta.txt", copy}});
        Session& s = run.s();
        QCOMPARE(run.selected(0), QStringLiteral("TestSat"));
        const OutputChannel assigned = s.channel(1);
        const QString entry = channellist::entryText(s, 0);

        run.deleteList("Astra");
        for (int i = 0; i < 4; ++i)
            QCOMPARE(run.items(i), (QStringList{"unused", "user-defined", "HighSat", "TestSat", "Zeta"}));
        QCOMPARE(run.selected(0), QStringLiteral("TestSat"));
        QCOMPARE(run.selected(1), QStringLiteral("HighSat"));
        // With Astra gone TestSat moves up one place, and the channel's satellite index drops by
        // exactly one.
        QCOMPARE(s.channel(1).satelliteIndex, int16_t(assigned.satelliteIndex - 1));
        QCOMPARE(channellist::entryText(s, 0), entry);

        const OutputChannel moved = s.channel(1);
        run.deleteList("TestSat");
        // Input 0 still offers the deleted TestSat because it is selected there. The other three
        // inputs list only the files that remain.
        QCOMPARE(run.items(0), (QStringList{"unused", "user-defined", "HighSat", "TestSat", "Zeta"}));
        for (int i = 1; i < 4; ++i)
            QCOMPARE(run.items(i), (QStringList{"unused", "user-defined", "HighSat", "Zeta"}));
        QCOMPARE(run.selected(0), QStringLiteral("TestSat"));
        QCOMPARE(run.selected(1), QStringLiteral("HighSat"));
        QCOMPARE(s.channel(1), moved);
        standard::showStandardPage(s);
        QCOMPARE(run.selected(0), QStringLiteral("TestSat"));
        QCOMPARE(s.channel(1), moved);

        // LNB1's satellite is TestSat, whose file is gone, not the list now at its position in the
        // other inputs' lists (Zeta, a copy of it): no transponders to offer, none to look up.
        run.app.prompter.expect(BoxAnswer::Ok, GetMessageText(s, 3047));
        // Selecting input 0 again shows 3047, since TestSat's file is gone. The frequency lookup
        // then fails rather than using Zeta, now at TestSat's old position.
        standard::selectInput(s, 0);
        run.app.prompter.expect(BoxAnswer::Ok, "Frequency 10743 MHz not found");
        QVERIFY(!channellist::entryText(s, 0).contains("Zeta"));
    }

    // A file that cannot be deleted after the user agreed: the file error report, and the file
    // stays (here the list is replaced by a folder while the question is open).
    void deleteFailureIsReported()
    {
        TestApp app;
        Session& s = *app.session;
        const QString path = app.appPath("Channellists/Thor 0.8W.txt");
        // onShow runs while a box is on screen. On the delete question it swaps the list file for
        // a folder, so the delete that follows Yes fails.
        app.prompter.onShow = [&](const MessageBoxRequest& box) {
            if (box.icon == BoxIcon::Question)
                QVERIFY(QFile::remove(path) && QDir().mkpath(path + "/inside"));
        };
        app.chooser.expect(path);
        app.prompter.expect(BoxAnswer::Yes, "Delete the file");
        app.prompter.expect(BoxAnswer::Ok, GetMessageText(s, 3023));
        satellites::mSatDel_Click(s);
        // The failure report is message 3023, and its text includes 3026; the folder stays in
        // place of the file.
        QVERIFY(app.prompter.last().text.contains(GetMessageText(s, 3026)));
        QVERIFY(QFileInfo(path).isDir());
    }

    // --- import of scan tables ----------------------------------------------------------------------

    void oneLineForm_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("expected"); // frequency pol mode sr fec, or empty when skipped
        // Frequency and symbol rate are converted to MHz and ks/s: 11727000 becomes 11727 and
        // 27500000 becomes 27500.
        QTest::newRow("DVB-S") << QByteArray("S 11727000 V 27500000 3/4") << "11727 V DVB-S 27500 3/4";
        // In a DVB-S2 line the field after the symbol rate is AUTO, and the FEC comes out empty.
        // The following modulation fields are not kept.
        QTest::newRow("DVB-S2 with roll-off and modulation")
            << QByteArray("S2 10730000 V 27500000 AUTO AUTO 8PSK ") << "10730 V DVB-S2 27500 ";
        QTest::newRow("C band") << QByteArray("S 3884000 R 27500000 AUTO") << "";
        QTest::newRow("terrestrial") << QByteArray("T 474000000 8MHz 2/3 NONE QAM64 8k 1/8 NONE") << "";
        // "-" marks a comment line, which yields nothing and is not counted as skipped. An empty
        // expected text means exactly one skipped line.
        QTest::newRow("comment") << QByteArray("# S 11727000 V 27500000 3/4") << "-";
    }
    void oneLineForm()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, expected);
        DvbScanTableConverter c;
        // The lines have no line end of their own, so a newline is appended before the table is
        // handed over.
        c.addTable(line + "\n");
        const QList<TransponderEntry> list = c.transponders();
        if (expected == "-") {
            QVERIFY(list.isEmpty());
            QCOMPARE(c.skipped(), 0);
        } else if (expected.isEmpty()) {
            QVERIFY(list.isEmpty());
            QCOMPARE(c.skipped(), 1);
        } else {
            QCOMPARE(list.size(), 1);
            const TransponderEntry& t = list.first();
            QCOMPARE(
                QStringList({t.frequency, t.polarisation, t.transmissionMode, t.symbolRate, t.fec}).join(' '),
                expected);
        }
    }

    void importIntoTheGrid_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("frequencies");
        QTest::addColumn<QStringList>("modes");
        // skipped counts the lines left out: C band with circular polarisation in the first table,
        // and the two repeated transponders in the second.
        QTest::addColumn<int>("skipped");
        // Real tables of Debian's dtv-scan-tables: C band with circular polarisation is left out.
        QTest::newRow("dvbv5") << "dvb/Belintersat-1-51.5E" << QStringList{"11010", "11350"}
                               << QStringList{"DVB-S2", "DVB-S2"} << 4;
        // Two lines repeat a transponder at 12265 H and 12303 H.
        QTest::newRow("one-line form")
            << "dvb/Badr-5-26.0E.legacy"
            << QStringList{"10730", "11881", "11900", "12265", "12284", "12303", "12322"}
            << QStringList{"DVB-S2", "DVB-S2", "DVB-S", "DVB-S", "DVB-S", "DVB-S2", "DVB-S"} << 2;
    }
    void importIntoTheGrid()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, frequencies);
        QFETCH(QStringList, modes);
        QFETCH(int, skipped);
        Editing e(QByteArray(), D::Mode::Create);
        D& d = e.dlg();
        // Row 1 and row 3 have frequencies and row 2 has only a transponder number. The import
        // appends after row 3 and leaves all three rows as they are.
        d.flgSAT.cell(1, 0) = "12000";
        d.flgSAT.cell(2, SatelliteGrid::TransponderNumberColumn) = "kept"; // a row with text but no frequency
        d.flgSAT.cell(3, 0) = "11000";
        e.app.chooser.expect(testDataPath(table));
        e.app.prompter.expect(BoxAnswer::Ok);
        d.cmdImport_Click();
        // The summary box reports the number imported and the number skipped, for example 7 and 2
        // for the one-line table.
        QCOMPARE(e.app.prompter.last().text,
                 QString("%1 transponders imported, %2 skipped").arg(frequencies.size()).arg(skipped));
        QCOMPARE(e.app.chooser.requests().last().title, QStringLiteral("Import..."));
        QCOMPARE(column(d, 0), QStringList({"12000", "", "11000"}) + frequencies);
        QCOMPARE(column(d, SatelliteGrid::TransmissionModeColumn).mid(3), modes);
        // Row 4 is the first imported row, and its polarisation comes from the table's first kept
        // transponder.
        QCOMPARE(d.flgSAT.cell(4, SatelliteGrid::PolarisationColumn),
                 table.contains("Badr") ? QStringLiteral("V") : QStringLiteral("H"));
        QCOMPARE(column(d, SatelliteGrid::TransponderNumberColumn).at(1), QStringLiteral("kept"));

        // What the import puts into the grid is written and read back by the band split.
        e.ok(false);
        // Rows 1 and 3 were typed without a polarisation, so the band split counts only the
        // imported rows, for example 7 for the one-line table.
        const BandSplit split = SatelliteListReader::readBands(e.path);
        QCOMPARE(split.total(), frequencies.size()); // the rows typed before have no polarisation
    }

    // A channels.conf of two satellites: the one chosen in the list comes in with its programs.
    void importOfAChannelsConf()
    {
        Editing e(QByteArray(), D::Mode::Create);
        auto* windows = dynamic_cast<HeadlessWindows*>(e.s().windows);
        QVERIFY(windows);
        QStringList offered;
        // When the source choice dialog opens, this hook records the sources offered and picks the
        // second one. The file's other satellite is then skipped.
        windows->onModal = [&offered](Dialog& dialog) {
            auto& choice = dynamic_cast<SourceChoice&>(dialog);
            offered = choice.cbxSource.items;
            choice.cbxSource.index = 1;
            choice.cmdOK_Click();
        };
        e.app.chooser.expect(testDataPath("vdr/channels-two-satellites.conf"));
        e.app.prompter.expect(BoxAnswer::Ok);
        e.dlg().cmdImport_Click();
        QCOMPARE(offered, QStringList({"S19.2E", "S13.0E"}));
        QCOMPARE(e.app.prompter.last().text, QStringLiteral("2 transponders imported, 3 skipped"));
        QList<TransponderEntry> taken;
        // transponders() also returns the grid's empty rows, so only rows with a frequency are
        // compared.
        for (const TransponderEntry& t : e.dlg().flgSAT.transponders()) {
            if (!t.frequency.isEmpty())
                taken.append(t);
        }
        // Programs on the same transponder are grouped onto one row. The transponder number stays
        // empty because the file gives none.
        QCOMPARE(taken, (QList<TransponderEntry>{
                            {"10992", "V", "DVB-S2", "29900", "2/3", "", {"Rai 1 HD", "Rai 2 HD"}},
                            {"11137", "H", "DVB-S", "27500", "3/4", "", {"TV5MONDE Europe"}}}));

        // Cancelling the choice imports nothing.
        const int rows = e.dlg().flgSAT.rows();
        // Cancelling the choice leaves the row count as it was, so nothing is imported.
        windows->onModal = [](Dialog& dialog) { dynamic_cast<SourceChoice&>(dialog).cmdCancel_Click(); };
        e.app.chooser.expect(testDataPath("vdr/channels-two-satellites.conf"));
        e.dlg().cmdImport_Click();
        QCOMPARE(e.dlg().flgSAT.rows(), rows);
    }

    void importOfACableChannelsConfIsRefused()
    {
        Editing e(QByteArray(), D::Mode::Create);
        e.app.chooser.expect(testDataPath("vdr/channels.conf.cable"));
        // A cable channel file is refused with message 3098, whose %1 is filled with the file's
        // path. The grid keeps its 10 rows.
        e.app.prompter.expect(BoxAnswer::Ok,
                              GetMessageText(e.s(), 3098).arg(testDataPath("vdr/channels.conf.cable")));
        e.dlg().cmdImport_Click();
        QCOMPARE(e.dlg().flgSAT.rows(), 10);
    }

    void importOfAMissingTable()
    {
        Editing e(QByteArray(), D::Mode::Create);
        e.app.chooser.expect(e.app.appPath("no-such-table"));
        // A missing file gets the same message 3064 as a file that cannot be read, and the grid
        // keeps its 10 rows.
        e.app.prompter.expect(BoxAnswer::Ok, GetMessageText(e.s(), 3064));
        e.dlg().cmdImport_Click();
        QVERIFY(e.app.prompter.last().text.startsWith("53"));
        QCOMPARE(e.dlg().flgSAT.rows(), 10);
    }
};

// GUILESS_MAIN is enough because these tests call handlers directly and never show a real window,
// unlike the view test with its real windows.
QTEST_GUILESS_MAIN(TestSatEditor)
#include "tst_sateditor.moc"
