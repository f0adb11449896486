#pragma once

#include "platform/ui/DialogView.h"

class SatelliteEditor;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QtWindows;

// The window of the satellite editor. The grid is a table whose header row shows row 0 of the
// grid; the cell editor lies over the current cell as the dialog places it. Every key, click and
// menu choice goes to the dialog's reactions.
class SatelliteEditorView : public DialogView
{
    Q_OBJECT
public:
    SatelliteEditorView(SatelliteEditor& dialog, FormBinder::Runner runner, QWidget* parent = nullptr);

    QLabel* lblInfo = nullptr;
    QPlainTextEdit* txtInfo = nullptr;
    QPlainTextEdit* txtInp = nullptr;
    QTableWidget* flgSAT = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdRowAdd = nullptr;
    QPushButton* cmdRowDel = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSort = nullptr;
    QPushButton* cmdImport = nullptr;
    QMenu* mRMPol = nullptr;
    QMenu* mRM_Serv = nullptr;
    QMenu* mRMSR = nullptr;
    QMenu* mRM_FEC = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void bindControls();
    QMenu* buildMenu(const QString& name);
    void showGrid();
    void showEditor();
    void showFocusAndPopup();
    bool editorKey(int key, Qt::KeyboardModifiers modifiers);
    bool gridKey(int key);

    SatelliteEditor& m_dlg;
    bool m_syncing = false;
    int m_shownFocus = 0;
    int m_shownPopup = 0;
};

// Registers the satellite editor's window with the program's dialogs.
void registerSatelliteViews(QtWindows& windows);
