#pragma once

#include "core/AppError.h"
#include "core/MessageNumbers.h"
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

// Every box below carries the catalogue number its text was made from (0 for a fixed text) and its
// kind, so that whoever answers it need not read its text.

// Information box: information icon, one OK button; kind Information.
// The text of catalogue message `message`.
void ShowInformation(Session& session, msg::Number message, const QString& title);
// `text`: the text of `message` completed with the values it names (%1, ...).
void ShowInformation(Session& session, msg::Number message, const QString& text, const QString& title);
// A fixed text (message 0).
void ShowInformation(Session& session, const QString& text, const QString& title);

// Question box: as the information box with Yes and No, unless the caller says otherwise; kind
// Question. The same three forms as ShowInformation.
BoxAnswer AskQuestion(Session& session, msg::Number message, const QString& title,
                      BoxIcon icon = BoxIcon::Information, BoxButtons buttons = BoxButtons::YesNo,
                      BoxAnswer defaultAnswer = BoxAnswer::Yes);
BoxAnswer AskQuestion(Session& session, msg::Number message, const QString& text, const QString& title,
                      BoxIcon icon, BoxButtons buttons, BoxAnswer defaultAnswer);
BoxAnswer AskQuestion(Session& session, const QString& text, const QString& title,
                      BoxIcon icon = BoxIcon::Information, BoxButtons buttons = BoxButtons::YesNo,
                      BoxAnswer defaultAnswer = BoxAnswer::Yes);

// Before a command deletes a file of the user's: msg::DeleteFileQuestion naming the file by its
// full path (native separators), question icon, Yes and No with No the default, application title.
// True for Yes.
bool ConfirmDelete(Session& session, const QString& path);
// A file the command leaves alone: one not of the kind the delete command is for, or one of the
// installation: `message` (msg::NotASatelliteList, msg::NotARasterFile,
// msg::InstallationFileNotDeleted, msg::InstallationFileNotOverwritten) naming it as ConfirmDelete
// does, information icon, application title.
void RefuseDelete(Session& session, int message, const QString& path);

// Critical box with the application title (fatal start-up conditions, program-defined failures);
// kind Critical, a fixed text.
void ShowCritical(Session& session, const QString& text);

// System error report: critical icon, application title, kind ErrorReport,
// "Systemerror:  " + number + CR LF + description + CR LF + source.
void ShowSystemError(Session& session, const AppError& error);

// How the program's own error numbers (1001-9999) show in the file error report.
enum class OwnErrors {
    SystemError, // critical icon, "System Error:  " before the number (the device data file writer)
    Plain,       // information icon, as the other numbers but without the cancellation line
};

// The file error report of the file commands, with the title "<caption> - [Error]"
// (msg::ErrorTitleSuffix) and "<number>: Error in <source>" (msg::ErrorIn) + CR LF + description;
// a number outside 1001-9999 adds CR LF + the command's cancellation message and has the
// information icon. Kind ErrorReport; its message is the cancellation message when the text ends
// in it, else 0.
// Number 32755 (dialog cancelled) shows nothing and sets the dialog-cancelled flag; every other
// number empties the last-used file name.
// cancelMessage: the command's cancellation message (msg::SavingDataCanceled Save Hex-File,
// msg::LoadingSettingsCanceled Load Hex-File and Load Project, msg::SavingSettingsCanceled Save
// Project). aroundErrorIn: what stands on either side of ": Error in " for a number outside
// 1001-9999 (" " in Load Project).
void ShowFileError(Session& session, const AppError& error, int cancelMessage = msg::SavingDataCanceled,
                   OwnErrors own = OwnErrors::SystemError, const QString& aroundErrorIn = QString());

// An error report a command words itself (the export, printing to a file): information icon, one
// OK button, kind ErrorReport; `message` is the cancellation message the text ends in, 0 for none.
void ShowErrorReport(Session& session, int message, const QString& text, const QString& title);

} // namespace reports
