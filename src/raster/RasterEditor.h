#pragma once

#include "core/Controls.h"
#include "core/MessageNumbers.h"
#include "platform/Dialog.h"
#include "raster/RasterGrid.h"

#include <QString>
#include <array>
#include <functional>

class Session;

// The raster editor `dlgNewTP`: creates, changes and deletes the raster files <App>/<name>.map.
// Its mode follows from its caption, which the raster menu's command sets.
class RasterEditor : public Dialog
{
public:
    enum class Mode { None, Create, Edit, Delete };
    // Key codes of the keys the editor reacts to.
    enum Key { KeyTab = 9, KeyEnter = 13, KeyEscape = 27, KeyUp = 38, KeyDown = 40, KeyDelete = 46 };

    // The window's name: the windows look the editor up by it, and its file errors name it.
    static inline const QString Name = QStringLiteral("dlgNewTP");

    // initSpeech: the main window's language set-up, which rebuilds the raster menu.
    RasterEditor(Session& session, std::function<void()> initSpeech);
    QString name() const override { return Name; }

    // The raster menu's commands: the editor, loaded when it is not open, gets the caption of its
    // mode (msg::RasterEditorCreateTitle, RasterEditorEditTitle or RasterEditorDeleteTitle) and comes to the
    // front. An open editor keeps its grid. Delete mode starts with an empty name: the user picks the raster
    // to delete.
    static RasterEditor* open(Session& session, msg::Number captionNumber, std::function<void()> initSpeech);

    // Reactions
    void Form_Load();
    // Every time the window becomes active: the mode-dependent set-up and the texts.
    void Form_Activate();
    void cbxMapName_Click();
    void optF_Click(int k);
    // The user moved the current cell or the selection of the grid.
    void flgTPMap_SelChange(int row, int col, int rowSel, int colSel);
    // The left button released over the cell (mouseRow, mouseCol).
    void flgTPMap_MouseUp(int mouseRow, int mouseCol);
    // A character typed on the grid (Enter, Space, digits).
    void flgTPMap_KeyPress(QChar key);
    void flgTPMap_KeyDown(int key);
    void txtCellTxt_KeyDown(int key);
    // A character typed into the cell editor, before the box takes it: a digit typed over more
    // than one selected character empties the editor, so that the digit stands alone.
    void txtCellTxt_KeyPress(QChar key);
    // The user put the focus on `control` (named as the control is).
    void gotFocus(const QString& control);
    void cmdFill_Click();
    void cmdOK_Click();
    void cmdCancel_MouseDown();
    void cmdCancel_Click();
    void closeBox();

    Mode mode() const;
    bool ifShown() const { return optF[0].checked; }

    // Mirrors
    QString caption;
    QString focus;       // the control that has the focus
    int focusSerial = 0; // counts the editor's own focus requests, so the window applies each once
    RasterGrid flgTPMap;
    TextControl txtCellTxt = hiddenControl<TextControl>();
    int editRow = 1; // the row and column of the cell the cell editor works on
    int editCol = 1;
    TextControl lblMapName;
    TextControl txtMapName;
    ComboControl cbxMapName;
    std::array<CheckControl, 2> optF{};
    Control frFill;
    TextControl lblStartF;
    TextControl txtStartF;
    TextControl lblStep;
    TextControl txtStepF;
    TextControl lblTPnbr;
    ListControl cbxNoTp;
    Control cmdFill;
    Control cmdOK;
    TwipsPlace cmdOKPlace{5040, 360, 1215, 375};
    Control cmdCancel;

    // Moves the focus as the window would: the control losing it runs its LostFocus reaction,
    // which may take the focus back; the control getting it runs its GotFocus reaction. True when
    // the focus ended on `target`.
    bool focusTo(const QString& target);

private:
    void lostFocus(const QString& control);
    void gotFocusReaction(const QString& control);
    void requestFocus(const QString& control);

    void setUpGrid();
    void writeHeadings();
    void readRaster(const QString& name);

    void enterCell();
    void leaveCell();
    void openCellEditor();
    void showEditorAgain();
    void markCell(int row);
    void commitCell();
    void moveFromEditor(int step);
    void txtStartF_LostFocus();
    void txtStepF_LostFocus();
    void flgTPMap_LostFocus();

    void info(msg::Number message);
    bool hasMarks() const { return flgTPMap.hasMarks(); }

    Session& m_s;
    std::function<void()> m_initSpeech;
    bool m_inLostFocus = false;
    bool m_shownIf = true; // the unit the grid shows, to tell a switch from a click on the same unit
};
