#include "plan/RasterChoice.h"

#include "core/DeviceTables.h"
#include "core/FileSystem.h"
#include "core/MessageCatalogue.h"
#include "core/Numbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "plan/ChannelList.h"
#include "plan/ChannelStore.h"
#include "plan/StandardPage.h"
#include "plan/WorkingModes.h"
#include "raster/RasterFile.h"
#include "raster/RasterSelection.h"

#include <QFile>

#include <array>

namespace raster
{

AppError LoadRaster(Session& s, int k)
{
    const QString path = rasterPath(s, k);
    if (!fs::FileExists(path)) {
        reports::ShowCritical(s, QStringLiteral("MAP-File not found.\r\nProgramm will be terminated."));
        throw ProgramEnd{1};
    }
    if (!fs::FileExists(store::storePath(s))) {
        reports::ShowCritical(s,
                              QStringLiteral("Expert-Database not found.\r\nProgramm will be terminated."));
        throw ProgramEnd{1};
    }
    const auto previous = s.raster;
    for (RasterChannel& pos : s.raster) {
        pos.frequencyText.clear();
        pos.channelNumber = 0;
        pos.spareNumber = 0;
    }
    QByteArray bytes;
    rasterfile::ReadResult read;
    if (!fs::readUserFile(path, &bytes, path))
        read = rasterfile::parse(bytes);
    else
        read.failed = true;

    // Every record is read before the first is written: a store that cannot be read keeps the old
    // raster in memory and on file.
    const int readCount = static_cast<int>(read.positions.size());
    std::array<ChannelRecord, device::ChannelCount> records{};
    for (int p = 0; p < device::ChannelCount; ++p) {
        RasterChannel& pos = s.raster[p];
        if (read.failed && p >= readCount) {
            pos = RasterChannel{QStringLiteral("0MHz"), p + 1, p + 1, device::KindChannel};
        } else if (p < readCount) {
            pos = read.positions.at(p);
        }
        AppError error;
        records[p] = store::ReadRecord(s, p + 1, &error);
        if (error) {
            s.raster = previous;
            return error;
        }
    }
    for (int p = 0; p < device::ChannelCount; ++p) {
        ChannelRecord r = records[p];
        r.outputIf = positionIf(s.raster[p]);
        r.kind = s.raster[p].kind;
        if (const AppError failed = store::WriteRecord(s, p + 1, r)) {
            // The records written so far get their old raster back, as far as the store still takes
            // them; the first failure is the one returned.
            for (int q = 0; q < p; ++q)
                static_cast<void>(store::WriteRecord(s, q + 1, records[q]));
            s.raster = previous;
            return failed;
        }
    }
    if (read.failed)
        reports::ShowInformation(s, GetMessageText(s, 3064), reports::applicationTitle());
    return AppError{};
}

void SelectRaster(Session& s, int k)
{
    if (const AppError failed = trySelectRaster(s, k))
        reports::ShowSystemError(s, failed);
}

AppError trySelectRaster(Session& s, int k)
{
    QList<bool> checkedBefore;
    for (const MenuItem& item : s.form.mRZrl)
        checkedBefore << item.checked;
    const int indexBefore = s.CurrentRasterIndex;
    for (int i = 0; i < s.form.mRZrl.size(); ++i)
        s.form.mRZrl[i].checked = (i == k);
    s.CurrentRasterIndex = k;
    if (const AppError failed = LoadRaster(s, k)) {
        for (int i = 0; i < s.form.mRZrl.size(); ++i)
            s.form.mRZrl[i].checked = checkedBefore.at(i);
        s.CurrentRasterIndex = indexBefore;
        return failed;
    }

    if (!RasterFitsWorkingMode(s)) {
        reports::ShowInformation(s, GetMessageText(s, 3031), reports::applicationTitle());
        modes::setScrollValue(s, 0);
    }

    channellist::Writer writer(s);
    for (int p = 0; p < device::ChannelCount; ++p) {
        RasterChannel& pos = s.raster[p];
        if (!s.userBandCapable)
            pos.kind = device::KindChannel;
        if (p < s.form.cbxUCh.count())
            s.form.cbxUCh.items[p] = channelLabel(s, p);
        if (numbers::numberWithoutCommas(pos.frequencyText) == 0 && pos.channelNumber >= 0 &&
            pos.channelNumber <= device::ChannelCount) {
            OutputChannel& c = s.outputChannels[pos.channelNumber];
            c.lnb = 0;
            c.ifFrequency = 0;
            c.satFrequency = 0;
            c.diseqcIndex = 0;
            c.kind = 0;
        }
        const AppError err = writer.writeEntry(p);
        if (err) {
            writer.finish();
            reports::ShowSystemError(s, err);
            return AppError{};
        }
        // A position without a valid channel number is rejected by the store once.
        const bool valid = pos.channelNumber >= 1 && pos.channelNumber <= store::RecordCount;
        AppError storeError;
        ChannelRecord r = store::ReadRecord(s, pos.channelNumber, &storeError);
        if (valid && !storeError) {
            r.outputIf = positionIf(pos);
            storeError = store::WriteRecord(s, pos.channelNumber, r);
        }
        if (storeError) {
            writer.finish();
            return storeError;
        }
    }
    writer.finish();

    standard::selectOutputChannel(s, 0);
    if (s.onRasterSelected)
        s.onRasterSelected(s);
    return AppError{};
}
} // namespace raster
