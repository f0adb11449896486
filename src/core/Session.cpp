#include "core/Session.h"

Session::Session(const QString& appDir_, const QString& tempDir_, Prompter& prompter_, FileChooser& chooser_,
                 const Clock& clock_)
    : appDir(appDir_), tempDir(tempDir_), prompter(&prompter_), chooser(&chooser_), clock(&clock_)
{
    if (!tempDir.isEmpty() && !tempDir.endsWith(QLatin1Char('/')))
        tempDir += QLatin1Char('/');
}

QString Session::appPath(const QString& relative) const
{
    if (relative.startsWith(QLatin1Char('/')))
        return appDir + relative;
    return appDir + QLatin1Char('/') + relative;
}

QString Session::tempPath(const QString& name) const
{
    return tempDir + name;
}

HardwareDefaultRow Session::hardwareRow(int channelNumber) const
{
    const int k = channelNumber - 1;
    if (k < 0 || k >= HardwareDefaults.size())
        return HardwareDefaultRow{};
    return HardwareDefaults.at(k);
}
