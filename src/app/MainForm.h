#pragma once

#include "app/RecentFiles.h"
#include "plan/PlanHistory.h"
#include "platform/InstanceLock.h"

#include <QString>
#include <memory>

class Session;

// The headless main window's frame: start-up and shutdown, the menus and the tab strip, each
// reaction named as its event handler is. The controls' state lives in Session::form. The
// reactions of the pages live in their rooms (`standard::`, `modes::`, `channellist::` in plan,
// `expert::` in expert): each reaction has one place, and the widgets call it there.
class MainForm
{
public:
    explicit MainForm(Session& session);
    ~MainForm();
    Session& session() { return m_s; }

    // Life cycle. Form_Load and every reaction may throw ProgramEnd after a fatal box.
    void Form_Load();
    void Form_Activate();
    void closeBox();   // the window's close box: help windows closed, temporary files deleted
    void mEnd_Click(); // File > Exit: per-band store deleted, program ends at once

    // Menus
    void mLPrj_Click(); // Load Project
    void mSPrj_Click(); // Save Project
    void mOpen_Click(); // Load Hex-File
    void mSave_Click(); // Save Hex-File
    void mRZrl_Click(int k);
    // Frequency Step > Create, Edit and Delete Step: the raster editor in its mode.
    void mRAdd_Click();
    void mREdit_Click();
    void mRDel_Click();
    void mDevKSW_Click(int index);
    void mSatAdd_Click();
    void mSatEdit_Click();
    void mSatDel_Click();
    // File menu: recent file k chosen; Load Project or Load Hex-File runs on it as from its menu
    // item, only without the file dialog.
    void mRecent_Click(int k);
    const RecentFiles& recentFiles() const { return m_recent; }

    // What a file dropped onto the window opens, by its ending: a project (.cfg), a device data
    // file (.hex) or a satellite list (.txt) for the satellite editor; nothing for anything else.
    enum class Dropped { Nothing, Project, DataFile, SatelliteList };
    static Dropped droppedFileKind(const QString& path);
    // A file dropped onto the window: Load Project, Load Hex-File or Edit Satellite runs on it as
    // from its menu item, only without the file dialog.
    void fileDropped(const QString& path);

    // The "Create Channellist" button of the Standard page: the device data file is written.
    void cmdCreate_Click();

    // Tab strip
    void tbMode_Click();

    // Edit menu: Undo and Redo of the plan's changes, Find Program. Every user command runs
    // through history().run, so that its change of the plan can be taken back.
    void mUndo_Click() { m_history.undo(m_s); }
    void mRedo_Click() { m_history.redo(m_s); }
    void mFind_Click();
    PlanHistory& history() { return m_history; }

private:
    // A project or device data file was loaded or saved: it goes to the top of the recent files.
    void remember(RecentFiles::Kind kind);

    Session& m_s;
    RecentFiles m_recent;
    PlanHistory m_history;
    // Held from start-up to the end: one program per installation folder, since two would share
    // the channel plan store and the temporary files.
    InstanceLock m_instanceLock;
};
