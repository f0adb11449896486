/*
 * Builds the channel list and the Expert overview for output. A heading of title, date and dashes
 * goes before each text. Both are split into lines, and tab stops come from the widest TAB-ended
 * cells. The lines become either the RTF file's paragraphs, with stops converted to twips, or a
 * print job with font, margins and flow.
 */
#include "documents/DocumentTexts.h"

#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Session.h"
#include "documents/RtfWriter.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>

namespace documents
{

namespace
{

const QString CrLf = QStringLiteral("\r\n");
const QString ListFont = QStringLiteral("Courier New");
constexpr double ListPointSize = 8.25;
constexpr double PrinterPointSize = 10.0;
constexpr double ListMarginMm = 0.8 * 25.4; // 1152 twips
constexpr double OverviewMarginMm = 20.0;
// Blanks between the widest entry of a column and the next column.
constexpr int ColumnGap = 2;

// The heading has the title line, a "Date" line from the session's clock, a row of `dashes` dashes
// and an empty line. Each line ends in CR LF.
QString heading(const Session& s, msg::Number titleMessage, int dashes)
{
    return GetMessageText(s, titleMessage) + CrLf + GetMessageText(s, msg::DateHeading) +
           dateText(s.clock->today()) + CrLf + QString(dashes, QLatin1Char('-')) + CrLf + CrLf;
}

PrintJob job(const QString& heading, const QString& text)
{
    PrintJob j;
    j.lines = linesOf(heading) + linesOf(text);
    // Because the heading always yields lines, the first line is the heading's title line and
    // names the document.
    j.documentName = j.lines.first();
    j.fontFamily = ListFont;
    j.pointSize = PrinterPointSize;
    return j;
}

} // namespace

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("MM-dd-yyyy"));
}

QString exportHeading(const Session& s)
{
    return heading(s, msg::ExportHeading, 77);
}

QString listHeading(const Session& s)
{
    return heading(s, msg::PrintHeading, 77);
}

QString overviewHeading(const Session& s)
{
    return heading(s, msg::ExpertPrintHeading, 75);
}

QStringList linesOf(const QString& text)
{
    QString plain = text;
    plain.replace(CrLf, QStringLiteral("\n"));
    plain.remove(QLatin1Char('\r')); // as the boxes show the text
    // An empty text gives no lines at all, not one empty line.
    if (plain.isEmpty())
        return {};
    // Only one final line end is dropped. For example, "a\n" gives ["a"], but "a\n\n" gives ["a",
    // ""].
    if (plain.endsWith(QLatin1Char('\n')))
        plain.chop(1);
    return plain.split(QLatin1Char('\n'));
}

QList<int> tabStops(const QStringList& lines)
{
    QList<int> widest;
    for (const QString& line : lines) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        // Only cells that a TAB ends are counted. For example, lines "ab\tc" and "abcd\tx\ty" give
        // widths [4, 1], so the stops are [6, 9].
        for (qsizetype c = 0; c + 1 < cells.size(); ++c) {
            if (widest.size() <= c)
                widest.append(0);
            widest[c] = std::max(widest.at(c), static_cast<int>(cells.at(c).size()));
        }
    }
    QList<int> stops;
    int at = 0;
    for (const int width : widest) {
        at += width + ColumnGap;
        stops.append(at);
    }
    return stops;
}

QByteArray channelListRtf(const Session& s)
{
    const QStringList lines = linesOf(exportHeading(s)) + linesOf(s.form.Rtb.text);
    // Every character of the fixed-pitch font has the same advance: 1229/2048 of the font's size.
    const double charTwips = ListPointSize * 20.0 * 1229.0 / 2048.0;
    QList<int> stopsTwips;
    for (const int stop : tabStops(lines))
        stopsTwips.append(static_cast<int>(std::lround(stop * charTwips)));
    return rtf::document(lines, ListFont, ListPointSize, stopsTwips);
}

PrintJob channelListJob(const Session& s)
{
    PrintJob j = job(listHeading(s), s.form.Rtb.text);
    // The stops are measured over the heading lines as well as the list.
    j.tabStops = tabStops(j.lines);
    j.flow = PrintJob::Flow::Wrapped;
    j.marginsMm = QMarginsF(ListMarginMm, ListMarginMm, ListMarginMm, ListMarginMm);
    return j;
}

PrintJob overviewJob(const Session& s)
{
    PrintJob j = job(overviewHeading(s), s.form.txtExpOvw.text);
    j.flow = PrintJob::Flow::Lines;
    // The overview has margins only on the left and top.
    j.marginsMm = QMarginsF(OverviewMarginMm, OverviewMarginMm, 0, 0);
    return j;
}

} // namespace documents
