/*
 * Turns texts into numbers in two ways: numberOfText reads the longest leading number after
 * dropping blanks, tabs and line feeds, and isNumber checks that a whole text is a number in a
 * given NumberForm. roundHalfEven turns a double into a whole number with ties going to even and
 * with clipping to the ends of long long. Both IF normalisers use it after moving a frequency into
 * the IF range of the device tables. numberWithoutCommas builds on numberOfText, and
 * NormaliseToIfOnLo falls back on NormaliseToIf.
 */
#include "core/Numbers.h"

#include "core/DeviceTables.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace numbers
{

double numberOfText(const QString& text)
{
    // Whitespace is dropped from the middle of the text as well, so "1 2.5" reads as 12.5. Any
    // non-ASCII character becomes DEL, which cannot continue a number and so ends it.
    std::string s;
    s.reserve(text.size());
    for (QChar ch : text) {
        if (ch == QLatin1Char(' ') || ch == QLatin1Char('\t') || ch == QLatin1Char('\n'))
            continue;
        s.push_back(ch.unicode() < 128 ? static_cast<char>(ch.unicode()) : '\x7f');
    }
    std::size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        num.push_back(s[i++]);
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        num.push_back(s[i++]);
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        num.push_back(s[i++]);
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            num.push_back(s[i++]);
            digits = true;
        }
    }
    // A sign or a point without any digits, such as "-" or ".", is no number and gives 0.
    if (!digits)
        return 0.0;
    // A "d" or "D" exponent is rewritten as "e" for strtod. An exponent letter with no digits
    // after it is left out, so "2e" and "2e+" both read as 2.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exp.push_back(s[j++]);
        bool expDigits = false;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            exp.push_back(s[j++]);
            expDigits = true;
        }
        if (expDigits)
            num += exp;
    }
    // strtod sees only the built text. An overflowing exponent such as "1e999" gives infinity,
    // which is returned as 0.
    const double v = std::strtod(num.c_str(), nullptr);
    return std::isfinite(v) ? v : 0.0;
}

double numberWithoutCommas(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char(','));
    return numberOfText(t);
}

bool isNumber(const QString& text, const NumberForm& form)
{
    QStringView t(text);
    if (form.anyWhitespace) {
        t = t.trimmed();
    } else {
        auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
        while (!t.isEmpty() && blank(t.front()))
            t = t.mid(1);
        while (!t.isEmpty() && blank(t.back()))
            t.chop(1);
    }
    const qsizetype n = t.size();
    qsizetype i = 0;
    auto digit = [&](qsizetype k) {
        return k < n && t.at(k) >= QLatin1Char('0') && t.at(k) <= QLatin1Char('9');
    };
    auto sign = [&](qsizetype k) {
        return k < n && (t.at(k) == QLatin1Char('+') || t.at(k) == QLatin1Char('-'));
    };
    if (sign(i))
        ++i;
    bool digits = false;
    // A comma counts only after a digit has been read, so ",5" fails while "1,,0" passes. Commas
    // never count as digits.
    while (digit(i) || (form.thousandsCommas && digits && i < n && t.at(i) == QLatin1Char(','))) {
        digits = digits || digit(i);
        ++i;
    }
    // Digits after the point are enough on their own, so ".5" and "1." are both numbers.
    if (form.decimalPoint && i < n && t.at(i) == QLatin1Char('.')) {
        ++i;
        while (digit(i)) {
            digits = true;
            ++i;
        }
    }
    if (!digits)
        return false;
    const QString exponentLetters = form.exponentD ? QStringLiteral("eEdD") : QStringLiteral("eE");
    // After an exponent letter a digit is required, so "1e" and "1e+" are no number.
    if (i < n && exponentLetters.contains(t.at(i))) {
        ++i;
        if (sign(i))
            ++i;
        if (!digit(i))
            return false;
        while (digit(i))
            ++i;
    }
    // Anything left over, such as a unit after the number, means the whole text is no number.
    return i == n;
}

long long roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is the first double beyond long long; every double below it converts exactly.
    constexpr double beyond = 9223372036854775808.0;
    // nearbyint rounds in the current floating-point mode, which by default sends 2.5 to 2 and 3.5
    // to 4. Infinities pass through unchanged and are clipped by the two checks below.
    const double r = std::nearbyint(value);
    if (r >= beyond)
        return std::numeric_limits<long long>::max();
    if (r < -beyond)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

int NormaliseToIf(double f)
{
    using namespace device;
    // A positive value below IfLow is taken as GHz and scaled to MHz before the ranges are tested.
    if (f > 0 && f < IfLow)
        f *= 1000;
    if (f >= IfLow && f <= IfHigh) {
        // already an IF
    } else if (f >= SatBandLow && f <= LowBandTop) {
        f -= LoLow;
    } else if (f > LowBandTop && f <= SatBandHigh) {
        f -= LoHigh;
    } else {
        return 0;
    }
    return static_cast<int>(roundHalfEven(f));
}

int NormaliseToIfOnLo(double f, int lo)
{
    using device::IfHigh;
    using device::IfLow;
    double g = f;
    if (g > 0 && g < IfLow)
        g *= 1000;
    // Only a value outside the IF range is shifted by lo, and the shifted value is kept if it is
    // an IF. Otherwise the unscaled f goes to NormaliseToIf, which repeats the GHz scaling itself.
    if (!(g >= IfLow && g <= IfHigh))
        g -= lo;
    if (g >= IfLow && g <= IfHigh)
        return static_cast<int>(roundHalfEven(g));
    return NormaliseToIf(f);
}

} // namespace numbers
