/*
 * Builds the raster menu from the .map files in the session's folders. It also answers questions
 * about the checked menu item and the session's loaded raster: its file path, its IF range against
 * the working mode, and its channel labels.
 */
#include "raster/RasterSelection.h"

#include "core/DeviceTables.h"
#include "core/FileSystem.h"
#include "core/Numbers.h"
#include "core/Session.h"

namespace raster
{

namespace
{
const QString kMapSuffix = QStringLiteral(".map");
}

void BuildRasterMenu(Session& s)
{
    auto& items = s.form.mRZrl;
    // Item 0 is kept and rewritten; every other item is dropped and rebuilt.
    items.resize(1);
    const QStringList names = s.folders.fileNames(QString(), QStringLiteral("*.map"));
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        if (!name.endsWith(kMapSuffix))
            continue; // the listing also matches endings such as ".MAP"; only ".map" counts
        const QString caption = name.left(name.size() - kMapSuffix.size());
        // The first listed name fills item 0 instead of being appended. The start-up raster is
        // looked for only among the appended items.
        if (i == 0) {
            items[0].caption = caption;
            items[0].visible = true;
            continue;
        }
        items.append(MenuItem{caption, false, true, true});
        if (caption == s.startupRasterName)
            s.DefaultRasterIndex = static_cast<int>(items.size()) - 1;
    }
}

QString rasterPath(const Session& s, int k)
{
    const QString caption = k >= 0 && k < s.form.mRZrl.size() ? s.form.mRZrl.at(k).caption : QString();
    return s.folders.readPath(caption + kMapSuffix);
}

int positionIf(const RasterChannel& position)
{
    return numbers::NormaliseToIf(numbers::numberWithoutCommas(position.frequencyText));
}

QString CurrentRasterName(const Session& s)
{
    for (const MenuItem& item : s.form.mRZrl) {
        if (item.checked)
            return item.caption;
    }
    return QString();
}

bool RasterFitsWorkingMode(const Session& s)
{
    int highest = 0;
    int lowest = device::IfHigh;
    for (const RasterChannel& pos : s.raster) {
        // Unused channels give 0: they do not raise highest and are kept out of lowest. Example:
        // IFs 1100, 0 and 1500 give lowest 1100 and highest 1500.
        const int v = positionIf(pos);
        if (v > highest)
            highest = v;
        if (v != 0 && v < lowest)
            lowest = v;
    }
    return highest <= device::ModeIfHigh(s.WorkingMode) && lowest >= device::ModeIfLow(s.WorkingMode);
}

QString channelLabel(const Session& s, int p)
{
    const RasterChannel& pos = s.raster.at(p);
    QString f = pos.frequencyText;
    // Commas are removed only for the label; the stored text keeps them.
    f.remove(QLatin1Char(','));
    return (pos.kind == device::KindUserBand ? QStringLiteral("UB ") : QStringLiteral("Ch ")) +
           QString::number(p + 1) + QStringLiteral(" ( ") + f + QStringLiteral(" )");
}

} // namespace raster
