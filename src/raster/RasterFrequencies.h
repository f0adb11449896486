#pragma once

#include <QList>
#include <QString>

// The raster editor's rules for frequency texts and for the frequencies a working mode allows.
// A frequency up to the IF window's top counts as an IF, above it as a satellite frequency; both
// in MHz, or in GHz below 950.
namespace rasterfrequencies
{

// The least distance of two raster frequencies, as IFs in MHz.
constexpr int Spacing = 60;

// The frequency rule: every "," and "." removed, the rest read as a number, rounded to whole MHz.
int frequencyValue(const QString& text);
// A frequency as an IF; 0 when it fits no range.
int toIf(double v);
// A frequency as a satellite frequency; 0 when it fits no range.
int toSat(double v);
// A frequency in the unit the editor shows: the IF, else the satellite frequency.
int inUnit(double v, bool ifShown);
// What a frequency typed into the grid leaves in its column: a value typed in the unit not
// shown is converted, so the column keeps one unit; else the text as typed, with decimal commas.
QString columnText(const QString& typed, bool ifShown);

// Whether `v` lies in the IF window or the satellite window of the working mode; 0 and below is
// an unused channel and always fits.
bool inRange(int v, int mode);
// Whether `v` keeps the spacing, as an IF, from each of `others` (the frequencies of the other
// rows) and from the top of the mode's IF window.
bool wellSpaced(int v, const QList<int>& others, int mode);

// The window of the unit shown that a start frequency `v` must lie in.
struct Window {
    int low = 0;
    int high = 0;
};
Window startWindow(int v, int mode, bool ifShown);
// Whether every frequency from `start` to `last` lies in the window of the unit shown.
bool fillFits(long long start, long long last, int mode, bool ifShown);

} // namespace rasterfrequencies
