// The DVB-S scan tables the satellite editor and the companion import.
#include "satellites/DvbScanTableConverter.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DvbScanTableConverter converter;
    converter.addTable(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    converter.transponders();
    return 0;
}
