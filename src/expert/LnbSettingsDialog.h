#pragma once

#include "core/Controls.h"
#include "core/DeviceTables.h"
#include "platform/Dialog.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class Session;

// The LNB input settings dialog `dlgLnbSet`: band (or unused) and DiSEqC command of each of the four
// inputs, set without the satellite lists of the Standard page. Every pick stays in the dialog until
// OK; OK writes the four inputs and clears the store records whose input no longer matches them,
// and the Standard page's input lists take the new inputs at once.
// Cancel and the close box leave the inputs and the store as they were.
class LnbSettingsDialog : public Dialog
{
public:
    static inline const QString Name = QStringLiteral("dlgLnbSet");

    // Opens the dialog on the inputs as they are now.
    explicit LnbSettingsDialog(Session& session);
    QString name() const override { return Name; }

    void Form_Load();
    // The user picked an entry of cbxSatBd(i) or cbxDiseqc(i) (the mirror holds the new index).
    void cbxSatBd_Click(int i);
    void cbxDiseqc_Click(int i);
    void cmdOK_Click();
    void cmdCancel_Click();
    // The window's close box: as Cancel.
    void closeBox();

    // Mirrors, one per input column.
    QString caption; // the window's title
    std::array<TextControl, device::InputCount> lblInput;
    std::array<TextControl, device::InputCount> lblSatBd;
    std::array<TextControl, device::InputCount> lblDiseqc;
    std::array<ListControl, device::InputCount> cbxSatBd; // 0 "Unused", 1..4 band 0..3
    std::array<ListControl, device::InputCount> cbxDiseqc;
    Control cmdOK;
    Control cmdCancel;

    // Whether any list was picked away from its applied entry since loading.
    bool bSettingsChanged = false;

private:
    Session& m_session;
    // The entry each list shows as applied; a pick equal to it is no change.
    std::array<int, device::InputCount> m_satBdTag{};
    std::array<int, device::InputCount> m_diseqcTag{};
    // The satellite of each input as OK will set it: a changed band or command makes the input's
    // satellite "user-defined", "Unused" makes it unused. Nothing: the input keeps the satellite it
    // has at OK (its index may have moved meanwhile, when a satellite list was created or deleted).
    std::array<std::optional<int16_t>, device::InputCount> m_satelliteIndex{};
};

namespace expert
{
// `cmdExpCfgLnb`: opens the LNB input settings dialog beside the main window, or brings the open one
// to the front as it is.
void cmdExpCfgLnb_Click(Session& session);
} // namespace expert
