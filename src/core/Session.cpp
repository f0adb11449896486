#include "core/Session.h"

#include "core/FileDialogs.h"
#include "platform/Clipboard.h"
#include "platform/Help.h"
#include "platform/Printing.h"
#include "platform/Settings.h"
#include "platform/Windows.h"

// One object for all six default services, so a single unique_ptr keeps them at fixed addresses
// while the Session lives.
struct Session::Standins {
    MemorySettings settings;
    RecordingHelp help;
    NoPrinting printing;
    MemoryClipboard clipboard;
    HeadlessWindows windows;
    NoWindowEvents events;
};

Session::Session(const QString& appDir_, const QString& tempDir_, Prompter& prompter_, FileChooser& chooser_,
                 const Clock& clock_)
    : appDir(appDir_), folders(appDir_), tempDir(tempDir_), prompter(&prompter_), chooser(&chooser_),
      clock(&clock_), m_standins(std::make_unique<Standins>())
{
    settings = &m_standins->settings;
    help = &m_standins->help;
    printing = &m_standins->printing;
    clipboard = &m_standins->clipboard;
    windows = &m_standins->windows;
    events = &m_standins->events;
    // "/tmp" becomes "/tmp/", while an empty folder stays empty so that tempPath gives the bare
    // name.
    if (!tempDir.isEmpty() && !tempDir.endsWith(QLatin1Char('/')))
        tempDir += QLatin1Char('/');
}

QString Session::appPath(const QString& relative) const
{
    // A leading slash is not doubled: "/a.txt" and "a.txt" both give appDir + "/a.txt".
    if (relative.startsWith(QLatin1Char('/')))
        return appDir + relative;
    return appDir + QLatin1Char('/') + relative;
}

QString Session::settingsApplication() const
{
    return DeviceName + QStringLiteral("_Duvizivire");
}

QString Session::tempPath(const QString& name) const
{
    return tempDir + name;
}

HardwareDefaultRow Session::hardwareRow(int channelNumber) const
{
    // Channel 1 maps to row 0; channel 0, negative numbers and numbers past the list's end give a
    // default row.
    const int k = channelNumber - 1;
    if (k < 0 || k >= HardwareDefaults.size())
        return HardwareDefaultRow{};
    return HardwareDefaults.at(k);
}

// Defined here, where Standins is a complete type, as unique_ptr needs for its deleter.
Session::~Session() = default;

BoxAnswer Session::showBox(const MessageBoxRequest& box)
{
    events->refresh();
    return prompter->show(box);
}

std::optional<QString> Session::chooseFile(const FileDialogRequest& request)
{
    events->refresh();
    const std::optional<QString> chosen = chooser->choose(request);
    // Every save command, and its question about an existing file, works on the name with the
    // ending of the chosen filter.
    if (!chosen || request.mode != FileDialogRequest::Mode::Save)
        return chosen;
    return filedialog::savedPath(*chosen, request, chooser->chosenFilter());
}

void Session::showModal(Dialog& dialog)
{
    events->refresh();
    windows->showModal(dialog);
}

Dialog* Session::showModeless(const QString& name, const Windows::Factory& make)
{
    events->refresh();
    return windows->showModeless(name, make);
}

void Session::letEventsRun()
{
    events->letEventsRun();
}
