/*
 * Builds every message box of the reports, from catalogue texts or fixed texts, and hands each one
 * to the session through one helper that records the box's kind and catalogue number. Texts that
 * carry values get them filled into %1 by QString::arg, with file paths in native separators.
 * ShowFileError sends the program's own error numbers to a box of their own. Every other number
 * goes through ShowErrorReport, so the cancellation message is carried as the box's message.
 */
#include "core/Reports.h"

#include "core/DeviceTables.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Session.h"

#include <QDir>

namespace reports
{

namespace
{

// Lines inside one box are joined with CR LF.
const QString CrLf = QStringLiteral("\r\n");

// Every box of the reports goes through here, with what it is and the message it shows.
BoxAnswer show(Session& session, BoxKind kind, int message, const QString& text, const QString& title,
               BoxIcon icon, BoxButtons buttons, BoxAnswer defaultAnswer)
{
    MessageBoxRequest box{title, text, icon, buttons, defaultAnswer};
    box.message = message;
    box.kind = kind;
    // The session presents the box and returns the chosen answer, which the information and error
    // callers ignore.
    return session.showBox(box);
}

} // namespace

QString applicationTitle()
{
    return device::ApplicationTitle;
}

QString windowCaption(const Session& session)
{
    return session.form.caption;
}

void ShowInformation(Session& session, msg::Number message, const QString& title)
{
    // The catalogue text is looked up and passed on unchanged, so the message number and the text
    // always agree.
    ShowInformation(session, message, GetMessageText(session, message), title);
}

void ShowInformation(Session& session, msg::Number message, const QString& text, const QString& title)
{
    show(session, BoxKind::Information, message, text, title, BoxIcon::Information, BoxButtons::Ok,
         BoxAnswer::Ok);
}

void ShowInformation(Session& session, const QString& text, const QString& title)
{
    show(session, BoxKind::Information, 0, text, title, BoxIcon::Information, BoxButtons::Ok, BoxAnswer::Ok);
}

BoxAnswer AskQuestion(Session& session, msg::Number message, const QString& title, BoxIcon icon,
                      BoxButtons buttons, BoxAnswer defaultAnswer)
{
    return AskQuestion(session, message, GetMessageText(session, message), title, icon, buttons,
                       defaultAnswer);
}

BoxAnswer AskQuestion(Session& session, msg::Number message, const QString& text, const QString& title,
                      BoxIcon icon, BoxButtons buttons, BoxAnswer defaultAnswer)
{
    return show(session, BoxKind::Question, message, text, title, icon, buttons, defaultAnswer);
}

BoxAnswer AskQuestion(Session& session, const QString& text, const QString& title, BoxIcon icon,
                      BoxButtons buttons, BoxAnswer defaultAnswer)
{
    return show(session, BoxKind::Question, 0, text, title, icon, buttons, defaultAnswer);
}

bool ConfirmDelete(Session& session, const QString& path)
{
    // The path fills the catalogue text's %1 in native separators, so on Windows "a/b" shows as
    // "a\b".
    const QString text = GetMessageText(session, msg::DeleteFileQuestion).arg(QDir::toNativeSeparators(path));
    // Only a Yes answer confirms the delete. No, which is the default, and any other answer keep
    // the file.
    return AskQuestion(session, msg::DeleteFileQuestion, text, applicationTitle(), BoxIcon::Question,
                       BoxButtons::YesNo, BoxAnswer::No) == BoxAnswer::Yes;
}

void RefuseDelete(Session& session, int message, const QString& path)
{
    // The refusal shows the path in the same form as ConfirmDelete does, under the given message
    // number.
    show(session, BoxKind::Information, message,
         GetMessageText(session, message).arg(QDir::toNativeSeparators(path)), applicationTitle(),
         BoxIcon::Information, BoxButtons::Ok, BoxAnswer::Ok);
}

void ShowCritical(Session& session, const QString& text)
{
    show(session, BoxKind::Critical, 0, text, applicationTitle(), BoxIcon::Critical, BoxButtons::Ok,
         BoxAnswer::Ok);
}

void ShowSystemError(Session& session, const AppError& error)
{
    // Message number 0 is used because the text is built from the error alone: number, description
    // and source, each on its own line.
    show(session, BoxKind::ErrorReport, 0,
         QStringLiteral("Systemerror:  ") + QString::number(error.number) + CrLf + error.description + CrLf +
             error.source,
         applicationTitle(), BoxIcon::Critical, BoxButtons::Ok, BoxAnswer::Ok);
}

void ShowFileError(Session& session, const AppError& error, int cancelMessage, OwnErrors own,
                   const QString& aroundErrorIn)
{
    // A cancelled dialog is not reported. Nothing is shown and the last file name is kept.
    if (error.number == ErrNo::DialogCancelled) {
        session.dialogCancelled = true;
        return;
    }
    // Every reported error forgets the last-used file name.
    session.lastFileName.clear();
    const QString errorIn = GetMessageText(session, msg::ErrorIn);
    const QString title = windowCaption(session) + GetMessageText(session, msg::ErrorTitleSuffix);
    // The program's own numbers show the number, the errorIn text and the source with no padding
    // and no cancellation line, as message 0.
    if (error.number >= 1001 && error.number <= 9999) {
        QString text = QString::number(error.number) + errorIn + error.source + CrLf + error.description;
        BoxIcon icon = BoxIcon::Information;
        if (own == OwnErrors::SystemError) {
            icon = BoxIcon::Critical;
            text.prepend(QStringLiteral("System Error:  "));
        }
        show(session, BoxKind::ErrorReport, 0, text, title, icon, BoxButtons::Ok, BoxAnswer::Ok);
        return;
    }
    // Other numbers put aroundErrorIn on both sides of the errorIn text; with " " the number is
    // followed by a blank, the errorIn text, and a blank before the source. The cancellation
    // message ends the text and is passed as the box's message.
    ShowErrorReport(session, cancelMessage,
                    QString::number(error.number) + aroundErrorIn + errorIn + aroundErrorIn + error.source +
                        CrLf + error.description + CrLf + GetMessageText(session, cancelMessage),
                    title);
}

void ShowErrorReport(Session& session, int message, const QString& text, const QString& title)
{
    show(session, BoxKind::ErrorReport, message, text, title, BoxIcon::Information, BoxButtons::Ok,
         BoxAnswer::Ok);
}

} // namespace reports
