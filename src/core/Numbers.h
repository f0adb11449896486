#pragma once

#include <QString>

// Reading numbers out of texts, the way every file and field of the program does it.
namespace numbers
{

// The number of a text: blanks, tabs and line feeds are skipped wherever they stand; then an
// optional sign, digits, an optional decimal point with digits and an optional exponent are read
// up to the first character that cannot continue the number. No number gives 0.
double numberOfText(const QString& text);

// The same after removing every comma (the comma is a thousands mark): "10,960MHz" is 10960.
double numberWithoutCommas(const QString& text);

// How a text must be written to be a number as a whole. Every form takes blanks around the number,
// an optional sign, ASCII digits (at least one) and an optional exponent: a letter, an optional
// sign and at least one digit. Empty or blank texts are no number. The forms differ only here:
struct NumberForm {
    bool anyWhitespace;   // blanks are every white space (QString::trimmed); otherwise spaces and tabs
    bool thousandsCommas; // commas may follow any digit before the point: "10,960", "1,,0", "1,"
    bool decimalPoint;    // one point with digits before or after it: "1.5", "1.", ".5"
    bool exponentD;       // "d"/"D" start an exponent as well as "e"/"E"
};

// The input frequency typed on the Standard page.
inline constexpr NumberForm TypedFrequency{true, true, true, true};
// A value of a project file.
inline constexpr NumberForm ProjectValue{true, false, true, false};
// The frequency of a satellite list line, its "," and "." already removed.
inline constexpr NumberForm SatelliteListFrequency{false, false, false, true};

// Whether the whole text is a number in the given form.
bool isNumber(const QString& text, const NumberForm& form);

// Nearest whole number; a value exactly halfway goes to the even one. A value beyond the range of
// long long gives its nearest end (NaN gives 0): callers check their own, narrower range.
long long roundHalfEven(double value);

// Any frequency in MHz (or GHz below 950) to a whole IF in MHz; 0 when it fits no range.
int NormaliseToIf(double f);
// The same for a frequency that comes through an LNB with local oscillator `lo` (MHz): an IF
// stays, a satellite frequency that this LO turns into an IF becomes f - lo, anything else is
// read as NormaliseToIf reads it. So a Low-band satellite frequency above 11700 MHz and a
// High-band one below it keep their IF instead of being taken for the other band.
int NormaliseToIfOnLo(double f, int lo);

} // namespace numbers
