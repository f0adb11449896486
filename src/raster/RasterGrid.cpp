/*
 * Holds the raster editor's grid as plain text and colour arrays that the view mirrors, with row 0
 * and column 0 fixed. The editor edits cells and the selection here. showPositions loads a raster
 * file into the frequency column, and positions() turns that column back into raster lines, one
 * for each of the nine rows.
 */
#include "raster/RasterGrid.h"

#include "core/DeviceTables.h"
#include "core/Numbers.h"
#include "raster/RasterFrequencies.h"

#include <algorithm>

using rasterfrequencies::frequencyValue;

namespace
{
const QString Mark = QStringLiteral("X");
}

void RasterGrid::setUp(bool userBands)
{
    // Without user bands the mark column is dropped, so cols is 2 and cellCol always gives 1.
    cols = userBands ? MaxCols : MaxCols - 1;
    for (auto& cells : colour)
        cells.fill(White);
}

void RasterGrid::writeHeadings(const QString& frequencyHeading)
{
    text[0][0] = QStringLiteral("TP");
    // "\r\n" splits the heading into two lines; the view shows it with "\n".
    text[0][FrequencyColumn] = frequencyHeading + QStringLiteral("\r\n(MHz)");
    text[0][MarkColumn] = hasMarks() ? QStringLiteral("Uni-\r\nCable") : QString();
    for (int r = 1; r < Rows; ++r)
        text[r][0] = QStringLiteral("TP") + QString::number(r);
}

void RasterGrid::clearTexts()
{
    for (auto& cells : text)
        cells.fill(QString());
}

void RasterGrid::paint(int r, int c, std::uint32_t bgr)
{
    // Bounds are checked against MaxCols, not cols, so the mark column can be painted even while
    // it is hidden.
    if (r >= 0 && r < Rows && c >= 0 && c < MaxCols)
        colour[r][c] = bgr;
}

void RasterGrid::paintWhite(int r, int c)
{
    paint(r, c, hasMarks() && r == UnmarkableRow && c == MarkColumn ? Red : White);
}

int RasterGrid::cellRow(int r)
{
    return std::clamp(r, 1, Rows - 1);
}

int RasterGrid::cellCol(int c) const
{
    return std::clamp(c, 1, cols - 1);
}

bool RasterGrid::toggleMark(int r)
{
    if (r == UnmarkableRow)
        return false;
    QString& mark = text[r][MarkColumn];
    mark = mark == Mark ? QString() : Mark;
    return true;
}

void RasterGrid::clearSelection()
{
    const int c = colSel;
    if (c < 1 || c >= cols)
        return;
    // The rows between the selection's anchor and end are taken in either order and clamped to
    // rows 1 to 9. Only column colSel is emptied.
    const int from = std::max(std::min(rowSel, row), 1);
    const int to = std::min(std::max(rowSel, row), Rows - 1);
    for (int r = from; r <= to; ++r)
        text[r][c].clear();
}

void RasterGrid::fill(long long start, long long step, int n)
{
    for (int r = 1; r < Rows; ++r)
        text[r][FrequencyColumn] = r <= n + 1 ? QString::number(start + (r - 1) * step) : QStringLiteral("0");
}

void RasterGrid::showPositions(const QList<RasterChannel>& positions, bool ifShown)
{
    for (int r = 1; r < Rows; ++r) {
        const bool present = r - 1 < positions.size();
        const RasterChannel position = present ? positions.at(r - 1) : RasterChannel{};
        QString frequency = position.frequencyText;
        // Decimal commas in the file's text become points before the number is read. Rows past the
        // file's end get 0.
        frequency.replace(QLatin1Char(','), QLatin1Char('.'));
        const double v = present ? numbers::numberOfText(frequency) : 0;
        text[r][FrequencyColumn] = QString::number(rasterfrequencies::inUnit(v, ifShown));
        if (hasMarks())
            text[r][MarkColumn] = position.kind == device::KindUserBand ? Mark : QString();
    }
}

QList<RasterChannel> RasterGrid::positions() const
{
    QList<RasterChannel> lines;
    for (int r = 1; r < Rows; ++r) {
        // Each row's text is read by the frequency rule and turned into a satellite frequency (0
        // when it fits no range), then written with "MHz" and the row number.
        const int sat = rasterfrequencies::toSat(frequencyValue(text[r][FrequencyColumn]));
        const bool marked = hasMarks() && text[r][MarkColumn] == Mark;
        lines.append({QString::number(sat) + QStringLiteral("MHz"), r, r,
                      static_cast<int16_t>(marked ? device::KindUserBand : device::KindChannel)});
    }
    return lines;
}

bool RasterGrid::keepsSpacing(int v, int except, int mode) const
{
    QList<int> others;
    for (int r = 1; r < Rows; ++r) {
        if (r != except)
            others.append(frequencyValue(text[r][FrequencyColumn]));
    }
    return rasterfrequencies::wellSpaced(v, others, mode);
}
