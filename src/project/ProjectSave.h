#pragma once

#include "core/AppError.h"

class Session;
class IniFile;

namespace project
{

// File > Save Project: asks for a *.cfg file and writes the inputs, the raster, the working mode,
// the nine output channels and their levels into it. An existing file is kept (after the overwrite
// question) with its other sections and keys; the result replaces it only once it is complete.
// Uses only the session's seams, so it runs without a window as well.
// True when a file was written; false when the command was cancelled or failed (its report shown).
bool SaveProject(Session& session);

// Writes every key of the project into `ini`, in the order of a new file. Returns the store's
// error when a record cannot be read; `ini` is then not to be saved.
[[nodiscard]] AppError WriteProjectKeys(Session& session, IniFile& ini);

} // namespace project
