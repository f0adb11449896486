#pragma once

#include "core/AppError.h"
#include "core/MessageNumbers.h"
#include "platform/FileChooser.h"

#include <QString>

class Session;

// The project file: sections, keys, identity and version, and what saving and loading share
// (the file dialog, the last-used path, the error reports).
namespace project
{

inline const QString SectionVersion = QStringLiteral("VERSION-CONTROL");
inline const QString SectionSatellite = QStringLiteral("SATELLITE");
inline const QString SectionData = QStringLiteral("DATA");
inline const QString SectionExpert = QStringLiteral("EXPERT");

inline const QString ConfigNameValue = QStringLiteral("KSW410 CONFIG");

// Source of the program's own failures.
inline const QString ErrorSource = QStringLiteral("Main Form");

constexpr int ErrWrongFormat = 2022; // identity or device not accepted
constexpr int ErrTooOld = 2021;      // version below 1.0
constexpr int ErrOverflow = 6;
constexpr int ErrTypeMismatch = 13;
constexpr int ErrInvalidValue = 380;

AppError wrongFormatError();
AppError tooOldError();

// Key name with the input or channel number appended: ("Name_SAT_", 2) -> "Name_SAT_2".
inline QString numbered(const char* key, int n)
{
    return QLatin1String(key) + QString::number(n);
}

// The dialog request of both commands: "*.cfg" files, the last-used folder (or the current one).
FileDialogRequest projectDialog(const Session& session, FileDialogRequest::Mode mode,
                                msg::Number titleMessage, const QString& fileName);
// The kept file name without an ending of a dot and three characters ("KSW410CL.HEX" -> "KSW410CL").
QString withoutEnding(const QString& fileName);

// The error reports of saving and loading. The dialog's cancel error sets the dialog-cancelled
// flag and shows nothing; the other errors empty the last-used file name.
void ReportSaveError(Session& session, const AppError& error);
void ReportLoadError(Session& session, const AppError& error);

} // namespace project
