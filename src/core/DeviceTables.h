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

constexpr int LoLow = 9750;
constexpr int LoHigh = 10600;
constexpr int LowBandTop = 11700; // a satellite frequency up to this belongs to a Low band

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
