#include "expert/LnbSettingsDialog.h"

#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "expert/ExpertPanel.h"
#include "plan/ChannelStore.h"
#include "plan/StandardPage.h"

#include <memory>

namespace
{

// The first entry of a band list: the input carries nothing.
constexpr int UnusedEntry = 0;
// Satellites of an input: 0 unused, 1 user-defined, 2 and up a satellite list file.
constexpr int16_t SatelliteUnused = 0;
constexpr int16_t SatelliteUserDefined = 1;

// The same English text in every language.
const QString ConfirmText =
    QStringLiteral("Input settings has been changed.\r\nUsed Transponders will be deleted.");
const QString ListToolTip = QStringLiteral("select Satellite Band for input LNB1");

int validIndex(int index, int count)
{
    return index >= 0 && index < count ? index : -1;
}

} // namespace

LnbSettingsDialog::LnbSettingsDialog(Session& session) : m_session(session)
{
    Form_Load();
}

void LnbSettingsDialog::Form_Load()
{
    Session& s = m_session;
    for (int i = 0; i < device::InputCount; ++i) {
        const LnbInput& input = s.lnbInputs[i];
        ListControl& band = cbxSatBd[i];
        band.items = QStringList{GetMessageText(s, msg::BandUnused)} + device::bandNames();
        m_satBdTag[i] = input.satelliteIndex <= 0 ? UnusedEntry : input.bandIndex + 1;
        band.index = validIndex(m_satBdTag[i], band.count());

        ListControl& command = cbxDiseqc[i];
        command.items = device::diseqcNames();
        m_diseqcTag[i] = input.diseqcIndex;
        command.index = validIndex(m_diseqcTag[i], command.count());

        band.toolTip = ListToolTip;
        command.toolTip = ListToolTip;
        lblInput[i].text =
            GetMessageText(s, msg::LnbSettingsInputLabel) + QLatin1Char(' ') + QString::number(i + 1);
        lblSatBd[i].text = GetMessageText(s, msg::SatelliteBandLabel);
        lblDiseqc[i].text = GetMessageText(s, msg::DiseqcLabel);
        m_satelliteIndex[i].reset();
    }
    caption = GetMessageText(s, msg::LnbSettingsTitle);
    cmdOK.caption = GetMessageText(s, msg::LnbSettingsOkButton);
    cmdCancel.caption = GetMessageText(s, msg::LnbSettingsCancelButton);
    bSettingsChanged = false;
}

void LnbSettingsDialog::cbxSatBd_Click(int i)
{
    const int index = cbxSatBd.at(i).index;
    if (index == m_satBdTag[i])
        return;
    bSettingsChanged = true;
    m_satBdTag[i] = index;
    m_satelliteIndex[i] = index == UnusedEntry ? SatelliteUnused : SatelliteUserDefined;
}

void LnbSettingsDialog::cbxDiseqc_Click(int i)
{
    const int index = cbxDiseqc.at(i).index;
    if (index == m_diseqcTag[i])
        return;
    bSettingsChanged = true;
    m_diseqcTag[i] = index;
    m_satelliteIndex[i] = SatelliteUserDefined;
}

void LnbSettingsDialog::cmdOK_Click()
{
    Session& s = m_session;
    if (!bSettingsChanged) {
        unload();
        return;
    }
    if (reports::AskQuestion(s, ConfirmText, reports::applicationTitle(), BoxIcon::Question,
                             BoxButtons::OkCancel, BoxAnswer::Ok) != BoxAnswer::Ok)
        return;

    // The whole store is read before anything changes: a store that cannot be read leaves the
    // inputs as they were and the dialog open.
    std::array<ChannelRecord, device::ChannelCount> records;
    for (int j = 1; j <= device::ChannelCount; ++j) {
        AppError error;
        records[j - 1] = store::ReadRecord(s, j, &error);
        if (error) {
            reports::ShowSystemError(s, error);
            return;
        }
    }

    for (int i = 0; i < device::InputCount; ++i) {
        LnbInput& input = s.lnbInputs[i];
        const int band = cbxSatBd[i].index;
        if (m_satelliteIndex[i])
            input.satelliteIndex = *m_satelliteIndex[i];
        input.bandIndex = static_cast<int16_t>(band > UnusedEntry ? band - 1 : 0);
        input.diseqcIndex = static_cast<int16_t>(cbxDiseqc[i].index);
    }

    // A channel whose input now carries another band or command has lost its transponder.
    for (int j = 1; j <= device::ChannelCount; ++j) {
        ChannelRecord& r = records[j - 1];
        if (r.lnb < 1 || r.lnb > device::InputCount)
            continue;
        const LnbInput& input = s.lnbInputs[r.lnb - 1];
        if (r.bandIndex == input.bandIndex && r.diseqcIndex == input.diseqcIndex)
            continue;
        r.bandIndex = input.bandIndex;
        r.diseqcIndex = input.diseqcIndex;
        r.inputIf = 0;
        r.enabled = 0;
        if (const AppError error = store::WriteRecord(s, j, r)) {
            reports::ShowSystemError(s, error);
            return;
        }
    }

    expert::GotoRecordSet(s, s.rs_current);
    // The overview lists every record: it shows the cleared ones at once, not after the next Save.
    expert::FillExpertOverview(s);
    unload();
    // The Standard page shows the new inputs at once, not only after the next switch to it; its
    // lists' reactions deal with the channel list entries of changed inputs now.
    standard::takeInputs(s);
}

void LnbSettingsDialog::cmdCancel_Click()
{
    unload();
}

void LnbSettingsDialog::closeBox()
{
    unload();
}

namespace expert
{

void cmdExpCfgLnb_Click(Session& s)
{
    s.showModeless(LnbSettingsDialog::Name, [&s] { return std::make_unique<LnbSettingsDialog>(s); });
}

} // namespace expert
