// The number rule of every file and field: reading a number out of a text, the number forms,
// rounding and the frequency normalisation.
#include "core/Numbers.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const double value = numbers::numberOfText(text);
    numbers::roundHalfEven(value);
    numbers::NormaliseToIf(value);
    numbers::roundHalfEven(numbers::numberWithoutCommas(text));
    for (const numbers::NumberForm& form :
         {numbers::TypedFrequency, numbers::ProjectValue, numbers::SatelliteListFrequency})
        numbers::isNumber(text, form);
    return 0;
}
