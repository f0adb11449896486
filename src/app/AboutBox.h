#pragma once

#include "core/Controls.h"
#include "platform/Dialog.h"

#include <QString>

class Session;

// The About box, window `frmAbout`: the program's identity (title, version, description, legal notice),
// its icon and the maker's logo, OK and Systeminfo. Modeless; opened again it comes to the front.
class AboutBox : public Dialog
{
public:
    static inline const QString Name = QStringLiteral("frmAbout");

    explicit AboutBox(Session& session) : m_s(session) {}
    QString name() const override { return Name; }

    // The load steps: caption, texts and pictures.
    void Form_Load();
    void cmdOK_Click();
    // Shows that no system information program is available.
    void cmdSysInfo_Click();
    // The window's close box.
    void Form_Unload();

    QString caption;
    PictureControl picStd;
    PictureControl picIcon;
    TextControl lblTitle;
    TextControl lblVersion;
    TextControl lblDescription;
    TextControl lblCopyRight;
    TextControl lblDisclaimer;
    Control cmdOK;
    Control cmdSysInfo;

private:
    Session& m_s;
};
