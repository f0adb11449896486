// The device data file reader: any bytes, taken apart as the program and the companion do.
#include "datafile/DataFileCodec.h"
#include "tool/DataFileReport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (bytes.size() != datafile::FileSize)
        return 0; // every reader refuses other sizes before taking the file apart
    const datafile::DataFileContent content = tool::decodeForInspection(bytes);
    tool::fieldsOf(content);
    tool::problemsOf(content);
    // Taken apart where its own mark says and where the program's device name ends.
    const int marked = datafile::deviceNameLengthOf(bytes);
    if (marked >= 0)
        datafile::decode(bytes, marked);
    datafile::decode(bytes, 7);
    return 0;
}
