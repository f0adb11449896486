#pragma once

#include "core/DataFolders.h"
#include "core/FileSystem.h"
#include "core/MainFormControls.h"
#include "core/Records.h"
#include "platform/FileChooser.h"
#include "platform/Prompter.h"
#include "platform/Windows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class Clock;
class Clipboard;
class Help;
class Printing;
class Settings;
class WindowEvents;

// The running program's one state: the global state of the converter plan, the headless main
// window's controls, and the outside world it works with (folders, boxes, dialogs, clock).
class Session
{
public:
    // appDir: the installation folder, the folder of the program file in a portable copy; tempDir:
    // the temporary folder (a trailing '/' is added). What the program writes goes to `folders`,
    // which starts as the installation folder itself.
    // The platform services not given here start as stand-ins without a screen (settings in memory,
    // help that only records, no printer, a clipboard of its own, headless windows); the program
    // puts its Qt services in their place.
    Session(const QString& appDir, const QString& tempDir, Prompter& prompter, FileChooser& chooser,
            const Clock& clock);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Environment
    QString appDir;
    DataFolders folders; // the installation (appDir) and the folder the program writes into
    QString tempDir;     // with trailing '/'; empty means the current directory
    Prompter* prompter;
    FileChooser* chooser;
    const Clock* clock;
    Settings* settings;
    Help* help;
    Printing* printing;
    Clipboard* clipboard;
    Windows* windows;
    WindowEvents* events;

    // Every box, file dialog and dialog opens through these: the windows are brought up to date
    // first, so what the user sees behind the box is the state it talks about.
    BoxAnswer showBox(const MessageBoxRequest& box);
    std::optional<QString> chooseFile(const FileDialogRequest& request);
    void showModal(Dialog& dialog);
    // The modeless dialog `name`, brought to the front when it is open already.
    Dialog* showModeless(const QString& name, const Windows::Factory& make);
    // Lets pending window events run.
    void letEventsRun();

    // Called at the end of a raster selection, when the plan has taken the new raster, so that the
    // pages above the plan follow it (the main form sets the Expert page's: record 1 and the overview
    // again). Empty: nothing follows.
    std::function<void(Session&)> onRasterSelected;

    QString appPath(const QString& relative) const; // appDir + '/' + relative
    // Where the stored settings of the program live: the device name followed by "_Duvizivire".
    QString settingsApplication() const;
    QString tempPath(const QString& name) const; // tempDir + name

    // Device identity
    QString DeviceName;
    QString DataFileName;
    int DeviceIndex = 0;
    bool userBandCapable = true;
    QString startupRasterName; // remembered device name at loading, compared by the raster menu

    // Flags of the first-show set-up
    bool dialogCancelled = false;
    bool setupDone = false;

    QStringList SatelliteList;
    int CurrentRasterIndex = 0;
    std::array<RasterChannel, device::ChannelCount> raster;
    QList<HardwareDefaultRow> HardwareDefaults;
    int WorkingModeCount = 3;
    int WorkingMode = 0;
    QString lastFolder;
    QString lastFileName;
    int rs_current = 1;
    int language = 1;
    QString FileInformation;
    int DefaultRasterIndex = 0;

    std::array<LnbInput, device::InputCount> lnbInputs;
    // Output channels 1..9; index 0 is unused so that channel n is outputChannels[n].
    std::array<OutputChannel, device::ChannelCount + 1> outputChannels;
    OutputChannel& channel(int n) { return outputChannels.at(n); }

    // Hardware default row for output channel n (1..9); an all-zero row when HW.cfg had fewer rows.
    HardwareDefaultRow hardwareRow(int channelNumber) const;

    MainFormControls form;

    // The channel plan store as last read or written, with the stamp of its file at that moment:
    // reads are served from here while the file is unchanged.
    struct StoreMemory {
        QByteArray bytes;
        fs::FileStamp stamp;
        bool held = false;
    };
    StoreMemory storeMemory;

    // Channel list rebuilds held back while a command's steps run (see channellist::Batch).
    int channelListBatchDepth = 0;
    bool channelListPending = false;

private:
    struct Standins;
    std::unique_ptr<Standins> m_standins;
};
