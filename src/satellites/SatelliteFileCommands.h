#pragma once

#include "satellites/DvbScanTableConverter.h"
#include "satellites/SatelliteListDocument.h"
#include "satellites/TransponderEntry.h"

#include <QList>
#include <QString>
#include <optional>

class Session;

// The satellite editor's files: reading the list it edits, writing it back, importing a DVB-S
// scan table. Each shows its own boxes; what becomes of the grid and the window is the editor's.
class SatelliteFileCommands
{
public:
    explicit SatelliteFileCommands(Session& session) : m_s(session) {}

    // The list file `path`; nothing when it cannot be read or is no satellite list (message
    // msg::ErrorInFileReadingAborted has been shown).
    std::optional<SatelliteListDocument> read(const QString& path);
    // Writes the list through the save helper; once it is written the four inputs offer it and
    // msg::SettingsSaved is shown. False when it could not be written (shown with
    // msg::SavingDataCanceled): the old file is as it was.
    bool write(const QString& path, const QString& description, const QList<TransponderEntry>& transponders);
    // The scan table the user chooses (open dialog titled `title`, in the system's folder of DVB-S
    // tables where there is one); nothing when cancelled or unreadable (shown with
    // msg::ErrorInFileReadingAborted). A VDR channels.conf of several satellites asks for one in
    // the satellite choice; one without any satellite service is refused (msg::NoSatelliteService).
    std::optional<DvbScanTableConverter::Import> chooseScanTable(const QString& title);
    // msg::TranspondersImported: how many transponders the import took and how many it left out.
    void showImported(const DvbScanTableConverter::Import& table);

private:
    Session& m_s;
};
