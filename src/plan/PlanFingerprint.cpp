#include "plan/PlanFingerprint.h"

#include "core/Session.h"
#include "plan/ChannelStore.h"

#include <QDataStream>
#include <QIODevice>

QByteArray planFingerprint(const Session& s)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const MainFormControls& f = s.form;
    for (int i = 0; i < device::InputCount; ++i) {
        const LnbInput& input = s.lnbInputs[i];
        out << f.cbxSat[i].text() << f.cbxSatBd[i].index << f.cbxDiseqc[i].index << input.satelliteIndex
            << input.bandIndex << input.diseqcIndex;
    }
    out << s.CurrentRasterIndex << s.WorkingMode << f.cbxCfg.index;
    for (int n = 1; n <= device::ChannelCount; ++n) {
        const OutputChannel& c = s.outputChannels[n];
        out << c.lnb << c.ifFrequency << c.satFrequency << c.satelliteIndex << c.bandIndex << c.diseqcIndex
            << c.kind;
    }
    // A store that cannot be read counts as empty: the reading error shows where the store is used.
    // Levels of 0 count as the recommended ones that the Expert page fills in when it is opened:
    // looking at the page changes nothing the technician would want to save.
    QByteArray store;
    if (!store::ReadStoreBytes(s, &store)) {
        for (int n = 1; n <= store::RecordCount && n * ChannelRecord::Size <= store.size(); ++n) {
            const qsizetype at = qsizetype(n - 1) * ChannelRecord::Size;
            const ChannelRecord r = store::decodeRecord(store.mid(at, ChannelRecord::Size));
            store.replace(at, ChannelRecord::Size,
                          store::encodeRecord(store::withRecommendedLevels(s, n, r)));
        }
        out << store;
    }
    return bytes;
}
