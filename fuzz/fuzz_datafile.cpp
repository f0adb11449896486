// The device data file reader: any bytes, taken apart as the companion inspects them and as Load
// Hex-File reads and checks them before anything of the plan changes.
#include "core/DeviceTables.h"
#include "datafile/DataFileCodec.h"
#include "datafile/DataFileCommands.h"
#include "tool/DataFileReport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (bytes.size() != datafile::FileSize)
        return 0; // every reader refuses other sizes before taking the file apart
    // The companion takes it apart where its own mark says the device name ends.
    const datafile::DataFileContent inspected = tool::decodeForInspection(bytes);
    tool::fieldsOf(inspected);
    tool::problemsOf(inspected);
    // Load Hex-File takes it apart where the program's device name ends (the same, unless the
    // file's mark says otherwise).
    const int programName = static_cast<int>(device::DeviceKsw410.size());
    const int marked = datafile::deviceNameLengthOf(bytes);
    const datafile::DataFileContent loaded =
        marked < 0 || marked == programName ? inspected : datafile::decode(bytes, programName);
    datafile::refusalOf(loaded);
    datafile::isOlderRevision(loaded.version);
    return 0;
}
