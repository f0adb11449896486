/*
 * Captures and restores the plan as a whole. The constructor copies every plan field and the
 * store's bytes, and putBack writes them back. samePlan compares only the parts that define the
 * plan, which PlanHistory uses to decide whether a command left a step.
 */
#include "plan/PlanSnapshot.h"

#include "core/Reports.h"
#include "core/Session.h"
#include "plan/ChannelList.h"
#include "plan/ChannelStore.h"

PlanSnapshot::PlanSnapshot(const Session& s)
    : m_form(s.form), m_lnbInputs(s.lnbInputs), m_outputChannels(s.outputChannels), m_raster(s.raster),
      m_rasterIndex(s.CurrentRasterIndex), m_workingMode(s.WorkingMode), m_record(s.rs_current),
      m_fileInformation(s.FileInformation)
{
    QByteArray bytes;
    // ReadStoreBytes reports failure with a nonzero result; then m_store stays empty and putBack
    // leaves the store alone.
    if (!store::ReadStoreBytes(s, &bytes))
        m_store = bytes;
}

void PlanSnapshot::restore(Session& s) const
{
    putBack(s, true);
}

void PlanSnapshot::restoreAsTaken(Session& s) const
{
    putBack(s, false);
}

void PlanSnapshot::putBack(Session& s, bool rebuildList) const
{
    // The store is written first, but its failure is reported only at the end, after the form and
    // records have been put back regardless.
    const AppError storeFailed = m_store ? store::WriteStoreBytes(s, *m_store) : AppError{};

    // The whole window as it was, with what the selections' reactions set on the way (the raster
    // menu's check marks, the output-channel list's labels, the input-frequency choice, the Expert
    // page's fields). Focus requests and the busy pointer belong to the moment, not to the plan.
    const QString focus = s.form.focus;
    const int focusSerial = s.form.focusSerial;
    const bool busy = s.form.busy;
    s.form = m_form;
    s.form.focus = focus;
    s.form.focusSerial = focusSerial;
    s.form.busy = busy;

    s.lnbInputs = m_lnbInputs;
    s.outputChannels = m_outputChannels;
    s.raster = m_raster;
    s.CurrentRasterIndex = m_rasterIndex;
    s.WorkingMode = m_workingMode;
    s.rs_current = m_record;
    s.FileInformation = m_fileInformation;

    // restoreAsTaken skips the rebuild, so the channel list keeps the text copied in with m_form.
    if (rebuildList)
        channellist::RebuildChannelList(s);
    if (storeFailed)
        reports::ShowSystemError(s, storeFailed);
}

namespace
{

bool sameInputs(const MainFormControls& a, const MainFormControls& b)
{
    for (int i = 0; i < device::InputCount; ++i) {
        if (a.cbxSat[i].index != b.cbxSat[i].index || a.cbxSatBd[i].index != b.cbxSatBd[i].index ||
            a.cbxDiseqc[i].index != b.cbxDiseqc[i].index || a.cbxSat[i].items != b.cbxSat[i].items)
            return false;
    }
    return a.cbxCfg.index == b.cbxCfg.index && a.cbxCfg.items == b.cbxCfg.items;
}

bool sameRecords(const LnbInput& a, const LnbInput& b)
{
    return a.satelliteIndex == b.satelliteIndex && a.bandIndex == b.bandIndex &&
           a.diseqcIndex == b.diseqcIndex;
}

bool sameRaster(const RasterChannel& a, const RasterChannel& b)
{
    return a.frequencyText == b.frequencyText && a.channelNumber == b.channelNumber &&
           a.spareNumber == b.spareNumber && a.kind == b.kind;
}

} // namespace

bool PlanSnapshot::samePlan(const PlanSnapshot& other) const
{
    // Comparing the optionals makes two unreadable stores equal and a readable and an unreadable
    // one different. sameInputs also compares the combo boxes' item lists, so a changed list
    // counts as a plan change even with the same indexes.
    if (m_store != other.m_store || m_outputChannels != other.m_outputChannels ||
        m_rasterIndex != other.m_rasterIndex || m_workingMode != other.m_workingMode ||
        !sameInputs(m_form, other.m_form))
        return false;
    for (int i = 0; i < device::InputCount; ++i) {
        if (!sameRecords(m_lnbInputs[i], other.m_lnbInputs[i]))
            return false;
    }
    for (int p = 0; p < device::ChannelCount; ++p) {
        if (!sameRaster(m_raster[p], other.m_raster[p]))
            return false;
    }
    return true;
}
