#pragma once

#include "core/AppError.h"
#include "datafile/DataFileCodec.h"

#include <QString>

class Session;

// The File menu's device data file commands and what they are made of.
namespace datafile
{

// The errors of a file with a value that has no entry in the list it selects ("Invalid property
// value"), and of a frequency too large for the plan's fields ("Overflow"), as the lists and
// fields themselves would raise them.
constexpr int ErrValueWithoutEntry = 380;
constexpr int ErrOverflow = 6;

// The plan as the writer sees it now: the input lists, the working-mode list, the raster name,
// the store records 1 to 9 and the user-band capability; the list number from the session's clock.
// Returns the store's error when a record cannot be read; the plan is then not to be written.
[[nodiscard]] AppError planOfSession(Session& session, DataFilePlan& plan);

// Writes the session's plan to `path` through the save helper (the old file stays intact until
// the new one is complete). Reads the whole plan first (the store's error) and checks it (error
// 2024); nothing is written when either fails. On success FileInformation is the new file's
// identification.
[[nodiscard]] AppError writeDataFile(Session& session, const QString& path);

// Save Hex-File (mSave, cmdCreate, cmdExpCreate): dialog, overwrite question, writing, msg::DataSaved.
// True when a file was written.
bool SaveHexFile(Session& session);

// Error 380 for a file that selects a band, DiSEqC command or input without a list entry (6 for
// an input frequency that does not fit the channel); no error when the whole file can be taken.
AppError refusalOf(const DataFileContent& content);

// Takes a checked file into the plan: working mode, raster, inputs, both channel blocks.
// With `recommendedLevels` the levels come from HW.cfg instead of the file.
// Stops at the first store record that cannot be read or written and returns its error; every
// channel keeps what its record holds.
[[nodiscard]] AppError applyDataFile(Session& session, const DataFileContent& content,
                                     bool recommendedLevels);

// Load Hex-File (mOpen): question msg::ChannelListNotEmptyOverwrite, dialog, 408-byte test, checksum
// question, version check, reading, msg::SettingsLoaded. The plan is cleared only once the chosen file has
// been read and found sound, and a store that fails while the file is taken puts everything back: a cancelled
// dialog, a refused file or a failed load leaves inputs, raster, working mode, output channels and store as
// they were. True when a file was read into the plan.
bool LoadHexFile(Session& session);

// Selects the raster whose menu caption equals `name` without its trailing blanks; otherwise
// says so in the fixed German text and selects raster item 0. Returns the store's error of the
// selection (see rasterchoice::trySelectRaster), not yet reported.
[[nodiscard]] AppError RecogniseRaster(Session& session, const QString& name);

// True when a file of version `file` was written by an older revision of this major and minor
// version; the revisions are compared as texts, so "10" comes before "6".
bool isOlderRevision(const Version& file, const Version& program = ProgramVersion);

} // namespace datafile
