// The Windows-1252 codec: what it reads, it writes back byte for byte.
#include "core/Cp1252.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = cp1252::decode(bytes);
    const QByteArray back = cp1252::encode(text);
    if (back != bytes)
        std::abort();
    // Any text, also one with characters the code page lacks, is written one byte a character.
    const QString wide = QString::fromUtf8(bytes);
    if (cp1252::encode(wide).size() != wide.size())
        std::abort();
    return 0;
}
