#pragma once

#include <QString>
#include <QStringList>

// The fixed vocabulary of the converter: bands, LO, DiSEqC commands, level settings, working modes.
namespace device
{

constexpr int InputCount = 4;
constexpr int ChannelCount = 9;
constexpr int BandCount = 4;
constexpr int DiseqcCount = 5;
constexpr int WorkingModeTotal = 7;

// Frequency limits of the converter, in whole MHz. A satellite (downlink) frequency becomes an IF
// behind the LNB: IF = satellite frequency - the LO of its band. The output channels leave the
// converter at IFs too.

// The satellite band the LNBs receive, and its split into the Low and High bands.
constexpr int SatBandLow = 10700;  // lowest satellite frequency
constexpr int SatBandHigh = 12750; // highest satellite frequency
constexpr int LowBandTop = 11700;  // a satellite frequency up to this belongs to a Low band
// The local oscillators of the bands.
constexpr int LoLow = 9750;   // Low bands (band index 0 and 1)
constexpr int LoHigh = 10600; // High bands (band index 2 and 3)

// The IF range: the rasters, the frequency normalisation and the Expert page's fields. A value
// above 0 and below IfLow is a frequency given in GHz.
constexpr int IfLow = 950;
constexpr int IfHigh = 2150;
// The output band of the converter, where the working modes place the output channels.
constexpr int OutputLow = IfLow;
constexpr int OutputHigh = IfHigh;
// The halves of the output band that the working modes other than Broadband use.
constexpr int LowerHalfTop = 1500;    // the lower half is OutputLow to this
constexpr int UpperHalfBottom = 1600; // the upper half is this to OutputHigh
// An output IF below this is shown as a satellite frequency through the Low LO, one from here on
// through the High LO (the Expert page's SAT form): the IF of the top of the Low band.
constexpr int OutputLoSplit = LowBandTop - LoLow; // 1950

// What an assignment on the Standard page takes: an input IF from IfLow up to InputIfHigh, or a
// downlink from SatBandLow up to InputSatHigh (a High-band downlink whose IF is InputIfHigh).
constexpr int InputIfHigh = 2200;
constexpr int InputSatHigh = InputIfHigh + LoHigh; // 12800

// The input and output IF fields of a device data file: 0 (nothing assigned) or IfLow to this.
constexpr int DataFileIfHigh = InputIfHigh;

constexpr int KindUserBand = 6;
constexpr int KindChannel = 7;

constexpr int DefaultInputAgc = 0;
constexpr int DefaultOutputAgc = 25;
constexpr int DefaultAmplifierStep = 3;
constexpr int DefaultInputAmplifier = 3;

inline const QString DeviceKsw410 = QStringLiteral("KSW410 ");
inline const QString DeviceKsw418 = QStringLiteral("KSW418 ");
inline const QString DataFileKsw410 = QStringLiteral("KSW410CL.HEX");
inline const QString ApplicationTitle = QStringLiteral("KSW410_Duvizivire");

// Band name for a band index 0..3; any other value gives the empty text.
QString BandName(int bandIndex);
QStringList bandNames();
// LO of a band: 9750 for indexes 0 and 1, 10600 otherwise.
int bandLo(int bandIndex);
bool bandIsHorizontal(int bandIndex);

QString diseqcName(int index);
QStringList diseqcNames();

QStringList lnbNames();       // "LNB1".."LNB4"
QStringList expertLnbNames(); // "disconnected", "LNB1".."LNB4"
QStringList levelTexts();     // "0".."31"
QStringList amplifierStepTexts();

// Working modes 0..6; outside that range all limits are 0.
int workingModeCaptionMessage(int mode);
QString workingModePicture(int mode); // relative to the application folder, e.g. "/Icon/UC16a.bmp"
int ModeIfLow(int mode);
int ModeIfHigh(int mode);
// Satellite range of a mode for the checked satellite frequency f.
int ModeSatLow(int mode, double f);
int ModeSatHigh(int mode, double f);

} // namespace device
