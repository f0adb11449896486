/*
 * Turns the converter's numbered vocabulary into display texts, pictures and frequency limits.
 * Band, DiSEqC and step names come from fixed tables indexed by number, and an index outside a
 * table gives the empty text. A working mode 0..6 indexes the picture table and offsets the
 * caption message number. Its IF and satellite limits depend on whether it uses the lower half of
 * the output band (modes 1, 3, 5), the upper half (2, 4, 6) or all of it (0). An invalid mode
 * gives 0 or the empty text everywhere.
 */
#include "core/DeviceTables.h"

#include "core/MessageNumbers.h"

namespace device
{

namespace
{
const char* const kBands[] = {"Vertical Low", "Horizontal Low", "Vertical High", "Horizontal High"};
const char* const kDiseqc[] = {"No DiSEqC", "SAT-A/OPT-A", "SAT-B/OPT-A", "SAT-A/OPT-B", "SAT-B/OPT-B"};
const char* const kSteps[] = {"-10 dB", "-5 dB", "-1 dB", "0 dB", "+1 dB", "+2 dB"};
const char* const kPictures[] = {
    "/Icon/WMode-Broadband.bmp", "/Icon/WMode-Lowband.bmp", "/Icon/WMode-Highband.bmp", "/Icon/UC16a.bmp",
    "/Icon/UC16b.bmp",           "/Icon/UC08_SAT_A.bmp",    "/Icon/UC08_SAT_B.bmp"};
bool validMode(int mode)
{
    return mode >= 0 && mode < WorkingModeTotal;
}
bool lowerHalfMode(int mode)
{
    return mode == 1 || mode == 3 || mode == 5;
}
bool upperHalfMode(int mode)
{
    return mode == 2 || mode == 4 || mode == 6;
}
} // namespace

QString BandName(int bandIndex)
{
    if (bandIndex < 0 || bandIndex >= BandCount)
        return QString();
    return QString::fromLatin1(kBands[bandIndex]);
}

QStringList bandNames()
{
    QStringList l;
    for (int i = 0; i < BandCount; ++i)
        l << BandName(i);
    return l;
}

// There is no range check: any index below 2, a negative one included, gives LoLow, and every
// other index gives LoHigh.
int bandLo(int bandIndex)
{
    return bandIndex < 2 ? LoLow : LoHigh;
}
bool bandIsHorizontal(int bandIndex)
{
    return bandIndex % 2 != 0;
}

QString diseqcName(int index)
{
    if (index < 0 || index >= DiseqcCount)
        return QString();
    return QString::fromLatin1(kDiseqc[index]);
}

QStringList diseqcNames()
{
    QStringList l;
    for (int i = 0; i < DiseqcCount; ++i)
        l << diseqcName(i);
    return l;
}

QStringList lnbNames()
{
    return {"LNB1", "LNB2", "LNB3", "LNB4"};
}
QStringList expertLnbNames()
{
    return {"disconnected", "LNB1", "LNB2", "LNB3", "LNB4"};
}

QStringList levelTexts()
{
    QStringList l;
    for (int i = 0; i <= 31; ++i)
        l << QString::number(i);
    return l;
}

QStringList amplifierStepTexts()
{
    QStringList l;
    for (const char* s : kSteps)
        l << QString::fromLatin1(s);
    return l;
}

// Caption messages follow WorkingModeBroadband in mode order, so mode 3 gives WorkingModeBroadband
// + 3.
int workingModeCaptionMessage(int mode)
{
    return validMode(mode) ? msg::WorkingModeBroadband + mode : 0;
}

QString workingModePicture(int mode)
{
    return validMode(mode) ? QString::fromLatin1(kPictures[mode]) : QString();
}

// An upper-half mode starts at 1600; mode 0 and the lower-half modes start at 950.
int ModeIfLow(int mode)
{
    if (!validMode(mode))
        return 0;
    return upperHalfMode(mode) ? UpperHalfBottom : OutputLow;
}

int ModeIfHigh(int mode)
{
    if (!validMode(mode))
        return 0;
    return lowerHalfMode(mode) ? LowerHalfTop : OutputHigh;
}

// For an upper-half mode, the bottom of the upper half is taken through the LO of f's band: f =
// 12000 is above 11700, so 1600 + 10600 = 12200. An f of exactly 11700 still counts as Low.
int ModeSatLow(int mode, double f)
{
    if (!validMode(mode))
        return 0;
    if (upperHalfMode(mode))
        return UpperHalfBottom + (f > LowBandTop ? LoHigh : LoLow); // 12200 or 11350
    return SatBandLow;
}

int ModeSatHigh(int mode, double f)
{
    if (!validMode(mode))
        return 0;
    // For a lower-half mode, the top 1500 is taken through f's LO: 11250 for f = 11000. Other
    // modes reach the band top of 12750.
    if (lowerHalfMode(mode))
        return LowerHalfTop + (f > LowBandTop ? LoHigh : LoLow); // 12100 or 11250
    return SatBandHigh;
}

} // namespace device
