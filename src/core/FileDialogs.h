#pragma once

#include <QString>

class Session;

// What the main window's file commands share about their file dialog.
namespace filedialog
{

// A filter written as the program writes it, "description|pattern|description|pattern|...",
// in Qt's form "description (pattern);;...", each pattern shown once: "*.hex (Data-Files)|*.hex"
// becomes "Data-Files (*.hex)".
QString qtFilter(const QString& pairs);

// Takes the last-used folder (up to and including the last separator) and file name from a path.
void rememberPath(Session& session, const QString& path);

} // namespace filedialog
