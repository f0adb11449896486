// The raster file reader and the frequencies of what it read.
#include "core/Numbers.h"
#include "raster/RasterFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const rasterfile::ReadResult read =
        rasterfile::parse(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    for (const RasterChannel& position : read.positions) {
        numbers::NormaliseToIf(numbers::numberWithoutCommas(position.frequencyText));
        rasterfile::formatLine(position);
    }
    return 0;
}
