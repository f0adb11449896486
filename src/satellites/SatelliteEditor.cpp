/*
 * Implements the modeless satellite list editor: a grid of transponders, a cell editor (txtInp)
 * laid over the grid's text columns, and popup menus for the choice columns. Moving between cells
 * always goes through leaveCell, which commits the editor's text and can refuse when a frequency
 * is rejected with Retry, and then through enterCell, which shows the editor or sets the menus'
 * check marks. Reading and writing the file go through SatelliteFileCommands. The file is read on
 * the first activation in edit mode and is written only by OK, after the frequency check and the
 * replace question.
 */
#include "satellites/SatelliteEditor.h"

#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "satellites/SatelliteFileCommands.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

const QString SatelliteEditor::Name = QStringLiteral("dlgNewSAT");

namespace
{

const QString CrLf = QStringLiteral("\r\n");

constexpr int GridWidth = 7575;
constexpr int StartRows = 10;
// Each column starts with a seventh of the grid, less the grid lines.
const int ColumnWidth = static_cast<int>(std::lround(GridWidth / 7.0 - 23));
// Twips per character of the longest program name.
constexpr int CharWidth = 48;

const char16_t* const Fec[] = {u"1/2", u"1/3", u"1/4", u"2/3", u"2/5", u"3/4",
                               u"3/5", u"4/5", u"5/6", u"7/8", u"8/9", u"9/10"};
const char16_t* const Sr[] = {u"22000", u"27500", u"29700"};

} // namespace

QString SatelliteEditor::symbolRate(int index)
{
    // Out-of-range indices are clamped, so -1 gives "22000" and 5 gives "29700".
    return QString::fromUtf16(Sr[std::clamp(index, 0, SymbolRateCount - 1)]);
}

QString SatelliteEditor::codeRate(int index)
{
    return QString::fromUtf16(Fec[std::clamp(index, 0, CodeRateCount - 1)]);
}

SatelliteEditor::SatelliteEditor(Session& session, const QString& path, Mode openMode, bool replaceAgreed)
    : fileName(path), mode(openMode), m_s(session), m_replaceAgreed(replaceAgreed)
{
    caption = GetMessageText(m_s, msg::SatelliteEditorTitle);
    lblInfo.caption = QStringLiteral("Info");
    txtInp.visible = false;
    cmdOK.caption = QStringLiteral("OK");
    cmdRowAdd.caption = GetMessageText(m_s, msg::AddRowButton);
    cmdRowDel.caption = GetMessageText(m_s, msg::DeleteRowButton);
    cmdCancel.caption = GetMessageText(m_s, msg::SatelliteCancelButton);
    cmdSort.caption = GetMessageText(m_s, msg::SortButton);
    cmdImport.caption = GetMessageText(m_s, msg::ImportButton);
    mRMPolH.caption = QStringLiteral("Horizontal");
    mRMPolV.caption = QStringLiteral("Vertical");
    mRM_SSD.caption = QStringLiteral("DVB-S");
    mRM_SHD.caption = QStringLiteral("DVB-S2");
    // The caption splits the rate at its thousands: "27500" becomes 27, ".", "500" and " ks/s",
    // giving "27.500 ks/s".
    for (int i = 0; i < SymbolRateCount; ++i)
        mRM_iSR[i].caption = QString::number(symbolRate(i).toInt() / 1000) + QStringLiteral(".") +
                             symbolRate(i).right(3) + QStringLiteral(" ks/s");
    for (int i = 0; i < CodeRateCount; ++i)
        mRM_iFEC[i].caption = codeRate(i);
    flgSAT.colWidths.fill(ColumnWidth);
    // Row 0 holds the headings, so this leaves nine empty transponder rows below them.
    clearGrid(StartRows - 1);
    dataLoaded = false;
}

void SatelliteEditor::clearGrid(int transponderRows)
{
    SatelliteGrid::Row headings;
    // The heading messages are numbered consecutively from msg::FrequencyColumn, one per column,
    // in column order.
    for (int c = 0; c < SatelliteGrid::ColumnCount; ++c)
        headings[c] = GetMessageText(m_s, msg::FrequencyColumn + c);
    flgSAT.clear(headings, transponderRows);
}

// --- reading ----------------------------------------------------------------------------------

void SatelliteEditor::Form_Activate()
{
    if (dataLoaded)
        return;
    // In create mode dataLoaded stays false, so this check is repeated on each activation and does
    // nothing.
    if (mode != Mode::Edit)
        return;
    readFile();
    // This is set even when readFile closed the window on a failed read.
    dataLoaded = true;
}

void SatelliteEditor::readFile()
{
    const std::optional<SatelliteListDocument> doc = SatelliteFileCommands(m_s).read(fileName);
    if (!doc) {
        unload();
        return;
    }
    txtInfo.text = doc->description;
    // The grid gets exactly one row per transponder, which setRow then fills from row 1.
    clearGrid(static_cast<int>(doc->transponders.size()));
    int widest = 0;
    for (int i = 0; i < doc->transponders.size(); ++i) {
        flgSAT.setRow(i + 1, doc->transponders.at(i));
        for (const QString& name : doc->transponders.at(i).programs)
            widest = std::max(widest, CharWidth * static_cast<int>(name.size()));
    }
    // Without any program name the column keeps its width, room for its heading and the editor.
    flgSAT.colWidths[SatelliteGrid::ProgramColumn] = widest > 0 ? widest : ColumnWidth;
}

// --- cells and the cell editor ------------------------------------------------------------------

bool SatelliteEditor::isEditorColumn(int col) const
{
    return col == SatelliteGrid::FrequencyColumn || col == SatelliteGrid::TransponderNumberColumn ||
           col == SatelliteGrid::ProgramColumn;
}

void SatelliteEditor::setFocus(Focus where)
{
    focus = where;
    // The serial changes on every request, so asking twice for the same focus is still seen as a
    // new request; showPopup uses popupSerial the same way.
    ++focusSerial;
}

void SatelliteEditor::showPopup(Popup which)
{
    popup = which;
    ++popupSerial;
}

void SatelliteEditor::setCheckMarks()
{
    const QString text = flgSAT.cell(flgSAT.row, flgSAT.col);
    switch (flgSAT.col) {
    case SatelliteGrid::PolarisationColumn:
        // An unknown text leaves the polarisation marks as they were, whereas the symbol rate and
        // FEC loops below uncheck every item when nothing matches.
        if (text == QLatin1String("H") || text == QLatin1String("V")) {
            mRMPolH.checked = text == QLatin1String("H");
            mRMPolV.checked = text == QLatin1String("V");
        }
        break;
    case SatelliteGrid::TransmissionModeColumn:
        if (text == QLatin1String("DVB-S") || text == QLatin1String("DVB-S2")) {
            mRM_SSD.checked = text == QLatin1String("DVB-S");
            mRM_SHD.checked = text == QLatin1String("DVB-S2");
        }
        break;
    case SatelliteGrid::SymbolRateColumn:
        for (int i = 0; i < SymbolRateCount; ++i)
            mRM_iSR[i].checked = symbolRate(i) == text;
        break;
    case SatelliteGrid::FecColumn:
        for (int i = 0; i < CodeRateCount; ++i)
            mRM_iFEC[i].checked = codeRate(i) == text;
        break;
    default:
        break;
    }
}

void SatelliteEditor::enterCell()
{
    // Row 0 is the heading row and is never entered.
    if (flgSAT.row < 1 || flgSAT.row >= flgSAT.rows())
        return;
    if (isEditorColumn(flgSAT.col)) {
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

bool SatelliteEditor::frequencyAccepted(const QString& text)
{
    // An empty frequency is allowed, so a cell can be cleared.
    if (text.isEmpty())
        return true;
    const msg::Number fault = SatelliteListDocument::frequencyFault(text);
    if (fault == 0)
        return true;
    const BoxAnswer answer =
        reports::AskQuestion(m_s, fault, reports::applicationTitle(), BoxIcon::Information,
                             BoxButtons::RetryCancel, BoxAnswer::Retry);
    // Retry keeps the editor focused and refuses the move; any other answer lets the text stand.
    if (answer == BoxAnswer::Retry) {
        setFocus(Focus::Editor);
        return false;
    }
    return true;
}

bool SatelliteEditor::leaveCell()
{
    // Only a showing editor holds an edit: after Enter, Esc or Delete the cell stays as it is.
    if (!txtInp.visible || !isEditorColumn(flgSAT.col))
        return true;
    if (flgSAT.col == SatelliteGrid::FrequencyColumn && !frequencyAccepted(txtInp.text))
        return false;
    txtInp.visible = false;
    // cellText shapes the editor's text for the column before the cell takes it.
    setCell(SatelliteGrid::cellText(flgSAT.col, txtInp.text));
    return true;
}

void SatelliteEditor::flgSAT_MoveTo(int row, int col)
{
    if (row < 1 || row >= flgSAT.rows() || col < 0 || col >= SatelliteGrid::ColumnCount)
        return;
    // A refused leave keeps the old current cell, so the editor stays over the frequency that has
    // to be mended.
    if (!leaveCell())
        return;
    flgSAT.row = row;
    flgSAT.col = col;
    setFocus(Focus::Grid);
    enterCell();
}

void SatelliteEditor::flgSAT_MouseDown(int row, int col, bool leftButton)
{
    flgSAT_MoveTo(row, col);
    // If the current cell is not the clicked one, leaveCell refused the move.
    if (flgSAT.row != row || flgSAT.col != col)
        return; // the editor kept the focus for a frequency to be mended
    switch (col) {
    case SatelliteGrid::PolarisationColumn:
        showPopup(Popup::Pol);
        break;
    case SatelliteGrid::TransmissionModeColumn:
        if (leftButton)
            setCheckMarks();
        showPopup(Popup::Serv);
        break;
    case SatelliteGrid::SymbolRateColumn:
        showPopup(Popup::SR);
        break;
    case SatelliteGrid::FecColumn:
        showPopup(Popup::FEC);
        break;
    default:
        break;
    }
}

void SatelliteEditor::flgSAT_KeyDown(int key)
{
    if (flgSAT.row < 1 || flgSAT.row >= flgSAT.rows())
        return;
    // Delete empties a cell of any column without opening the editor.
    if (key == KeyDelete) {
        setCell(QString());
        return;
    }
    switch (flgSAT.col) {
    case SatelliteGrid::PolarisationColumn:
        if (key == 'H')
            setCell(QStringLiteral("H"));
        else if (key == 'V')
            setCell(QStringLiteral("V"));
        else if (key == 'P' || key == KeyEnter)
            showPopup(Popup::Pol);
        break;
    case SatelliteGrid::TransmissionModeColumn:
        if (key == 'S')
            setCell(QStringLiteral("DVB-S"));
        else if (key == 'H')
            setCell(QStringLiteral("DVB-S2"));
        else if (key == 'U' || key == KeyEnter)
            showPopup(Popup::Serv);
        break;
    case SatelliteGrid::SymbolRateColumn:
        if (key >= '1' && key <= '3')
            setCell(symbolRate(key - '1'));
        else if (key == 'S' || key == KeyEnter)
            showPopup(Popup::SR);
        break;
    case SatelliteGrid::FecColumn:
        if (key == 'F' || key == KeyEnter)
            showPopup(Popup::FEC);
        break;
    default:
        break;
    }
}

void SatelliteEditor::flgSAT_Scroll()
{
    leaveCell();
}

bool SatelliteEditor::txtInp_KeyDown(int key, bool shift, bool ctrl, bool alt)
{
    const int col = flgSAT.col;
    if (key == KeyEnter && !shift && !ctrl && !alt) {
        QString text = txtInp.text;
        // Every trailing CR LF pair is removed: "11362\r\n\r\n" becomes "11362".
        while (text.endsWith(CrLf))
            text.chop(2);
        if (col == SatelliteGrid::FrequencyColumn && !frequencyAccepted(text))
            return true;
        txtInp.text = text;
        txtInp.visible = false;
        if (col == SatelliteGrid::ProgramColumn)
            flgSAT.rowHeights[flgSAT.row] =
                SatelliteGrid::linesOf(text) * SatelliteGrid::ProgramLineHeight + 20;
        setCell(SatelliteGrid::cellText(col, text));
        setFocus(Focus::Grid);
        return true;
    }
    if (key == KeyEnter) {
        // A line break only in the program column; the frequency and the transponder number
        // stay on one line.
        if (col != SatelliteGrid::ProgramColumn || alt)
            return true;
        // The row grows by one line ahead of the break; returning false lets the editor insert
        // that break itself.
        flgSAT.rowHeights[flgSAT.row] =
            (SatelliteGrid::linesOf(txtInp.text) + 1) * SatelliteGrid::ProgramLineHeight + 20;
        return false;
    }
    if (key == KeyUp || key == KeyDown || key == KeyTab) {
        int row = flgSAT.row;
        int next = col;
        // At the first or last row, or Tab in the program column, row and next stay unchanged, and
        // the cell is still left and entered again.
        if (key == KeyUp && row > 1)
            --row;
        else if (key == KeyDown && row < flgSAT.rows() - 1)
            ++row;
        else if (key == KeyTab && col < SatelliteGrid::ProgramColumn)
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
        // Esc drops the typed text: the cell keeps its old content.
        txtInp.visible = false;
        setFocus(Focus::Grid);
        return true;
    }
    return false;
}

void SatelliteEditor::txtInp_LostFocus()
{
    if (txtInp.visible && flgSAT.col == SatelliteGrid::FrequencyColumn)
        frequencyAccepted(txtInp.text);
}

// --- choice menus ---------------------------------------------------------------------------------

void SatelliteEditor::mRMPol_Click(int index)
{
    setCell(index == 0 ? QStringLiteral("H") : QStringLiteral("V"));
    mRMPolH.checked = index == 0;
    mRMPolV.checked = index != 0;
}

void SatelliteEditor::mRM_Serv_Click(int index)
{
    setCell(index == 0 ? QStringLiteral("DVB-S") : QStringLiteral("DVB-S2"));
    mRM_SSD.checked = index == 0;
    mRM_SHD.checked = index != 0;
}

void SatelliteEditor::mRMSR_Click(int index)
{
    setCell(symbolRate(index));
    for (int i = 0; i < SymbolRateCount; ++i)
        mRM_iSR[i].checked = i == index;
}

void SatelliteEditor::mRM_FEC_Click(int index)
{
    setCell(codeRate(index));
    for (int i = 0; i < CodeRateCount; ++i)
        mRM_iFEC[i].checked = i == index;
}

// --- buttons ------------------------------------------------------------------------------------

void SatelliteEditor::cmdRowAdd_Click()
{
    flgSAT.addRow();
}

void SatelliteEditor::cmdRowDel_Click()
{
    const QString question = QString::fromUtf8("Zeile wirklich l\u00f6schen?");
    if (reports::AskQuestion(m_s, question, reports::applicationTitle()) != BoxAnswer::Yes)
        return;
    // A showing editor's text is committed without the frequency check before the row goes.
    if (txtInp.visible) {
        txtInp.visible = false;
        setCell(SatelliteGrid::cellText(flgSAT.col, txtInp.text));
    }
    setFocus(Focus::Grid);
    flgSAT.removeCurrentRow();
    // This enters whichever row removeCurrentRow left current, or does nothing if it is outside
    // the grid.
    enterCell();
}

void SatelliteEditor::cmdSort_Click()
{
    // What the editor holds belongs to its cell before the rows move.
    if (!leaveCell())
        return;
    flgSAT.sortByFrequency();
}

void SatelliteEditor::cmdOK_Click()
{
    if (!leaveCell())
        return;
    // A frequency the program would refuse when reading the file again is mended first.
    const auto [row, fault] = flgSAT.firstFrequencyFault();
    // Any answer leads back to the faulty row's frequency cell; the file is not written until
    // every frequency passes.
    if (fault != 0) {
        reports::AskQuestion(m_s, fault, reports::applicationTitle(), BoxIcon::Information,
                             BoxButtons::RetryCancel, BoxAnswer::Retry);
        flgSAT.row = row;
        flgSAT.col = SatelliteGrid::FrequencyColumn;
        enterCell();
        return;
    }
    // If mayReplace has already closed the window on Cancel, OK stops here as well.
    if (!mayReplace())
        return;
    // A file that cannot be written keeps the window open with everything typed. A list of the
    // installation is written as the user's own list of the same name.
    if (SatelliteFileCommands(m_s).write(m_s.folders.writePathFor(fileName), txtInfo.text,
                                         flgSAT.transponders()))
        unload();
}

bool SatelliteEditor::mayReplace()
{
    // A create confirmed when the file was chosen does not ask again; an edit of an existing file
    // always asks.
    if (!QFileInfo::exists(fileName) || (mode == Mode::Create && m_replaceAgreed))
        return true;
    const BoxAnswer answer =
        reports::AskQuestion(m_s, msg::DataChangedUpdateStored, reports::applicationTitle(),
                             BoxIcon::Information, BoxButtons::YesNoCancel, BoxAnswer::Yes);
    // No keeps the window open with its edits and takes the focus off the grid; Cancel closes it.
    if (answer == BoxAnswer::No)
        setFocus(Focus::None);
    else if (answer != BoxAnswer::Yes)
        unload();
    return answer == BoxAnswer::Yes;
}

void SatelliteEditor::cmdCancel_Click()
{
    // An existing file stays as it was: it is only ever replaced by OK.
    unload();
}

void SatelliteEditor::closeBox()
{
    unload();
}

void SatelliteEditor::cmdImport_Click()
{
    // The editor's text is committed first so the appended rows do not overwrite a pending edit.
    if (!leaveCell())
        return;
    SatelliteFileCommands files(m_s);
    const std::optional<DvbScanTableConverter::Import> table = files.chooseScanTable(cmdImport.caption);
    if (!table)
        return;
    // Imported transponders are added after the existing rows; nothing is replaced.
    flgSAT.append(table->transponders);
    files.showImported(*table);
}
