/*
 * Converts twips to pixels and back at the primary screen's logical dpi, which is looked up again
 * at each call.
 */
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace twips
{

namespace
{
constexpr double TwipsPerInch = 1440.0;
constexpr double DefaultDpi = 96.0;
} // namespace

double pixelsPerTwip()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen && screen->logicalDotsPerInch() > 0 ? screen->logicalDotsPerInch() : DefaultDpi;
    return dpi / TwipsPerInch;
}

int toPixels(int twips)
{
    // At 96 dpi, 100 twips are 6.67 pixels, rounded to 7; fromPixels(7) gives 105, so a round trip
    // can drift.
    return static_cast<int>(std::lround(twips * pixelsPerTwip()));
}

int fromPixels(int pixels)
{
    return static_cast<int>(std::lround(pixels / pixelsPerTwip()));
}

QSize size(int width, int height)
{
    return QSize(toPixels(width), toPixels(height));
}

QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace twips
