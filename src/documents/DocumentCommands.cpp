#include "documents/DocumentCommands.h"

#include "core/FileDialogs.h"
#include "core/FileSystem.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "documents/DocumentTexts.h"
#include "platform/FileChooser.h"
#include "platform/Printing.h"
#include "platform/Windows.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace documents
{

namespace
{

const QString CrLf = QStringLiteral("\r\n");
const QString MainFormSource = QStringLiteral("Main Form");

struct FileKind {
    QString filter; // "description|pattern|...": a chosen name gets the chosen pattern's ending
};

const FileKind RtfFile{QStringLiteral("*.rtf (Channel list)|*.rtf|*.* (all Files)|*.*")};
const FileKind PdfFile{QStringLiteral("*.pdf (Channel list)|*.pdf|*.* (all Files)|*.*")};

// The file name field of the dialog, which every file command of the window shares: a name left
// from an earlier dialog is proposed without the last four characters when they hold a ".".
QString proposedName(const QString& field)
{
    if (field.right(4).contains(QLatin1Char('.')))
        return field.chopped(std::min<qsizetype>(4, field.size()));
    return field;
}

// The export's error report: nothing for a cancelled dialog (its flag is set); the program's own
// numbers in the short form, every other error with msg::SavingChannelListCanceled. The
// last-used file name is forgotten.
void reportExportError(Session& s, const AppError& error)
{
    if (error.number == ErrNo::DialogCancelled) {
        s.dialogCancelled = true;
        return;
    }
    const QString caption = reports::windowCaption(s);
    const QString number = QString::number(error.number);
    if (error.number >= 1001 && error.number <= 9999) {
        reports::ShowErrorReport(
            s, 0, number + GetMessageText(s, msg::ErrorIn) + error.source + CrLf + error.description,
            caption + GetMessageText(s, msg::ErrorTitleSuffix));
    } else {
        // This report's title is the English one in every language.
        reports::ShowErrorReport(s, msg::SavingChannelListCanceled,
                                 number + error.source + CrLf + error.description + QStringLiteral(".  ") +
                                     GetMessageText(s, msg::SavingChannelListCanceled),
                                 caption + QStringLiteral(" - [Error]"));
    }
    s.lastFileName.clear();
}

// The save dialog and the overwrite question. Nothing when the user cancelled either.
std::optional<QString> chooseTarget(Session& s, const FileKind& kind)
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = GetMessageText(s, msg::SaveChannelListTitle);
    request.filter = filedialog::qtFilter(kind.filter);
    request.kind = FileDialogRequest::Kind::Export;
    request.folder = filedialog::initialFolder(s, request.kind);
    request.fileName = proposedName(s.lastFileName);
    for (;;) {
        const std::optional<QString> chosen = s.chooseFile(request);
        if (!chosen) {
            reportExportError(s, AppError{ErrNo::DialogCancelled, MainFormSource, QStringLiteral("Cancel")});
            return std::nullopt;
        }
        // The name comes with the ending of the chosen filter (the session's save dialog adds it).
        filedialog::rememberPath(s, *chosen);
        const QString path = *chosen;
        if (!QFileInfo::exists(path))
            return path;
        const BoxAnswer answer =
            reports::AskQuestion(s, msg::FileExistsOverwrite, reports::applicationTitle(),
                                 BoxIcon::Information, BoxButtons::YesNoCancel, BoxAnswer::Yes);
        // Yes: the old file is replaced once the new one is complete (the save helper).
        if (answer == BoxAnswer::Yes)
            return path;
        if (answer != BoxAnswer::No)
            return std::nullopt;
        request.folder = s.lastFolder;
        request.fileName = s.lastFileName;
    }
}

// Writes the document that `make` gives (or its error) to a chosen file; msg::ChannelListSaved.
template <class Make> bool exportTo(Session& s, const FileKind& kind, Make make)
{
    s.dialogCancelled = false;
    const std::optional<QString> path = chooseTarget(s, kind);
    if (!path)
        return false;
    BusyPointer busy(*s.events);
    QByteArray bytes;
    AppError error = make(&bytes);
    if (!error)
        error = fs::saveFile(*path, bytes, MainFormSource);
    busy.end();
    if (error) {
        reportExportError(s, error);
        return false;
    }
    reports::ShowInformation(s, msg::ChannelListSaved, reports::windowCaption(s));
    return true;
}

// msg::NothingToPrint for a text with nothing to print.
bool refusedAsEmpty(Session& s, const QString& text)
{
    if (!text.isEmpty())
        return false;
    reports::ShowInformation(s, msg::NothingToPrint, reports::windowCaption(s));
    return true;
}

void print(Session& s, const PrintJob& job)
{
    s.events->refresh(); // the print dialog shows over the window as it is
    const PrintOutcome outcome = s.printing->print(job);
    if (outcome.status == PrintOutcome::Status::Cancelled) {
        reports::ShowInformation(s, msg::PrintCanceled, reports::windowCaption(s));
    } else if (outcome.fileError != 0) {
        // Output to a file that was not written: said, as a file command says it, since nothing
        // else would tell the user that the file is missing or still the old one.
        reports::ShowErrorReport(s, msg::PrintCanceled,
                                 QString::number(outcome.fileError) + GetMessageText(s, msg::ErrorIn) +
                                     MainFormSource + CrLf + outcome.file + QStringLiteral(": ") +
                                     outcome.error + CrLf + GetMessageText(s, msg::PrintCanceled),
                                 reports::windowCaption(s) + GetMessageText(s, msg::ErrorTitleSuffix));
    }
    // Any other failure after the dialog is skipped without a message, as every step of printing.
}

void preview(Session& s, const PrintJob& job)
{
    s.events->refresh();
    s.printing->preview(job); // closed without printing, or failing: nothing to say
}

} // namespace

bool ExportChannelList(Session& s)
{
    return exportTo(s, RtfFile, [&s](QByteArray* bytes) {
        *bytes = channelListRtf(s);
        return AppError{};
    });
}

void mExp_Click(Session& s)
{
    ExportChannelList(s);
}

void mRMRtbSvRtf_Click(Session& s)
{
    ExportChannelList(s);
}

bool ExportChannelListPdf(Session& s)
{
    if (refusedAsEmpty(s, s.form.Rtb.text))
        return false;
    return exportTo(s, PdfFile, [&s](QByteArray* bytes) {
        const PrintOutcome outcome = s.printing->pdf(channelListJob(s), bytes);
        if (outcome.status == PrintOutcome::Status::Printed)
            return AppError{};
        return AppError{ErrNo::DeviceIo, MainFormSource, outcome.error};
    });
}

void mExpPdf_Click(Session& s)
{
    ExportChannelListPdf(s);
}

void PrintChannelList(Session& s)
{
    if (!refusedAsEmpty(s, s.form.Rtb.text))
        print(s, channelListJob(s));
}

void mPrint2_Click(Session& s)
{
    PrintChannelList(s);
}

void mRMRtbPrint_Click(Session& s)
{
    PrintChannelList(s);
}

void mRMExpTxtPrn_Click(Session& s)
{
    if (!refusedAsEmpty(s, s.form.txtExpOvw.text))
        print(s, overviewJob(s));
}

void mPrintPrv_Click(Session& s)
{
    if (!refusedAsEmpty(s, s.form.Rtb.text))
        preview(s, channelListJob(s));
}

void mRMExpTxtPrv_Click(Session& s)
{
    if (!refusedAsEmpty(s, s.form.txtExpOvw.text))
        preview(s, overviewJob(s));
}

} // namespace documents
