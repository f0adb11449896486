#pragma once

#include <QRect>
#include <QSize>

// Design positions and sizes are kept in twips (1/1440 inch): 15 twips make one pixel at 96 dpi,
// and the screen's logical dpi scales that.
namespace twips
{

// Pixels per twip on the primary screen (1/15 at 96 dpi; 1/15 when no screen is known).
double pixelsPerTwip();
int toPixels(int twips);
int fromPixels(int pixels);
QSize size(int width, int height);
QRect rect(int left, int top, int width, int height);

} // namespace twips
