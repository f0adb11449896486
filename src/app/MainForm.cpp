/*
 * Runs the main window of the program. The constructor hooks the Expert page to raster selection.
 * Form_Load builds the start in a fixed order: device defaults, folder lock, store reset, raster,
 * satellite lists, band split, channel names, hardware defaults, stored settings and working
 * modes. It then records a plan fingerprint. Form_Activate finishes a one-time set-up, and
 * queryUnload compares the plan with the last kept fingerprint to decide whether to ask about
 * saving. Dropped files and recent files are routed through GivenFile into the load and editor
 * commands, and remember() refreshes the fingerprint after each successful load or save.
 */
#include "app/MainForm.h"

#include "app/HardwareConfig.h"
#include "app/Shell.h"
#include "core/DeviceTables.h"
#include "core/FileSystem.h"
#include "core/GivenFile.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "datafile/DataFileCommands.h"
#include "expert/ExpertPanel.h"
#include "plan/ChannelList.h"
#include "plan/ChannelStore.h"
#include "plan/FindProgram.h"
#include "plan/PlanFingerprint.h"
#include "plan/RasterChoice.h"
#include "plan/StandardPage.h"
#include "plan/WorkingModes.h"
#include "platform/Help.h"
#include "project/ProjectLoad.h"
#include "project/ProjectSave.h"
#include "raster/RasterEditor.h"
#include "raster/RasterSelection.h"
#include "satellites/BandStore.h"
#include "satellites/SatelliteBands.h"
#include "satellites/SatelliteCommands.h"
#include "satellites/SatelliteList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

MainForm::MainForm(Session& session) : m_s(session)
{
    // The Expert page shows the store's records; the raster selection below it rewrites them.
    m_s.onRasterSelected = [](Session& s) {
        expert::GotoRecordSet(s, 1);
        expert::FillExpertOverview(s);
    };
}

MainForm::~MainForm() = default;

namespace
{

// Takes the lock of the folder the program writes into, in its Data folder beside the channel plan
// store.
// False only when another running program holds it; a lock left by a program that has ended is
// taken over. Any other failure is left to the store, whose recreation reports it.
bool takeInstanceLock(Session& s, InstanceLock* lock)
{
    return lock->take(s.folders.writePath(QStringLiteral("Data/ksw410.lock"))) != InstanceLock::Result::InUse;
}

QString folderInUseText(int language, const QString& folder)
{
    const QString where = QDir::toNativeSeparators(folder);
    // Language 0 gets the German text; every other language gets the English one.
    if (language == 0)
        return QString::fromUtf8("Das Programm l\u00e4uft bereits aus diesem Ordner:\r\n") + where +
               QString::fromUtf8("\r\nBitte das laufende Programm verwenden.");
    return QStringLiteral("The program is already running from this folder:\r\n") + where +
           QStringLiteral("\r\nPlease use the program that is running.");
}

// An index past the last item leaves the list with no selection. For example, with 3 items, index
// 5 gives -1.
void selectList(ListControl& list, int index)
{
    list.index = index < list.count() ? index : -1;
}

// The defaults come from the device tables; selectList leaves a list unselected if a table is
// shorter than its default index.
void fillExpertLists(Session& s)
{
    MainFormControls& f = s.form;
    f.cbxExpInAgc.items = device::levelTexts();
    selectList(f.cbxExpInAgc, 0);
    f.cbxExpOutAgc.items = device::levelTexts();
    selectList(f.cbxExpOutAgc, device::DefaultOutputAgc);
    f.cbxExpOutPga.items = device::amplifierStepTexts();
    selectList(f.cbxExpOutPga, device::DefaultAmplifierStep);
}

} // namespace

void MainForm::Form_Load()
{
    Session& s = m_s;
    MainFormControls& f = s.form;
    // The steps below ask for the channel list again and again; it is written once, at the end.
    const channellist::Batch listOnce(s);
    // German until the stored language is applied further down.
    s.language = 0;
    // Defaults are filled only when no device name is set yet, so a name already in the session is
    // kept.
    if (s.DeviceName.isEmpty()) {
        s.DeviceName = device::DeviceKsw410;
        s.DataFileName = device::DataFileKsw410;
    }
    // The Device menu only shows with a build-time device selection, which this build has not.
    f.mDevMain.visible = false;
    s.startupRasterName = s.DeviceName;
    // False here makes the next Form_Activate run the one-time set-up.
    s.setupDone = false;
    raster::BuildRasterMenu(s);

    shell::MakePictureMenus(s);
    shell::SetMenuColours(s);

    f.mPrint2.enabled = true;
    f.caption = s.DeviceName;
    f.tbModeIndex = 0;

    // The lock is taken before the store is reset, so a second program started from the same
    // folder ends before it touches the store. Its text uses the stored language because
    // s.language is still 0 at this point.
    if (!takeInstanceLock(s, &m_instanceLock)) {
        reports::ShowCritical(s, folderInUseText(shell::StoredLanguage(s), s.folders.user()));
        throw ProgramEnd{1};
    }
    // A failed store reset or raster load shows a system-error box and ends the program with code
    // 1.
    const AppError storeError = store::ResetStore(s);
    if (storeError) {
        reports::ShowSystemError(s, storeError);
        throw ProgramEnd{1};
    }
    if (const AppError rasterError = rasterchoice::LoadRaster(s, s.CurrentRasterIndex)) {
        reports::ShowSystemError(s, rasterError);
        throw ProgramEnd{1};
    }

    // This must come before the loop, which copies s.SatelliteList into each input's satellite
    // list.
    BuildSatelliteList(s);

    // Each input gets the same items, with satellite, band and DiSEqC at index 0; the expert
    // DiSEqC list is filled only on the first pass.
    for (int i = 0; i < device::InputCount; ++i) {
        f.cbxSat[i].items = s.SatelliteList;
        f.cbxSatBd[i].items = device::bandNames();
        f.cbxDiseqc[i].items = device::diseqcNames();
        standard::selectSatellite(s, i, 0);
        standard::selectBand(s, i, 0);
        if (i == 0) {
            f.cbxExpDiseqc.items = device::diseqcNames();
            selectList(f.cbxExpDiseqc, 0);
        }
        standard::selectDiseqc(s, i, 0);
    }

    f.cbxLnbSel.items = device::lnbNames();
    f.cbxLnbSel.index = 0;
    // The index is set directly, so the click handler is called by hand to apply it.
    standard::cbxLnbSel_Click(s);
    f.cbxExpLnb.items = device::expertLnbNames();
    selectList(f.cbxExpLnb, 0);
    f.cbxExpPol.clear();
    f.cbxExpPol.items = device::bandNames();
    selectList(f.cbxExpPol, 0);

    // Loads the bands of satellite 0, the one every input selected above.
    LoadSatelliteBands(s, 0);

    f.cbxUCh.items.clear();
    for (int i = 0; i < device::ChannelCount; ++i) {
        QString text = s.raster[i].frequencyText;
        text.remove(QLatin1Char(','));
        // Item i reads "Ch i+1 (frequency)", with commas removed from the raster's frequency text,
        // so the first item starts "Ch 1 (".
        f.cbxUCh.items << QStringLiteral("Ch ") + QString::number(i + 1) + QStringLiteral(" (") + text +
                              QStringLiteral(")");
    }
    standard::selectOutputChannel(s, 0);

    fillExpertLists(s);

    // The default raster is chosen only after the channel and expert lists are filled; a failure
    // ends the program.
    if (const AppError rasterError = rasterchoice::trySelectRaster(s, s.DefaultRasterIndex)) {
        reports::ShowSystemError(s, rasterError);
        throw ProgramEnd{1};
    }
    // This throws ProgramEnd itself when HW.cfg is missing or cannot be parsed.
    hwcfg::ReadHardwareDefaults(s);
    // Three modes until Form_Activate raises the count to device::WorkingModeTotal; the scroll
    // bar's maximum follows the count.
    s.WorkingModeCount = 3;
    shell::ReadStoredSettings(s);
    m_recent.read(*s.settings, shell::settingsApplication(s));

    f.vscrCfg.minimum = 0;
    f.vscrCfg.maximum = s.WorkingModeCount - 1;
    modes::setScrollValue(s, 0);
    // Selects the first working mode only when the list has any.
    f.cbxCfg.index = f.cbxCfg.count() > 0 ? 0 : -1;
    modes::cbxCfg_Click(s);
    modes::ShowModePicture(s, device::workingModePicture(0));

    f.picStd.visible = true;
    // The plan the program starts with has nothing to be saved.
    m_keptPlan = planFingerprint(s);
}

void MainForm::Form_Activate()
{
    Session& s = m_s;
    // A cancelled dialog uses up one activation: the flag is reset and the set-up waits for the
    // next activation.
    if (s.dialogCancelled) {
        s.dialogCancelled = false;
        return;
    }
    // Once set, the rest runs at most once per load.
    if (s.setupDone)
        return;
    // The set-up offers the working modes; what it changes of the plan is still the start's.
    const bool unchanged = !planChanged();
    for (auto& list : s.form.cbxDiseqc)
        list.enabled = true;
    s.form.tbMode.visible = true;
    s.form.tbMode.enabled = true;
    // Only the KSW418 device name sets userBandCapable here; any other device keeps the value it
    // has.
    if (s.DeviceName == device::DeviceKsw418)
        s.userBandCapable = true;
    s.WorkingModeCount = device::WorkingModeTotal;
    s.form.vscrCfg.maximum = device::WorkingModeTotal - 1;
    modes::FillWorkingModeList(s);
    s.setupDone = true;
    // The fingerprint is renewed only when the plan was unchanged before the set-up, so a user
    // change made earlier still counts as unsaved.
    if (unchanged)
        m_keptPlan = planFingerprint(s);
    // The set-up belongs to the start, not to the user's changes.
    m_history.leaveNoStep();
}

// The close box clears the band store and deletes the channel list file; it asks nothing.
void MainForm::closeBox()
{
    m_s.help->closeAll();
    BandStore::of(m_s).clear();
    fs::DeleteChannelListFile(m_s);
}

void MainForm::mEnd_Click()
{
    // Cancel keeps the program running; otherwise the band store is cleared and ProgramEnd{0} ends
    // it.
    if (!queryUnload())
        return;
    BandStore::of(m_s).clear();
    throw ProgramEnd{0};
}

bool MainForm::queryUnload()
{
    if (!planChanged())
        return true;
    const BoxAnswer answer = reports::AskQuestion(m_s, msg::SavePlanBeforeExit, reports::applicationTitle(),
                                                  BoxIcon::Question, BoxButtons::YesNoCancel, BoxAnswer::Yes);
    // Yes ends the program only when the save succeeds; No ends it without saving; any other
    // answer keeps it open.
    if (answer == BoxAnswer::Yes)
        return saveHexFile();
    return answer == BoxAnswer::No;
}

bool MainForm::planChanged() const
{
    // Before the form has loaded there is no plan of the user's to lose.
    return !m_keptPlan.isEmpty() && planFingerprint(m_s) != m_keptPlan;
}

void MainForm::mLPrj_Click()
{
    // The callback lets the load switch the device by index; the file is remembered only when the
    // load succeeds.
    if (project::LoadProject(m_s, [this](int k) { mDevKSW_Click(k); }))
        remember(RecentFiles::Kind::Project);
}

void MainForm::mSPrj_Click()
{
    if (project::SaveProject(m_s))
        remember(RecentFiles::Kind::Project);
}

void MainForm::mOpen_Click()
{
    if (datafile::LoadHexFile(m_s))
        remember(RecentFiles::Kind::DataFile);
}

void MainForm::mSave_Click()
{
    saveHexFile();
}

// It returns the save's result, so queryUnload keeps the program open when the save does not
// succeed.
bool MainForm::saveHexFile()
{
    if (!datafile::SaveHexFile(m_s))
        return false;
    remember(RecentFiles::Kind::DataFile);
    return true;
}

void MainForm::remember(RecentFiles::Kind kind)
{
    // The commands keep the file they took as the last-used folder and file name.
    m_planFile = m_s.lastFolder + m_s.lastFileName;
    // After a successful load or save the current plan counts as unchanged, and the file heads the
    // recent list in the settings.
    m_keptPlan = planFingerprint(m_s);
    m_recent.add(*m_s.settings, shell::settingsApplication(m_s), kind, m_planFile);
}

void MainForm::mRecent_Click(int k)
{
    // Indexes outside the recent list are ignored.
    if (k < 0 || k >= m_recent.entries().size())
        return;
    const RecentFiles::Entry entry = m_recent.entries().at(k);
    // For a missing file the user may drop its entry; either answer returns without loading
    // anything.
    if (!QFileInfo::exists(entry.path)) {
        const QString text =
            GetMessageText(m_s, msg::RecentFileMissingRemove).arg(QDir::toNativeSeparators(entry.path));
        if (reports::AskQuestion(m_s, msg::RecentFileMissingRemove, text, reports::applicationTitle(),
                                 BoxIcon::Question, BoxButtons::YesNo, BoxAnswer::Yes) == BoxAnswer::Yes)
            m_recent.remove(*m_s.settings, shell::settingsApplication(m_s), entry.path);
        return;
    }
    // The GivenFile holds the entry's path for the whole load call below.
    const GivenFile given(m_s, entry.path);
    if (entry.kind == RecentFiles::Kind::Project)
        mLPrj_Click();
    else
        mOpen_Click();
}

MainForm::Dropped MainForm::droppedFileKind(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return Dropped::Nothing;
    // The ending is compared in lower case, so "PLAN.CFG" counts as a project; folders and missing
    // paths were already turned away as Nothing.
    const QString ending = file.suffix().toLower();
    if (ending == QLatin1String("cfg"))
        return Dropped::Project;
    if (ending == QLatin1String("hex"))
        return Dropped::DataFile;
    if (ending == QLatin1String("txt"))
        return Dropped::SatelliteList;
    return Dropped::Nothing;
}

void MainForm::fileDropped(const QString& path)
{
    const Dropped kind = droppedFileKind(path);
    if (kind == Dropped::Nothing)
        return;
    const GivenFile given(m_s, path);
    switch (kind) {
    case Dropped::Project:
        mLPrj_Click();
        break;
    case Dropped::DataFile:
        mOpen_Click();
        break;
    case Dropped::SatelliteList:
        // A dropped list opens the satellite editor instead of loading anything.
        mSatEdit_Click();
        break;
    case Dropped::Nothing:
        break;
    }
}

void MainForm::mRZrl_Click(int k)
{
    // The technician sees which assignments the new raster has no place for, and may keep them.
    if (!rasterchoice::confirmDroppedChannels(m_s, rasterchoice::channelsDroppedBy(m_s, k), true))
        return;
    // Reached only when the technician confirmed the channels the new raster drops.
    rasterchoice::SelectRaster(m_s, k);
}

void MainForm::mRAdd_Click()
{
    // The three raster commands differ only in the editor's title; each one re-runs InitSpeech
    // through the callback.
    RasterEditor::open(m_s, msg::RasterEditorCreateTitle, [this] { shell::InitSpeech(m_s); });
}

void MainForm::mREdit_Click()
{
    RasterEditor::open(m_s, msg::RasterEditorEditTitle, [this] { shell::InitSpeech(m_s); });
}

void MainForm::mRDel_Click()
{
    RasterEditor::open(m_s, msg::RasterEditorDeleteTitle, [this] { shell::InitSpeech(m_s); });
}

void MainForm::mDevKSW_Click(int index)
{
    Session& s = m_s;
    // Only device indexes 0 and 1 exist; others are ignored.
    if (index < 0 || index > 1)
        return;
    // Choosing the current device again only re-checks its menu item.
    if (index == s.DeviceIndex) {
        s.form.mDevKSW[index].checked = true;
        return;
    }
    s.DeviceIndex = index;
    for (int i = 0; i < 2; ++i)
        s.form.mDevKSW[i].checked = (i == index);
    if (index == 0) {
        s.DeviceName = device::DeviceKsw410;
        s.DataFileName = device::DataFileKsw410;
        s.userBandCapable = false;
    } else {
        // Index 1 leaves the device and data file names empty and allows user bands.
        s.DeviceName.clear();
        s.DataFileName.clear();
        s.userBandCapable = true;
    }
    shell::InitSpeech(s);
}

void MainForm::mSatAdd_Click()
{
    satellites::mSatAdd_Click(m_s);
}

void MainForm::mSatEdit_Click()
{
    satellites::mSatEdit_Click(m_s);
}

void MainForm::mSatDel_Click()
{
    satellites::mSatDel_Click(m_s);
}

void MainForm::cmdCreate_Click()
{
    // Create does exactly what Save does.
    mSave_Click();
}

void MainForm::tbMode_Click()
{
    // Index 0 shows the Standard page; any other index shows the Expert page.
    if (m_s.form.tbModeIndex == 0)
        standard::showStandardPage(m_s);
    else
        expert::showExpertPage(m_s);
}

void MainForm::mFind_Click()
{
    // The search is handled entirely by findprogram.
    findprogram::mFind_Click(m_s);
}
