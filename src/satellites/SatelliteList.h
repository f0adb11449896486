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

// Sorts satellite names as the folder lists them: by name without regard to case.
void sortByName(QStringList& names);

// The satellite list file of a satellite name: <App>/Channellists/<name>.txt.
QString satelliteFilePath(const Session& session, const QString& satelliteName);

// The satellite of entry `index` of input `input`'s list cbxSat[input] (the empty text for no
// entry). A satellite index always counts in the list of its own input: the four lists differ
// while one of them keeps a deleted satellite list that its input uses. Before the lists are
// filled, and for no input, the index counts in Session::SatelliteList.
QString satelliteNameOf(const Session& session, int input, int index);

// Whether `path` is a satellite list: a ".txt" file directly in <App>/Channellists that the
// satellite editor can read.
bool isSatelliteListFile(const Session& session, const QString& path);

} // namespace satellites

// Builds Session::SatelliteList from the folder Channellists under the application folder.
void BuildSatelliteList(Session& session);

// Builds Session::SatelliteList again after a satellite list was created or deleted, and gives the
// four inputs' lists cbxSat[0..3] its entries at once. An input keeps the entry of a deleted list
// that it uses (selected, or named by one of its output channels) until the next start. Entries
// move without any reaction: each input keeps its selection, and every satellite index of the
// input (its selection, its LnbInput and its output channels) follows its entry.
void RefreshSatelliteLists(Session& session);
