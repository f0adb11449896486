#pragma once

#include <QString>
#include <QStringList>

class Session;

// The satellites offered for every input: "unused", "user-defined", then one entry per satellite
// list file in <App>/Channellists.
namespace satellites
{

constexpr int Unused = 0;
constexpr int UserDefined = 1;
constexpr int FirstListed = 2;

inline const QString UnusedText = QStringLiteral("unused");
inline const QString UserDefinedText = QStringLiteral("user-defined");
inline const QString FolderName = QStringLiteral("Channellists");
inline const QString FileEnding = QStringLiteral(".txt");

// The satellite names of a folder: every file whose name ends in ".txt" (exactly: the file is
// opened by name + ".txt" later), without the ending, sorted by name without regard to case.
QStringList satelliteNamesIn(const QString& folder);

// The satellite list file of a satellite name: <App>/Channellists/<name>.txt.
QString satelliteFilePath(const Session& session, const QString& satelliteName);

} // namespace satellites

// Builds Session::SatelliteList from the folder Channellists under the application folder.
void BuildSatelliteList(Session& session);
