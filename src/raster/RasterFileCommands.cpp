/*
 * Carries out the raster editor's OK for its mode. The name comes from the text box for Create and
 * from the list for Edit and Delete; a blank or invalid name, or Create or Delete on an
 * installation raster, is refused and the focus returns to the name control. Then the file is
 * deleted or saved and the editor closes; a failed write keeps it open, and a cancelled overwrite
 * question closes it without writing. After a delete or a new raster, initSpeech rebuilds the
 * raster menu.
 */
#include "raster/RasterFileCommands.h"

#include "core/AppError.h"
#include "core/FileSystem.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "raster/RasterFolder.h"

namespace
{
const QString kMapName = QStringLiteral("txtMapName");
const QString kMapList = QStringLiteral("cbxMapName");
} // namespace

RasterFileCommands::RasterFileCommands(Session& session, RasterEditor& editor,
                                       std::function<void()> initSpeech)
    : m_s(session), m_editor(editor), m_initSpeech(std::move(initSpeech))
{
}

void RasterFileCommands::run(RasterEditor::Mode mode)
{
    const bool create = mode == RasterEditor::Mode::Create;
    const QString nameControl = create ? kMapName : kMapList;
    const QString name = checkedName(
        create ? m_editor.txtMapName.text : m_editor.cbxMapName.editText,
        mode == RasterEditor::Mode::Delete ? msg::NoFileSelected : msg::NoRasterNameNotSaved, nameControl);
    // An empty name means it was refused and already reported.
    if (name.isEmpty())
        return;
    if (mode != RasterEditor::Mode::Edit && rasterfolder::isInstallationRaster(m_s, name)) {
        // The installation's rasters belong to the system; an edited one becomes the user's own.
        reports::RefuseDelete(m_s,
                              create ? msg::InstallationFileNotOverwritten : msg::InstallationFileNotDeleted,
                              rasterfolder::path(m_s, name));
        m_editor.focusTo(nameControl);
        return;
    }
    // The existence question uses path, while deleting and writing use writePath.
    if (mode == RasterEditor::Mode::Delete)
        deleteRaster(rasterfolder::writePath(m_s, name));
    else
        saveRaster(rasterfolder::path(m_s, name), rasterfolder::writePath(m_s, name), create, nameControl);
}

void RasterFileCommands::info(msg::Number message)
{
    reports::ShowInformation(m_s, message, reports::applicationTitle());
}

QString RasterFileCommands::checkedName(const QString& typed, msg::Number emptyMessage,
                                        const QString& nameControl)
{
    // A raster's name is its file's name without ".map": typed with the ending, it names the same
    // file, which keeps the ending in the form the raster menu lists.
    const QString name = rasterfolder::withoutEnding(typed);
    // A name that is blank after trimming gets its mode's message: no file selected for Delete,
    // not saved otherwise.
    if (name.trimmed().isEmpty()) {
        info(emptyMessage);
        m_editor.focusTo(nameControl);
        return QString();
    }
    if (!rasterfolder::isFileName(m_s.appDir, name)) {
        info(msg::InvalidRasterName);
        m_editor.focusTo(nameControl);
        return QString();
    }
    return name;
}

bool RasterFileCommands::deleteAgreed(const QString& path)
{
    // A file not recognised as a raster is refused before any confirmation; either refusal returns
    // the focus to the list.
    const bool raster = rasterfolder::isRasterFile(path, RasterEditor::Name);
    if (!raster)
        reports::RefuseDelete(m_s, msg::NotARasterFile, path);
    if (!raster || !reports::ConfirmDelete(m_s, path)) {
        m_editor.focusTo(kMapList);
        return false;
    }
    return true;
}

void RasterFileCommands::deleteRaster(const QString& path)
{
    const bool exists = fs::FileExists(path);
    // A raster missing from the folder needs no confirmation or removal; the menu is still rebuilt
    // and the window closed.
    if (exists && !deleteAgreed(path))
        return;
    if (exists) {
        if (const AppError failed = rasterfolder::remove(path, RasterEditor::Name)) {
            reports::ShowSystemError(m_s, failed);
            return;
        }
    }
    if (m_initSpeech)
        m_initSpeech();
    m_editor.unload();
}

void RasterFileCommands::saveRaster(const QString& path, const QString& target, bool create,
                                    const QString& nameControl)
{
    if (fs::FileExists(path)) {
        // Yes writes, No returns to the name (Create selects the typed name for retyping), and
        // Cancel closes without writing.
        const BoxAnswer answer = reports::AskQuestion(
            m_s, create ? msg::FileExistsOverwrite : msg::DataChangedUpdateStored,
            reports::applicationTitle(), BoxIcon::Information, BoxButtons::YesNoCancel, BoxAnswer::Yes);
        if (answer == BoxAnswer::Cancel) {
            m_editor.unload();
            return;
        }
        if (answer == BoxAnswer::No) {
            m_editor.focusTo(nameControl);
            if (create) {
                TextControl& typed = m_editor.txtMapName;
                typed.selStart = 0;
                typed.selLength = static_cast<int>(typed.text.size());
            }
            return;
        }
    }
    // A failed write keeps the window open with the user's values; the old file stays as it was.
    if (!writeRaster(target))
        return;
    // Edit skips the menu rebuild; Create runs it, as Delete does.
    if (create && m_initSpeech)
        m_initSpeech();
    m_editor.unload();
}

bool RasterFileCommands::writeRaster(const QString& path)
{
    // The positions are taken from the grid as it stands.
    const AppError failed = rasterfolder::save(path, m_editor.flgTPMap.positions(), RasterEditor::Name);
    if (failed)
        reports::ShowFileError(m_s, failed);
    return !failed;
}
