#include "core/Reports.h"

// Placeholder until the reports land.
namespace reports {
QString applicationTitle() { return QStringLiteral("KSW410_Duvizivire"); }
QString windowCaption(const Session&) { return QString(); }
void ShowInformation(Session&, const QString&, const QString&) {}
BoxAnswer AskQuestion(Session&, const QString&, const QString&, BoxIcon, BoxButtons, BoxAnswer defaultAnswer)
{
    return defaultAnswer;
}
void ShowCritical(Session&, const QString&) {}
void ShowSystemError(Session&, const AppError&) {}
void ShowFileError(Session&, const AppError&, int) {}
} // namespace reports
