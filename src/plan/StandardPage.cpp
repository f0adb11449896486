#include "plan/StandardPage.h"

#include "core/DeviceTables.h"
#include "core/Session.h"
#include "satellites/SatelliteBands.h"

namespace standard {

void cbxSat_Click(Session& s, int i) { s.lnbInputs[i].satelliteIndex = static_cast<int16_t>(s.form.cbxSat[i].index); }
void cbxSatBd_Click(Session& s, int i) { s.lnbInputs[i].bandIndex = static_cast<int16_t>(s.form.cbxSatBd[i].index); }
void cbxDiseqc_Click(Session& s, int i) { s.lnbInputs[i].diseqcIndex = static_cast<int16_t>(s.form.cbxDiseqc[i].index); }
void cbxLnbSel_Click(Session& s) { FillInputFrequencyChoice(s); }
void cbxUCh_Click(Session&) {}
void cmdAdd_Click(Session&) {}
void cmdRemove_Click(Session&) {}

void selectOutputChannel(Session& s, int p)
{
    s.form.cbxUCh.index = p >= 0 && p < s.form.cbxUCh.count() ? p : -1;
    cbxUCh_Click(s);
}

void selectSatellite(Session& s, int i, int index)
{
    s.form.cbxSat[i].index = index;
    cbxSat_Click(s, i);
}

void selectBand(Session& s, int i, int index)
{
    s.form.cbxSatBd[i].index = index;
    cbxSatBd_Click(s, i);
}

void selectDiseqc(Session& s, int i, int index)
{
    s.form.cbxDiseqc[i].index = index;
    cbxDiseqc_Click(s, i);
}

} // namespace standard
