#include "satellites/SatelliteCommands.h"

#include "core/FileDialogs.h"
#include "core/FileSystem.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "satellites/SatelliteEditor.h"
#include "satellites/SatelliteList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace satellites
{

namespace
{

const QString Source = QStringLiteral("Main Form");

FileDialogRequest requestFor(const Session& s, FileDialogRequest::Mode mode, msg::Number title)
{
    FileDialogRequest request;
    request.mode = mode;
    request.title = GetMessageText(s, title);
    request.filter =
        filedialog::qtFilter(QStringLiteral("*.txt (Satellite-Files)|*.txt|*.* (all Files)|*.*"));
    request.kind = FileDialogRequest::Kind::SatelliteList;
    request.folder = filedialog::initialFolder(s, request.kind);
    request.fileName = s.lastFileName;
    return request;
}

void reportCancelled(Session& s)
{
    reports::ShowFileError(s, AppError{ErrNo::DialogCancelled, Source, QStringLiteral("Cancel")},
                           msg::SavingDataCanceled);
}

// A command that finds the editor open brings it to the front and ends; so does a command while
// another one is at work.
bool mayStart(Session& s)
{
    s.dialogCancelled = false;
    if (s.form.busy)
        return false;
    if (s.windows->openDialog(SatelliteEditor::Name)) {
        s.showModeless(SatelliteEditor::Name, {});
        return false;
    }
    return true;
}

void openEditor(Session& s, const QString& path, SatelliteEditor::Mode mode, bool replaceAgreed)
{
    s.showModeless(SatelliteEditor::Name, [&s, path, mode, replaceAgreed] {
        return std::make_unique<SatelliteEditor>(s, path, mode, replaceAgreed);
    });
}

// The open dialog until it yields an existing file; nothing when the user gives up.
std::optional<QString> chooseExisting(Session& s, FileDialogRequest request, BoxButtons buttons)
{
    for (;;) {
        const std::optional<QString> chosen = s.chooseFile(request);
        if (!chosen) {
            reportCancelled(s);
            return std::nullopt;
        }
        filedialog::rememberFileName(s, *chosen);
        if (QFileInfo::exists(*chosen))
            return chosen;
        const BoxAnswer answer =
            reports::AskQuestion(s, msg::FileMissingLookElsewhere, reports::applicationTitle(),
                                 BoxIcon::Information, buttons, BoxAnswer::Yes);
        if (answer != BoxAnswer::Yes)
            return std::nullopt;
        request.fileName = *chosen;
    }
}

} // namespace

void mSatAdd_Click(Session& s)
{
    if (!mayStart(s))
        return;
    FileDialogRequest request = requestFor(s, FileDialogRequest::Mode::Save, msg::SaveSatelliteFileTitle);
    for (;;) {
        const std::optional<QString> chosen = s.chooseFile(request);
        if (!chosen) {
            reportCancelled(s);
            return;
        }
        filedialog::rememberFileName(s, *chosen);
        if (!QFileInfo::exists(*chosen)) {
            openEditor(s, *chosen, SatelliteEditor::Mode::Create, false);
            return;
        }
        if (s.folders.isInInstallation(*chosen)) {
            reports::RefuseDelete(s, msg::InstallationFileNotOverwritten, *chosen);
            return;
        }
        const BoxAnswer answer =
            reports::AskQuestion(s, msg::FileExistsOverwrite, reports::applicationTitle(),
                                 BoxIcon::Information, BoxButtons::YesNoCancel, BoxAnswer::Yes);
        if (answer == BoxAnswer::Yes) {
            // The old file stays until the editor writes the new one.
            openEditor(s, *chosen, SatelliteEditor::Mode::Create, true);
            return;
        }
        if (answer != BoxAnswer::No)
            return;
        request.fileName = *chosen;
    }
}

void mSatEdit_Click(Session& s)
{
    if (!mayStart(s))
        return;
    const FileDialogRequest request =
        requestFor(s, FileDialogRequest::Mode::Open, msg::OpenSatelliteFileTitle);
    if (const std::optional<QString> path = chooseExisting(s, request, BoxButtons::YesNoCancel))
        openEditor(s, *path, SatelliteEditor::Mode::Edit, false);
}

void mSatDel_Click(Session& s)
{
    if (!mayStart(s))
        return;
    // Deleting starts among the satellite lists with no name proposed: the name left from the last
    // dialog (a project just saved, say) is never what the user means to delete.
    FileDialogRequest request = requestFor(s, FileDialogRequest::Mode::Open, msg::DeleteSatelliteFileTitle);
    request.folder = s.folders.writePath(FolderName) + QLatin1Char('/');
    request.fileName.clear();
    const std::optional<QString> path = chooseExisting(s, request, BoxButtons::YesNo);
    if (!path)
        return;
    if (!isSatelliteListFile(s, *path)) {
        reports::RefuseDelete(s, msg::NotASatelliteList, *path);
        return;
    }
    if (s.folders.isInInstallation(*path)) {
        reports::RefuseDelete(s, msg::InstallationFileNotDeleted, *path);
        return;
    }
    if (!reports::ConfirmDelete(s, *path))
        return;
    QFile file(*path);
    if (!file.remove()) {
        reports::ShowFileError(
            s, AppError{fs::errorNumber(file.error(), file.exists()), Source, file.errorString()},
            msg::SavingDataCanceled);
        return;
    }
    // The four inputs stop offering it at once; an input that uses it keeps it until the next start.
    RefreshSatelliteLists(s);
    if (!QFileInfo::exists(*path))
        reports::ShowInformation(s, msg::FileDeleted, reports::applicationTitle());
}

} // namespace satellites
