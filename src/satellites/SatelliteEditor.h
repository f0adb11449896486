#pragma once

#include "core/Controls.h"
#include "platform/Dialog.h"
#include "satellites/SatelliteGrid.h"
#include "satellites/TransponderEntry.h"

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

class Session;

// The satellite editor, window `dlgNewSAT`: one satellite list file as a grid with one row per transponder
// and a free comment text above it. Modeless; it touches nothing of the program's state but its file and,
// once the file is written, the satellites the inputs offer (a new list shows up in them at once).
class SatelliteEditor : public Dialog
{
public:
    // The window's name: the windows look the editor up by it.
    static const QString Name;

    // Create: a new file is written under a name chosen beforehand. Edit: an existing file is
    // read, edited and written back.
    enum class Mode { Create = 1, Edit = 2 };

    // The offered symbol rates and code rates; an index outside the list counts as its nearest end.
    static QString symbolRate(int index);
    static QString codeRate(int index);
    static constexpr int SymbolRateCount = 3;
    static constexpr int CodeRateCount = 12;

    // Virtual key codes the reactions look at.
    static constexpr int KeyTab = 9, KeyEnter = 13, KeyEsc = 27, KeyUp = 38, KeyDown = 40, KeyDelete = 46;

    // The choice menu that pops up at the mouse pointer.
    enum class Popup { None, Pol, Serv, SR, FEC };
    // Where the window puts the keyboard focus.
    enum class Focus { None, Grid, Editor };

    // Loads the window for the file `path` in `openMode`. `replaceAgreed`: the user agreed to
    // replace an existing file of that name when choosing it.
    SatelliteEditor(Session& session, const QString& path, Mode openMode, bool replaceAgreed = false);
    QString name() const override { return Name; }

    // Set by the opening command: the full path of the satellite list file, and the mode.
    QString fileName;
    Mode mode = Mode::Create;
    // Whether the file has been read into the grid (the window reads it once, on its first
    // activation).
    bool dataLoaded = false;

    // Control mirrors
    QString caption;
    TextControl lblInfo;
    TextControl txtInfo;
    TextControl txtInp; // the cell editor over the current cell
    SatelliteGrid flgSAT;
    Control cmdOK, cmdRowAdd, cmdRowDel, cmdCancel, cmdSort, cmdImport;
    MenuItem mRMPolH, mRMPolV, mRM_SSD, mRM_SHD;
    std::array<MenuItem, SymbolRateCount> mRM_iSR;
    std::array<MenuItem, CodeRateCount> mRM_iFEC;
    Popup popup = Popup::None;
    int popupSerial = 0;
    Focus focus = Focus::None;
    int focusSerial = 0;

    // Reactions
    void Form_Activate(); // the first activation reads the file in edit mode
    // The grid's current cell moves to (row, col): a click, the grid's arrow keys. The cell left
    // takes the editor's text; the cell entered gets the editor or sets the menus' check marks.
    void flgSAT_MoveTo(int row, int col);
    // A mouse button pressed on the cell (row, col): the cell is entered, then the choice menu of
    // its column pops up.
    void flgSAT_MouseDown(int row, int col, bool leftButton);
    void flgSAT_KeyDown(int key);
    void flgSAT_Scroll();
    // A key in the cell editor; true when the key goes no further (else the editor takes it).
    bool txtInp_KeyDown(int key, bool shift, bool ctrl, bool alt);
    void txtInp_LostFocus();
    void mRMPol_Click(int index);   // 0 Horizontal, 1 Vertical
    void mRM_Serv_Click(int index); // 0 DVB-S, 1 DVB-S2
    void mRMSR_Click(int index);
    void mRM_FEC_Click(int index);
    void cmdRowAdd_Click();
    void cmdRowDel_Click();
    void cmdSort_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdImport_Click();
    void closeBox();

private:
    void clearGrid(int transponderRows);
    void readFile();
    void enterCell();
    // Hides a showing editor and writes its text into the current cell; false when the user
    // answered Retry to the complaint about the frequency (the editor stays).
    bool leaveCell();
    // The complaint about the frequency text; true when the text may stand (no fault, Cancel).
    bool frequencyAccepted(const QString& text);
    bool isEditorColumn(int col) const;
    void setFocus(Focus where);
    void showPopup(Popup which);
    void setCheckMarks();
    void setCell(const QString& text) { flgSAT.setCurrent(text); }
    // Question msg::DataChangedUpdateStored before an existing file is replaced: true to go on
    // writing (Yes, or nothing to ask); No and Cancel leave the file as it is.
    bool mayReplace();

    Session& m_s;
    bool m_replaceAgreed = false;
};
