#include "documents/DocumentTexts.h"

#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Session.h"
#include "documents/RtfWriter.h"
#include "platform/Clock.h"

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

QString heading(const Session& s, msg::Number titleMessage, int dashes)
{
    return GetMessageText(s, titleMessage) + CrLf + GetMessageText(s, msg::DateHeading) +
           dateText(s.clock->today()) + CrLf + QString(dashes, QLatin1Char('-')) + CrLf + CrLf;
}

PrintJob job(const QString& heading, const QString& text)
{
    PrintJob j;
    j.lines = linesOf(heading) + linesOf(text);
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
    if (plain.isEmpty())
        return {};
    if (plain.endsWith(QLatin1Char('\n')))
        plain.chop(1);
    return plain.split(QLatin1Char('\n'));
}

QByteArray channelListRtf(const Session& s)
{
    return rtf::document(linesOf(exportHeading(s)) + linesOf(s.form.Rtb.text), ListFont, ListPointSize);
}

PrintJob channelListJob(const Session& s)
{
    PrintJob j = job(listHeading(s), s.form.Rtb.text);
    j.flow = PrintJob::Flow::Wrapped;
    j.marginsMm = QMarginsF(ListMarginMm, ListMarginMm, ListMarginMm, ListMarginMm);
    return j;
}

PrintJob overviewJob(const Session& s)
{
    PrintJob j = job(overviewHeading(s), s.form.txtExpOvw.text);
    j.flow = PrintJob::Flow::Lines;
    j.marginsMm = QMarginsF(OverviewMarginMm, OverviewMarginMm, 0, 0);
    return j;
}

} // namespace documents
