/*
 * Holds what saving and loading share. It builds the two refusals of an unaccepted file, both
 * carrying ErrorSource, and one file dialog request for either command: a "*.cfg" filter, a title
 * from the message catalogue, and the folder that filedialog::initialFolder picks. It also trims
 * the kept file name for the save dialog and routes both commands' errors to
 * reports::ShowFileError with their own cancel message.
 */
#include "project/ProjectFormat.h"

#include "core/FileDialogs.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Reports.h"
#include "core/Session.h"

#include <QDir>

namespace project
{

AppError wrongFormatError()
{
    return AppError{ErrWrongFormat, ErrorSource,
                    QStringLiteral("Wrong Config-File-Format. File-Type not supported.\r\nReading aborted.")};
}

AppError tooOldError()
{
    return AppError{ErrTooOld, ErrorSource,
                    QStringLiteral("You are trying to open a too old Config-File.\r\n"
                                   "This type of File is not more supported.\r\nReading aborted.")};
}

FileDialogRequest projectDialog(const Session& s, FileDialogRequest::Mode mode, msg::Number titleMessage,
                                const QString& fileName)
{
    FileDialogRequest request;
    request.mode = mode;
    request.title = GetMessageText(s, titleMessage);
    request.filter = filedialog::qtFilter(QStringLiteral("*.cfg (Config-Files)|*.cfg|*.* (all Files)|*.*"));
    request.kind = FileDialogRequest::Kind::Project;
    request.folder = filedialog::initialFolder(s, request.kind);
    request.fileName = fileName;
    return request;
}

QString withoutEnding(const QString& fileName)
{
    // Only a dot fourth from the end counts: "PLAN.cfg" (size 8, dot at 4) gives "PLAN", while
    // "PLAN.json" and "a.b" come back unchanged.
    if (fileName.size() >= 4 && fileName.at(fileName.size() - 4) == QLatin1Char('.'))
        return fileName.left(fileName.size() - 4);
    return fileName;
}

void ReportSaveError(Session& s, const AppError& error)
{
    reports::ShowFileError(s, error, msg::SavingSettingsCanceled, reports::OwnErrors::Plain);
}

void ReportLoadError(Session& s, const AppError& error)
{
    reports::ShowFileError(s, error, msg::LoadingSettingsCanceled, reports::OwnErrors::Plain,
                           QStringLiteral(" "));
}

} // namespace project
