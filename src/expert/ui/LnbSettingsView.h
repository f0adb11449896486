#pragma once

#include "platform/ui/DialogView.h"

#include <array>

class LnbSettingsDialog;
class QComboBox;
class QLabel;
class QPushButton;

// The window of the LNB input settings dialog: four input columns (band list and DiSEqC list, each
// under its label) and the OK and Cancel buttons, at their designed places and fixed in size.
class LnbSettingsView : public DialogView
{
    Q_OBJECT
public:
    LnbSettingsView(LnbSettingsDialog& dialog, FormBinder::Runner runner, QWidget* parent = nullptr);

    std::array<QLabel*, 4> lblInput{};
    std::array<QLabel*, 4> lblSatBd{};
    std::array<QComboBox*, 4> cbxSatBd{};
    std::array<QLabel*, 4> lblDiseqc{};
    std::array<QComboBox*, 4> cbxDiseqc{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    // Escape: as the close box.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void bind(LnbSettingsDialog& dialog);

    LnbSettingsDialog& m_lnb;
};
