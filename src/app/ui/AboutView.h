#pragma once

#include "platform/ui/DialogView.h"

#include <array>

class AboutBox;
class QLabel;
class QPushButton;
class QWidget;

// The About box's window: fixed size, the controls at their design places.
class AboutView : public DialogView
{
    Q_OBJECT
public:
    AboutView(AboutBox& about, FormBinder::Runner runner, QWidget* parent = nullptr);

    QLabel* picStd = nullptr;
    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblCopyRight = nullptr;
    QLabel* lblDisclaimer = nullptr;
    // Line1(0) white, Line1(1) grey: the engraved separator above the buttons.
    std::array<QWidget*, 2> Line1{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

protected:
    // Escape: OK is the box's cancel button too.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    AboutBox& m_about;
};
