/*
 * Turns typed and stored frequency texts into whole MHz, converts between IF and satellite
 * frequency, and checks values against a working mode's windows and the raster spacing.
 * frequencyValue reads the text, toIf and toSat translate the number, and inRange, wellSpaced,
 * startWindow and fillFits look up the device tables for each mode.
 */
#include "raster/RasterFrequencies.h"

#include "core/DeviceTables.h"
#include "core/Numbers.h"

#include <algorithm>
#include <limits>

namespace rasterfrequencies
{

int frequencyValue(const QString& text)
{
    QString digits = text;
    // Both separators are dropped rather than read as decimal points, so "10.964" becomes "10964"
    // before it is read.
    digits.remove(QLatin1Char(','));
    digits.remove(QLatin1Char('.'));
    const long long v = numbers::roundHalfEven(numbers::numberOfText(digits));
    // The value is clamped so that an overlong digit string cannot wrap the int.
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int toIf(double v)
{
    return numbers::NormaliseToIf(v);
}

int toSat(double v)
{
    // A positive value below the IF range is taken as GHz and scaled to MHz.
    if (v > 0 && v < device::IfLow)
        v *= 1000;
    if (v < device::IfLow || v > device::SatBandHigh)
        return 0;
    if (v >= device::SatBandLow)
        return static_cast<int>(numbers::roundHalfEven(v));
    // An IF becomes a satellite frequency by adding device::LoLow when the sum stays at or below
    // device::LowBandTop; otherwise device::LoHigh is added.
    if (v <= device::IfHigh)
        return static_cast<int>(numbers::roundHalfEven(
            v + device::LoLow <= device::LowBandTop ? v + device::LoLow : v + device::LoHigh));
    return 0;
}

int inUnit(double v, bool ifShown)
{
    return ifShown ? toIf(v) : toSat(v);
}

QString columnText(const QString& typed, bool ifShown)
{
    const int v = frequencyValue(typed);
    // The typed unit is judged against mode 0's IF top, whatever mode the editor is in.
    const bool typedIf = v <= device::ModeIfHigh(0);
    if (v > 0 && typedIf != ifShown)
        return QString::number(inUnit(v, ifShown));
    QString text = typed;
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

bool inRange(int v, int mode)
{
    if (v <= 0)
        return true; // an unused channel
    if (v < device::ModeIfLow(mode))
        return false;
    if (v > device::ModeIfHigh(mode) && v < device::ModeSatLow(mode, v))
        return false;
    return v <= device::ModeSatHigh(mode, v);
}

bool wellSpaced(int v, const QList<int>& others, int mode)
{
    const int c = toIf(v);
    if (c == 0)
        return true;
    int above = device::ModeIfHigh(mode) + Spacing;
    int below = 0;
    for (const int value : others) {
        const int other = toIf(value);
        // An equal frequency counts as above, so a duplicate fails the test c + Spacing <= above.
        if (other >= c)
            above = std::min(above, other);
        else
            below = std::max(below, other);
    }
    // With no row above, c may not pass the mode's IF top; with no row below, c must be at least
    // Spacing. Example: c = 1200 with another row at 1250 gives 1260 > 1250, so the check fails.
    return c + Spacing <= above && below <= c - Spacing;
}

Window startWindow(int v, int mode, bool ifShown)
{
    if (ifShown)
        return {device::ModeIfLow(mode), device::ModeIfHigh(mode)};
    return {device::ModeSatLow(mode, v), device::ModeSatHigh(mode, v)};
}

bool fillFits(long long start, long long last, int mode, bool ifShown)
{
    if (ifShown)
        return start >= device::ModeIfLow(mode) && last <= device::ModeIfHigh(mode);
    // In the satellite case only the last frequency is checked, against the top of the window that
    // start selects.
    return last <= device::ModeSatHigh(mode, static_cast<double>(start));
}

} // namespace rasterfrequencies
