#pragma once

#include "core/Controls.h"
#include "core/DeviceTables.h"

#include <QList>
#include <array>

// Every control of the main window whose state the program reads or sets, named as the controls are.
struct MainFormControls {
    QString caption;     // window caption
    QString focus;       // name of the control that has the focus, when the program set it
    int focusSerial = 0; // counts the program's focus requests, so the window applies each once
    void setFocus(const QString& control)
    {
        focus = control;
        ++focusSerial;
    }
    bool busy = false; // the hourglass pointer shows: Add and Remove are at work

    // Menus
    QList<MenuItem> mRZrl{MenuItem{QStringLiteral("ZRL640"), true, true, true}}; // raster items
    MenuItem mDevMain{QString(), false, false, true};
    std::array<MenuItem, 2> mDevKSW{MenuItem{QStringLiteral("KSW410"), true},
                                    MenuItem{QStringLiteral("KSW418")}};
    std::array<MenuItem, 3> mLng{MenuItem{QStringLiteral("&Deutsch")}, MenuItem{QStringLiteral("&English")},
                                 MenuItem{QStringLiteral("&Czech"), false, false, false}};
    MenuItem mPrint2;

    // Tab strip and pages
    Control tbMode = [] {
        Control c;
        c.enabled = false;
        c.visible = false;
        return c;
    }();
    int tbModeIndex = 0; // 0 Standard, 1 Expert
    Control picStd;
    Control picExp = hiddenControl<Control>();

    // Standard page: inputs
    std::array<ListControl, device::InputCount> cbxSat;
    std::array<ListControl, device::InputCount> cbxSatBd;
    std::array<ListControl, device::InputCount> cbxDiseqc;
    // The index each satellite and band list showed after its last accepted change (0 before the
    // first): a selection made by the program that changes nothing is told apart by it.
    std::array<int, device::InputCount> cbxSatShown{};
    std::array<int, device::InputCount> cbxSatBdShown{};

    // Standard page: assignment row in frSettings
    ListControl cbxLnbSel;
    TextControl txtInFreq;
    ListControl cbxInFreq = hiddenControl<ListControl>();
    ListControl cbxUCh;
    Control cmdAdd;
    Control cmdRemove;
    Control cmdCreate;

    // Standard page: working mode
    ListControl cbxCfg;
    ScrollControl vscrCfg;
    PictureControl picCfg;

    // Standard page: channel list
    TextControl Rtb;
    TextControl txtPrgInf = hiddenControl<TextControl>();
    QString programPopupKey; // the input-frequency text the program-name pop-up was last filled for

    // Expert page
    ListControl cbxExpLnb;
    ListControl cbxExpPol;
    ListControl cbxExpDiseqc;
    ListControl cbxExpInAgc = [] {
        ListControl c; // the page never shows the input AGC; its value is still loaded and saved
        c.visible = false;
        c.enabled = false;
        return c;
    }();
    Control lblExpInAgc = hiddenControl<Control>();
    ListControl cbxExpOutAgc;
    ListControl cbxExpOutPga;
    TextControl txtExpInFreq;
    TextControl txtExpOutFreq;
    CheckControl ckExpTPen;
    std::array<CheckControl, 2> optF{CheckControl{{}, true}, CheckControl{}}; // IF, SAT
    TextControl txtExpRS;
    TextControl lblExpTPNo;
    TextControl txtExpOvw;
    PictureControl picTPExp;
    // No connection to a device is made from here: the two buttons stay hidden.
    Control cmdExpConnect = hiddenControl<Control>();
    Control cmdExpSend = hiddenControl<Control>();
    MenuItem mRMExpTxtPrn;
};
