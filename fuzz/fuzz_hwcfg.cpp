// HW.cfg, the recommended levels.
#include "app/HardwareConfig.h"

#include <cstddef>
#include <cstdint>

// Any bytes go to hwcfg::parse; the returned error and the rows are dropped, so only the parse
// itself is exercised.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QList<HardwareDefaultRow> rows;
    hwcfg::parse(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), &rows);
    return 0;
}
