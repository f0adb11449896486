#pragma once

#include "app/RecentFiles.h"
#include "plan/PlanHistory.h"
#include "platform/InstanceLock.h"

#include <QByteArray>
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
    void closeBox(); // the window's close box: help windows closed, temporary files deleted
    // File > Exit: per-band store deleted, program ends at once (after queryUnload; when it keeps
    // the program running, nothing else happens).
    void mEnd_Click();
    // Before Exit and the close box end the program: while the plan has changed since the last
    // device data file or project was written or read, msg::SavePlanBeforeExit asks. Yes runs Save
    // Hex-File and lets the program end only when the file was written; No lets it end; Cancel
    // keeps it running. True when the program may end.
    bool queryUnload();

    // Whether the plan differs from what the last device data file or project written or read
    // holds (before any: from the plan the start-up left).
    bool planChanged() const;
    // That file's full path; empty before any.
    const QString& planFile() const { return m_planFile; }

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
    // item, only without the file dialog. A file that is no longer there is explained instead
    // (msg::RecentFileMissingRemove), and Yes takes it off the list.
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
    // A project or device data file was loaded or saved: it goes to the top of the recent files,
    // and the plan counts as kept in it.
    void remember(RecentFiles::Kind kind);
    bool saveHexFile();

    Session& m_s;
    // The plan's fingerprint when it was last written or read (planFingerprint); empty until the
    // form has loaded.
    QByteArray m_keptPlan;
    QString m_planFile;
    RecentFiles m_recent;
    PlanHistory m_history;
    // Held from start-up to the end: one program per installation folder, since two would share
    // the channel plan store and the temporary files.
    InstanceLock m_instanceLock;
};
