#pragma once

#include "core/DeviceTables.h"
#include "platform/ui/FormBinder.h"

#include <QFrame>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class Session;

// The Standard page `picStd`: the settings of the four inputs, the assignment row in `frSettings`,
// the working-mode block and the channel list `Rtb`, each at its design place.
class StandardView : public QFrame
{
    Q_OBJECT
public:
    explicit StandardView(QWidget* parent = nullptr);

    // Shows the page's mirrors and forwards the user's actions to the page's reactions;
    // "Create Channellist" runs `onCreate` (the device data file is a command of the frame).
    void bind(FormBinder& binder, Session& session, const FormBinder::Reaction& onCreate);
    // Captions and tooltips of the current language (mirror texts, where set, take precedence).
    void applyCaptions(const Session& session);

    std::array<QComboBox*, device::InputCount> cbxSat{};
    std::array<QComboBox*, device::InputCount> cbxSatBd{};
    std::array<QComboBox*, device::InputCount> cbxDiseqc{};
    std::array<QLabel*, device::InputCount> lblSAT{};
    std::array<QLabel*, device::InputCount> lblSatBd{};
    std::array<QLabel*, device::InputCount> lblDiseqc{};

    QGroupBox* frSettings = nullptr;
    QComboBox* cbxLnbSel = nullptr;
    QLineEdit* txtInFreq = nullptr;
    QComboBox* cbxInFreq = nullptr;
    QComboBox* cbxUCh = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdCreate = nullptr;
    QLabel* lblLnbSel = nullptr;
    QLabel* lblInFreq = nullptr;
    QLabel* lblUTp = nullptr;

    QLabel* lblCfg = nullptr;
    QComboBox* cbxCfg = nullptr;
    QLabel* picCfg = nullptr;
    QScrollBar* vscrCfg = nullptr;

    QPlainTextEdit* Rtb = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildInputs();
    void buildSettings();
    void buildWorkingMode();
};
