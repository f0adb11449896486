/*
 * Carries out the file work of the satellite editor: reading a list into a SatelliteListDocument,
 * writing the grid back, and importing a DVB scan table or channels file. Each method reports its
 * own failures to the user and returns an empty optional or false, so the editor only has to stop.
 * A successful write refreshes the satellite lists of the inputs.
 */
#include "satellites/SatelliteFileCommands.h"

#include "core/FileDialogs.h"
#include "core/FileSystem.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "platform/FileChooser.h"
#include "satellites/SatelliteList.h"
#include "satellites/SatelliteListWriter.h"
#include "satellites/SourceChoice.h"

#include <QDir>
#include <QFileInfo>

namespace
{
// The folder Debian's dtv-scan-tables keeps its DVB-S tables in.
const QString ScanTableFolder = QStringLiteral("/usr/share/dvb/dvb-s");
} // namespace

std::optional<SatelliteListDocument> SatelliteFileCommands::read(const QString& path)
{
    QByteArray bytes;
    // An error while reading the file is reported with its details; content that cannot be parsed
    // is reported below with the general message only.
    if (const AppError error = fs::readUserFile(path, &bytes, path)) {
        reports::ShowFileError(m_s, error, msg::ErrorInFileReadingAborted);
        return std::nullopt;
    }
    SatelliteListDocument doc = SatelliteListDocument::read(bytes);
    if (!doc.isRead()) {
        reports::ShowInformation(m_s, msg::ErrorInFileReadingAborted, reports::applicationTitle());
        return std::nullopt;
    }
    return doc;
}

bool SatelliteFileCommands::write(const QString& path, const QString& description,
                                  const QList<TransponderEntry>& transponders)
{
    const QByteArray bytes = SatelliteListWriter::toBytes(description, transponders);
    if (const AppError error = fs::saveFile(path, bytes, path)) {
        reports::ShowFileError(m_s, error, msg::SavingDataCanceled);
        return false;
    }
    // A list written here is offered by the four inputs at once.
    RefreshSatelliteLists(m_s);
    reports::ShowInformation(m_s, msg::SettingsSaved, reports::applicationTitle());
    return true;
}

std::optional<DvbScanTableConverter::Import> SatelliteFileCommands::chooseScanTable(const QString& title)
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.title = title;
    request.filter = QStringLiteral("all Files (*)");
    // The scan table folder is preferred when it exists; otherwise the last folder is used, or the
    // working directory when none is remembered.
    if (QFileInfo(ScanTableFolder).isDir())
        request.folder = ScanTableFolder;
    else
        request.folder = m_s.lastFolder.isEmpty() ? QDir::currentPath() + QLatin1Char('/') : m_s.lastFolder;
    const std::optional<QString> path = m_s.chooseFile(request);
    if (!path)
        return std::nullopt;
    filedialog::rememberFileName(m_s, *path);
    DvbScanTableConverter::Import table = DvbScanTableConverter::importTable(*path);
    if (table.error) {
        reports::ShowFileError(m_s, table.error, msg::ErrorInFileReadingAborted);
        return std::nullopt;
    }
    if (table.noSatelliteService()) {
        const QString text =
            GetMessageText(m_s, msg::NoSatelliteService).arg(QDir::toNativeSeparators(*path));
        reports::ShowInformation(m_s, msg::NoSatelliteService, text, reports::applicationTitle());
        return std::nullopt;
    }
    // A channels file with no source chosen lists several satellites; the user picks one and the
    // file is imported again for that source only.
    if (table.format == DvbScanTableConverter::Import::Format::ChannelsConf && table.source.isEmpty()) {
        // A receiver's list of several satellites: one of them goes into this list.
        SourceChoice choice(m_s, table.sources);
        m_s.showModal(choice);
        // Closing the choice without a selection ends the import without any message.
        if (choice.chosen().isEmpty())
            return std::nullopt;
        table = DvbScanTableConverter::importTable(*path, choice.chosen());
        if (table.error) {
            reports::ShowFileError(m_s, table.error, msg::ErrorInFileReadingAborted);
            return std::nullopt;
        }
    }
    return table;
}

void SatelliteFileCommands::showImported(const DvbScanTableConverter::Import& table)
{
    // The first placeholder gets the number of transponders imported, the second the number
    // skipped.
    const QString summary =
        GetMessageText(m_s, msg::TranspondersImported).arg(table.transponders.size()).arg(table.skipped);
    reports::ShowInformation(m_s, msg::TranspondersImported, summary, reports::applicationTitle());
}
