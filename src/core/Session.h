#pragma once

#include "core/MainFormControls.h"
#include "core/Records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class Prompter;
class FileChooser;
class Clock;

// The running program's one state: the global state of the converter plan, the headless main
// window's controls, and the outside world it works with (folders, boxes, dialogs, clock).
class Session
{
public:
    // appDir: folder of the program file; tempDir: the temporary folder (a trailing '/' is added).
    Session(const QString& appDir, const QString& tempDir, Prompter& prompter, FileChooser& chooser,
            const Clock& clock);

    // Environment
    QString appDir;
    QString tempDir; // with trailing '/'; empty means the current directory
    Prompter* prompter;
    FileChooser* chooser;
    const Clock* clock;

    QString appPath(const QString& relative) const; // appDir + '/' + relative
    QString tempPath(const QString& name) const;    // tempDir + name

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
    int lastHelpTopic = 0; // the help topic last asked for

    std::array<LnbInput, device::InputCount> lnbInputs;
    // Output channels 1..9; index 0 is unused so that channel n is outputChannels[n].
    std::array<OutputChannel, device::ChannelCount + 1> outputChannels;
    OutputChannel& channel(int n) { return outputChannels.at(n); }

    // Hardware default row for output channel n (1..9); an all-zero row when HW.cfg had fewer rows.
    HardwareDefaultRow hardwareRow(int channelNumber) const;

    MainFormControls form;
};
