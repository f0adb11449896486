#include "satellites/SatelliteList.h"

#include "core/Session.h"

#include <QDir>
#include <algorithm>

namespace satellites
{

QStringList satelliteNamesIn(const QString& folder)
{
    QStringList names;
    const QDir dir(folder);
    if (!dir.exists())
        return names;
    for (const QString& file : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (file.endsWith(FileEnding, Qt::CaseSensitive))
            names.append(file.left(file.size() - FileEnding.size()));
    }
    // Listed as the original platform lists a folder: by name, without regard to case.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QString satelliteFilePath(const Session& session, const QString& satelliteName)
{
    return session.appPath(FolderName + QLatin1Char('/') + satelliteName + FileEnding);
}

} // namespace satellites

void BuildSatelliteList(Session& session)
{
    session.SatelliteList = QStringList{satellites::UnusedText, satellites::UserDefinedText};
    session.SatelliteList += satellites::satelliteNamesIn(session.appPath(satellites::FolderName));
}
