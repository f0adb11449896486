#include "plan/RasterChoice.h"

#include "core/DeviceTables.h"
#include "core/FileSystem.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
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

#include <algorithm>
#include <array>

namespace rasterchoice
{

namespace
{

// The raster table as item k's file gives it: the positions the file has; after a line that cannot
// be read every further position is unused ("0MHz"), while a short file leaves the rest empty.
std::array<RasterChannel, device::ChannelCount> positionsOf(const Session& s, int k, bool* failed)
{
    std::array<RasterChannel, device::ChannelCount> positions{};
    const QString path = raster::rasterPath(s, k);
    QByteArray bytes;
    rasterfile::ReadResult read;
    if (!fs::readUserFile(path, &bytes, path))
        read = rasterfile::parse(bytes);
    else
        read.failed = true;
    const int readCount = static_cast<int>(read.positions.size());
    for (int p = 0; p < device::ChannelCount; ++p) {
        RasterChannel& pos = positions[p];
        pos.kind = s.raster[p].kind; // as the table had it: a short file does not set it
        if (read.failed && p >= readCount)
            pos = RasterChannel{QStringLiteral("0MHz"), p + 1, p + 1, device::KindChannel};
        else if (p < readCount)
            pos = read.positions.at(p);
    }
    *failed = read.failed;
    return positions;
}

// Whether the raster selection clears the channel that position `pos` serves.
bool clearsItsChannel(const RasterChannel& pos)
{
    return numbers::numberWithoutCommas(pos.frequencyText) == 0 && pos.channelNumber >= 0 &&
           pos.channelNumber <= device::ChannelCount;
}

// What the selection clears of a channel: its input and frequencies.
bool carriesTransponder(const OutputChannel& c)
{
    return c.lnb != 0 || c.ifFrequency != 0 || c.satFrequency != 0;
}

} // namespace

AppError LoadRaster(Session& s, int k)
{
    const QString path = raster::rasterPath(s, k);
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
    bool failed = false;
    s.raster = positionsOf(s, k, &failed);

    // Every record is read before the first is written: a store that cannot be read keeps the old
    // raster in memory and on file.
    std::array<ChannelRecord, device::ChannelCount> records{};
    for (int p = 0; p < device::ChannelCount; ++p) {
        AppError error;
        records[p] = store::ReadRecord(s, p + 1, &error);
        if (error) {
            s.raster = previous;
            return error;
        }
    }
    for (int p = 0; p < device::ChannelCount; ++p) {
        ChannelRecord r = records[p];
        r.outputIf = raster::positionIf(s.raster[p]);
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
    if (failed)
        reports::ShowInformation(s, msg::ErrorInFileReadingAborted, reports::applicationTitle());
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

    if (!raster::RasterFitsWorkingMode(s)) {
        reports::ShowInformation(s, msg::WorkingModeNotApplicable, reports::applicationTitle());
        modes::setScrollValue(s, 0);
    }

    channellist::Writer writer(s);
    for (int p = 0; p < device::ChannelCount; ++p) {
        RasterChannel& pos = s.raster[p];
        if (!s.userBandCapable)
            pos.kind = device::KindChannel;
        if (p < s.form.cbxUCh.count())
            s.form.cbxUCh.items[p] = raster::channelLabel(s, p);
        if (clearsItsChannel(pos)) {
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
            r.outputIf = raster::positionIf(pos);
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
QList<int> channelsDroppedBy(const Session& s, int k)
{
    QList<int> dropped;
    if (k < 0 || k >= s.form.mRZrl.size() || !fs::FileExists(raster::rasterPath(s, k)))
        return dropped;
    bool failed = false;
    for (const RasterChannel& pos : positionsOf(s, k, &failed)) {
        const int n = pos.channelNumber;
        if (clearsItsChannel(pos) && n >= 1 && carriesTransponder(s.outputChannels[n]) &&
            !dropped.contains(n))
            dropped << n;
    }
    std::sort(dropped.begin(), dropped.end());
    return dropped;
}

bool confirmDroppedChannels(Session& s, const QList<int>& channels, bool cancellable)
{
    if (channels.isEmpty())
        return true;
    QStringList lines;
    for (const int n : channels) {
        const OutputChannel& c = s.outputChannels[n];
        lines << QStringLiteral("Ch %1:  LNB %2,  %3 MHz").arg(n).arg(c.lnb).arg(c.satFrequency);
    }
    const QString text =
        GetMessageText(s, msg::ChannelsDroppedByRaster).arg(lines.join(QStringLiteral("\r\n")));
    const BoxAnswer answer = reports::AskQuestion(
        s, msg::ChannelsDroppedByRaster, text, reports::applicationTitle(), BoxIcon::Exclamation,
        cancellable ? BoxButtons::OkCancel : BoxButtons::Ok, BoxAnswer::Ok);
    return !cancellable || answer == BoxAnswer::Ok;
}

} // namespace rasterchoice
