/*
 * Shows a satellite editor model in a fixed-size Qt window and feeds the user's actions back to
 * it. build places the widgets at design positions in twips, and bindControls registers sync
 * callbacks that copy the model into the widgets, plus signal handlers that write edits back or
 * forward reactions through the binder. Model grid row r is table row r - 1, because model row 0
 * supplies the column headings. Each sync runs showGrid, showEditor and then showFocusAndPopup
 * with m_syncing set, so signals raised by those updates are not reported back as user actions.
 */
#include "satellites/ui/SatelliteEditorView.h"

#include "platform/ui/BgrColour.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/DesignPlace.h"
#include "platform/ui/QtWindows.h"
#include "platform/ui/Twips.h"
#include "satellites/SatelliteEditor.h"
#include "satellites/SourceChoice.h"
#include "satellites/ui/SourceChoiceView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>

namespace
{

// Stored text breaks lines with CR LF and the widgets break them with LF; shown and stored convert
// between the two, so "a\r\nb" shows as "a\nb" and is stored again as "a\r\nb".
const QString CrLf = QStringLiteral("\r\n");

QString shown(const QString& text)
{
    QString s = text;
    s.replace(CrLf, QStringLiteral("\n"));
    return s;
}

QString stored(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('\n'), CrLf);
    return s;
}

// Lines a cell shows, without the line break that closes its last name.
int shownLines(const QString& cell)
{
    // Trailing breaks are dropped, so "A\r\nB\r\n" counts 2 lines and an empty cell still counts
    // 1.
    QString text = shown(cell);
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
}

// A column heading as the grid shows it: on one line where it fits `room` pixels, else broken at
// its blanks into lines that do (a word longer than the room stays whole).
QString headingLines(const QString& heading, const QFontMetrics& metrics, int room)
{
    if (metrics.horizontalAdvance(heading) <= room)
        return heading;
    QStringList lines;
    // Words are packed greedily: a word joins the last line while the joined text fits the room,
    // otherwise it starts a new line, and runs of blanks collapse to one.
    for (const QString& word : heading.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + QLatin1Char(' ') + word) <= room)
            lines.last() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The font is set before build, so the default row height computed there from the font metrics
// uses the design font.
SatelliteEditorView::SatelliteEditorView(SatelliteEditor& dialog, FormBinder::Runner runner, QWidget* parent)
    : DialogView(dialog, std::move(runner), parent), m_dlg(dialog)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twips::size(8415, 7620));
    move(twips::rect(2760, 3750, 0, 0).topLeft());
    // The design's font, for which its column widths and row heights are made.
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    // Starting from the model's current serials means that focus and popup requests made before
    // the window existed are not replayed.
    m_shownFocus = m_dlg.focusSerial;
    m_shownPopup = m_dlg.popupSerial;
    build();
    bindControls();
}

void SatelliteEditorView::build()
{
    lblInfo = placeAt<QLabel>(this, QStringLiteral("lblInfo"), 360, 240, 1695, 255);
    txtInfo = placeAt<QPlainTextEdit>(this, QStringLiteral("txtInfo"), 360, 480, 7575, 1215);
    txtInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    flgSAT = placeAt<QTableWidget>(this, QStringLiteral("flgSAT"), 360, 2040, 7575, 4095);
    flgSAT->setColumnCount(SatelliteGrid::ColumnCount);
    // No row numbers are shown, and model row 0 is drawn as the horizontal heading instead of as a
    // table row.
    flgSAT->verticalHeader()->hide();
    // Cells are never edited in place; all typing goes through txtInp, which showEditor lays over
    // the current cell.
    flgSAT->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flgSAT->setSelectionMode(QAbstractItemView::SingleSelection);
    flgSAT->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Cell texts break only at their own line breaks, which matches the line count that showGrid
    // uses for row heights.
    flgSAT->setWordWrap(false);
    flgSAT->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The headings keep their font: a bold heading over the current column would outgrow it.
    flgSAT->horizontalHeader()->setHighlightSections(false);
    // A minimum section size of 1 keeps the style's minimum from overriding the heights that
    // showGrid sets.
    flgSAT->verticalHeader()->setMinimumSectionSize(1);
    flgSAT->verticalHeader()->setDefaultSectionSize(
        std::max(twips::toPixels(SatelliteGrid::BaseLineHeight), flgSAT->fontMetrics().height() + 4));

    // The cell editor: a borderless light-yellow box lying over the current cell.
    txtInp = new QPlainTextEdit(flgSAT->viewport());
    // As a child of the viewport, the editor shares the viewport coordinates that visualRect
    // returns, so showEditor can use the cell rectangle directly.
    txtInp->setObjectName(QStringLiteral("txtInp"));
    txtInp->setFrameShape(QFrame::NoFrame);
    txtInp->setLineWrapMode(QPlainTextEdit::NoWrap);
    // With no wrapping and no scroll bars, every line stays visible, because showGrid grows the
    // row to fit the editor's lines.
    txtInp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtInp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtInp->document()->setDocumentMargin(1);
    QPalette yellow = txtInp->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 192));
    txtInp->setPalette(yellow);
    txtInp->hide();

    cmdOK = placeAt<QPushButton>(this, QStringLiteral("cmdOK"), 1320, 6600, 1215, 375);
    cmdRowAdd = placeAt<QPushButton>(this, QStringLiteral("cmdRowAdd"), 2880, 6600, 1335, 375);
    cmdRowDel = placeAt<QPushButton>(this, QStringLiteral("cmdRowDel"), 4320, 6600, 1335, 375);
    cmdCancel = placeAt<QPushButton>(this, QStringLiteral("cmdCancel"), 6000, 6600, 1215, 375);
    cmdSort = placeAt<QPushButton>(this, QStringLiteral("cmdSort"), 3480, 7080, 1455, 375);
    cmdImport = placeAt<QPushButton>(this, QStringLiteral("cmdImport"), 5040, 7080, 1455, 375);
    // No button becomes the default when it gains focus, so Enter keeps reaching the grid and
    // editor handlers instead of pressing a button.
    for (QPushButton* b : {cmdOK, cmdRowAdd, cmdRowDel, cmdCancel, cmdSort, cmdImport})
        b->setAutoDefault(false);

    // The menus start empty; bindControls adds their actions.
    mRMPol = buildMenu(QStringLiteral("mRMPol"));
    mRM_Serv = buildMenu(QStringLiteral("mRM_Serv"));
    mRMSR = buildMenu(QStringLiteral("mRMSR"));
    mRM_FEC = buildMenu(QStringLiteral("mRM_FEC"));

    // The editor's keys and focus loss, the grid's keys and mouse presses on cells (which land on
    // the viewport) all pass through eventFilter.
    txtInp->installEventFilter(this);
    flgSAT->installEventFilter(this);
    flgSAT->viewport()->installEventFilter(this);
}

QMenu* SatelliteEditorView::buildMenu(const QString& name)
{
    // Parented to the window, so the menu is deleted with it.
    auto* menu = new QMenu(this);
    menu->setObjectName(name);
    return menu;
}

void SatelliteEditorView::bindControls()
{
    FormBinder& b = binder();
    SatelliteEditor& d = m_dlg;
    b.addSync([this] { setWindowTitle(m_dlg.caption); });
    b.bindLabel(lblInfo, d.lblInfo);
    b.addSync([this] {
        // The blocker stops setPlainText from firing textChanged and writing the same text back;
        // the comparison leaves the cursor alone when nothing changed.
        const QSignalBlocker blocker(txtInfo);
        if (txtInfo->toPlainText() != shown(m_dlg.txtInfo.text))
            txtInfo->setPlainText(shown(m_dlg.txtInfo.text));
    });
    // User edits are written back with CR LF breaks.
    connect(txtInfo, &QPlainTextEdit::textChanged, this,
            [this] { m_dlg.txtInfo.text = stored(txtInfo->toPlainText()); });

    b.bindButton(cmdOK, d.cmdOK, [&d] { d.cmdOK_Click(); });
    b.bindButton(cmdRowAdd, d.cmdRowAdd, [&d] { d.cmdRowAdd_Click(); });
    b.bindButton(cmdRowDel, d.cmdRowDel, [&d] { d.cmdRowDel_Click(); });
    b.bindButton(cmdCancel, d.cmdCancel, [&d] { d.cmdCancel_Click(); });
    b.bindButton(cmdSort, d.cmdSort, [&d] { d.cmdSort_Click(); });
    b.bindButton(cmdImport, d.cmdImport, [&d] { d.cmdImport_Click(); });

    // The action's text is taken from the item's caption once, when the action is built; the
    // binder then ties the action to the item and its click reaction.
    auto addItem = [&b](QMenu* menu, const QString& name, MenuItem& item, FormBinder::Reaction onClick) {
        QAction* action = menu->addAction(item.caption);
        action->setObjectName(name);
        b.bindMenu(action, item, std::move(onClick));
    };
    // The index passed to the click reaction is the item's position in its menu: H gives 0 and V
    // gives 1.
    addItem(mRMPol, QStringLiteral("mRMPolH"), d.mRMPolH, [&d] { d.mRMPol_Click(0); });
    addItem(mRMPol, QStringLiteral("mRMPolV"), d.mRMPolV, [&d] { d.mRMPol_Click(1); });
    addItem(mRM_Serv, QStringLiteral("mRM_SSD"), d.mRM_SSD, [&d] { d.mRM_Serv_Click(0); });
    addItem(mRM_Serv, QStringLiteral("mRM_SHD"), d.mRM_SHD, [&d] { d.mRM_Serv_Click(1); });
    // i is captured by value, so each action reports its own index.
    for (int i = 0; i < SatelliteEditor::SymbolRateCount; ++i)
        addItem(mRMSR, arrayName("mRM_iSR", i), d.mRM_iSR[i], [&d, i] { d.mRMSR_Click(i); });
    for (int i = 0; i < SatelliteEditor::CodeRateCount; ++i)
        addItem(mRM_FEC, arrayName("mRM_iFEC", i), d.mRM_iFEC[i], [&d, i] { d.mRM_FEC_Click(i); });

    // The grid goes first so that columns and row heights are final before the editor is laid over
    // the cell rectangle; focus comes last because it checks whether the editor is visible.
    b.addSync([this] {
        m_syncing = true;
        showGrid();
        showEditor();
        showFocusAndPopup();
        m_syncing = false;
    });

    connect(txtInp, &QPlainTextEdit::textChanged, this, [this] {
        // Text set by showEditor during a sync is not a user edit and is not written back.
        if (m_syncing)
            return;
        m_dlg.txtInp.text = stored(txtInp->toPlainText());
        // A line more or less in the editor changes the height of its row.
        binder().sync();
    });
    connect(flgSAT, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        // A view row of -1 means there is no current cell; otherwise the table row plus 1 is the
        // model row.
        if (!m_syncing && row >= 0 && col >= 0)
            binder().forward([this, row, col] { m_dlg.flgSAT_MoveTo(row + 1, col); });
    });
    for (QScrollBar* bar : {flgSAT->verticalScrollBar(), flgSAT->horizontalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            // Scrolling matters to the dialog only while the editor is open over a cell that may
            // move.
            if (!m_syncing && m_dlg.txtInp.visible)
                binder().forward([this] { m_dlg.flgSAT_Scroll(); });
        });
    }
}

void SatelliteEditorView::showGrid()
{
    const SatelliteGrid& g = m_dlg.flgSAT;
    const QSignalBlocker blocker(flgSAT);
    // Row 0 is the heading, so a model with 3 rows gives 2 table rows, and an empty model gives 0
    // rather than -1.
    const int rows = std::max(0, g.rows() - 1);
    if (flgSAT->rowCount() != rows)
        flgSAT->setRowCount(rows);
    QHeaderView* header = flgSAT->horizontalHeader();
    // The header margin applies on both sides of a heading.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetrics metrics = header->fontMetrics();
    // Without program names their column ends with the grid's view, beside the scroll bar.
    bool noNames = true;
    // The scan stops at the first program cell that is not empty.
    for (int r = 1; r < g.rows() && noNames; ++r)
        noNames = g.cell(r, SatelliteGrid::ProgramColumn).isEmpty();
    // left is the total width of the columns before c.
    int left = 0;
    for (int c = 0; c < SatelliteGrid::ColumnCount; ++c) {
        int width = twips::toPixels(g.colWidths[c]);
        if (c == SatelliteGrid::ProgramColumn && noNames)
            width = std::min(width, flgSAT->contentsRect().width() -
                                        flgSAT->verticalScrollBar()->sizeHint().width() - 2 - left);
        const QString heading =
            headingLines(g.rows() > 0 ? g.cell(0, c) : QString(), metrics, width - margins);
        QTableWidgetItem* head = flgSAT->horizontalHeaderItem(c);
        if (!head || head->text() != heading)
            flgSAT->setHorizontalHeaderItem(c, new QTableWidgetItem(heading));
        // A column is never narrower than the longest line of its heading.
        width = std::max(width, metrics.size(0, heading).width() + margins);
        flgSAT->setColumnWidth(c, width);
        left += width;
    }
    const int lineSpacing = flgSAT->fontMetrics().lineSpacing();
    const int standard = flgSAT->verticalHeader()->defaultSectionSize();
    for (int r = 1; r < g.rows(); ++r) {
        int lines = 1;
        for (int c = 0; c < SatelliteGrid::ColumnCount; ++c) {
            const QString text = shown(g.cell(r, c));
            QTableWidgetItem* item = flgSAT->item(r - 1, c);
            // Items are created on first use and centred; later syncs only change their text when
            // it differs.
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                flgSAT->setItem(r - 1, c, item);
            }
            if (item->text() != text)
                item->setText(text);
            lines = std::max(lines, shownLines(g.cell(r, c)));
        }
        if (m_dlg.txtInp.visible && r == g.row)
            lines = std::max(lines, shownLines(m_dlg.txtInp.text + QStringLiteral("x")));
        // A model height of 0 or less, or one missing from rowHeights, means the standard height.
        const int height = g.rowHeights.value(r) > 0 ? twips::toPixels(g.rowHeights.value(r)) : standard;
        // The row takes the largest of the three: with a line spacing of 13, three lines need 3 ×
        // 13 + 6 = 45 pixels.
        flgSAT->setRowHeight(r - 1, std::max({height, standard, lines * lineSpacing + 6}));
    }
    // The current cell moves only to a data row and only when it differs; the signal blocker keeps
    // this move from being reported back.
    if (g.row >= 1 && g.row < g.rows() &&
        (flgSAT->currentRow() != g.row - 1 || flgSAT->currentColumn() != g.col))
        flgSAT->setCurrentCell(g.row - 1, g.col);
}

void SatelliteEditorView::showEditor()
{
    const SatelliteGrid& g = m_dlg.flgSAT;
    // The editor is shown only over a data row; a row of 0 or one past the end hides it.
    const bool visible = m_dlg.txtInp.visible && g.row >= 1 && g.row < g.rows();
    if (!visible) {
        // Focus is handed to the grid before hiding, so it does not pass to whatever widget Qt
        // picks next.
        if (txtInp->hasFocus())
            flgSAT->setFocus();
        txtInp->hide();
        return;
    }
    // The text is replaced only when it differs, so the cursor survives syncs caused by the user's
    // own typing.
    if (txtInp->toPlainText() != shown(m_dlg.txtInp.text))
        txtInp->setPlainText(shown(m_dlg.txtInp.text));
    // Scrolling first makes visualRect return the cell's place in view, and the 1-pixel inset
    // leaves the grid lines visible.
    flgSAT->scrollTo(flgSAT->model()->index(g.row - 1, g.col));
    const QRect cell = flgSAT->visualRect(flgSAT->model()->index(g.row - 1, g.col));
    txtInp->setGeometry(cell.adjusted(0, 0, -1, -1));
    txtInp->show();
    txtInp->raise();
}

void SatelliteEditorView::showFocusAndPopup()
{
    // A request is acted on once, when its serial differs from the last one handled.
    if (m_shownFocus != m_dlg.focusSerial) {
        m_shownFocus = m_dlg.focusSerial;
        // showEditor has already run, so isVisible reflects the model's current editor state.
        if (m_dlg.focus == SatelliteEditor::Focus::Editor && txtInp->isVisible()) {
            txtInp->setFocus(Qt::OtherFocusReason);
            txtInp->selectAll();
        } else if (m_dlg.focus == SatelliteEditor::Focus::Grid) {
            flgSAT->setFocus(Qt::OtherFocusReason);
        }
    }
    if (m_shownPopup != m_dlg.popupSerial) {
        m_shownPopup = m_dlg.popupSerial;
        QMenu* menu = nullptr;
        switch (m_dlg.popup) {
        case SatelliteEditor::Popup::Pol:
            menu = mRMPol;
            break;
        case SatelliteEditor::Popup::Serv:
            menu = mRM_Serv;
            break;
        case SatelliteEditor::Popup::SR:
            menu = mRMSR;
            break;
        case SatelliteEditor::Popup::FEC:
            menu = mRM_FEC;
            break;
        // A None request uses up its serial without opening a menu.
        case SatelliteEditor::Popup::None:
            break;
        }
        if (menu)
            menu->popup(QCursor::pos());
    }
}

bool SatelliteEditorView::editorKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Only Enter, Up, Down, Tab and Escape go to the dialog; any other key returns false and is
    // typed into the editor as usual.
    int code = 0;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        code = SatelliteEditor::KeyEnter;
        break;
    case Qt::Key_Up:
        code = SatelliteEditor::KeyUp;
        break;
    case Qt::Key_Down:
        code = SatelliteEditor::KeyDown;
        break;
    case Qt::Key_Tab:
        code = SatelliteEditor::KeyTab;
        break;
    case Qt::Key_Escape:
        code = SatelliteEditor::KeyEsc;
        break;
    default:
        return false;
    }
    bool consumed = false;
    // The dialog's answer decides whether the key is eaten before the editor sees it.
    binder().forward([&] {
        consumed = m_dlg.txtInp_KeyDown(code, modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier,
                                        modifiers & Qt::AltModifier);
    });
    if (code == SatelliteEditor::KeyEnter && !consumed) {
        // The box takes the line break; a plain text box would ignore Ctrl+Enter.
        txtInp->textCursor().insertText(QStringLiteral("\n"));
        return true;
    }
    return consumed;
}

bool SatelliteEditorView::gridKey(int key)
{
    int code = 0;
    // Other keys return false and are left to the table.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        code = key; // the letters' and digits' codes are their characters
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        code = SatelliteEditor::KeyEnter;
    else if (key == Qt::Key_Delete)
        code = SatelliteEditor::KeyDelete;
    else
        return false; // moving keys move the current cell
    binder().forward([this, code] { m_dlg.flgSAT_KeyDown(code); });
    return true;
}

bool SatelliteEditorView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtInp) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Returning true hides the key from the editor.
            return editorKey(key->key(), key->modifiers());
        }
        if (event->type() == QEvent::FocusOut && !m_syncing) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus going to the grid comes with a move or a key that the grid reports itself.
            const bool toGrid = QApplication::focusWidget() == flgSAT;
            // Focus lost to a window switch or to an opening popup menu does not close the editor,
            // and neither does focus loss during a sync.
            if (!toGrid && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                binder().forward([this] { m_dlg.txtInp_LostFocus(); });
        }
        // The editor still receives its focus event.
        return false;
    }
    if (watched == flgSAT && event->type() == QEvent::KeyPress)
        return gridKey(static_cast<QKeyEvent*>(event)->key());
    if (watched == flgSAT->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = flgSAT->indexAt(mouse->position().toPoint());
        if (!index.isValid())
            return false;
        const bool left = mouse->button() == Qt::LeftButton;
        // Only left and right presses on a cell go to the dialog; other buttons and presses
        // outside the cells reach the table unchanged.
        if (!left && mouse->button() != Qt::RightButton)
            return false;
        const int row = index.row() + 1;
        const int col = index.column();
        binder().forward([this, row, col, left] { m_dlg.flgSAT_MouseDown(row, col, left); });
        // The press is eaten so the table does not move its own current cell; the move comes back
        // from the dialog through the next sync.
        return true;
    }
    return DialogView::eventFilter(watched, event);
}

bool SatelliteEditorView::event(QEvent* event)
{
    // The dialog's first reading is requested on each activation until the dialog reports its data
    // loaded or has been unloaded.
    if (event->type() == QEvent::WindowActivate && !m_dlg.dataLoaded && !m_dlg.unloaded())
        binder().forward([this] { m_dlg.Form_Activate(); });
    return DialogView::event(event);
}

void SatelliteEditorView::showEvent(QShowEvent* event)
{
    DialogView::showEvent(event);
    // Without a window manager no activation comes: the first reading runs once shown.
    QTimer::singleShot(0, this, [this] {
        if (!m_dlg.dataLoaded && !m_dlg.unloaded())
            binder().forward([this] { m_dlg.Form_Activate(); });
    });
}

void SatelliteEditorView::closeEvent(QCloseEvent* event)
{
    // The close box goes to the dialog only while it is still loaded; the window accepts the close
    // either way.
    if (!m_dlg.unloaded())
        m_dlg.closeBox();
    event->accept();
}

void registerSatelliteViews(QtWindows& windows)
{
    // Each factory is looked up by dialog name and casts the dialog to the type registered under
    // that name; windows is captured by reference and must outlive the factories.
    windows.registerView(SatelliteEditor::Name, [&windows](Dialog& dialog, QWidget* parent) -> DialogView* {
        return new SatelliteEditorView(static_cast<SatelliteEditor&>(dialog), windows.runner(), parent);
    });
    windows.registerView(SourceChoice::Name, [&windows](Dialog& dialog, QWidget* parent) -> DialogView* {
        return new SourceChoiceView(static_cast<SourceChoice&>(dialog), windows.runner(), parent);
    });
}
