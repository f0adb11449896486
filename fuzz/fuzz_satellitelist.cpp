// The satellite list's band split: what the Standard page reads of a list when a satellite is chosen.
#include "satellites/SatelliteListReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SatelliteListReader::readBands(bytes);
    return 0;
}
