#pragma once

#include <QString>

// An error as the reports show it: number, source and description.
// Numbers follow the classic runtime numbers (53 file not found, 75 path/file access error, ...)
// and the program's own 2021 to 2029.
struct AppError {
    int number = 0;
    QString source;
    QString description;

    bool isError() const { return number != 0; }
    explicit operator bool() const { return isError(); }
};

namespace ErrNo
{
constexpr int BadFileName = 52;
constexpr int InternalError = 51; // a failure that no handler expected
constexpr int FileNotFound = 53;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIo = 57;
constexpr int FileAlreadyExists = 58;
constexpr int DiskFull = 61;
constexpr int InputPastEnd = 62;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int DialogCancelled = 32755;
} // namespace ErrNo

// The program's end, requested by a fatal condition (start-up failures, a missing raster file).
// The message box has been shown already; whoever runs the reaction ends the program with `status`.
struct ProgramEnd {
    int status = 1;
};
