#pragma once

#include "platform/FileChooser.h"

#include <QString>

class Session;

// What the main window's file commands share about their file dialog.
namespace filedialog
{

// A filter written as the program writes it, "description|pattern|description|pattern|...",
// in Qt's form "description (pattern);;...", each pattern shown once: "*.hex (Data-Files)|*.hex"
// becomes "Data-Files (*.hex)".
QString qtFilter(const QString& pairs);

// The file ending of a filter entry in Qt's form, from its first pattern: "Data-Files (*.hex)"
// gives ".hex"; a pattern without a plain ending ("*.*", "*") gives the empty text.
QString filterEnding(const QString& filterEntry);

// The path a save dialog ends with: a file name without the ending of the filter the dialog showed
// (the request's first filter when the chooser cannot tell) gets it, so that the file shows under
// that filter when it is opened again. A name that ends in it already, in any case, stays; so does
// an empty file name. "Testsat 5.0E" under "*.txt" becomes "Testsat 5.0E.txt": ".0E" is no ending
// of the filter's.
QString savedPath(const QString& path, const FileDialogRequest& request, const QString& chosenFilter);

// Takes the last-used folder (up to and including the last separator) and file name from a path.
void rememberPath(Session& session, const QString& path);
// Takes only the file name of a path into the last-used file name: the name field of the one file
// dialog the commands share keeps it, while the last-used folder stays the one of the export,
// project and device data file commands.
void rememberFileName(Session& session, const QString& path);

// The folder a dialog opens in: the last-used folder; before this run has one, the current
// directory, followed by a separator when `withSeparator`. No folder is kept from one run to the
// next: the language is the only setting that outlives a run.
QString initialFolder(const Session& session, FileDialogRequest::Kind kind, bool withSeparator = true);

} // namespace filedialog
