#pragma once

#include <QByteArray>

class Session;

// What a device data file or a project keeps of the channel plan, as bytes that two moments can be
// compared by: the inputs as the Standard page shows them and their records, the raster, the working
// mode, the output channels and the channel plan store. Two equal fingerprints mean that writing the
// plan again would keep the same plan; the file information and the time of writing are not part
// of it.
QByteArray planFingerprint(const Session& session);
