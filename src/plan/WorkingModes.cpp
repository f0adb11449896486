/*
 * Keeps the working-mode list, its scroll bar, Session::WorkingMode and the mode picture in step.
 * A list click shows the picture and moves the scroll bar. A scroll change reselects the list
 * entry, sets WorkingMode, and falls back to mode 0 when the raster does not suit the mode. These
 * calls re-enter each other, and the chain ends because setScrollValue does nothing for an
 * unchanged value.
 */
#include "plan/WorkingModes.h"

#include "core/DeviceTables.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "plan/ChannelList.h"
#include "raster/RasterSelection.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace modes
{

namespace
{

// A BMP is accepted when its info header size is a known one and the pixel data offset at byte 10
// lies past the 14-byte file header plus the info header, and inside the file.
bool bmpHeaderReadable(const QByteArray& head, qint64 size)
{
    if (head.size() < 26)
        return false;
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(head.constData() + at); };
    const quint32 pixels = u32(10);
    const quint32 infoSize = u32(14);
    const bool knownInfo = infoSize == 12 || infoSize == 40 || infoSize == 52 || infoSize == 56 ||
                           infoSize == 108 || infoSize == 124;
    return knownInfo && pixels >= 14 + infoSize && qint64(pixels) < size;
}

} // namespace

void FillWorkingModeList(Session& s)
{
    ListControl& list = s.form.cbxCfg;
    const int keep = list.index;
    const QString keptCaption = list.text();
    list.items.clear();
    for (int m = 0; m < s.WorkingModeCount; ++m)
        list.items << GetMessageText(s, device::workingModeCaptionMessage(m));
    // The mode in force, under the same caption, stays selected: its picture, scroll value and
    // channel list are those shown already (the first-show set-up only adds the modes beyond the
    // first).
    const bool inForce = keep == s.WorkingMode && keep == s.form.vscrCfg.value;
    if (inForce && keep >= 0 && keep < list.count() && list.text() == keptCaption)
        return;
    // A kept index beyond the new list leaves no selection, and cbxCfg_Click then changes nothing.
    selectMode(s, keep >= 0 ? keep : 0);
}

void setScrollValue(Session& s, int value)
{
    ScrollControl& bar = s.form.vscrCfg;
    // Using the larger bound as the top keeps std::clamp valid when maximum is below minimum.
    const int v = std::clamp(value, bar.minimum, std::max(bar.minimum, bar.maximum));
    if (v == bar.value)
        return;
    bar.value = v;
    vscrCfg_Change(s);
}

void selectMode(Session& s, int index)
{
    ListControl& list = s.form.cbxCfg;
    list.index = index >= 0 && index < list.count() ? index : -1;
    cbxCfg_Click(s);
}

void vscrCfg_Change(Session& s)
{
    const int value = s.form.vscrCfg.value;
    // A value beyond the list still sets WorkingMode, while the list keeps its entry.
    if (value < s.form.cbxCfg.count())
        selectMode(s, value);
    s.WorkingMode = value;
    if (!raster::RasterFitsWorkingMode(s)) {
        reports::ShowInformation(s, msg::WorkingModeNotApplicable, reports::applicationTitle());
        // The fallback goes through setScrollValue; if mode 0 also fails, the value is already 0
        // and the chain stops.
        setScrollValue(s, 0);
    }
}

void cbxCfg_Click(Session& s)
{
    const int mode = s.form.cbxCfg.index;
    if (mode < 0)
        return;
    ShowModePicture(s, device::workingModePicture(mode));
    // From a list click this runs vscrCfg_Change, which sets WorkingMode before the rebuild below,
    // so the channel list is built for the new mode.
    setScrollValue(s, mode);
    channellist::RebuildChannelList(s);
}

void ShowModePicture(Session& s, const QString& picture)
{
    const QString path = s.appPath(picture);
    // The picture shown already was found readable when it was chosen.
    if (!picture.isEmpty() && s.form.picCfg.path == path)
        return;
    s.form.picCfg.path = !picture.isEmpty() && pictureReadable(path) ? path : QString();
}

bool pictureReadable(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = f.size();
    // Only the first 32 bytes are read; the BMP check also needs the file size.
    const QByteArray head = f.read(32);
    if (head.startsWith("BM"))
        return bmpHeaderReadable(head, size);
    // A JPEG is accepted on its start marker alone.
    if (head.startsWith("\xFF\xD8\xFF"))
        return true;
    // An icon needs its image count, at offset 4, to be above zero.
    if (head.size() >= 6 && head.startsWith(QByteArray("\0\0\1\0", 4)))
        return qFromLittleEndian<quint16>(head.constData() + 4) > 0;
    return false;
}

int ModeIfLow(const Session& s)
{
    // These functions pass the current WorkingMode to the device tables.
    return device::ModeIfLow(s.WorkingMode);
}
int ModeIfHigh(const Session& s)
{
    return device::ModeIfHigh(s.WorkingMode);
}
int ModeSatLow(const Session& s, double x)
{
    return device::ModeSatLow(s.WorkingMode, x);
}
int ModeSatHigh(const Session& s, double x)
{
    return device::ModeSatHigh(s.WorkingMode, x);
}

} // namespace modes
