#pragma once

#include "plan/FrequencyPlan.h"

#include <QWidget>
#include <functional>

// Draws a frequency plan to scale: the output band 950 to 2150 MHz left to right, the working
// mode's window shaded, each channel as a band of its occupied width in its input's colour (red on
// a conflict), user bands as markers. A click on a channel reports its raster position.
class PlanCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit PlanCanvas(QWidget* parent = nullptr);

    void setPlan(const FrequencyPlan& plan);
    const FrequencyPlan& plan() const { return m_plan; }
    void setCaptions(const QString& conflict, const QString& window);
    void onChannelClicked(std::function<void(int position)> handler) { m_clicked = std::move(handler); }

    // The horizontal pixel of a frequency and back, for the widget's present width.
    double xOf(double mhz) const;
    double mhzAt(double x) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void drawLegend(class QPainter& painter) const;
    void drawScale(QPainter& painter) const;
    void drawChannel(QPainter& painter, const FrequencyPlan::Channel& channel) const;

    FrequencyPlan m_plan;
    QString m_conflictCaption;
    QString m_windowCaption;
    std::function<void(int)> m_clicked;
};
