/*
 * Searches every satellite list the folders offer for programs whose names contain a given text.
 * Each ".txt" file is read and parsed with SatelliteListDocument. Every matching program becomes a
 * ProgramHit that carries its transponder's frequency, polarisation, band and symbol rate.
 * Unreadable files are passed over, so the search yields whatever the readable lists hold.
 */
#include "satellites/ProgramSearch.h"

#include "core/DataFolders.h"
#include "core/FileSystem.h"
#include "satellites/SatelliteList.h"
#include "satellites/SatelliteListDocument.h"
#include "satellites/SatelliteListReader.h"

namespace programsearch
{

QList<ProgramHit> find(const DataFolders& folders, const QString& text)
{
    QList<ProgramHit> hits;
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return hits;
    for (const QString& fileName :
         folders.fileNames(satellites::FolderName, QLatin1Char('*') + satellites::FileEnding)) {
        if (!fileName.endsWith(satellites::FileEnding, Qt::CaseSensitive))
            continue; // the inputs offer exactly the ".txt" files
        const QString path = folders.readPath(satellites::FolderName + QLatin1Char('/') + fileName);
        QByteArray bytes;
        if (fs::readUserFile(path, &bytes, path))
            continue; // a list that cannot be read has nothing to find
        const SatelliteListDocument doc = SatelliteListDocument::read(bytes);
        // The satellite name is the file name without its ending: "X.txt" gives "X".
        const QString satellite = fileName.left(fileName.size() - satellites::FileEnding.size());
        for (const TransponderEntry& t : doc.transponders) {
            for (const QString& program : t.programs) {
                if (!program.contains(wanted, Qt::CaseInsensitive))
                    continue;
                ProgramHit hit;
                hit.program = program;
                hit.satellite = satellite;
                // QString::toInt gives 0 when the cleaned frequency is not a number.
                hit.frequency = SatelliteListDocument::cleanFrequency(t.frequency).toInt();
                hit.polarisation = t.polarisation.toUpper();
                // The band is derived from the polarisation as the list writes it, before it is
                // upper-cased for the hit.
                hit.band = bandOfTransponder(t.polarisation, hit.frequency);
                hit.symbolRate = t.symbolRate;
                hit.file = path;
                hits.append(hit);
            }
        }
    }
    return hits;
}

} // namespace programsearch
