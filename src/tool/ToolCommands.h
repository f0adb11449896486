#pragma once

#include "tool/CommandLineRules.h"

#include <QStringList>
#include <QTextStream>

class Printing;
class Settings;

// The command-line companion: one command per first argument, each with its own --help.
namespace tool
{

// Runs the companion with its arguments (without the program name); writes results to `out`,
// one-line failures to `err`; returns the exit status (see CommandLineRules.h). `printing` makes
// the PDF output of the export command; without it the command cannot write PDF files.
// `settings`: the stored settings the program of a command starts with (its language); without
// them nothing is stored and it starts in English, whatever the user's program has stored.
int runTool(const QStringList& arguments, QTextStream& out, QTextStream& err, Printing* printing = nullptr,
            Settings* settings = nullptr);

} // namespace tool
