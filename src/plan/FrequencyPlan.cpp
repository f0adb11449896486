/*
 * Turns the session's raster, output channels and working mode into a FrequencyPlan in MHz.
 * buildFrequencyPlan walks the raster positions in order and sizes each assigned channel from its
 * transponder's symbol rate, which it gets through a ListCache that reads each satellite list file
 * at most once per build. It then flags channels outside the working mode's IF window, and
 * markOverlaps flags colliding pairs.
 */
#include "plan/FrequencyPlan.h"

#include "core/DeviceTables.h"
#include "core/FileSystem.h"
#include "core/Session.h"
#include "plan/StandardPage.h"
#include "raster/RasterSelection.h"
#include "satellites/SatelliteList.h"
#include "satellites/SatelliteListDocument.h"

#include <QHash>

#include <array>
#include <optional>

namespace
{

// One colour per input, far enough apart to tell at a glance and none of them red.
constexpr std::array<std::uint32_t, device::InputCount> InputColours{
    0x00D08030, // LNB1 blue
    0x0040A040, // LNB2 green
    0x0000A0F0, // LNB3 orange
    0x00A04090, // LNB4 violet
};

QString polarisationOf(int band)
{
    return device::bandIsHorizontal(band) ? QStringLiteral("H") : QStringLiteral("V");
}

// The transponders of the satellite lists, each file read once per plan.
class ListCache
{
public:
    explicit ListCache(const Session& s) : m_s(s) {}

    // Finds an assigned channel's list entry, and the first entry that matches both frequency and
    // polarisation wins. A satellite index below FirstListed, or an empty satellite name, gives no
    // entry.
    std::optional<TransponderEntry> find(const OutputChannel& c)
    {
        if (c.satelliteIndex < satellites::FirstListed)
            return std::nullopt;
        const QString name = satellites::satelliteNameOf(m_s, c.lnb - 1, c.satelliteIndex);
        if (name.isEmpty())
            return std::nullopt;
        auto it = m_lists.find(name);
        if (it == m_lists.end()) {
            // A list that cannot be read (gone, a pipe, a folder, far too large) names no transponder.
            QByteArray bytes;
            // A nonzero result from readUserFile is a failure: the bytes are dropped and an empty
            // list is cached, so the file is not tried again in this build.
            if (fs::readUserFile(satellites::satelliteFilePath(m_s, name), &bytes, name))
                bytes.clear();
            it = m_lists.insert(name, SatelliteListDocument::read(bytes).transponders);
        }
        const QString polarisation = polarisationOf(c.bandIndex);
        for (const TransponderEntry& t : *it) {
            if (SatelliteListDocument::cleanFrequency(t.frequency).toInt() == c.satFrequency &&
                t.polarisation.trimmed().compare(polarisation, Qt::CaseInsensitive) == 0)
                return t;
        }
        return std::nullopt;
    }

private:
    const Session& m_s;
    QHash<QString, QList<TransponderEntry>> m_lists;
};

QString transponderText(const OutputChannel& c)
{
    if (c.satelliteIndex == satellites::Unused)
        return QStringLiteral("IF ") + QString::number(c.ifFrequency);
    return QString::number(c.satFrequency) + QLatin1Char(' ') + polarisationOf(c.bandIndex);
}

void markOverlaps(QList<FrequencyPlan::Channel>& channels)
{
    for (int a = 0; a < channels.size(); ++a) {
        for (int b = a + 1; b < channels.size(); ++b) {
            FrequencyPlan::Channel& x = channels[a];
            FrequencyPlan::Channel& y = channels[b];
            if (!x.assigned() || !y.assigned() || x.userBand || y.userBand)
                continue;
            if (x.low() < y.high() && y.low() < x.high()) {
                x.overlaps = true;
                y.overlaps = true;
            }
        }
    }
}

} // namespace

std::uint32_t FrequencyPlan::inputColour(int lnb)
{
    return lnb >= 1 && lnb <= device::InputCount ? InputColours[lnb - 1] : FreeColour;
}

std::uint32_t FrequencyPlan::Channel::colour() const
{
    // A conflict overrides the input's colour; an unassigned channel has lnb 0 and so gets
    // FreeColour.
    if (conflict())
        return ConflictColour;
    return inputColour(lnb);
}

// The strict < keeps the first of equally narrow channels. Example: A at 1000 wide 36 covers
// 982..1018 and B at 1010 wide 10 covers 1005..1015; 1010 lies in both, so B's position is
// returned.
int FrequencyPlan::positionAt(double mhz) const
{
    int found = -1;
    double narrowest = 0;
    for (const Channel& c : channels) {
        if (mhz >= c.low() && mhz <= c.high() && (found < 0 || c.width < narrowest)) {
            found = c.position;
            narrowest = c.width;
        }
    }
    return found;
}

FrequencyPlan buildFrequencyPlan(const Session& s)
{
    FrequencyPlan plan;
    plan.windowLow = device::ModeIfLow(s.WorkingMode);
    plan.windowHigh = device::ModeIfHigh(s.WorkingMode);
    ListCache lists(s);
    for (int p = 0; p < device::ChannelCount; ++p) {
        const RasterChannel& pos = s.raster.at(p);
        FrequencyPlan::Channel c;
        c.position = p;
        c.channelNumber = standard::channelNumberOf(s, p);
        c.outputIf = raster::positionIf(pos);
        c.userBand = pos.kind == device::KindUserBand;
        const OutputChannel& out = s.outputChannels.at(c.channelNumber);
        // The label numbers the raster position, not the output channel.
        c.label = QStringLiteral("Ch") + QString::number(p + 1);
        if (c.userBand)
            c.label = QStringLiteral("UB") + QString::number(p + 1);
        // A channel is assigned only with an input and an IF above 0. Otherwise lnb stays 0, the
        // width stays DefaultWidth and the window check is skipped.
        if (out.lnb != 0 && out.ifFrequency > 0) {
            c.lnb = out.lnb;
            c.satFrequency = out.satFrequency;
            c.bandIndex = out.bandIndex;
            if (const auto t = lists.find(out)) {
                // The rate is divided by 1000 to give MS/s: 27500 becomes 27.5, giving a width of
                // 27.5 × 1.35 = 37.125 MHz. An unparsable or zero rate keeps DefaultWidth.
                const double rate = t->symbolRate.trimmed().toDouble();
                if (rate > 0) {
                    c.symbolRate = rate / 1000.0;
                    c.width = c.symbolRate * FrequencyPlan::WidthPerSymbolRate;
                }
            }
            c.label += QLatin1Char(' ') + transponderText(out);
            c.outsideWindow = c.outputIf < plan.windowLow || c.outputIf > plan.windowHigh;
        }
        plan.channels.append(c);
    }
    markOverlaps(plan.channels);
    return plan;
}
