#include "core/Reports.h"

#include "core/DeviceTables.h"
#include "core/MessageCatalogue.h"
#include "core/Session.h"

#include <QDir>

namespace reports
{

namespace
{
const QString CrLf = QStringLiteral("\r\n");
}

QString applicationTitle()
{
    return device::ApplicationTitle;
}

QString windowCaption(const Session& session)
{
    return session.form.caption;
}

void ShowInformation(Session& session, const QString& text, const QString& title)
{
    session.showBox(MessageBoxRequest{title, text, BoxIcon::Information, BoxButtons::Ok, BoxAnswer::Ok});
}

BoxAnswer AskQuestion(Session& session, const QString& text, const QString& title, BoxIcon icon,
                      BoxButtons buttons, BoxAnswer defaultAnswer)
{
    return session.showBox(MessageBoxRequest{title, text, icon, buttons, defaultAnswer});
}

bool ConfirmDelete(Session& session, const QString& path)
{
    const QString text = GetMessageText(session, 3067).arg(QDir::toNativeSeparators(path));
    return AskQuestion(session, text, applicationTitle(), BoxIcon::Question, BoxButtons::YesNo,
                       BoxAnswer::No) == BoxAnswer::Yes;
}

void RefuseDelete(Session& session, int message, const QString& path)
{
    ShowInformation(session, GetMessageText(session, message).arg(QDir::toNativeSeparators(path)),
                    applicationTitle());
}

void ShowCritical(Session& session, const QString& text)
{
    session.showBox(
        MessageBoxRequest{applicationTitle(), text, BoxIcon::Critical, BoxButtons::Ok, BoxAnswer::Ok});
}

void ShowSystemError(Session& session, const AppError& error)
{
    ShowCritical(session, QStringLiteral("Systemerror:  ") + QString::number(error.number) + CrLf +
                              error.description + CrLf + error.source);
}

void ShowFileError(Session& session, const AppError& error, int cancelMessage, OwnErrors own,
                   const QString& aroundErrorIn)
{
    if (error.number == ErrNo::DialogCancelled) {
        session.dialogCancelled = true;
        return;
    }
    session.lastFileName.clear();
    const QString errorIn = GetMessageText(session, 3026);
    MessageBoxRequest box;
    box.title = windowCaption(session) + GetMessageText(session, 3027);
    box.buttons = BoxButtons::Ok;
    box.icon = BoxIcon::Information;
    if (error.number >= 1001 && error.number <= 9999) {
        box.text = QString::number(error.number) + errorIn + error.source + CrLf + error.description;
        if (own == OwnErrors::SystemError) {
            box.icon = BoxIcon::Critical;
            box.text.prepend(QStringLiteral("System Error:  "));
        }
    } else {
        box.text = QString::number(error.number) + aroundErrorIn + errorIn + aroundErrorIn + error.source +
                   CrLf + error.description + CrLf + GetMessageText(session, cancelMessage);
    }
    session.showBox(box);
}

} // namespace reports
