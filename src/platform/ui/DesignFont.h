#pragma once

#include <QFont>
#include <QString>

// A font as the design names it; when the family is not installed, the platform's own font in
// the designed size and weight.
QFont designFont(const QString& family, double pointSize, bool bold = false);

// The program's own font for captions, buttons and lists: narrow enough that every caption of
// every language fits the places of the design. "Liberation Sans Narrow" comes with the Liberation
// fonts; without it the platform's font at 8 points.
QFont programFont();

// Makes programFont the application's font (once; later calls change nothing).
void useProgramFont();
