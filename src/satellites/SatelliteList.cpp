/*
 * Gathers satellite names from the ".txt" files in the application's Channellists folder, and also
 * in the user's folder when the session keeps that folder separate, into Session::SatelliteList
 * behind the two fixed entries. RefreshSatelliteLists rebuilds that list and then rewrites each
 * filled input list, keeping the names an input still uses and moving each stored satellite index
 * to its name's new place. isSatelliteListFile accepts a path by its folder and by a successful
 * parse with SatelliteListDocument.
 */
#include "satellites/SatelliteList.h"

#include "core/DeviceTables.h"
#include "core/FileSystem.h"
#include "core/Session.h"
#include "satellites/SatelliteListDocument.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace satellites
{

namespace
{

// How the file system compares file names.
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseSensitive;
#endif

} // namespace

QStringList satelliteNamesIn(const QString& folder)
{
    QStringList names;
    const QDir dir(folder);
    if (!dir.exists())
        return names;
    for (const QString& file : dir.entryList(QDir::Files | QDir::Hidden)) {
        // Only an exact ".txt" ending counts: "Astra.TXT" is left out, and "Astra.txt" gives
        // "Astra".
        if (file.endsWith(FileEnding, Qt::CaseSensitive))
            names.append(file.left(file.size() - FileEnding.size()));
    }
    sortByName(names);
    return names;
}

void sortByName(QStringList& names)
{
    // Listed as the original platform lists a folder: by name, without regard to case.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        // Names that are equal without regard to case fall back to code point order, so "Astra"
        // comes before "astra" whatever order they arrived in.
        return c != 0 ? c < 0 : a < b;
    });
}

QString satelliteFilePath(const Session& session, const QString& satelliteName)
{
    return session.folders.readPath(FolderName + QLatin1Char('/') + satelliteName + FileEnding);
}

QString satelliteNameOf(const Session& s, int input, int index)
{
    const bool filled = input >= 0 && input < device::InputCount && s.form.cbxSat[input].count() > 0;
    const QStringList& names = filled ? s.form.cbxSat[input].items : s.SatelliteList;
    // Any index outside the chosen list, including a negative one, gives the empty text.
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

bool isSatelliteListFile(const Session& s, const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.fileName().endsWith(FileEnding, Qt::CaseInsensitive))
        return false;
    // Folders are compared by canonical path. A folder that does not exist has an empty canonical
    // path, so it never matches.
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    const auto isFolder = [&folder](const QString& listsFolder) {
        const QString lists = QFileInfo(listsFolder).canonicalFilePath();
        return !lists.isEmpty() && folder.compare(lists, FileNameCase) == 0;
    };
    if (!isFolder(s.appPath(FolderName)) && !isFolder(s.folders.writePath(FolderName)))
        return false;
    QByteArray bytes;
    // A file that cannot be read is not a list, and neither is one with a transponder frequency
    // the editor refuses.
    if (fs::readUserFile(path, &bytes, path))
        return false;
    return SatelliteListDocument::read(bytes).isRead();
}

} // namespace satellites

namespace
{

// The entries of input i's list once the folder lists `listed`: "unused", "user-defined", the
// listed satellites and those of the old entries that the input uses, in the folder's order.
QStringList entriesOfInput(const Session& s, int i, const QStringList& listed)
{
    const QStringList& old = s.form.cbxSat[i].items;
    // The input's satellite indices sit in its list selection, in the shown selection, in its
    // LnbInput and in each output channel whose lnb names it (lnb counts inputs from 1).
    QList<int> used{s.form.cbxSat[i].index, s.form.cbxSatShown[i], s.lnbInputs[i].satelliteIndex};
    for (int n = 1; n <= device::ChannelCount; ++n) {
        const OutputChannel& c = s.outputChannels.at(n);
        if (c.lnb == i + 1)
            used.append(c.satelliteIndex);
    }
    QStringList names = listed;
    for (const int index : std::as_const(used)) {
        // An old name is added only when no folder lists it any more, so a deleted list that is
        // still in use keeps its entry; the two fixed entries are skipped.
        if (index >= satellites::FirstListed && index < old.size() && !names.contains(old.at(index)))
            names.append(old.at(index));
    }
    satellites::sortByName(names);
    return QStringList{satellites::UnusedText, satellites::UserDefinedText} + names;
}

} // namespace

void BuildSatelliteList(Session& session)
{
    session.SatelliteList = QStringList{satellites::UnusedText, satellites::UserDefinedText};
    QStringList names = satellites::satelliteNamesIn(session.appPath(satellites::FolderName));
    if (session.folders.separate()) {
        // The user's own lists join the installation's; one of the same name is offered once.
        for (const QString& name :
             satellites::satelliteNamesIn(session.folders.writePath(satellites::FolderName))) {
            // The comparison is exact, so "Astra" and "astra" from the two folders are both kept.
            if (!names.contains(name))
                names.append(name);
        }
        satellites::sortByName(names);
    }
    session.SatelliteList += names;
}

void RefreshSatelliteLists(Session& s)
{
    BuildSatelliteList(s);
    const QStringList listed = s.SatelliteList.mid(satellites::FirstListed);
    for (int i = 0; i < device::InputCount; ++i) {
        ListControl& list = s.form.cbxSat[i];
        if (list.count() == 0)
            continue; // not filled yet: start-up fills it from the session's list
        const QStringList old = list.items;
        const QStringList entries = entriesOfInput(s, i, listed);
        // An index names the same satellite afterwards; one that named no entry stays as it was.
        const auto moved = [&](int index) {
            // Indices of the fixed entries, and indices outside the old list, stay unchanged. The
            // search starts at FirstListed. Example: with old entries unused, user-defined, Astra,
            // Hotbird, adding Eutelsat moves index 3 (Hotbird) to 4.
            if (index < satellites::FirstListed || index >= old.size())
                return index;
            return static_cast<int>(entries.indexOf(old.at(index), satellites::FirstListed));
        };
        list.items = entries;
        list.index = moved(list.index);
        s.form.cbxSatShown[i] = moved(s.form.cbxSatShown[i]);
        LnbInput& input = s.lnbInputs[i];
        input.satelliteIndex = static_cast<int16_t>(moved(input.satelliteIndex));
        for (int n = 1; n <= device::ChannelCount; ++n) {
            OutputChannel& c = s.channel(n);
            if (c.lnb == i + 1)
                c.satelliteIndex = static_cast<int16_t>(moved(c.satelliteIndex));
        }
    }
}
