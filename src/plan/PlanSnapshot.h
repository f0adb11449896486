#pragma once

#include "core/MainFormControls.h"
#include "core/Records.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

class Session;

// The channel plan in all its places at one moment: the main window's mirrors (inputs, raster
// menu, working mode, output-channel list, channel list, Expert page), the input records, the
// output channels, the raster, the working mode, the file information and the store's bytes.
// A load takes it before it changes the plan and puts it back when the load fails half-way, so
// that a load takes the whole file or leaves the plan as it was.
class PlanSnapshot
{
public:
    explicit PlanSnapshot(const Session& session);

    // Puts the plan back as it was taken and rebuilds the channel list from it. The store gets its
    // bytes back in place; when it cannot take them, that is shown in the system error report (the
    // rest is put back all the same).
    void restore(Session& session) const;
    // Undo and Redo: the same, but the channel list keeps the text it showed when the snapshot was
    // taken, so that every page is exactly as it was (a command may have left the list as it stood).
    void restoreAsTaken(Session& session) const;

    // Whether both hold the same plan: the store's records, the inputs (records and lists), the
    // output channels, the raster and the working mode. What only shows the plan (the channel
    // list's text, the file information, the selections of the assignment row and the Expert
    // page) does not count.
    bool samePlan(const PlanSnapshot& other) const;

private:
    void putBack(Session& session, bool rebuildList) const;

    MainFormControls m_form;
    std::array<LnbInput, device::InputCount> m_lnbInputs;
    std::array<OutputChannel, device::ChannelCount + 1> m_outputChannels;
    std::array<RasterChannel, device::ChannelCount> m_raster;
    int m_rasterIndex = 0;
    int m_workingMode = 0;
    int m_record = 1;
    QString m_fileInformation;
    // Empty when the store could not be read: then there is nothing to put back.
    std::optional<QByteArray> m_store;
};
