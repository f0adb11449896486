#pragma once

#include "core/AppError.h"
#include "platform/Prompter.h"

#include <QString>

class Session;

// The standard ways the program presents a message or an unexpected error.
namespace reports
{

// Title of most boxes: the application title "KSW410_Duvizivire".
QString applicationTitle();
// The main window's current caption (the device name, or what the language set-up made of it).
QString windowCaption(const Session& session);

// Information box: information icon, one OK button.
void ShowInformation(Session& session, const QString& text, const QString& title);
// Question box: as the information box with Yes and No, unless the caller says otherwise.
BoxAnswer AskQuestion(Session& session, const QString& text, const QString& title,
                      BoxIcon icon = BoxIcon::Information, BoxButtons buttons = BoxButtons::YesNo,
                      BoxAnswer defaultAnswer = BoxAnswer::Yes);
// Critical box with the application title (fatal start-up conditions, program-defined failures).
void ShowCritical(Session& session, const QString& text);

// System error report: critical icon, application title,
// "Systemerror:  " + number + CR LF + description + CR LF + source.
void ShowSystemError(Session& session, const AppError& error);

// File error report in its standard form (the device data file writer, the satellite commands).
// Number 32755 (dialog cancelled) shows nothing and sets the dialog-cancelled flag.
// cancelMessage: the catalogue number of the handler's cancellation message (3023 for the writer).
void ShowFileError(Session& session, const AppError& error, int cancelMessage = 3023);

} // namespace reports
