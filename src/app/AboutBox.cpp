#include "app/AboutBox.h"

#include "core/DeviceTables.h"
#include "core/Session.h"
#include "core/Version.h"

namespace
{

const QString ProductName = QStringLiteral("KSW410-Duvizivire");
const QString FileDescription = QStringLiteral("Program to configure KSW410 System");
const QString Comments;
const QString LegalNotice = QStringLiteral("Copyright \u00A9 Kest. All rights reserved.");
// The disclaimer label's design text: as long as nobody wrote a disclaimer, the label stays hidden.
const QString DisclaimerPlaceholder = QStringLiteral("Warnung: ...");
// The same German text in every language.
const QString SysInfoUnavailable = QStringLiteral("Systeminformationen sind momentan nicht verfügbar");
const QString CrLf = QStringLiteral("\r\n");

} // namespace

void AboutBox::Form_Load()
{
    caption = QStringLiteral("Info for ") + device::ApplicationTitle;
    lblVersion.text = QStringLiteral("Version ") + QString::number(ProgramVersion.major) + QLatin1Char('.') +
                      QString::number(ProgramVersion.minor) + QLatin1Char('.') +
                      QString::number(ProgramVersion.revision);
    lblTitle.text = ProductName;
    lblDescription.text = FileDescription + CrLf + CrLf + Comments;
    lblCopyRight.text = LegalNotice;
    lblDisclaimer.text = DisclaimerPlaceholder;
    lblDisclaimer.visible = lblDisclaimer.text != DisclaimerPlaceholder;
    picIcon.path = m_s.appPath(QStringLiteral("Icon/Hardware.ico"));
    picStd.path = m_s.appPath(QStringLiteral("Icon/Kest_Logo.jpg"));
}

void AboutBox::cmdOK_Click()
{
    unload();
}

void AboutBox::cmdSysInfo_Click()
{
    // This program starts no other program: the system information is never at hand from here.
    m_s.showBox({device::ApplicationTitle, SysInfoUnavailable, BoxIcon::None, BoxButtons::Ok});
}

void AboutBox::Form_Unload()
{
    unload();
}
