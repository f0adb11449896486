/*
 * A seam for the time of day and the date: SystemClock declares the system's reading, and
 * FixedClock returns the values it holds.
 */
#pragma once

#include <QDate>

class Clock
{
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() const = 0;
    virtual QDate today() const = 0;
};

class SystemClock : public Clock
{
public:
    double secondsSinceMidnight() const override;
    QDate today() const override;
};

class FixedClock : public Clock
{
public:
    FixedClock(double seconds, QDate date) : m_seconds(seconds), m_date(date) {}
    double secondsSinceMidnight() const override { return m_seconds; }
    QDate today() const override { return m_date; }
    /* Moves only the seconds; the date stays the one given at construction. */
    void set(double seconds) { m_seconds = seconds; }

private:
    double m_seconds;
    QDate m_date;
};
