/*
 * Renders a session's loadable state as text lines, so two snapshots can be compared line by line:
 * inputs first, then channels, the store file, then raster, mode, file information and list text.
 */
#include "support/PlanState.h"

#include "core/Session.h"
#include "plan/ChannelStore.h"
#include "raster/RasterSelection.h"
#include "support/Files.h"

QStringList planState(Session& s)
{
    QStringList out;
    // Each input line puts the three form list indices beside the record's satellite, band and
    // diseqc indices, so a control that disagrees with its record shows.
    for (int i = 0; i < device::InputCount; ++i) {
        const LnbInput& in = s.lnbInputs[i];
        out << QString("input %1: lists %2 %3 %4, record %5 %6 %7")
                   .arg(i)
                   .arg(s.form.cbxSat[i].index)
                   .arg(s.form.cbxSatBd[i].index)
                   .arg(s.form.cbxDiseqc[i].index)
                   .arg(in.satelliteIndex)
                   .arg(in.bandIndex)
                   .arg(in.diseqcIndex);
    }
    // Channels are numbered from 1, as channel() takes them.
    for (int n = 1; n <= device::ChannelCount; ++n) {
        const OutputChannel& c = s.channel(n);
        out << QString("channel %1: %2 %3 %4 %5 %6 %7 %8")
                   .arg(n)
                   .arg(c.lnb)
                   .arg(c.ifFrequency)
                   .arg(c.satFrequency)
                   .arg(c.satelliteIndex)
                   .arg(c.bandIndex)
                   .arg(c.diseqcIndex)
                   .arg(c.kind);
    }
    // A store file that is missing or cannot be read gives the same empty hex as an empty file.
    out << "store " + readAll(store::storePath(s)).toHex();
    QString checked;
    // One character per menu item, in menu order: x for checked, - otherwise.
    for (const MenuItem& item : s.form.mRZrl)
        checked += item.checked ? QLatin1Char('x') : QLatin1Char('-');
    out << QString("raster %1 %2 %3, mode %4 %5 %6")
               .arg(s.CurrentRasterIndex)
               .arg(raster::CurrentRasterName(s), checked)
               .arg(s.WorkingMode)
               .arg(s.form.cbxCfg.index)
               .arg(s.form.vscrCfg.value);
    out << "file information " + s.FileInformation;
    out << "list " + s.form.Rtb.text;
    return out;
}
