#pragma once

#include "platform/ui/DialogView.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QtWindows;
class RasterEditor;

// The window of the raster editor `dlgNewTP`. The grid is a table whose cells are edited through
// the cell editor laid over them, as the headless editor places and fills it.
class RasterEditorView : public DialogView
{
    Q_OBJECT
public:
    RasterEditorView(RasterEditor& editor, FormBinder::Runner runner, QWidget* parent = nullptr);

    QTableWidget* flgTPMap = nullptr;
    QLineEdit* txtCellTxt = nullptr;
    QLabel* lblMapName = nullptr;
    QLineEdit* txtMapName = nullptr;
    QComboBox* cbxMapName = nullptr;
    std::array<QRadioButton*, 2> optF{};
    QGroupBox* frFill = nullptr;
    QLabel* lblStartF = nullptr;
    QLineEdit* txtStartF = nullptr;
    QLabel* lblStep = nullptr;
    QLineEdit* txtStepF = nullptr;
    QLabel* lblTPnbr = nullptr;
    QComboBox* cbxNoTp = nullptr;
    QPushButton* cmdFill = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void build();
    void bindControls();
    void showGrid();
    void showCellEditor();
    void showFocus();
    // The grid's current cell and selection into the mirror, when the user changed them.
    void pushSelection();
    void forward(const FormBinder::Reaction& reaction);

    RasterEditor& m_editor;
    int m_reacting = 0;
    bool m_showing = false;
    int m_appliedFocus = 0;
};

// Registers the raster room's dialog windows.
void registerRasterViews(QtWindows& windows);
