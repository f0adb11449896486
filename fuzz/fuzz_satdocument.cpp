// The satellite list as the satellite editor reads it: comment and transponder rows.
#include "satellites/SatelliteListDocument.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SatelliteListDocument::read(bytes);
    return 0;
}
