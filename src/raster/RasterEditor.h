#pragma once

#include "core/Controls.h"
#include "platform/Dialog.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class Session;

// The grid `flgTPMap` of the raster editor: row 0 and column 0 are fixed (headings and the labels
// TP1 to TP9); column 1 holds the frequencies, column 2 (present with the user-band capability)
// the user-band marks.
struct RasterGrid {
    static constexpr int Rows = 10;
    static constexpr int MaxCols = 3;
    int cols = MaxCols;
    std::array<std::array<QString, MaxCols>, Rows> text{};
    std::array<std::array<std::uint32_t, MaxCols>, Rows> colour{}; // 0x00BBGGRR
    // The current cell, and the cell where the selection ends.
    int row = 1;
    int col = 1;
    int rowSel = 1;
    int colSel = 1;
};

// A drop-down list whose text can also be typed.
struct ComboControl : ListControl {
    QString editText;
};

// A place in twips: left, top, width, height.
struct TwipsPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipsPlace&) const = default;
};

// The raster editor `dlgNewTP`: creates, changes and deletes the raster files <App>/<name>.map.
// Its mode follows from its caption, which the raster menu's command sets.
class RasterEditor : public Dialog
{
public:
    enum class Mode { None, Create, Edit, Delete };
    // Key codes of the keys the editor reacts to.
    enum Key { KeyTab = 9, KeyEnter = 13, KeyEscape = 27, KeyUp = 38, KeyDown = 40, KeyDelete = 46 };

    static constexpr std::uint32_t Yellow = 0x0080FFFF; // RGB(255, 255, 128)
    static constexpr std::uint32_t White = 0x00FFFFFF;
    static constexpr std::uint32_t Red = 0x000000FF; // RGB(255, 0, 0)
    static constexpr int MarkColumn = 2;

    // initSpeech: the main window's language set-up, which rebuilds the raster menu.
    RasterEditor(Session& session, std::function<void()> initSpeech);
    QString name() const override { return QStringLiteral("dlgNewTP"); }

    // The raster menu's commands: the editor, loaded when it is not open, gets the caption of its
    // mode (message 4300, 4301 or 4302) and comes to the front. An open editor keeps its grid.
    // Delete mode starts with an empty name: the user picks the raster to delete.
    static RasterEditor* open(Session& session, int captionNumber, std::function<void()> initSpeech);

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

private:
    // Moves the focus as the window would: the control losing it runs its LostFocus reaction,
    // which may take the focus back; the control getting it runs its GotFocus reaction. True when
    // the focus ended on `target`.
    bool focusTo(const QString& target);
    void lostFocus(const QString& control);
    void gotFocusReaction(const QString& control);
    void requestFocus(const QString& control);

    void setUpGrid();
    void writeHeadings();
    void readRaster(const QString& name);
    bool writeRaster(const QString& path);

    void enterCell();
    void leaveCell();
    void paint(int row, int col, std::uint32_t colour);
    void paintWhite(int row, int col);
    void openCellEditor();
    void showEditorAgain();
    void markCell(int row);
    void commitCell();
    QString committedText(int v) const;
    void moveFromEditor(int step);
    void txtStartF_LostFocus();
    void txtStepF_LostFocus();
    void flgTPMap_LostFocus();

    bool inRange(int v) const;
    bool wellSpaced(int v, int row) const;

    // The typed name of the mode without a ".map" ending (in any case), checked; empty when refused
    // (the box has been shown).
    QString checkedName(const QString& typed, int emptyMessage, const QString& nameControl);
    // Whether the existing file `path` may go: a raster file (else message 3069) that the user
    // agrees to delete (question 3067). Otherwise the focus goes back to the name list.
    bool deleteAgreed(const QString& path);
    void info(int message);
    bool hasMarks() const { return flgTPMap.cols == RasterGrid::MaxCols; }

    Session& m_s;
    std::function<void()> m_initSpeech;
    bool m_inLostFocus = false;
    bool m_shownIf = true; // the unit the grid shows, to tell a switch from a click on the same unit
};

// The editor's rules for frequency texts.
namespace rastereditor
{

// The frequency rule: every "," and "." removed, the rest read as a number, rounded to whole MHz.
int frequencyValue(const QString& text);
// A frequency (MHz, or GHz below 950) as an IF; 0 when it fits no range.
int toIf(double v);
// A frequency (MHz, or GHz below 950) as a satellite frequency; 0 when it fits no range.
int toSat(double v);

} // namespace rastereditor
