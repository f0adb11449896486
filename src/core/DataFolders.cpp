/*
 * Decides where the program reads its shipped data and where it writes the user's own. locate
 * either uses one folder for both or pairs an installation folder with a user folder, making the
 * Data and Channellists subfolders in the latter. With separate folders, reads prefer the user's
 * copy and fall back to the installation's, listings merge both, and writePathFor maps a path
 * inside the installation to the same relative place under the user folder.
 */
#include "core/DataFolders.h"

#include "core/FileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{

QString join(const QString& folder, const QString& relative)
{
    if (relative.isEmpty())
        return folder;
    return folder + QLatin1Char('/') + relative;
}

bool holdsInstallation(const QString& folder)
{
    return QFileInfo(join(folder, DataFolders::marker())).isFile();
}

// Whether the program may write into the installation folder: its Data folder, where the store
// and the lock go, or the folder itself when Data is missing (the store's recreation then reports
// that).
bool writable(const QString& folder)
{
    const QFileInfo data(join(folder, QStringLiteral("Data")));
    return data.isDir() ? data.isWritable() : QFileInfo(folder).isWritable();
}

} // namespace

DataFolders::DataFolders(const QString& folder) : m_installation(folder), m_user(folder) {}

DataFolders::DataFolders(const QString& installation, const QString& user)
    : m_installation(installation), m_user(user)
{
}

DataFolders DataFolders::locate(const QString& programDir, const QString& userData)
{
    // A marked, writable program folder serves as both installation and user folder.
    if (holdsInstallation(programDir) && writable(programDir))
        return DataFolders(programDir);
    QString installation = programDir;
    if (!holdsInstallation(programDir)) {
        const QString shared = QDir::cleanPath(programDir + QStringLiteral("/../share/ksw410"));
        // With no marker beside the program or in its sibling share folder, the program folder
        // serves for both.
        if (!holdsInstallation(shared))
            return DataFolders(programDir);
        installation = shared;
    }
    const DataFolders folders(installation, QDir::cleanPath(userData));
    for (const QString& sub : {QStringLiteral("Data"), QStringLiteral("Channellists")})
        QDir().mkpath(folders.writePath(sub));
    return folders;
}

QString DataFolders::standardUserFolder()
{
    // The generic location, not the application's: the program and its companion share it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ksw410");
}

QString DataFolders::readPath(const QString& relative) const
{
    const QString own = writePath(relative);
    // The user's copy wins once it exists; otherwise the shipped file is read.
    if (!separate() || QFileInfo::exists(own))
        return own;
    return join(m_installation, relative);
}

QString DataFolders::writePath(const QString& relative) const
{
    return join(m_user, relative);
}

QStringList DataFolders::fileNames(const QString& relative, const QString& pattern) const
{
    QStringList names = fs::listFolder(join(m_installation, relative), pattern);
    if (!separate())
        return names;
    // A name in both folders is listed once, and the merged list is sorted again.
    for (const QString& name : fs::listFolder(join(m_user, relative), pattern)) {
        if (!names.contains(name))
            names.append(name);
    }
    fs::sortFileNames(names);
    return names;
}

bool DataFolders::isInstallationFile(const QString& relative) const
{
    return separate() && !QFileInfo::exists(writePath(relative)) &&
           QFileInfo(join(m_installation, relative)).isFile();
}

bool DataFolders::isInInstallation(const QString& path) const
{
    // True only when writePathFor moves the path into the user folder.
    return writePathFor(path) != path;
}

QString DataFolders::writePathFor(const QString& path) const
{
    if (!separate())
        return path;
    const QString root = QFileInfo(m_installation).canonicalFilePath();
    const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    // A missing installation folder gives an empty canonical path and no mapping; the trailing '/'
    // keeps "/opt/k2" from matching root "/opt/k". Example: root "/opt/k", path
    // "/opt/k/Data/a.hex" gives writePath("Data/a.hex").
    if (root.isEmpty() || (folder != root && !folder.startsWith(root + QLatin1Char('/'))))
        return path;
    return writePath(QDir(root).relativeFilePath(folder + QLatin1Char('/') + QFileInfo(path).fileName()));
}
