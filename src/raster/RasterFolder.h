#pragma once

#include "core/AppError.h"
#include "core/Records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Session;

// The raster files <App>/<name>.map as the raster editor creates, changes and deletes them. A
// raster's name is its file's name without ".map". `source` names the window in file errors.
namespace rasterfolder
{

// The rasters of the installation and the user's, in the order the raster menu lists them.
QStringList names(const Session& session);
// A typed name without its ".map" ending (in any case): typed with the ending it names the same
// file.
QString withoutEnding(const QString& typed);
// Whether `name` makes a plain file name in the application folder.
bool isFileName(const QString& appDir, const QString& name);
// The file the raster `name` is read from: the user's when there is one, else the installation's.
QString path(const Session& session, const QString& name);
// The file the raster `name` is written to or deleted from: always the user's.
QString writePath(const Session& session, const QString& name);
// Whether the raster `name` is one of the installation's, which the user may not delete or
// overwrite (a user's raster of the same name is theirs).
bool isInstallationRaster(const Session& session, const QString& name);

// The positions of the raster `name`; nothing when it cannot be read or is no raster file.
std::optional<QList<RasterChannel>> read(const Session& session, const QString& name, const QString& source);
// Whether `path` is a file that reads as a raster.
bool isRasterFile(const QString& path, const QString& source);
// Writes the positions through the save helper: the old file stays until the new one is complete.
AppError save(const QString& path, const QList<RasterChannel>& positions, const QString& source);
// Deletes the file; an error when it stays.
AppError remove(const QString& path, const QString& source);

} // namespace rasterfolder
