#include "project/ProjectFormat.h"

#include "core/MessageCatalogue.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "platform/FileChooser.h"

#include <QDir>

namespace project
{

namespace
{

const QString CrLf = QStringLiteral("\r\n");

// Shared by both reports: program-defined numbers without a cancellation line, all others with it.
// `around` is what stands on either side of the "Error in" text for the other numbers.
void reportError(Session& s, const AppError& error, const QString& around, int cancelMessage)
{
    if (error.number == ErrNo::DialogCancelled) {
        s.dialogCancelled = true;
        return;
    }
    const QString title = reports::windowCaption(s) + GetMessageText(s, 3027);
    const QString errorIn = GetMessageText(s, 3026);
    QString text;
    if (error.number >= 1001 && error.number <= 9999) {
        text = QString::number(error.number) + errorIn + error.source + CrLf + error.description;
    } else {
        text = QString::number(error.number) + around + errorIn + around + error.source + CrLf +
               error.description + CrLf + GetMessageText(s, cancelMessage);
    }
    s.lastFileName.clear();
    reports::ShowInformation(s, text, title);
}

} // namespace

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

FileDialogRequest projectDialog(const Session& s, FileDialogRequest::Mode mode, int titleMessage,
                                const QString& fileName)
{
    FileDialogRequest request;
    request.mode = mode;
    request.title = GetMessageText(s, titleMessage);
    request.filter = fileDialogFilter(QStringLiteral("*.cfg (Config-Files)|*.cfg|*.* (all Files)|*.*"));
    request.folder = s.lastFolder.isEmpty() ? QDir::currentPath() + QLatin1Char('/') : s.lastFolder;
    request.fileName = fileName;
    return request;
}

void rememberPath(Session& s, const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    s.lastFolder = path.left(cut + 1);
    s.lastFileName = path.mid(cut + 1);
}

QString withoutEnding(const QString& fileName)
{
    if (fileName.size() >= 4 && fileName.at(fileName.size() - 4) == QLatin1Char('.'))
        return fileName.left(fileName.size() - 4);
    return fileName;
}

void ReportSaveError(Session& s, const AppError& error)
{
    reportError(s, error, QString(), 3019);
}

void ReportLoadError(Session& s, const AppError& error)
{
    reportError(s, error, QStringLiteral(" "), 3017);
}

} // namespace project
