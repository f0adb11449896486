#include "raster/RasterEditor.h"

#include "core/DeviceTables.h"
#include "core/FileSystem.h"
#include "core/MessageCatalogue.h"
#include "core/Numbers.h"
#include "core/Records.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "raster/RasterFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace rastereditor
{

int frequencyValue(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char(','));
    digits.remove(QLatin1Char('.'));
    const long long v = numbers::roundHalfEven(numbers::numberOfText(digits));
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int toIf(double v)
{
    return numbers::NormaliseToIf(v);
}

int toSat(double v)
{
    if (v > 0 && v < 950)
        v *= 1000;
    if (v < 950 || v > 12750)
        return 0;
    if (v >= 10700)
        return static_cast<int>(numbers::roundHalfEven(v));
    if (v <= 2150)
        return static_cast<int>(numbers::roundHalfEven(
            v + device::LoLow <= device::LowBandTop ? v + device::LoLow : v + device::LoHigh));
    return 0;
}

} // namespace rastereditor

using rastereditor::frequencyValue;
using rastereditor::toIf;
using rastereditor::toSat;

namespace
{

const QString kDialogName = QStringLiteral("dlgNewTP");
const QString kMapSuffix = QStringLiteral(".map");
const QString kGrid = QStringLiteral("flgTPMap");
const QString kCellEditor = QStringLiteral("txtCellTxt");
const QString kMapName = QStringLiteral("txtMapName");
const QString kMapList = QStringLiteral("cbxMapName");
const QString kStartF = QStringLiteral("txtStartF");
const QString kStepF = QStringLiteral("txtStepF");
const QString kFill = QStringLiteral("cmdFill");
const QString kOK = QStringLiteral("cmdOK");
const QString kCancel = QStringLiteral("cmdCancel");

constexpr int kCaptionCreate = 4300;
constexpr int kCaptionEdit = 4301;
constexpr int kCaptionDelete = 4302;
constexpr int kSpacing = 60;
constexpr int kLanguages = 3;

QString optionName(int k)
{
    return QStringLiteral("optF") + QString::number(k);
}

} // namespace

RasterEditor::RasterEditor(Session& session, std::function<void()> initSpeech)
    : m_s(session), m_initSpeech(std::move(initSpeech))
{
    optF[1].caption = QStringLiteral("SAT");
    cmdFill.caption = QStringLiteral("Auto Fill");
}

RasterEditor* RasterEditor::open(Session& s, int captionNumber, std::function<void()> initSpeech)
{
    auto* editor = dynamic_cast<RasterEditor*>(s.showModeless(kDialogName, [&s, initSpeech] {
        auto made = std::make_unique<RasterEditor>(s, initSpeech);
        made->Form_Load();
        return made;
    }));
    if (!editor)
        return nullptr;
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
    optF[0].checked = true;
    optF[1].checked = false;
    m_shownIf = true;
    setUpGrid();

    cbxMapName.clear();
    for (const QString& file : fs::listFolder(m_s.appDir, QStringLiteral("*.map"))) {
        if (file.endsWith(kMapSuffix))
            cbxMapName.items << file.left(file.size() - kMapSuffix.size());
    }
    // The list is built as the raster menu is, so the menu's position is the list's position.
    const int current = m_s.CurrentRasterIndex;
    if (current >= 0 && current < cbxMapName.count()) {
        cbxMapName.index = current;
        cbxMapName.editText = cbxMapName.text();
        readRaster(cbxMapName.editText);
    }

    cbxNoTp.clear();
    for (int n = 1; n <= 9; ++n)
        cbxNoTp.items << QString::number(n);
    cbxNoTp.index = 8;
    txtStartF.text = QStringLiteral("970");
    txtStepF.text = QStringLiteral("80");
}

RasterEditor::Mode RasterEditor::mode() const
{
    // The caption is recognised in every language, so that a language changed while the window is
    // open does not turn Save into a mere close.
    for (int language = 0; language < kLanguages; ++language) {
        const auto text = [&](int number) { return GetMessageText(number, language, m_s.DeviceName); };
        if (caption == text(kCaptionCreate))
            return Mode::Create;
        if (caption == text(kCaptionEdit))
            return Mode::Edit;
        if (caption == text(kCaptionDelete))
            return Mode::Delete;
    }
    return Mode::None;
}

void RasterEditor::Form_Activate()
{
    const Mode m = mode();
    if (m != Mode::None) {
        const int okCaption = m == Mode::Create ? 4310 : m == Mode::Edit ? 4311 : 4312;
        cmdOK.caption = GetMessageText(m_s, okCaption);
        cmdOKPlace = m == Mode::Create ? TwipsPlace{5040, 240, 1215, 500} : TwipsPlace{5040, 360, 1215, 375};
        cmdCancel.caption = GetMessageText(m_s, 4313);
        txtMapName.visible = m == Mode::Create;
        cbxMapName.visible = m != Mode::Create;
        const bool fill = m != Mode::Delete;
        for (Control* c : {&frFill, static_cast<Control*>(&txtStartF), static_cast<Control*>(&txtStepF),
                           static_cast<Control*>(&cbxNoTp), &cmdFill})
            c->enabled = fill;
    }
    lblMapName.caption = GetMessageText(m_s, 4314);
    lblStartF.caption = GetMessageText(m_s, 4315);
    lblStep.caption = GetMessageText(m_s, 4316);
    lblTPnbr.caption = GetMessageText(m_s, 4317);
    frFill.caption = GetMessageText(m_s, 4318);
    optF[0].caption = GetMessageText(m_s, 4319);
    if (hasMarks())
        paint(9, MarkColumn, Red);
}

void RasterEditor::setUpGrid()
{
    flgTPMap.cols = m_s.userBandCapable ? RasterGrid::MaxCols : RasterGrid::MaxCols - 1;
    for (auto& row : flgTPMap.colour)
        row.fill(White);
    writeHeadings();
}

void RasterEditor::writeHeadings()
{
    auto& t = flgTPMap.text;
    t[0][0] = QStringLiteral("TP");
    t[0][1] = GetMessageText(m_s, 4320) + QStringLiteral("\r\n(MHz)");
    t[0][2] = hasMarks() ? QStringLiteral("Uni-\r\nCable") : QString();
    for (int r = 1; r < RasterGrid::Rows; ++r)
        t[r][0] = QStringLiteral("TP") + QString::number(r);
}

// ---------------------------------------------------------------------------------------------
// Raster files

void RasterEditor::readRaster(const QString& name)
{
    rasterfile::ReadResult read;
    QByteArray bytes;
    if (fs::isPlainFileName(m_s.appDir, name, kMapSuffix) &&
        !fs::readUserFile(m_s.appPath(name + kMapSuffix), &bytes, kDialogName))
        read = rasterfile::parse(bytes);
    else
        read.failed = true;
    if (read.failed) {
        info(3064);
        for (auto& row : flgTPMap.text)
            row.fill(QString());
        writeHeadings();
        return;
    }
    for (int r = 1; r < RasterGrid::Rows; ++r) {
        // A file of fewer than nine lines leaves the rows after its end unused.
        const bool present = r - 1 < read.positions.size();
        const RasterChannel position = present ? read.positions.at(r - 1) : RasterChannel{};
        QString text = position.frequencyText;
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        const double v = present ? numbers::numberOfText(text) : 0;
        flgTPMap.text[r][1] = QString::number(ifShown() ? toIf(v) : toSat(v));
        if (hasMarks())
            flgTPMap.text[r][MarkColumn] =
                position.kind == device::KindUserBand ? QStringLiteral("X") : QString();
    }
}

bool RasterEditor::writeRaster(const QString& path)
{
    QList<RasterChannel> lines;
    for (int r = 1; r < RasterGrid::Rows; ++r) {
        const int sat = toSat(frequencyValue(flgTPMap.text[r][1]));
        const bool marked = hasMarks() && flgTPMap.text[r][MarkColumn] == QLatin1String("X");
        lines.append({QString::number(sat) + QStringLiteral("MHz"), r, r,
                      static_cast<int16_t>(marked ? device::KindUserBand : device::KindChannel)});
    }
    if (const AppError failed = fs::saveFile(path, rasterfile::toBytes(lines), kDialogName)) {
        reports::ShowFileError(m_s, failed);
        return false;
    }
    return true;
}

void RasterEditor::cbxMapName_Click()
{
    focusTo(kMapList);
    cbxMapName.editText = cbxMapName.text();
    readRaster(cbxMapName.editText);
}

void RasterEditor::optF_Click(int k)
{
    if (k < 0 || k > 1)
        return;
    // The field the focus leaves is checked in the unit it was typed in.
    optF[0].checked = m_shownIf;
    optF[1].checked = !m_shownIf;
    focusTo(optionName(k));
    optF[0].checked = k == 0;
    optF[1].checked = k == 1;
    if (m_shownIf == ifShown())
        return; // the unit shown already: nothing to switch
    m_shownIf = ifShown();
    if (cbxMapName.count() > 0)
        readRaster(cbxMapName.editText);
    const int start = frequencyValue(txtStartF.text);
    txtStartF.text = QString::number(ifShown() ? toIf(start) : toSat(start));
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
    if (m_inLostFocus) {
        // A LostFocus reaction sends the focus elsewhere, or keeps it.
        requestFocus(target);
        return true;
    }
    if (focus == target)
        return true;
    const QString previous = focus;
    requestFocus(target);
    m_inLostFocus = true;
    try {
        lostFocus(previous);
    } catch (...) {
        m_inLostFocus = false;
        throw;
    }
    m_inLostFocus = false;
    if (focus != target)
        return false;
    gotFocusReaction(target);
    return focus == target;
}

void RasterEditor::gotFocus(const QString& control)
{
    focusTo(control);
}

void RasterEditor::lostFocus(const QString& control)
{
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
    if (control != kCellEditor)
        return;
    editRow = flgTPMap.row;
    editCol = flgTPMap.col;
    txtCellTxt.text = flgTPMap.text[editRow][editCol];
    txtCellTxt.selStart = 0;
    txtCellTxt.selLength = static_cast<int>(txtCellTxt.text.size());
    paint(editRow, editCol, Yellow);
}

// ---------------------------------------------------------------------------------------------
// The grid

void RasterEditor::paint(int row, int col, std::uint32_t colour)
{
    if (row >= 0 && row < RasterGrid::Rows && col >= 0 && col < RasterGrid::MaxCols)
        flgTPMap.colour[row][col] = colour;
}

void RasterEditor::paintWhite(int row, int col)
{
    // The mark cell of TP9 stays red: TP9 can never serve a user band.
    paint(row, col, hasMarks() && row == 9 && col == MarkColumn ? Red : White);
}

void RasterEditor::enterCell()
{
    paint(flgTPMap.row, flgTPMap.col, Yellow);
    focusTo(kGrid);
}

void RasterEditor::leaveCell()
{
    paintWhite(flgTPMap.row, flgTPMap.col);
}

void RasterEditor::flgTPMap_LostFocus()
{
    if (!txtCellTxt.visible)
        paintWhite(flgTPMap.row, flgTPMap.col);
}

void RasterEditor::flgTPMap_SelChange(int row, int col, int rowSel, int colSel)
{
    const auto cellRow = [](int r) { return std::clamp(r, 1, RasterGrid::Rows - 1); };
    const auto cellCol = [this](int c) { return std::clamp(c, 1, flgTPMap.cols - 1); };
    flgTPMap.rowSel = cellRow(rowSel);
    flgTPMap.colSel = cellCol(colSel);
    if (cellRow(row) == flgTPMap.row && cellCol(col) == flgTPMap.col)
        return;
    leaveCell();
    flgTPMap.row = cellRow(row);
    flgTPMap.col = cellCol(col);
    enterCell();
}

void RasterEditor::flgTPMap_MouseUp(int mouseRow, int mouseCol)
{
    if (flgTPMap.row != flgTPMap.rowSel)
        return; // a selection over several rows
    // The headings are no cells to edit or mark.
    if (mouseRow < 1 || mouseRow >= RasterGrid::Rows || mouseCol < 0 || mouseCol >= flgTPMap.cols)
        return;
    if (!focusTo(kGrid))
        return;
    editCol = std::max(mouseCol, 1);
    editRow = mouseRow;
    if (editCol == MarkColumn)
        markCell(editRow);
    else
        openCellEditor();
}

void RasterEditor::flgTPMap_KeyPress(QChar key)
{
    if (key == QLatin1Char('\r') || key == QLatin1Char(' ')) {
        editRow = flgTPMap.rowSel;
        editCol = flgTPMap.colSel;
        if (editCol == MarkColumn && hasMarks())
            markCell(editRow);
        else
            openCellEditor();
    } else if (key >= QLatin1Char('0') && key <= QLatin1Char('9') && flgTPMap.colSel == 1) {
        openCellEditor();
        if (focus == kCellEditor) {
            txtCellTxt.text = key;
            txtCellTxt.selStart = 1;
            txtCellTxt.selLength = 0;
        }
    }
}

void RasterEditor::flgTPMap_KeyDown(int key)
{
    if (key != KeyDelete)
        return;
    const int col = flgTPMap.colSel;
    if (col < 1 || col >= flgTPMap.cols)
        return;
    const int from = std::max(std::min(flgTPMap.rowSel, flgTPMap.row), 1);
    const int to = std::min(std::max(flgTPMap.rowSel, flgTPMap.row), RasterGrid::Rows - 1);
    for (int r = from; r <= to; ++r)
        flgTPMap.text[r][col].clear();
}

void RasterEditor::markCell(int row)
{
    if (row == 9) {
        info(3060);
        return;
    }
    QString& mark = flgTPMap.text[row][MarkColumn];
    mark = mark == QLatin1String("X") ? QString() : QStringLiteral("X");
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
    txtCellTxt.text.remove(QLatin1Char(','));
    txtCellTxt.text.remove(QLatin1Char('.'));
    txtCellTxt.visible = true;
    txtCellTxt.selStart = 0;
    txtCellTxt.selLength = static_cast<int>(txtCellTxt.text.size());
    focusTo(kCellEditor);
}

void RasterEditor::txtCellTxt_KeyDown(int key)
{
    switch (key) {
    case KeyEscape:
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

void RasterEditor::moveFromEditor(int step)
{
    const int v = frequencyValue(txtCellTxt.text);
    const bool passes = inRange(v) && wellSpaced(v, editRow);
    txtCellTxt.visible = false;
    focusTo(kGrid); // commits; a value that does not pass reports and opens the editor again
    const int target = editRow + step;
    if (passes && focus == kGrid && target >= 1 && target < RasterGrid::Rows) {
        leaveCell();
        flgTPMap.row = flgTPMap.rowSel = target;
        enterCell();
    }
    paint(flgTPMap.row, flgTPMap.col, Yellow);
}

void RasterEditor::commitCell()
{
    const int v = frequencyValue(txtCellTxt.text);
    if (!inRange(v)) {
        info(3029);
        showEditorAgain();
        return;
    }
    if (!wellSpaced(v, editRow)) {
        const BoxAnswer answer =
            reports::AskQuestion(m_s, GetMessageText(m_s, 3034), reports::applicationTitle(),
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
    flgTPMap.text[editRow][editCol] = committedText(v);
    txtCellTxt.text.clear();
    txtCellTxt.visible = false;
}

QString RasterEditor::committedText(int v) const
{
    // A value typed in the unit not shown is shown converted, so the column keeps one unit.
    const bool typedIf = v <= device::ModeIfHigh(0);
    if (v > 0 && typedIf != ifShown())
        return QString::number(ifShown() ? toIf(v) : toSat(v));
    QString text = txtCellTxt.text;
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

bool RasterEditor::inRange(int v) const
{
    if (v <= 0)
        return true; // an unused channel
    const int mode = m_s.WorkingMode;
    if (v < device::ModeIfLow(mode))
        return false;
    if (v > device::ModeIfHigh(mode) && v < device::ModeSatLow(mode, v))
        return false;
    return v <= device::ModeSatHigh(mode, v);
}

bool RasterEditor::wellSpaced(int v, int row) const
{
    const int c = toIf(v);
    if (c == 0)
        return true;
    int above = device::ModeIfHigh(m_s.WorkingMode) + kSpacing;
    int below = 0;
    for (int r = 1; r < RasterGrid::Rows; ++r) {
        if (r == row)
            continue;
        const int other = toIf(frequencyValue(flgTPMap.text[r][1]));
        if (other >= c)
            above = std::min(above, other);
        else
            below = std::max(below, other);
    }
    return c + kSpacing <= above && below <= c - kSpacing;
}

// ---------------------------------------------------------------------------------------------
// The auto fill frame

void RasterEditor::txtStartF_LostFocus()
{
    const int v = frequencyValue(txtStartF.text);
    if (v <= 0)
        return;
    const int mode = m_s.WorkingMode;
    const int low = ifShown() ? device::ModeIfLow(mode) : device::ModeSatLow(mode, v);
    const int high = ifShown() ? device::ModeIfHigh(mode) : device::ModeSatHigh(mode, v);
    if (v >= low && v <= high)
        return;
    info(3029);
    txtStartF.text = QString::number(low);
    focusTo(kStartF);
}

void RasterEditor::txtStepF_LostFocus()
{
    if (frequencyValue(txtStepF.text) >= kSpacing)
        return;
    info(3035);
    txtStepF.text = QStringLiteral("80");
    focusTo(kStepF);
}

void RasterEditor::cmdFill_Click()
{
    if (!focusTo(kFill))
        return;
    const long long start = frequencyValue(txtStartF.text);
    const long long step = frequencyValue(txtStepF.text);
    const int n = std::max(cbxNoTp.index, 0);
    const long long last = start + n * step;
    const int mode = m_s.WorkingMode;
    // Every filled frequency must lie in the window of the unit shown.
    const bool outside = ifShown() ? start < device::ModeIfLow(mode) || last > device::ModeIfHigh(mode)
                                   : last > device::ModeSatHigh(mode, static_cast<double>(start));
    if (outside) {
        info(3033);
        return;
    }
    for (int r = 1; r < RasterGrid::Rows; ++r)
        flgTPMap.text[r][1] = r <= n + 1 ? QString::number(start + (r - 1) * step) : QStringLiteral("0");
}

// ---------------------------------------------------------------------------------------------
// OK and Cancel

void RasterEditor::info(int message)
{
    reports::ShowInformation(m_s, GetMessageText(m_s, message), reports::applicationTitle());
}

QString RasterEditor::checkedName(const QString& typed, int emptyMessage, const QString& nameControl)
{
    // A raster's name is its file's name without ".map": typed with the ending, it names the same
    // file, which keeps the ending in the form the raster menu lists.
    QString name = typed;
    if (name.endsWith(kMapSuffix, Qt::CaseInsensitive))
        name.chop(kMapSuffix.size());
    if (name.trimmed().isEmpty()) {
        info(emptyMessage);
        focusTo(nameControl);
        return QString();
    }
    if (!fs::isPlainFileName(m_s.appDir, name, kMapSuffix)) {
        info(3039);
        focusTo(nameControl);
        return QString();
    }
    return name;
}

bool RasterEditor::deleteAgreed(const QString& path)
{
    QByteArray bytes;
    const bool raster = QFileInfo(path).isFile() && !fs::readUserFile(path, &bytes, kDialogName) &&
                        !rasterfile::parse(bytes).failed;
    if (!raster)
        reports::RefuseDelete(m_s, 3069, path);
    if (!raster || !reports::ConfirmDelete(m_s, path)) {
        focusTo(kMapList);
        return false;
    }
    return true;
}

void RasterEditor::cmdOK_Click()
{
    if (!focusTo(kOK))
        return;
    const Mode m = mode();
    if (m == Mode::None) {
        unload();
        return;
    }
    const bool create = m == Mode::Create;
    const QString nameControl = create ? kMapName : kMapList;
    const QString name = checkedName(create ? txtMapName.text : cbxMapName.editText,
                                     m == Mode::Delete ? 3037 : 3036, nameControl);
    if (name.isEmpty())
        return;
    const QString path = m_s.appPath(name + kMapSuffix);
    const bool exists = fs::FileExists(path);

    if (m == Mode::Delete) {
        if (exists && !deleteAgreed(path))
            return;
        QFile file(path);
        if (exists && !file.remove()) {
            reports::ShowSystemError(
                m_s, AppError{fs::errorNumber(file.error(), true), kDialogName, file.errorString()});
            return;
        }
        if (m_initSpeech)
            m_initSpeech();
        unload();
        return;
    }

    if (exists) {
        const BoxAnswer answer =
            reports::AskQuestion(m_s, GetMessageText(m_s, create ? 3008 : 3038), reports::applicationTitle(),
                                 BoxIcon::Information, BoxButtons::YesNoCancel, BoxAnswer::Yes);
        if (answer == BoxAnswer::Cancel) {
            unload();
            return;
        }
        if (answer == BoxAnswer::No) {
            focusTo(nameControl);
            if (create) {
                txtMapName.selStart = 0;
                txtMapName.selLength = static_cast<int>(txtMapName.text.size());
            }
            return;
        }
    }
    // A failed write keeps the window open with the user's values; the old file stays as it was.
    if (!writeRaster(path))
        return;
    if (create && m_initSpeech)
        m_initSpeech();
    unload();
}

void RasterEditor::cmdCancel_MouseDown()
{
    // A cell edit in progress then passes its checks and does not hold the window open.
    txtCellTxt.text = QStringLiteral("0");
}

void RasterEditor::cmdCancel_Click()
{
    if (!focusTo(kCancel))
        return;
    unload();
}

void RasterEditor::closeBox()
{
    unload();
}
