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
// Before a command deletes a file of the user's: message 3067 naming the file by its full path
// (native separators), question icon, Yes and No with No the default, application title. True for
// Yes.
bool ConfirmDelete(Session& session, const QString& path);
// A file that is not of the kind the delete command is for: `message` (3068 not a satellite list,
// 3069 not a raster file) naming it as ConfirmDelete does, information icon, application title.
void RefuseDelete(Session& session, int message, const QString& path);

// Critical box with the application title (fatal start-up conditions, program-defined failures).
void ShowCritical(Session& session, const QString& text);

// System error report: critical icon, application title,
// "Systemerror:  " + number + CR LF + description + CR LF + source.
void ShowSystemError(Session& session, const AppError& error);

// How the program's own error numbers (1001-9999) show in the file error report.
enum class OwnErrors {
    SystemError, // critical icon, "System Error:  " before the number (the device data file writer)
    Plain,       // information icon, as the other numbers but without the cancellation line
};

// The file error report of the file commands, with the title "<caption> - [Error]" (3027) and
// "<number>: Error in <source>" (3026) + CR LF + description; a number outside 1001-9999 adds
// CR LF + the command's cancellation message and has the information icon.
// Number 32755 (dialog cancelled) shows nothing and sets the dialog-cancelled flag; every other
// number empties the last-used file name.
// cancelMessage: the catalogue number of the command's cancellation message (3023 Save Hex-File,
// 3017 Load Hex-File and Load Project, 3019 Save Project). aroundErrorIn: what stands on either
// side of ": Error in " for a number outside 1001-9999 (" " in Load Project).
void ShowFileError(Session& session, const AppError& error, int cancelMessage = 3023,
                   OwnErrors own = OwnErrors::SystemError, const QString& aroundErrorIn = QString());

} // namespace reports
