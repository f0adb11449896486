/*
 * Loads one satellite's transponders into the band store and turns them into the main form's
 * input-frequency choice. FillInputFrequencyChoice takes the input from cbxLnbSel and its
 * satellite from cbxSat, and calls LoadSatelliteBands. It then shows either the text field or
 * cbxInFreq, which refillList fills from the store's entries for the band in cbxSatBd.
 * LoadSatelliteBands also reads the input from cbxLnbSel rather than from a parameter, so that
 * index must be set before either function runs.
 */
#include "satellites/SatelliteBands.h"

#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "satellites/BandStore.h"
#include "satellites/SatelliteList.h"
#include "satellites/SatelliteListReader.h"

#include <QFile>

void LoadSatelliteBands(Session& session, int satelliteIndex)
{
    if (satelliteIndex < satellites::FirstListed)
        return;
    BandStore store = BandStore::of(session);
    // The store is cleared before the name lookup, so a listed satellite with no name, no file or
    // an unreadable file leaves it empty instead of holding the previous satellite's bands.
    store.clear();
    const QString name = satellites::satelliteNameOf(session, session.form.cbxLnbSel.index, satelliteIndex);
    if (name.isEmpty())
        return; // no such satellite: nothing to offer
    const QString path = satellites::satelliteFilePath(session, name);
    if (!QFile::exists(path))
        return;
    const BandSplit split = SatelliteListReader::readBands(path);
    // An unreadable file or store leaves the store without entries; the caller reports the empty band.
    if (!split.error)
        store.writeBands(split.bands);
}

namespace
{

// The list is reused: items are replaced in place, new ones appended, the surplus removed.
void refillList(ListControl& list, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i) {
        if (i < list.items.size())
            list.items[i] = texts.at(i);
        else
            list.items.append(texts.at(i));
    }
    while (list.items.size() > texts.size())
        list.items.removeLast();
    // Shrinking can leave the index past the end: five items cut to three move index 4 to 2, and
    // an empty list gets -1.
    if (list.index >= list.count())
        list.index = list.count() - 1;
}

} // namespace

void FillInputFrequencyChoice(Session& session)
{
    MainFormControls& form = session.form;
    const int lnb = form.cbxLnbSel.index;
    if (lnb < 0 || lnb >= device::InputCount)
        return; // no input selected for assignment
    const int sat = form.cbxSat[lnb].index;
    // The store is loaded before the branch, so listed satellites are ready for the entries read
    // below.
    LoadSatelliteBands(session, sat);

    if (sat < satellites::UserDefined) {
        form.txtInFreq.visible = true;
        form.txtInFreq.enabled = false;
        form.cbxInFreq.visible = false;
        return;
    }
    if (sat == satellites::UserDefined) {
        form.txtInFreq.visible = true;
        form.txtInFreq.enabled = true;
        form.cbxInFreq.visible = false;
        return;
    }
    form.txtInFreq.visible = false;
    form.cbxInFreq.visible = true;
    const int band = form.cbxSatBd[lnb].index;
    refillList(form.cbxInFreq, BandStore::of(session).entries(band));
    if (form.cbxInFreq.count() == 0) {
        reports::ShowInformation(session, msg::SatelliteFileUnreadable, reports::applicationTitle());
        return;
    }
    form.cbxInFreq.index = 0;
}
