/*
 * Runs the dialog that creates or edits a satellite list file as a grid. Row 0 holds the column
 * headings, and each later row holds one transponder, with its program names in one cell separated
 * by CR LF. In edit mode Form_Activate reads the file once through SatelliteListDocument and fills
 * the rows with setRow, and import appends the rows of a DVB scan table. The frequency,
 * transponder-number and program columns are edited in txtInp, which enterCell opens and leaveCell
 * writes back; the other columns take values from keys or popup menus. OK checks every frequency,
 * asks before replacing an existing file and writes the grid through SatelliteListWriter.
 */
#include "satellites/dlgNewSAT.h"

#include "core/Cp1252.h"
#include "core/FileSystem.h"
#include "core/MessageCatalogue.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "satellites/DvbScanTableConverter.h"
#include "satellites/SatelliteList.h"
#include "satellites/SatelliteListDocument.h"
#include "satellites/SatelliteListWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

const QString dlgNewSAT::Name = QStringLiteral("dlgNewSAT");

namespace
{

const QString CrLf = QStringLiteral("\r\n");
const QString Source = QStringLiteral("dlgNewSAT");

constexpr int GridWidth = 7575;
constexpr int StartRows = 10;
// Each column starts with a seventh of the grid, less the grid lines.
const int ColumnWidth = static_cast<int>(std::lround(GridWidth / 7.0 - 23));
// Twips per character of the longest program name.
constexpr int CharWidth = 48;
// The folder Debian's dtv-scan-tables keeps its DVB-S tables in.
const QString ScanTableFolder = QStringLiteral("/usr/share/dvb/dvb-s");

// The menu item positions index these tables; GetFEC and GetSR clamp the index so that any int
// selects an entry.
const char16_t* const Fec[] = {u"1/2", u"1/3", u"1/4", u"2/3", u"2/5", u"3/4",
                               u"3/5", u"4/5", u"5/6", u"7/8", u"8/9", u"9/10"};
const char16_t* const Sr[] = {u"22000", u"27500", u"29700"};

int linesOf(const QString& text)
{
    // Counts CR LF pairs plus one: "a\r\nb" gives 2 and "" gives 1.
    return static_cast<int>(text.count(CrLf)) + 1;
}

QString withoutLineBreaks(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

// The program names of a row: its program cell split at CR LF.
QStringList programsOf(const QString& cell)
{
    // Empty pieces are dropped, so the CR LF that setRow writes after the last name adds no empty
    // program.
    QStringList names = cell.split(CrLf);
    names.removeAll(QString());
    return names;
}

} // namespace

QString dlgNewSAT::GetSR(int index)
{
    // An index out of range clamps to an end: GetSR(-1) gives "22000" and GetSR(9) gives "29700".
    return QString::fromUtf16(Sr[std::clamp(index, 0, SrCount - 1)]);
}

QString dlgNewSAT::GetFEC(int index)
{
    return QString::fromUtf16(Fec[std::clamp(index, 0, FecCount - 1)]);
}

dlgNewSAT::dlgNewSAT(Session& session, const QString& fileName, int16_t mode, bool replaceAgreed)
    : sFName(fileName), iOPMode(mode), m_s(session), m_replaceAgreed(replaceAgreed)
{
    caption = GetMessageText(m_s, 5110);
    lblInfo.caption = QStringLiteral("Info");
    txtInp.visible = false;
    cmdOK.caption = QStringLiteral("OK");
    cmdRowAdd.caption = GetMessageText(m_s, 5113);
    cmdRowDel.caption = GetMessageText(m_s, 5114);
    cmdCancel.caption = GetMessageText(m_s, 5115);
    cmdSort.caption = GetMessageText(m_s, 5116);
    cmdImport.caption = GetMessageText(m_s, 5124);
    mRMPolH.caption = QStringLiteral("Horizontal");
    mRMPolV.caption = QStringLiteral("Vertical");
    mRM_SSD.caption = QStringLiteral("DVB-S");
    mRM_SHD.caption = QStringLiteral("DVB-S2");
    for (int i = 0; i < SrCount; ++i)
        mRM_iSR[i].caption = QString::number(GetSR(i).toInt() / 1000) + QStringLiteral(".") +
                             GetSR(i).right(3) + QStringLiteral(" ks/s");
    for (int i = 0; i < FecCount; ++i)
        mRM_iFEC[i].caption = GetFEC(i);
    flgSAT.colWidths.fill(ColumnWidth);
    // A new grid starts with StartRows - 1, that is 9, empty transponder rows under the headings.
    clearGrid(StartRows - 1);
    bDataLoaded = false;
}

void dlgNewSAT::clearGrid(int transponderRows)
{
    // cells and rowHeights are rebuilt together and always keep the same length; every later
    // change to the grid keeps them in step.
    flgSAT.cells.clear();
    flgSAT.rowHeights.clear();
    Row headings;
    for (int c = 0; c < ColumnCount; ++c)
        headings[c] = GetMessageText(m_s, 5117 + c);
    flgSAT.cells.append(headings);
    flgSAT.rowHeights.append(0);
    for (int r = 0; r < transponderRows; ++r) {
        flgSAT.cells.append(Row{});
        flgSAT.rowHeights.append(0);
    }
    // With no transponder rows the selection sits on the heading row 0; otherwise it sits on row
    // 1.
    flgSAT.row = transponderRows > 0 ? 1 : 0;
    flgSAT.col = 0;
}

// --- reading ----------------------------------------------------------------------------------

void dlgNewSAT::Form_Activate()
{
    // Activation may come more than once, and the file is read only the first time and only in
    // edit mode; other modes keep the empty grid.
    if (bDataLoaded)
        return;
    if (iOPMode != fileEdit)
        return;
    readFile();
    bDataLoaded = true;
}

void dlgNewSAT::readFile()
{
    QByteArray bytes;
    // A failed read, or a document that is not recognised, shows a message and closes the dialog
    // before the grid is touched.
    if (const AppError error = fs::readUserFile(sFName, &bytes, sFName)) {
        reports::ShowFileError(m_s, error, 3064);
        unload();
        return;
    }
    const SatelliteListDocument doc = SatelliteListDocument::read(bytes);
    if (!doc.isRead()) {
        reports::ShowInformation(m_s, GetMessageText(m_s, 3064), reports::applicationTitle());
        unload();
        return;
    }
    txtInfo.text = doc.description;
    clearGrid(static_cast<int>(doc.transponders.size()));
    int widest = 0;
    for (int i = 0; i < doc.transponders.size(); ++i) {
        setRow(i + 1, doc.transponders.at(i));
        for (const QString& name : doc.transponders.at(i).programs)
            widest = std::max(widest, CharWidth * static_cast<int>(name.size()));
    }
    // Without any program name the column keeps its width, room for its heading and the editor.
    flgSAT.colWidths[COL_PRG] = widest > 0 ? widest : ColumnWidth;
}

void dlgNewSAT::setRow(int row, const TransponderEntry& t)
{
    Row& cells = flgSAT.cells[row];
    // Each program name is followed by CR LF, so two programs give "A\r\nB\r\n". The row height is
    // the number of programs times LineHeight, or 0 with none.
    cells =
        Row{t.frequency, t.polarisation, t.transmissionMode, t.symbolRate, t.fec, t.transponderNumber, {}};
    for (const QString& name : t.programs)
        cells[COL_PRG] += name + CrLf;
    flgSAT.rowHeights[row] = t.programs.isEmpty() ? 0 : static_cast<int>(t.programs.size()) * LineHeight;
}

QList<TransponderEntry> dlgNewSAT::transponders() const
{
    QList<TransponderEntry> list;
    // Every row becomes an entry, including empty ones; toBytes drops those without a frequency.
    for (int r = 1; r < flgSAT.rows(); ++r) {
        const Row& c = flgSAT.cells.at(r);
        list.append(TransponderEntry{c[COL_FREQ], c[COL_POL], c[COL_UART], c[COL_SR], c[COL_FEC], c[COL_TPNO],
                                     programsOf(c[COL_PRG])});
    }
    return list;
}

void dlgNewSAT::appendTransponders(const QList<TransponderEntry>& list)
{
    // With rows 1 and 2 filled and rows 3 to 9 empty, last is 2, rows 3 to 9 are removed, and the
    // imported rows start at row 3.
    int last = 0; // the last row that holds a frequency
    for (int r = 1; r < flgSAT.rows(); ++r) {
        const QString f = flgSAT.cell(r, COL_FREQ);
        if (!f.isEmpty() && f != CrLf)
            last = r;
    }
    // Rows without any text below it give their places to the new rows.
    for (int r = flgSAT.rows() - 1; r > last; --r) {
        const Row& c = flgSAT.cells.at(r);
        if (std::all_of(c.begin(), c.end(), [](const QString& text) { return text.isEmpty(); })) {
            flgSAT.cells.removeAt(r);
            flgSAT.rowHeights.removeAt(r);
        }
    }
    for (int i = 0; i < list.size(); ++i) {
        // Rows are inserted directly after last, so rows below it that hold text but no frequency
        // move down below the imported rows.
        flgSAT.cells.insert(last + 1 + i, Row{});
        flgSAT.rowHeights.insert(last + 1 + i, 0);
        setRow(last + 1 + i, list.at(i));
    }
    // The selection is pulled back inside the grid after removals, and moved off the heading once
    // transponder rows exist.
    if (flgSAT.row >= flgSAT.rows())
        flgSAT.row = flgSAT.rows() - 1;
    if (flgSAT.row < 1 && flgSAT.rows() > 1)
        flgSAT.row = 1;
}

// --- cells and the cell editor ------------------------------------------------------------------

bool dlgNewSAT::isEditorColumn(int col) const
{
    return col == COL_FREQ || col == COL_TPNO || col == COL_PRG;
}

void dlgNewSAT::setFocus(Focus where)
{
    focus = where;
    // The serial changes on every call, even when `where` equals the current focus.
    ++focusSerial;
}

void dlgNewSAT::showPopup(Popup which)
{
    popup = which;
    ++popupSerial;
}

void dlgNewSAT::setCell(const QString& text)
{
    // Only transponder rows are written; the heading row and any out-of-range row stay unchanged.
    if (flgSAT.row >= 1 && flgSAT.row < flgSAT.rows())
        flgSAT.cell(flgSAT.row, flgSAT.col) = text;
}

void dlgNewSAT::setCheckMarks()
{
    const QString text = flgSAT.cell(flgSAT.row, flgSAT.col);
    switch (flgSAT.col) {
    case COL_POL:
        // The marks change only for a recognised value; any other text leaves the earlier marks as
        // they were.
        if (text == QLatin1String("H") || text == QLatin1String("V")) {
            mRMPolH.checked = text == QLatin1String("H");
            mRMPolV.checked = text == QLatin1String("V");
        }
        break;
    case COL_UART:
        if (text == QLatin1String("DVB-S") || text == QLatin1String("DVB-S2")) {
            mRM_SSD.checked = text == QLatin1String("DVB-S");
            mRM_SHD.checked = text == QLatin1String("DVB-S2");
        }
        break;
    case COL_SR:
        // Every item is set, so none stays checked when the text matches no entry.
        for (int i = 0; i < SrCount; ++i)
            mRM_iSR[i].checked = GetSR(i) == text;
        break;
    case COL_FEC:
        for (int i = 0; i < FecCount; ++i)
            mRM_iFEC[i].checked = GetFEC(i) == text;
        break;
    default:
        break;
    }
}

void dlgNewSAT::enterCell()
{
    if (flgSAT.row < 1 || flgSAT.row >= flgSAT.rows())
        return;
    if (isEditorColumn(flgSAT.col)) {
        // The editor columns open txtInp on the cell's text; the other columns only update the
        // menu check marks.
        txtInp.text = flgSAT.cell(flgSAT.row, flgSAT.col);
        txtInp.visible = true;
        // The editor selects all its text when it gets the focus.
        txtInp.selStart = 0;
        txtInp.selLength = static_cast<int>(txtInp.text.size());
        setFocus(Focus::Editor);
        return;
    }
    setCheckMarks();
}

bool dlgNewSAT::frequencyAccepted(const QString& text)
{
    // An empty frequency is accepted. A fault number shows that message, and Retry refuses the
    // text and keeps the editor focused, while Cancel accepts the text as it stands.
    if (text.isEmpty())
        return true;
    const int fault = SatelliteListDocument::frequencyFault(text);
    if (fault == 0)
        return true;
    const BoxAnswer answer =
        reports::AskQuestion(m_s, GetMessageText(m_s, fault), reports::applicationTitle(),
                             BoxIcon::Information, BoxButtons::RetryCancel, BoxAnswer::Retry);
    if (answer == BoxAnswer::Retry) {
        setFocus(Focus::Editor);
        return false;
    }
    return true;
}

bool dlgNewSAT::leaveCell()
{
    // Only a showing editor holds an edit: after Enter, Esc or Delete the cell stays as it is.
    if (!txtInp.visible || !isEditorColumn(flgSAT.col))
        return true;
    // A refused frequency leaves the editor open and the cell unchanged, and callers do not move
    // the selection.
    if (flgSAT.col == COL_FREQ && !frequencyAccepted(txtInp.text))
        return false;
    txtInp.visible = false;
    // A line break in the frequency or the transponder number would split the transponder line.
    setCell(flgSAT.col == COL_PRG ? txtInp.text : withoutLineBreaks(txtInp.text));
    return true;
}

void dlgNewSAT::flgSAT_MoveTo(int row, int col)
{
    // Moves outside the grid or onto the heading row are ignored.
    if (row < 1 || row >= flgSAT.rows() || col < 0 || col >= ColumnCount)
        return;
    if (!leaveCell())
        return;
    flgSAT.row = row;
    flgSAT.col = col;
    setFocus(Focus::Grid);
    enterCell();
}

void dlgNewSAT::flgSAT_MouseDown(int row, int col, bool leftButton)
{
    flgSAT_MoveTo(row, col);
    if (flgSAT.row != row || flgSAT.col != col)
        return; // the editor kept the focus for a frequency to be mended
    switch (col) {
    case COL_POL:
        showPopup(Popup::Pol);
        break;
    case COL_UART:
        if (leftButton)
            setCheckMarks();
        showPopup(Popup::Serv);
        break;
    case COL_SR:
        showPopup(Popup::SR);
        break;
    case COL_FEC:
        showPopup(Popup::FEC);
        break;
    default:
        break;
    }
}

void dlgNewSAT::flgSAT_KeyDown(int key)
{
    if (flgSAT.row < 1 || flgSAT.row >= flgSAT.rows())
        return;
    // Delete empties the cell in any column, editor columns included, without opening the editor.
    if (key == KeyDelete) {
        setCell(QString());
        return;
    }
    switch (flgSAT.col) {
    case COL_POL:
        if (key == 'H')
            setCell(QStringLiteral("H"));
        else if (key == 'V')
            setCell(QStringLiteral("V"));
        else if (key == 'P' || key == KeyEnter)
            showPopup(Popup::Pol);
        break;
    case COL_UART:
        if (key == 'S')
            setCell(QStringLiteral("DVB-S"));
        else if (key == 'H')
            setCell(QStringLiteral("DVB-S2"));
        else if (key == 'U' || key == KeyEnter)
            showPopup(Popup::Serv);
        break;
    case COL_SR:
        // Keys '1' to '3' pick the symbol rates 0 to 2: '2' gives "27500".
        if (key >= '1' && key <= '3')
            setCell(GetSR(key - '1'));
        else if (key == 'S' || key == KeyEnter)
            showPopup(Popup::SR);
        break;
    case COL_FEC:
        if (key == 'F' || key == KeyEnter)
            showPopup(Popup::FEC);
        break;
    default:
        break;
    }
}

void dlgNewSAT::flgSAT_Scroll()
{
    leaveCell();
}

bool dlgNewSAT::txtInp_KeyDown(int key, bool shift, bool ctrl, bool alt)
{
    const int col = flgSAT.col;
    if (key == KeyEnter && !shift && !ctrl && !alt) {
        QString text = txtInp.text;
        // Trailing CR LF pairs are cut: "A\r\nB\r\n\r\n" becomes "A\r\nB".
        while (text.endsWith(CrLf))
            text.chop(2);
        if (col == COL_FREQ && !frequencyAccepted(text))
            return true;
        txtInp.text = text;
        txtInp.visible = false;
        if (col == COL_PRG)
            flgSAT.rowHeights[flgSAT.row] = linesOf(text) * LineHeight + 20;
        setCell(col == COL_PRG ? text : withoutLineBreaks(text));
        setFocus(Focus::Grid);
        return true;
    }
    if (key == KeyEnter) {
        // A line break only in the program column; the frequency and the transponder number
        // stay on one line.
        if (col != COL_PRG || alt)
            return true;
        // The row grows by one line ahead of the break. Returning false leaves the key unhandled
        // here, while every other Enter case returns true.
        flgSAT.rowHeights[flgSAT.row] = (linesOf(txtInp.text) + 1) * LineHeight + 20;
        return false;
    }
    if (key == KeyUp || key == KeyDown || key == KeyTab) {
        int row = flgSAT.row;
        int next = col;
        // Up stops at row 1, Down at the last row and Tab at the program column.
        if (key == KeyUp && row > 1)
            --row;
        else if (key == KeyDown && row < flgSAT.rows() - 1)
            ++row;
        else if (key == KeyTab && col < COL_PRG)
            ++next;
        // The cell keeps what was typed even where the grid cannot move.
        if (!leaveCell())
            return true;
        flgSAT.row = row;
        flgSAT.col = next;
        setFocus(Focus::Grid);
        enterCell();
        return true;
    }
    if (key == KeyEsc) {
        // Esc hides the editor without writing, so the cell keeps its earlier text.
        txtInp.visible = false;
        setFocus(Focus::Grid);
        return true;
    }
    return false;
}

void dlgNewSAT::txtInp_LostFocus()
{
    // Losing the focus only checks the frequency, which may show the fault message; nothing is
    // written to the cell.
    if (txtInp.visible && flgSAT.col == COL_FREQ)
        frequencyAccepted(txtInp.text);
}

// --- choice menus ---------------------------------------------------------------------------------

void dlgNewSAT::mRMPol_Click(int index)
{
    // Item 0 means H and any other index means V; the same split holds for the mode menu below.
    setCell(index == 0 ? QStringLiteral("H") : QStringLiteral("V"));
    mRMPolH.checked = index == 0;
    mRMPolV.checked = index != 0;
}

void dlgNewSAT::mRM_Serv_Click(int index)
{
    setCell(index == 0 ? QStringLiteral("DVB-S") : QStringLiteral("DVB-S2"));
    mRM_SSD.checked = index == 0;
    mRM_SHD.checked = index != 0;
}

void dlgNewSAT::mRMSR_Click(int index)
{
    setCell(GetSR(index));
    for (int i = 0; i < SrCount; ++i)
        mRM_iSR[i].checked = i == index;
}

void dlgNewSAT::mRM_FEC_Click(int index)
{
    setCell(GetFEC(index));
    for (int i = 0; i < FecCount; ++i)
        mRM_iFEC[i].checked = i == index;
}

// --- buttons ------------------------------------------------------------------------------------

void dlgNewSAT::cmdRowAdd_Click()
{
    flgSAT.cells.append(Row{});
    flgSAT.rowHeights.append(0);
    if (flgSAT.row < 1)
        flgSAT.row = 1;
}

void dlgNewSAT::cmdRowDel_Click()
{
    const QString question = QString::fromUtf8("Zeile wirklich l\u00f6schen?");
    if (reports::AskQuestion(m_s, question, reports::applicationTitle()) != BoxAnswer::Yes)
        return;
    // An open edit is written to its cell first, so a row that moves up does not take the wrong
    // text.
    if (txtInp.visible) {
        txtInp.visible = false;
        setCell(flgSAT.col == COL_PRG ? txtInp.text : withoutLineBreaks(txtInp.text));
    }
    setFocus(Focus::Grid);
    const int row = flgSAT.row;
    if (row >= 1 && row < flgSAT.rows() - 1) {
        // Every row below the selection moves up one place with its height, and the now-duplicate
        // last row is removed.
        for (int r = row; r < flgSAT.rows() - 1; ++r) {
            flgSAT.cells[r] = flgSAT.cells[r + 1];
            flgSAT.rowHeights[r] = flgSAT.rowHeights[r + 1];
        }
    }
    if (flgSAT.rows() > 1) {
        flgSAT.cells.removeLast();
        flgSAT.rowHeights.removeLast();
    }
    // After the removal the selection is held inside the grid.
    flgSAT.row = std::min(flgSAT.row, flgSAT.rows() - 1);
    enterCell();
}

void dlgNewSAT::cmdSort_Click()
{
    // What the editor holds belongs to its cell before the rows move.
    if (!leaveCell())
        return;
    struct Line {
        Row cells;
        int height;
    };
    QList<Line> lines;
    for (int r = 1; r < flgSAT.rows(); ++r)
        lines.append(Line{flgSAT.cells.at(r), flgSAT.rowHeights.at(r)});
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        // Frequencies compare as uppercased text, not as numbers, so "12000" sorts before "9999".
        // The stable sort keeps rows with equal frequencies in their order, and each height moves
        // with its row.
        return a.cells[COL_FREQ].toUpper() < b.cells[COL_FREQ].toUpper();
    });
    for (int r = 1; r < flgSAT.rows(); ++r) {
        flgSAT.cells[r] = lines.at(r - 1).cells;
        flgSAT.rowHeights[r] = lines.at(r - 1).height;
    }
}

void dlgNewSAT::cmdOK_Click()
{
    if (!leaveCell())
        return;
    // A frequency the program would refuse when reading the file again is mended first.
    for (int r = 1; r < flgSAT.rows(); ++r) {
        const QString frequency = flgSAT.cell(r, COL_FREQ);
        if (frequency.isEmpty() || frequency == CrLf)
            continue;
        const int fault = SatelliteListDocument::frequencyFault(frequency);
        if (fault == 0)
            continue;
        // The answer is not used: either way the faulty frequency opens in the editor and nothing
        // is written.
        reports::AskQuestion(m_s, GetMessageText(m_s, fault), reports::applicationTitle(),
                             BoxIcon::Information, BoxButtons::RetryCancel, BoxAnswer::Retry);
        flgSAT.row = r;
        flgSAT.col = COL_FREQ;
        enterCell();
        return;
    }
    // The question is skipped only when creating a file whose replacement the caller already
    // agreed to. Yes writes, No returns to the dialog with the focus cleared, and any other answer
    // closes without writing.
    const bool ask = QFileInfo::exists(sFName) && !(iOPMode == fileCreate && m_replaceAgreed);
    if (ask) {
        const BoxAnswer answer =
            reports::AskQuestion(m_s, GetMessageText(m_s, 3038), reports::applicationTitle(),
                                 BoxIcon::Information, BoxButtons::YesNoCancel, BoxAnswer::Yes);
        if (answer == BoxAnswer::No) {
            setFocus(Focus::None);
            return;
        }
        if (answer != BoxAnswer::Yes) {
            unload();
            return;
        }
    }
    writeFile();
}

void dlgNewSAT::writeFile()
{
    // The description and all grid rows are encoded in one go and then saved as a whole through
    // fs::saveFile.
    const QByteArray bytes = SatelliteListWriter::toBytes(txtInfo.text, transponders());
    if (const AppError error = fs::saveFile(sFName, bytes, sFName)) {
        // The window stays open with everything typed; the old file is as it was.
        reports::ShowFileError(m_s, error, 3023);
        return;
    }
    // A list written here is offered by the four inputs at once.
    RefreshSatelliteLists(m_s);
    reports::ShowInformation(m_s, GetMessageText(m_s, 3018), reports::applicationTitle());
    unload();
}

void dlgNewSAT::cmdCancel_Click()
{
    // An existing file stays as it was: it is only ever replaced by OK.
    unload();
}

void dlgNewSAT::closeBox()
{
    unload();
}

void dlgNewSAT::cmdImport_Click()
{
    if (!leaveCell())
        return;
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.title = cmdImport.caption;
    request.filter = QStringLiteral("all Files (*)");
    // The start folder is the scan table folder when it exists, otherwise the last used folder,
    // otherwise the current folder with a trailing slash.
    if (QFileInfo(ScanTableFolder).isDir())
        request.folder = ScanTableFolder;
    else
        request.folder = m_s.lastFolder.isEmpty() ? QDir::currentPath() + QLatin1Char('/') : m_s.lastFolder;
    const std::optional<QString> path = m_s.chooseFile(request);
    if (!path)
        return;
    const DvbScanTableConverter::Import table = DvbScanTableConverter::importTable(*path);
    if (table.error) {
        reports::ShowFileError(m_s, table.error, 3064);
        return;
    }
    appendTransponders(table.transponders);
    // The message's place markers are filled first with the number of imported transponders, then
    // with the number skipped.
    const QString summary = GetMessageText(m_s, 3065).arg(table.transponders.size()).arg(table.skipped);
    reports::ShowInformation(m_s, summary, reports::applicationTitle());
}
