/*
 * Maps raster names to <App>/<name>.map files through the session's folders, and reads, checks,
 * writes and deletes those files. Read paths come from readPath, and write or delete paths come
 * from writePath. read and isRasterFile both go through fs::readUserFile and rasterfile::parse, so
 * a file counts as a raster only when it both reads and parses.
 */
#include "raster/RasterFolder.h"

#include "core/FileSystem.h"
#include "core/Session.h"
#include "raster/RasterFile.h"

#include <QFile>
#include <QFileInfo>

namespace rasterfolder
{

namespace
{
const QString Ending = QStringLiteral(".map");
}

QStringList names(const Session& session)
{
    QStringList list;
    // The listing pattern can also return names whose ending differs in case. Only names ending
    // exactly in ".map" are kept, and they are listed without that ending.
    for (const QString& file : session.folders.fileNames(QString(), QStringLiteral("*.map"))) {
        if (file.endsWith(Ending))
            list << file.left(file.size() - Ending.size());
    }
    return list;
}

QString withoutEnding(const QString& typed)
{
    QString name = typed;
    // The check ignores case, so "Alps.MAP" and "Alps.map" both give "Alps".
    if (name.endsWith(Ending, Qt::CaseInsensitive))
        name.chop(Ending.size());
    return name;
}

bool isFileName(const QString& appDir, const QString& name)
{
    return fs::isPlainFileName(appDir, name, Ending);
}

QString path(const Session& session, const QString& name)
{
    return session.folders.readPath(name + Ending);
}

QString writePath(const Session& session, const QString& name)
{
    return session.folders.writePath(name + Ending);
}

bool isInstallationRaster(const Session& session, const QString& name)
{
    return session.folders.isInstallationFile(name + Ending);
}

std::optional<QList<RasterChannel>> read(const Session& session, const QString& name, const QString& source)
{
    QByteArray bytes;
    // The code treats a truthy result of readUserFile as a failed read. A name that is no plain
    // file name is refused before any path is built.
    if (!isFileName(session.appDir, name) || fs::readUserFile(path(session, name), &bytes, source))
        return std::nullopt;
    const rasterfile::ReadResult read = rasterfile::parse(bytes);
    if (read.failed)
        return std::nullopt;
    return read.positions;
}

bool isRasterFile(const QString& path, const QString& source)
{
    QByteArray bytes;
    return QFileInfo(path).isFile() && !fs::readUserFile(path, &bytes, source) &&
           !rasterfile::parse(bytes).failed;
}

AppError save(const QString& path, const QList<RasterChannel>& positions, const QString& source)
{
    return fs::saveFile(path, rasterfile::toBytes(positions), source);
}

AppError remove(const QString& path, const QString& source)
{
    QFile file(path);
    if (file.remove())
        return AppError{};
    // On failure, QFile's error code and message go into the AppError together with the window
    // name.
    return AppError{fs::errorNumber(file.error(), true), source, file.errorString()};
}

} // namespace rasterfolder
