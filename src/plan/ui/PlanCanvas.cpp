/*
 * Paints a FrequencyPlan onto a widget and maps left clicks back to raster positions. The plan is
 * held by copy, and each setter schedules a repaint. xOf and mhzAt use the same margins, so
 * painting and hit testing agree at any width. A paint draws the band, the shaded window and the
 * scale, then the channels in three passes so carried channels lie over free ones and assigned
 * user bands lie on top, and finally the legend row. A click inside the band height is turned into
 * a frequency, looked up in the plan, and the resulting position is reported to the handler set by
 * onChannelClicked.
 */
#include "plan/ui/PlanCanvas.h"

#include "platform/ui/BgrColour.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace
{

// The pixel layout from the top: the legend row, then the band of 170 pixels, then the scale under
// it.
constexpr int Margin = 24;
constexpr int LegendHeight = 28;
constexpr int BandTop = LegendHeight + 16;
constexpr int BandBottom = BandTop + 170;
constexpr int ScaleHeight = 30;
// The narrowest width a channel box is drawn with, so very narrow channels stay visible and
// clickable.
constexpr double MinimumPixels = 3;
const QColor WindowShade(214, 232, 255);
const QColor OutsideShade(236, 236, 236);

} // namespace

PlanCanvas::PlanCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picPlan"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // The minimum height fits the band and the scale beneath it.
    setMinimumSize(640, BandBottom + ScaleHeight + 4);
}

QSize PlanCanvas::sizeHint() const
{
    return {1000, BandBottom + ScaleHeight + 8};
}

void PlanCanvas::setPlan(const FrequencyPlan& plan)
{
    m_plan = plan;
    update();
}

void PlanCanvas::setCaptions(const QString& conflict, const QString& window)
{
    m_conflictCaption = conflict;
    m_windowCaption = window;
    update();
}

double PlanCanvas::xOf(double mhz) const
{
    // The result of FrequencyPlan::fraction is spread across the width less one margin on each
    // side. Example: at width 1048, 1000 pixels remain, so a fraction of 0.5 gives x 524.
    return Margin + FrequencyPlan::fraction(mhz) * (width() - 2 * Margin);
}

double PlanCanvas::mhzAt(double x) const
{
    // The span is at least 1 pixel, so a widget no wider than both margins never divides by zero.
    const double span = std::max(1, width() - 2 * Margin);
    // This is the inverse of xOf: an x equal to Margin gives BandLow.
    return FrequencyPlan::BandLow + (x - Margin) / span * (FrequencyPlan::BandHigh - FrequencyPlan::BandLow);
}

void PlanCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF band(xOf(FrequencyPlan::BandLow), BandTop,
                      xOf(FrequencyPlan::BandHigh) - xOf(FrequencyPlan::BandLow), BandBottom - BandTop);
    painter.fillRect(band, OutsideShade);
    // An empty or inverted window draws no shade.
    if (m_plan.windowHigh > m_plan.windowLow) {
        painter.fillRect(QRectF(xOf(m_plan.windowLow), BandTop,
                                xOf(m_plan.windowHigh) - xOf(m_plan.windowLow), BandBottom - BandTop),
                         WindowShade);
    }
    painter.setPen(Qt::gray);
    painter.drawRect(band);
    drawScale(painter);
    // First pass: every channel that is free or is a user band.
    for (const FrequencyPlan::Channel& c : m_plan.channels) {
        if (!c.assigned() || c.userBand)
            drawChannel(painter, c);
    }
    // Carried channels on top of free positions and user bands.
    for (const FrequencyPlan::Channel& c : m_plan.channels) {
        if (c.assigned() && !c.userBand)
            drawChannel(painter, c);
    }
    // The last pass draws the assigned user bands again, this time over the carried channels.
    for (const FrequencyPlan::Channel& c : m_plan.channels) {
        if (c.assigned() && c.userBand)
            drawChannel(painter, c);
    }
    drawLegend(painter);
}

void PlanCanvas::drawScale(QPainter& painter) const
{
    painter.setPen(Qt::black);
    const QFontMetrics metrics = painter.fontMetrics();
    // Ticks fall every 50 MHz from BandLow. Every 200 MHz from BandLow, and at BandHigh, the tick
    // is longer and numbered; with BandLow 950 that is 950, 1150, 1350 and so on.
    for (int f = FrequencyPlan::BandLow; f <= FrequencyPlan::BandHigh; f += 50) {
        const double x = xOf(f);
        const bool labelled = (f - FrequencyPlan::BandLow) % 200 == 0 || f == FrequencyPlan::BandHigh;
        painter.drawLine(QPointF(x, BandBottom), QPointF(x, BandBottom + (labelled ? 7 : 4)));
        if (labelled) {
            const QString text = QString::number(f);
            // The number is centred under its tick by half its width.
            painter.drawText(
                QPointF(x - metrics.horizontalAdvance(text) / 2.0, BandBottom + 8 + metrics.ascent()), text);
        }
    }
    const QString unit = QStringLiteral("MHz");
    // The unit is right-aligned at the margin, one text line below the numbers.
    painter.drawText(QPointF(width() - Margin - metrics.horizontalAdvance(unit),
                             BandBottom + 10 + metrics.ascent() + metrics.height()),
                     unit);
}

void PlanCanvas::drawChannel(QPainter& painter, const FrequencyPlan::Channel& c) const
{
    double left = xOf(c.low());
    double right = xOf(c.high());
    // A box narrower than MinimumPixels is redrawn around the output frequency instead. Example:
    // with the output at x 300, it spans 298.5 to 301.5.
    if (right - left < MinimumPixels) {
        const double centre = xOf(c.outputIf);
        left = centre - MinimumPixels / 2;
        right = centre + MinimumPixels / 2;
    }
    const QColor colour = colourFromBgr(c.colour());
    // The box starts 22 pixels below the band top and ends 8 pixels above the band bottom.
    QRectF box(left, BandTop + 22, right - left, BandBottom - BandTop - 30);
    if (c.userBand) {
        // A user band: a dashed marker over the whole height, a red box when it carries a transponder.
        QPen pen(c.assigned() ? colourFromBgr(FrequencyPlan::ConflictColour) : QColor(90, 90, 90));
        pen.setStyle(Qt::DashLine);
        pen.setWidth(2);
        painter.setPen(pen);
        const double x = xOf(c.outputIf);
        painter.drawLine(QPointF(x, BandTop + 2), QPointF(x, BandBottom - 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
    } else if (c.assigned()) {
        // A carried channel is filled with its colour and outlined in a darker shade.
        painter.setPen(colour.darker(150));
        painter.setBrush(colour);
        painter.drawRect(box);
    } else {
        // A free position gets a dotted outline only.
        QPen pen(colour.darker(130));
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
    }
    // The label runs upwards along the channel, so close channels keep their labels apart.
    painter.save();
    // The origin sits at the output frequency near the box bottom, shifted by half the ascent so
    // the text, once rotated by -90 degrees, is centred on that line and runs upwards.
    painter.translate(xOf(c.outputIf) + painter.fontMetrics().ascent() / 2.0 - 1, box.bottom() - 4);
    painter.rotate(-90);
    painter.setPen(c.assigned() && !c.userBand ? Qt::black : QColor(70, 70, 70));
    painter.drawText(QPointF(0, 0), c.label);
    // Restoring undoes the translation and rotation before the next channel is drawn.
    painter.restore();
    // The brush is reset so that later outline-only rectangles are not filled.
    painter.setBrush(Qt::NoBrush);
}

void PlanCanvas::drawLegend(QPainter& painter) const
{
    const QFontMetrics metrics = painter.fontMetrics();
    double x = Margin;
    const double y = 8;
    // Each entry is a 14-pixel swatch followed by its text. x advances by the text width plus
    // fixed gaps, so the entries sit side by side in one row.
    auto entry = [&](const QColor& fill, const QString& text) {
        painter.setPen(fill.darker(150));
        painter.setBrush(fill);
        painter.drawRect(QRectF(x, y, 14, 14));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x + 20, y + 7 + metrics.ascent() / 2.0 - 1), text);
        x += 20 + metrics.horizontalAdvance(text) + 18;
    };
    // One swatch per input colour, labelled LNB1 to LNB4.
    for (int lnb = 1; lnb <= 4; ++lnb)
        entry(colourFromBgr(FrequencyPlan::inputColour(lnb)), QStringLiteral("LNB") + QString::number(lnb));
    entry(colourFromBgr(FrequencyPlan::ConflictColour), m_conflictCaption);
    entry(WindowShade, m_windowCaption);
    painter.setBrush(Qt::NoBrush);
}

void PlanCanvas::mousePressEvent(QMouseEvent* event)
{
    // Without a handler, clicks do nothing.
    if (event->button() != Qt::LeftButton || !m_clicked)
        return;
    const QPointF at = event->position();
    // Clicks above or below the band are ignored.
    if (at.y() < BandTop || at.y() > BandBottom)
        return;
    // A narrow channel is hard to hit: a few pixels either side count.
    int position = m_plan.positionAt(mhzAt(at.x()));
    // positionAt gives a negative number when no channel is found. The search then tries 1, 2 and
    // 3 pixels, left before right at each distance, and the first hit wins.
    for (int slack = 1; position < 0 && slack <= 3; ++slack) {
        position = m_plan.positionAt(mhzAt(at.x() - slack));
        if (position < 0)
            position = m_plan.positionAt(mhzAt(at.x() + slack));
    }
    if (position >= 0)
        m_clicked(position);
}
