/*
 * Builds the raster editor's Qt window at design positions given in twips, and keeps it in step
 * with the RasterEditor model through the FormBinder. Sync callbacks copy the model's texts, grid,
 * cell editor and focus into the widgets, and user actions go back to the model as reactions run
 * through the binder. The table itself is read-only: cell input arrives as keys caught by the
 * event filter and through the yellow line edit laid over the edited cell. The flags m_showing and
 * m_reacting stop the view's own changes, and activations during a reaction, from being reported
 * back as the user's.
 */
#include "raster/ui/RasterEditorView.h"

#include "platform/ui/BgrColour.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/DesignPlace.h"
#include "platform/ui/QtWindows.h"
#include "platform/ui/Twips.h"
#include "raster/RasterEditor.h"
#include "raster/RasterGrid.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <cmath>

namespace
{

// Design sizes in twips for the window, the grid and the height of the cell editor.
constexpr int DesignWidth = 6585;
constexpr int DesignHeight = 4830;
constexpr int GridWidth = 2655;
constexpr int GridHeight = 4455;
constexpr int CellEditorHeight = 285;
// Shares of the grid width given to columns 0, 1 and 2.
const std::array<double, 3> ColumnShares{0.25, 0.51, 0.2};

// The focus moves of the window system's own (a box opening, another window activated) are not
// the user's: they run no reaction.
bool userFocusMove(const QEvent* event)
{
    // This is only called for FocusIn events, so the cast holds.
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The current cell shows the colour the editor gave it (yellow while it is entered), not the
// selection's; further cells of a selection over several cells show the selection.
class CellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* view = qobject_cast<const QAbstractItemView*>(parent());
        // Clearing the selected and focus states lets the current cell show its own background,
        // which is set from the model's colour.
        if (view && view->currentIndex() == index)
            option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    }
};

QString shownText(const QString& text)
{
    QString shown = text;
    // The model keeps "\r\n" in heading texts, while the table shows "\n".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

} // namespace

RasterEditorView::RasterEditorView(RasterEditor& editor, FormBinder::Runner runner, QWidget* parent)
    : DialogView(
          editor,
          [this, runner](const FormBinder::Reaction& reaction) {
              // Activations while a reaction runs (a box closing) are not the window
              // becoming active again.
              ++m_reacting;
              // Done lowers m_reacting again when the lambda ends, including when the runner
              // throws.
              struct Done {
                  int& depth;
                  ~Done() { --depth; }
              } done{m_reacting};
              // Without a runner, the reaction runs directly.
              if (runner)
                  runner(reaction);
              else if (reaction)
                  reaction();
          },
          parent),
      m_editor(editor)
{
    // A fixed-size dialog with only a title bar and a close box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(twips::size(DesignWidth, DesignHeight));
    // The window's own font: the form font of the design.
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    // The design's position on screen, converted from twips.
    move(twips::toPixels(2760), twips::toPixels(3750));
    // The widgets must exist before bindControls connects them.
    build();
    bindControls();
}

void RasterEditorView::build()
{
    flgTPMap = placeAt<QTableWidget>(this, QStringLiteral("flgTPMap"), 240, 240, GridWidth, GridHeight);
    flgTPMap->setRowCount(RasterGrid::Rows);
    flgTPMap->setColumnCount(RasterGrid::MaxCols);
    flgTPMap->horizontalHeader()->hide();
    flgTPMap->verticalHeader()->hide();
    flgTPMap->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    flgTPMap->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No in-place editing: cell input arrives as key presses forwarded to the editor, which then
    // shows the yellow cell editor.
    flgTPMap->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flgTPMap->setSelectionMode(QAbstractItemView::ContiguousSelection);
    flgTPMap->setWordWrap(true);
    flgTPMap->setItemDelegate(new CellDelegate(flgTPMap));
    const int width = twips::toPixels(GridWidth);
    for (int c = 0; c < RasterGrid::MaxCols; ++c)
        flgTPMap->setColumnWidth(c, static_cast<int>(std::lround(ColumnShares[c] * width)));
    const int rowHeight =
        static_cast<int>(std::lround(0.99 * twips::toPixels(GridHeight) / RasterGrid::Rows));
    const QColor fixed = palette().color(QPalette::Button);
    for (int r = 0; r < RasterGrid::Rows; ++r) {
        flgTPMap->setRowHeight(r, rowHeight);
        for (int c = 0; c < RasterGrid::MaxCols; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            const bool isFixed = r == 0 || c == 0;
            // Heading cells cannot be selected and keep the button colour.
            item->setFlags(isFixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (isFixed)
                item->setBackground(fixed);
            flgTPMap->setItem(r, c, item);
        }
    }
    // Mouse releases arrive through the viewport, and key presses through the table itself.
    flgTPMap->viewport()->installEventFilter(this);
    flgTPMap->installEventFilter(this);

    lblMapName = placeAt<QLabel>(this, QStringLiteral("lblMapName"), 3120, 195, 1695, 255);
    txtMapName = placeAt<QLineEdit>(this, QStringLiteral("txtMapName"), 3120, 420, 1695, 285);
    cbxMapName = placeAt<QComboBox>(this, QStringLiteral("cbxMapName"), 3120, 400, 1815, 315);
    cbxMapName->setEditable(true);
    cbxMapName->setInsertPolicy(QComboBox::NoInsert);
    optF[0] = placeAt<QRadioButton>(this, QStringLiteral("optF0"), 3120, 840, 975, 375);
    optF[1] = placeAt<QRadioButton>(this, QStringLiteral("optF1"), 3960, 840, 975, 375);

    frFill = placeAt<QGroupBox>(this, QStringLiteral("frFill"), 3120, 1440, 3375, 3255);
    lblStartF = placeAt<QLabel>(frFill, QStringLiteral("lblStartF"), 240, 480, 1815, 255);
    txtStartF = placeAt<QLineEdit>(frFill, QStringLiteral("txtStartF"), 2160, 480, 975, 285);
    lblStep = placeAt<QLabel>(frFill, QStringLiteral("lblStep"), 240, 960, 1815, 255);
    txtStepF = placeAt<QLineEdit>(frFill, QStringLiteral("txtStepF"), 2160, 960, 975, 285);
    lblTPnbr = placeAt<QLabel>(frFill, QStringLiteral("lblTPnbr"), 240, 1440, 1815, 255);
    cbxNoTp = placeAt<QComboBox>(frFill, QStringLiteral("cbxNoTp"), 2160, 1440, 975, 315);
    cmdFill = placeAt<QPushButton>(frFill, QStringLiteral("cmdFill"), 1200, 2280, 975, 375);

    cmdOK = placeAt<QPushButton>(this, QStringLiteral("cmdOK"), 5040, 360, 1215, 375);
    cmdCancel = placeAt<QPushButton>(this, QStringLiteral("cmdCancel"), 5040, 840, 1215, 375);
    // No button becomes the default, so Enter presses none of them.
    for (QPushButton* button : {cmdFill, cmdOK, cmdCancel})
        button->setAutoDefault(false);
    // Cancel takes no focus from a click: its mouse-down reaction runs before a cell edit in
    // progress is committed.
    cmdCancel->setFocusPolicy(Qt::TabFocus);

    // The cell editor lies over the grid, placed where the edited cell is.
    txtCellTxt = placeAt<QLineEdit>(this, QStringLiteral("txtCellTxt"), 3120, 1080, 855, CellEditorHeight);
    txtCellTxt->setFrame(false);
    txtCellTxt->setAlignment(Qt::AlignCenter);
    QPalette yellow = txtCellTxt->palette();
    yellow.setColor(QPalette::Base, colourFromBgr(RasterGrid::Yellow));
    txtCellTxt->setPalette(yellow);
    // Kept above the grid, which was created earlier.
    txtCellTxt->raise();

    // Focus-in events of these controls are reported to the editor by object name.
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtCellTxt, txtMapName, cbxMapName, optF[0], optF[1], txtStartF,
                                         txtStepF, cbxNoTp, cmdFill, cmdOK, cmdCancel})
        w->installEventFilter(this);
    // In an editable combo box the line edit receives the focus, so eventFilter maps it back to
    // the combo's name.
    if (cbxMapName->lineEdit())
        cbxMapName->lineEdit()->installEventFilter(this);
}

void RasterEditorView::forward(const FormBinder::Reaction& reaction)
{
    binder().forward(reaction);
}

void RasterEditorView::bindControls()
{
    RasterEditor& e = m_editor;
    FormBinder& b = binder();
    // Each sync copies one part of the model's state into the widgets when the binder runs its
    // syncs.
    b.addSync([this, &e] { setWindowTitle(e.caption); });
    b.addSync([this] { showGrid(); });
    b.bindLabel(lblMapName, e.lblMapName);
    b.bindText(txtMapName, e.txtMapName);
    b.addSync([this, &e] {
        FormBinder::showList(cbxMapName, e.cbxMapName);
        // Signals are blocked so that setting the text from the model sends nothing back.
        const QSignalBlocker blocker(cbxMapName);
        // The text is set only when it differs, so the user's cursor is left alone.
        if (cbxMapName->currentText() != e.cbxMapName.editText)
            cbxMapName->setEditText(e.cbxMapName.editText);
    });
    connect(cbxMapName, &QComboBox::activated, this, [this, &e](int index) {
        // The index is stored before the click reaction so that the reaction sees the chosen
        // entry.
        e.cbxMapName.index = index;
        forward([&e] { e.cbxMapName_Click(); });
    });
    // textEdited comes only from user typing, not from setEditText.
    connect(cbxMapName->lineEdit(), &QLineEdit::textEdited, this, [&e](const QString& text) {
        e.cbxMapName.editText = text;
        // Text that no longer matches the selected entry leaves no entry selected.
        if (text != e.cbxMapName.text())
            e.cbxMapName.index = -1;
    });
    b.bindOptions({optF[0], optF[1]}, {&e.optF[0], &e.optF[1]}, [&e](int k) { e.optF_Click(k); });
    b.addSync([this, &e] {
        for (int k = 0; k < 2; ++k)
            optF[k]->setText(e.optF[k].caption);
    });
    b.addSync([this, &e] {
        frFill->setTitle(e.frFill.caption);
        FormBinder::showControl(frFill, e.frFill);
    });
    b.bindLabel(lblStartF, e.lblStartF);
    b.bindText(txtStartF, e.txtStartF);
    b.bindLabel(lblStep, e.lblStep);
    b.bindText(txtStepF, e.txtStepF);
    b.bindLabel(lblTPnbr, e.lblTPnbr);
    b.bindList(cbxNoTp, e.cbxNoTp, {});
    b.bindButton(cmdFill, e.cmdFill, [&e] { e.cmdFill_Click(); });
    b.bindButton(cmdOK, e.cmdOK, [&e] { e.cmdOK_Click(); });
    b.addSync([this, &e] {
        const TwipsPlace& p = e.cmdOKPlace;
        cmdOK->setGeometry(twips::rect(p.left, p.top, p.width, p.height));
    });
    b.bindButton(cmdCancel, e.cmdCancel, [&e] { e.cmdCancel_Click(); });
    b.bindText(txtCellTxt, e.txtCellTxt);
    b.addSync([this] { showCellEditor(); });
    b.addSync([this] { showFocus(); });

    // Changes to both the current cell and the selected range feed the model's selection.
    connect(flgTPMap, &QTableWidget::currentCellChanged, this, [this] { pushSelection(); });
    connect(flgTPMap, &QTableWidget::itemSelectionChanged, this, [this] { pushSelection(); });
}

void RasterEditorView::showGrid()
{
    const RasterGrid& g = m_editor.flgTPMap;
    // Signals are blocked so the view's own changes are not pushed back as the user's selection.
    const QSignalBlocker blocker(flgTPMap);
    const QSignalBlocker selectionBlocker(flgTPMap->selectionModel());
    // The mark column is hidden when the grid has no marks, that is, when cols is 2.
    flgTPMap->setColumnHidden(RasterGrid::MarkColumn, g.cols <= RasterGrid::MarkColumn);
    for (int r = 0; r < RasterGrid::Rows; ++r) {
        for (int c = 0; c < RasterGrid::MaxCols; ++c) {
            QTableWidgetItem* item = flgTPMap->item(r, c);
            const QString text = shownText(g.text[r][c]);
            if (item->text() != text)
                item->setText(text);
            // Fixed cells keep their button colour.
            if (r > 0 && c > 0)
                item->setBackground(colourFromBgr(g.colour[r][c]));
        }
    }
    // The mirror's selection, when the widget shows another one.
    const QList<QTableWidgetSelectionRange> ranges = flgTPMap->selectedRanges();
    // Example: an anchor at row 2, column 1 and an end at row 5, column 1 give rows 2 to 5 of
    // column 1, with the current cell at row 5.
    const QTableWidgetSelectionRange wanted(std::min(g.row, g.rowSel), std::min(g.col, g.colSel),
                                            std::max(g.row, g.rowSel), std::max(g.col, g.colSel));
    const bool sameRange = ranges.size() == 1 && ranges[0].topRow() == wanted.topRow() &&
                           ranges[0].bottomRow() == wanted.bottomRow() &&
                           ranges[0].leftColumn() == wanted.leftColumn() &&
                           ranges[0].rightColumn() == wanted.rightColumn();
    if (flgTPMap->currentRow() != g.rowSel || flgTPMap->currentColumn() != g.colSel || !sameRange) {
        // NoUpdate moves the current cell without touching the selection, which is then replaced
        // as a whole.
        flgTPMap->setCurrentCell(g.rowSel, g.colSel, QItemSelectionModel::NoUpdate);
        flgTPMap->clearSelection();
        flgTPMap->setRangeSelected(wanted, true);
    }
    // Repaints so the delegate's current-cell rule shows on the new current cell.
    flgTPMap->viewport()->update();
}

void RasterEditorView::showCellEditor()
{
    // Over the edited row's cell in column 1: the grid's edges taken as the window's.
    const int row = m_editor.editRow;
    // The position is column 1's left edge plus half of column 0's width, and 90 percent of the
    // way down the row. These are viewport positions used as window positions.
    const int left = flgTPMap->columnViewportPosition(1) + flgTPMap->columnWidth(0) / 2;
    const int top = flgTPMap->rowViewportPosition(row) + static_cast<int>(0.9 * flgTPMap->rowHeight(row));
    txtCellTxt->setGeometry(left, top, static_cast<int>(0.9 * flgTPMap->columnWidth(1)),
                            twips::toPixels(CellEditorHeight));
    txtCellTxt->raise();
    const TextControl& t = m_editor.txtCellTxt;
    // The selection is set only when it differs from the model's, so a cursor already where the
    // model wants it is not reset.
    if (txtCellTxt->selectionStart() != t.selStart || txtCellTxt->selectedText().size() != t.selLength) {
        if (t.selLength > 0)
            txtCellTxt->setSelection(t.selStart, t.selLength);
        else
            txtCellTxt->setCursorPosition(t.selStart);
    }
}

void RasterEditorView::showFocus()
{
    // Each focus request from the editor is applied once, identified by its serial. A request
    // whose target is hidden or disabled is dropped, not retried.
    if (m_appliedFocus == m_editor.focusSerial)
        return;
    m_appliedFocus = m_editor.focusSerial;
    // The editor names the focus target by its object name.
    QWidget* target = findChild<QWidget*>(m_editor.focus);
    if (!target || !target->isVisibleTo(this) || !target->isEnabled())
        return;
    // m_showing stops this focus move from being reported back as the user's.
    m_showing = true;
    target->setFocus(Qt::OtherFocusReason);
    m_showing = false;
}

void RasterEditorView::pushSelection()
{
    if (m_showing)
        return;
    const int currentRow = flgTPMap->currentRow();
    const int currentCol = flgTPMap->currentColumn();
    const QList<QTableWidgetSelectionRange> ranges = flgTPMap->selectedRanges();
    // Only a single range counts, and a current cell in the fixed row or column is ignored.
    if (ranges.size() != 1 || currentRow < 1 || currentCol < 1)
        return;
    const QTableWidgetSelectionRange& range = ranges[0];
    if (currentRow < range.topRow() || currentRow > range.bottomRow() || currentCol < range.leftColumn() ||
        currentCol > range.rightColumn())
        return; // the widget is half way through a change
    // The current cell is where the selection ends; the cell it started from is the grid's own.
    const int row = currentRow == range.topRow() ? range.bottomRow() : range.topRow();
    const int col = currentCol == range.leftColumn() ? range.rightColumn() : range.leftColumn();
    const RasterGrid& g = m_editor.flgTPMap;
    // Nothing is sent when the model already holds this selection.
    if (row == g.row && col == g.col && currentRow == g.rowSel && currentCol == g.colSel)
        return;
    RasterEditor& e = m_editor;
    forward(
        [&e, row, col, currentRow, currentCol] { e.flgTPMap_SelChange(row, col, currentRow, currentCol); });
}

bool RasterEditorView::event(QEvent* event)
{
    // Activations while a reaction runs, or after the editor is unloaded, trigger no
    // Form_Activate.
    if (event->type() == QEvent::WindowActivate && m_reacting == 0 && !m_editor.unloaded()) {
        RasterEditor& e = m_editor;
        forward([&e] { e.Form_Activate(); });
    }
    return DialogView::event(event);
}

bool RasterEditorView::eventFilter(QObject* watched, QEvent* event)
{
    RasterEditor& e = m_editor;
    if (event->type() == QEvent::FocusIn && !m_showing && userFocusMove(event)) {
        // The combo's line edit reports under the combo's name.
        QObject* control = watched == cbxMapName->lineEdit() ? cbxMapName : watched;
        const QString name = control->objectName();
        // A control with no name, or the one the editor already holds as focus, is not reported.
        if (!name.isEmpty() && name != e.focus)
            forward([&e, name] { e.gotFocus(name); });
        return false;
    }
    if (watched == flgTPMap->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The selection is pushed first so the editor has it before MouseUp. rowAt and
            // columnAt give -1 outside any cell.
            pushSelection();
            const QPoint at = mouse->position().toPoint();
            const int row = flgTPMap->rowAt(at.y());
            const int col = flgTPMap->columnAt(at.x());
            forward([&e, row, col] { e.flgTPMap_MouseUp(row, col); });
        }
        return false;
    }
    if (watched == cmdCancel && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Sent on press, ahead of the click; returning false lets the button still click.
        forward([&e] { e.cmdCancel_MouseDown(); });
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return DialogView::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == flgTPMap) {
        // Delete is taken from the table and given to the editor.
        if (key->key() == Qt::Key_Delete) {
            forward([&e] { e.flgTPMap_KeyDown(RasterEditor::KeyDelete); });
            return true;
        }
        const QString text = key->text();
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const QChar typed = enter ? QLatin1Char('\r') : text.isEmpty() ? QChar() : text.at(0);
        // Enter (sent as '\r'), space and digits are forwarded and consumed. Other keys, such as
        // the arrows, move the table's selection as usual.
        if (typed == QLatin1Char('\r') || typed == QLatin1Char(' ') ||
            (typed >= QLatin1Char('0') && typed <= QLatin1Char('9'))) {
            forward([&e, typed] { e.flgTPMap_KeyPress(typed); });
            return true;
        }
        return false;
    }
    if (watched == txtCellTxt) {
        int code = 0;
        switch (key->key()) {
        case Qt::Key_Escape:
            code = RasterEditor::KeyEscape;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            code = RasterEditor::KeyEnter;
            break;
        case Qt::Key_Tab:
            code = RasterEditor::KeyTab;
            break;
        case Qt::Key_Up:
            code = RasterEditor::KeyUp;
            break;
        case Qt::Key_Down:
            code = RasterEditor::KeyDown;
            break;
        default:
            // Keys with no text, such as Left and Right, go to the box without being reported.
            if (!key->text().isEmpty()) {
                // The editor hears of the character first; the box then takes it as usual.
                const QChar typed = key->text().at(0);
                // The box's text and selection are copied to the model before the reaction,
                // because the typed character is not yet in the box.
                e.txtCellTxt.text = txtCellTxt->text();
                e.txtCellTxt.selStart = txtCellTxt->hasSelectedText() ? txtCellTxt->selectionStart()
                                                                      : txtCellTxt->cursorPosition();
                e.txtCellTxt.selLength = static_cast<int>(txtCellTxt->selectedText().size());
                forward([&e, typed] { e.txtCellTxt_KeyPress(typed); });
            }
            return false;
        }
        // The special keys are consumed, so the box never sees them, and the editor receives the
        // current text first.
        e.txtCellTxt.text = txtCellTxt->text();
        forward([&e, code] { e.txtCellTxt_KeyDown(code); });
        return true;
    }
    return DialogView::eventFilter(watched, event);
}

void RasterEditorView::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves the editor as Cancel does (the cell editor takes its own Escape before this);
    // Enter does nothing of its own in this window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        RasterEditor& e = m_editor;
        // These are the same two reactions, in the same order, that a mouse click on Cancel
        // produces.
        forward([&e] {
            e.cmdCancel_MouseDown();
            e.cmdCancel_Click();
        });
        return;
    }
    // Escape with modifiers, Return and Enter are kept from the dialog's default key handling.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    DialogView::keyPressEvent(event);
}

void RasterEditorView::reject()
{
    // The close box: the editor closes without writing.
    if (m_editor.unloaded()) {
        // If the editor is already unloaded, the window simply closes.
        DialogView::reject();
        return;
    }
    RasterEditor& e = m_editor;
    forward([&e] { e.closeBox(); });
    // If the editor is still loaded after closeBox, the window stays open.
    if (!m_editor.unloaded())
        return;
    DialogView::reject();
}

void registerRasterViews(QtWindows& windows)
{
    windows.registerView(RasterEditor::Name, [&windows](Dialog& dialog, QWidget* parent) -> DialogView* {
        // The dialog registered under RasterEditor::Name is taken to be a RasterEditor.
        return new RasterEditorView(static_cast<RasterEditor&>(dialog), windows.runner(), parent);
    });
}
