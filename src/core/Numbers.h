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

// Nearest whole number; a value exactly halfway goes to the even one.
long long roundHalfEven(double value);

// Any frequency in MHz (or GHz below 950) to a whole IF in MHz; 0 when it fits no range.
int NormaliseToIf(double f);

} // namespace numbers
