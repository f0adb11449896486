#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

// Colours of the design are written as 0x00BBGGRR: blue, green and red bytes from high to low.
QColor colourFromBgr(std::uint32_t bgr);

// The platform's palette with every colour set explicitly, for a widget that keeps the default
// colours inside a coloured parent (a palette that sets nothing would inherit the parent's).
QPalette platformPalette();

namespace bgr
{
constexpr std::uint32_t WindowBlue = 0x00FA7D15; // red 21, green 125, blue 250
constexpr std::uint32_t LightYellow = 0x00C0FFFF;
constexpr std::uint32_t White = 0x00FFFFFF;
constexpr std::uint32_t Black = 0x00000000;
} // namespace bgr
