/*
 * Drives the raster editor window through plain fields that mirror its controls, so its reactions
 * also run without a real window. open() makes or reuses the modeless window, sets the caption
 * that fixes its mode, and activates it; Form_Load fills the grid from the raster chosen in the
 * list. Every focus move goes through focusTo, which runs the leaving control's LostFocus check
 * (committing the cell editor, checking start or step) before the arriving control's reaction, and
 * any check may pull the focus back. OK hands the mode to RasterFileCommands, which saves or
 * deletes the file.
 */
#include "raster/RasterEditor.h"

#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "raster/RasterFileCommands.h"
#include "raster/RasterFolder.h"
#include "raster/RasterFrequencies.h"

#include <algorithm>
#include <optional>

using rasterfrequencies::frequencyValue;

namespace
{

// Control names as the focus mirror holds them; focusTo and lostFocus compare the focus against
// these strings.
const QString kGrid = QStringLiteral("flgTPMap");
const QString kCellEditor = QStringLiteral("txtCellTxt");
const QString kMapList = QStringLiteral("cbxMapName");
const QString kStartF = QStringLiteral("txtStartF");
const QString kStepF = QStringLiteral("txtStepF");
const QString kFill = QStringLiteral("cmdFill");
const QString kOK = QStringLiteral("cmdOK");
const QString kCancel = QStringLiteral("cmdCancel");

// mode() tries languages 0, 1 and 2 when matching the caption.
constexpr int kLanguages = 3;

// Name of option k as focusTo knows it: k = 1 gives "optF1".
QString optionName(int k)
{
    return QStringLiteral("optF") + QString::number(k);
}

} // namespace

// Only the captions not taken from the message catalogue are set here; the others come in
// Form_Activate.
RasterEditor::RasterEditor(Session& session, std::function<void()> initSpeech)
    : m_s(session), m_initSpeech(std::move(initSpeech))
{
    optF[1].caption = QStringLiteral("SAT");
    cmdFill.caption = QStringLiteral("Auto Fill");
}

RasterEditor* RasterEditor::open(Session& s, msg::Number captionNumber, std::function<void()> initSpeech)
{
    // The factory builds and loads a new editor; an editor already open is returned without
    // Form_Load, so it keeps its grid.
    auto* editor = dynamic_cast<RasterEditor*>(s.showModeless(Name, [&s, initSpeech] {
        auto made = std::make_unique<RasterEditor>(s, initSpeech);
        made->Form_Load();
        return made;
    }));
    // No window of that name, or one that is no RasterEditor, gives null.
    if (!editor)
        return nullptr;
    // The caption must be set before Form_Activate, which reads the mode from it.
    editor->caption = GetMessageText(s, captionNumber);
    // Delete Step proposes no raster: the current one, which the list shows otherwise, is never
    // deleted by a mere OK.
    if (editor->mode() == Mode::Delete) {
        editor->cbxMapName.index = -1;
        editor->cbxMapName.editText.clear();
    }
    editor->Form_Activate();
    return editor;
}

// ---------------------------------------------------------------------------------------------
// Loading and activation

void RasterEditor::Form_Load()
{
    // The grid starts in the IF unit; m_shownIf records it, so the first click on SAT is seen as a
    // switch.
    optF[0].checked = true;
    optF[1].checked = false;
    m_shownIf = true;
    setUpGrid();

    cbxMapName.clear();
    cbxMapName.items = rasterfolder::names(m_s);
    // The list is built as the raster menu is, so the menu's position is the list's position.
    const int current = m_s.CurrentRasterIndex;
    // An index outside the list leaves it without a selection and reads no raster.
    if (current >= 0 && current < cbxMapName.count()) {
        cbxMapName.index = current;
        cbxMapName.editText = cbxMapName.text();
        readRaster(cbxMapName.editText);
    }

    cbxNoTp.clear();
    // The count list holds 1 to 9; index 8 selects 9.
    for (int n = 1; n <= 9; ++n)
        cbxNoTp.items << QString::number(n);
    cbxNoTp.index = 8;
    // Default fill values, shown in the IF unit that Form_Load has just selected.
    txtStartF.text = QStringLiteral("970");
    txtStepF.text = QStringLiteral("80");
}

RasterEditor::Mode RasterEditor::mode() const
{
    // The caption is recognised in every language, so that a language changed while the window is
    // open does not turn Save into a mere close.
    for (int language = 0; language < kLanguages; ++language) {
        // Each language's title for the device name; a caption matching none in any language gives
        // Mode::None.
        const auto text = [&](int number) { return GetMessageText(number, language, m_s.DeviceName); };
        if (caption == text(msg::RasterEditorCreateTitle))
            return Mode::Create;
        if (caption == text(msg::RasterEditorEditTitle))
            return Mode::Edit;
        if (caption == text(msg::RasterEditorDeleteTitle))
            return Mode::Delete;
    }
    return Mode::None;
}

void RasterEditor::Form_Activate()
{
    const Mode m = mode();
    // With an unrecognised caption the buttons, visibility and fill frame keep their earlier
    // state; only the labels below are refreshed.
    if (m != Mode::None) {
        const msg::Number okCaption = m == Mode::Create ? msg::RasterSaveAsButton
                                      : m == Mode::Edit ? msg::RasterSaveButton
                                                        : msg::RasterDeleteButton;
        cmdOK.caption = GetMessageText(m_s, okCaption);
        cmdOKPlace = m == Mode::Create ? TwipsPlace{5040, 240, 1215, 500} : TwipsPlace{5040, 360, 1215, 375};
        cmdCancel.caption = GetMessageText(m_s, msg::RasterCancelButton);
        // Create takes a new name typed into txtMapName; Edit and Delete pick an existing raster
        // from the list.
        txtMapName.visible = m == Mode::Create;
        cbxMapName.visible = m != Mode::Create;
        // The fill frame is disabled in Delete mode, where the grid is not written.
        const bool fill = m != Mode::Delete;
        for (Control* c : {&frFill, static_cast<Control*>(&txtStartF), static_cast<Control*>(&txtStepF),
                           static_cast<Control*>(&cbxNoTp), &cmdFill})
            c->enabled = fill;
    }
    lblMapName.caption = GetMessageText(m_s, msg::RasterNameLabel);
    lblStartF.caption = GetMessageText(m_s, msg::StartFrequencyLabel);
    lblStep.caption = GetMessageText(m_s, msg::StepFrequencyLabel);
    lblTPnbr.caption = GetMessageText(m_s, msg::TransponderCountLabel);
    frFill.caption = GetMessageText(m_s, msg::AutoFillFrame);
    optF[0].caption = GetMessageText(m_s, msg::IfOption);
    // On every activation, when the grid reports marks, the mark cell of RasterGrid::UnmarkableRow
    // is painted red.
    if (hasMarks())
        flgTPMap.paint(RasterGrid::UnmarkableRow, RasterGrid::MarkColumn, RasterGrid::Red);
}

void RasterEditor::setUpGrid()
{
    flgTPMap.setUp(m_s.userBandCapable);
    writeHeadings();
}

void RasterEditor::writeHeadings()
{
    flgTPMap.writeHeadings(GetMessageText(m_s, msg::IfFrequencyColumn));
}

// ---------------------------------------------------------------------------------------------
// The raster shown

void RasterEditor::readRaster(const QString& name)
{
    const std::optional<QList<RasterChannel>> positions = rasterfolder::read(m_s, name, Name);
    // When rasterfolder::read gives no positions, the report is shown and the grid texts are
    // emptied and the headings rewritten, so no earlier raster stays shown.
    if (!positions) {
        info(msg::ErrorInFileReadingAborted);
        flgTPMap.clearTexts();
        writeHeadings();
        return;
    }
    // Positions are shown in the unit the options currently select.
    flgTPMap.showPositions(*positions, ifShown());
}

void RasterEditor::cbxMapName_Click()
{
    // The list takes the focus first, so a pending cell edit or start or step check runs before
    // the grid is replaced.
    focusTo(kMapList);
    cbxMapName.editText = cbxMapName.text();
    readRaster(cbxMapName.editText);
}

void RasterEditor::optF_Click(int k)
{
    // Only option 0 (IF) and option 1 (SAT) exist.
    if (k < 0 || k > 1)
        return;
    // The field the focus leaves is checked in the unit it was typed in.
    optF[0].checked = m_shownIf;
    // The old unit is restored while focusTo runs the leaving field's check, because ifShown()
    // reads optF[0]; only then is the clicked option set.
    optF[1].checked = !m_shownIf;
    focusTo(optionName(k));
    optF[0].checked = k == 0;
    optF[1].checked = k == 1;
    if (m_shownIf == ifShown())
        return; // the unit shown already: nothing to switch
    m_shownIf = ifShown();
    // With no rasters listed there is nothing to reread; the start field is converted in any case.
    if (cbxMapName.count() > 0)
        readRaster(cbxMapName.editText);
    // Only the start field is converted into the new unit; the step field keeps its text.
    txtStartF.text = QString::number(rasterfrequencies::inUnit(frequencyValue(txtStartF.text), ifShown()));
}

// ---------------------------------------------------------------------------------------------
// Focus

void RasterEditor::requestFocus(const QString& control)
{
    focus = control;
    ++focusSerial;
}

bool RasterEditor::focusTo(const QString& target)
{
    // A nested call only records the target; the outer call then finds the focus elsewhere and
    // returns false, which cancels its move.
    if (m_inLostFocus) {
        // A LostFocus reaction sends the focus elsewhere, or keeps it.
        requestFocus(target);
        return true;
    }
    // Moving to the control that already has the focus runs no reactions.
    if (focus == target)
        return true;
    // The focus is moved before the old control's reaction runs, so that reaction can see and
    // overwrite it.
    const QString previous = focus;
    requestFocus(target);
    m_inLostFocus = true;
    try {
        lostFocus(previous);
    } catch (...) {
        // The flag is reset even when the reaction throws, so later moves are not all treated as
        // nested.
        m_inLostFocus = false;
        throw;
    }
    m_inLostFocus = false;
    // A reaction that moved the focus elsewhere cancels the move, and the arriving control's
    // reaction is skipped.
    if (focus != target)
        return false;
    gotFocusReaction(target);
    return focus == target;
}

void RasterEditor::gotFocus(const QString& control)
{
    // The window's own focus changes take the same path, so user clicks and moves made in code run
    // the same checks.
    focusTo(control);
}

void RasterEditor::lostFocus(const QString& control)
{
    // Only these four controls have a LostFocus check; leaving any other control does nothing.
    if (control == kCellEditor)
        commitCell();
    else if (control == kStartF)
        txtStartF_LostFocus();
    else if (control == kStepF)
        txtStepF_LostFocus();
    else if (control == kGrid)
        flgTPMap_LostFocus();
}

void RasterEditor::gotFocusReaction(const QString& control)
{
    // Only the cell editor reacts here: it fixes editRow and editCol, loads that cell's text fully
    // selected so typing replaces it, and paints the cell yellow.
    if (control != kCellEditor)
        return;
    editRow = flgTPMap.row;
    editCol = flgTPMap.col;
    txtCellTxt.text = flgTPMap.text[editRow][editCol];
    txtCellTxt.selStart = 0;
    txtCellTxt.selLength = static_cast<int>(txtCellTxt.text.size());
    flgTPMap.paint(editRow, editCol, RasterGrid::Yellow);
}

// ---------------------------------------------------------------------------------------------
// The grid

void RasterEditor::enterCell()
{
    flgTPMap.paint(flgTPMap.row, flgTPMap.col, RasterGrid::Yellow);
    focusTo(kGrid);
}

void RasterEditor::leaveCell()
{
    flgTPMap.paintWhite(flgTPMap.row, flgTPMap.col);
}

void RasterEditor::flgTPMap_LostFocus()
{
    // While the cell editor is visible, the cell keeps its yellow, since the focus has only moved
    // into the editor.
    if (!txtCellTxt.visible)
        flgTPMap.paintWhite(flgTPMap.row, flgTPMap.col);
}

void RasterEditor::flgTPMap_SelChange(int row, int col, int rowSel, int colSel)
{
    RasterGrid& g = flgTPMap;
    // The selection is stored even when the current cell stays, so MouseUp can tell a selection
    // over several rows.
    g.rowSel = RasterGrid::cellRow(rowSel);
    g.colSel = g.cellCol(colSel);
    // An unchanged current cell keeps its colour; otherwise the old cell turns white and the new
    // one yellow.
    if (RasterGrid::cellRow(row) == g.row && g.cellCol(col) == g.col)
        return;
    leaveCell();
    g.row = RasterGrid::cellRow(row);
    g.col = g.cellCol(col);
    enterCell();
}

void RasterEditor::flgTPMap_MouseUp(int mouseRow, int mouseCol)
{
    if (flgTPMap.row != flgTPMap.rowSel)
        return; // a selection over several rows
    // The headings are no cells to edit or mark.
    if (mouseRow < 1 || mouseRow >= RasterGrid::Rows || mouseCol < 0 || mouseCol >= flgTPMap.cols)
        return;
    // A LostFocus check that keeps the focus, such as a rejected cell value, makes the click do
    // nothing.
    if (!focusTo(kGrid))
        return;
    // A click in column 0 works on column 1.
    editCol = std::max(mouseCol, 1);
    editRow = mouseRow;
    // A click in the mark column toggles the mark instead of editing.
    if (editCol == RasterGrid::MarkColumn)
        markCell(editRow);
    else
        openCellEditor();
}

void RasterEditor::flgTPMap_KeyPress(QChar key)
{
    // Enter and Space act on the selection's cell; the mark column toggles a mark only when the
    // grid already holds marks, and otherwise opens the editor.
    if (key == QLatin1Char('\r') || key == QLatin1Char(' ')) {
        editRow = flgTPMap.rowSel;
        editCol = flgTPMap.colSel;
        if (editCol == RasterGrid::MarkColumn && hasMarks())
            markCell(editRow);
        else
            openCellEditor();
    } else if (key >= QLatin1Char('0') && key <= QLatin1Char('9') && flgTPMap.colSel == 1) {
        openCellEditor();
        // The typed digit replaces the old text, with the caret after it, only if the editor
        // really got the focus.
        if (focus == kCellEditor) {
            txtCellTxt.text = key;
            txtCellTxt.selStart = 1;
            txtCellTxt.selLength = 0;
        }
    }
}

void RasterEditor::flgTPMap_KeyDown(int key)
{
    if (key == KeyDelete)
        flgTPMap.clearSelection();
}

void RasterEditor::markCell(int row)
{
    if (!flgTPMap.toggleMark(row))
        info(msg::SatCrModeNotAvailable);
}

// ---------------------------------------------------------------------------------------------
// The cell editor

void RasterEditor::openCellEditor()
{
    txtCellTxt.visible = true;
    if (!focusTo(kCellEditor) && focus != kCellEditor)
        txtCellTxt.visible = false;
}

void RasterEditor::showEditorAgain()
{
    // Separators are removed, so "10,964" reopens as "10964", and the whole text is selected for
    // retyping.
    txtCellTxt.text.remove(QLatin1Char(','));
    txtCellTxt.text.remove(QLatin1Char('.'));
    txtCellTxt.visible = true;
    txtCellTxt.selStart = 0;
    txtCellTxt.selLength = static_cast<int>(txtCellTxt.text.size());
    // Called from commitCell inside a LostFocus reaction, this only records the editor as the
    // target, which cancels the outer move.
    focusTo(kCellEditor);
}

void RasterEditor::txtCellTxt_KeyDown(int key)
{
    switch (key) {
    case KeyEscape:
        // Escape restores the stored text, so the commit run by the move writes back the old
        // value.
        txtCellTxt.text = flgTPMap.text[editRow][editCol];
        focusTo(kGrid);
        break;
    case KeyEnter:
    case KeyTab:
        focusTo(kGrid);
        break;
    case KeyUp:
        moveFromEditor(-1);
        break;
    case KeyDown:
        moveFromEditor(1);
        break;
    default:
        break;
    }
}

void RasterEditor::txtCellTxt_KeyPress(QChar key)
{
    // isDigit also accepts digits of other scripts, so the code test keeps '0' to '9'; with one
    // character or fewer selected, the box itself replaces it.
    if (!key.isDigit() || key.unicode() > u'9' || txtCellTxt.selLength <= 1)
        return;
    txtCellTxt.text.clear();
    txtCellTxt.selStart = 0;
    txtCellTxt.selLength = 0;
}

void RasterEditor::moveFromEditor(int step)
{
    // The checks are repeated here because commitCell returns no result: the current cell moves
    // only for a value that passes.
    const int v = frequencyValue(txtCellTxt.text);
    const int mode = m_s.WorkingMode;
    const bool passes = rasterfrequencies::inRange(v, mode) && flgTPMap.keepsSpacing(v, editRow, mode);
    txtCellTxt.visible = false;
    focusTo(kGrid); // commits; a value that does not pass reports and opens the editor again
    const int target = editRow + step;
    // The move stays within data rows 1 to Rows - 1; at the edge the current cell stays.
    if (passes && focus == kGrid && target >= 1 && target < RasterGrid::Rows) {
        leaveCell();
        flgTPMap.row = flgTPMap.rowSel = target;
        enterCell();
    }
    flgTPMap.paint(flgTPMap.row, flgTPMap.col, RasterGrid::Yellow);
}

void RasterEditor::commitCell()
{
    const int v = frequencyValue(txtCellTxt.text);
    // As the cell editor's LostFocus reaction, a rejected value reopens the editor, which keeps
    // the focus there.
    if (!rasterfrequencies::inRange(v, m_s.WorkingMode)) {
        info(msg::FrequencyOutOfRange);
        showEditorAgain();
        return;
    }
    if (!flgTPMap.keepsSpacing(v, editRow, m_s.WorkingMode)) {
        // A value too close to another row lets the user choose: OK goes back to editing, Cancel
        // drops the typed text and returns to the grid with the cell unchanged.
        const BoxAnswer answer =
            reports::AskQuestion(m_s, msg::TransponderTooClose, reports::applicationTitle(),
                                 BoxIcon::Information, BoxButtons::OkCancel, BoxAnswer::Ok);
        if (answer == BoxAnswer::Cancel) {
            txtCellTxt.text.clear();
            txtCellTxt.visible = false;
            focusTo(kGrid);
        } else {
            showEditorAgain();
        }
        return;
    }
    // The value is written into the cell fixed when the editor opened, in column form for the unit
    // shown.
    flgTPMap.text[editRow][editCol] = rasterfrequencies::columnText(txtCellTxt.text, ifShown());
    txtCellTxt.text.clear();
    txtCellTxt.visible = false;
}

// ---------------------------------------------------------------------------------------------
// The auto fill frame

void RasterEditor::txtStartF_LostFocus()
{
    const int v = frequencyValue(txtStartF.text);
    // A start of zero or below is not checked.
    if (v <= 0)
        return;
    // The allowed window depends on the working mode and the unit shown; a value outside it is
    // reported, reset to the window's low end, and takes the focus back.
    const rasterfrequencies::Window window = rasterfrequencies::startWindow(v, m_s.WorkingMode, ifShown());
    if (v >= window.low && v <= window.high)
        return;
    info(msg::FrequencyOutOfRange);
    txtStartF.text = QString::number(window.low);
    focusTo(kStartF);
}

void RasterEditor::txtStepF_LostFocus()
{
    // A step below rasterfrequencies::Spacing is reset to 80 and keeps the focus.
    if (frequencyValue(txtStepF.text) >= rasterfrequencies::Spacing)
        return;
    info(msg::FrequencyStepTooSmall);
    txtStepF.text = QStringLiteral("80");
    focusTo(kStepF);
}

void RasterEditor::cmdFill_Click()
{
    // The button takes the focus first, so the start and step checks correct those fields before
    // they are read.
    if (!focusTo(kFill))
        return;
    const long long start = frequencyValue(txtStartF.text);
    const long long step = frequencyValue(txtStepF.text);
    // The index is the number of steps after the start: with start 970, step 80 and index 8 (nine
    // positions) the last frequency is 970 + 8 * 80 = 1610; no selection counts as 0.
    const int n = std::max(cbxNoTp.index, 0);
    // Every filled frequency must lie in the window of the unit shown.
    if (!rasterfrequencies::fillFits(start, start + n * step, m_s.WorkingMode, ifShown())) {
        info(msg::TranspondersOutOfRangeNotFilled);
        return;
    }
    flgTPMap.fill(start, step, n);
}

// ---------------------------------------------------------------------------------------------
// OK and Cancel

void RasterEditor::info(msg::Number message)
{
    reports::ShowInformation(m_s, message, reports::applicationTitle());
}

void RasterEditor::cmdOK_Click()
{
    // A check that keeps the focus elsewhere stops the command.
    if (!focusTo(kOK))
        return;
    const Mode m = mode();
    // An unrecognised caption makes OK a plain close.
    if (m == Mode::None) {
        unload();
        return;
    }
    // RasterFileCommands decides whether the window closes: refusals and failed writes keep it
    // open.
    RasterFileCommands(m_s, *this, m_initSpeech).run(m);
}

void RasterEditor::cmdCancel_MouseDown()
{
    // A cell edit in progress then passes its checks and does not hold the window open.
    txtCellTxt.text = QStringLiteral("0");
}

void RasterEditor::cmdCancel_Click()
{
    // A check that keeps the focus elsewhere keeps the window open, even on Cancel.
    if (!focusTo(kCancel))
        return;
    unload();
}

void RasterEditor::closeBox()
{
    // The close box unloads at once without moving the focus, so no pending check runs.
    unload();
}
