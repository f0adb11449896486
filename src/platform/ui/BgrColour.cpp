/*
 * Turns design colours into QColor values and builds a palette with every entry explicitly set.
 */
#include "platform/ui/BgrColour.h"

#include <QGuiApplication>

QColor colourFromBgr(std::uint32_t bgr)
{
    // Red is the low byte: 0x00C0FFFF gives red 255, green 255 and blue 192; the top byte is
    // ignored.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QPalette platformPalette()
{
    const QPalette base = QGuiApplication::palette();
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(g, r, base.brush(g, r));
        }
    }
    return palette;
}
