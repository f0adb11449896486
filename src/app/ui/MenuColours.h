#pragma once

#include <QPalette>
#include <QProxyStyle>

class QWidget;

// The main window's menus in the window's colours: white on the window blue; the highlighted item
// dark blue on white, which reads as well as white on the window blue does not; an item that cannot
// be chosen pale blue, plainly apart from the white ones. The platform's style draws the menus with
// these colours, except for the face of a drop-down menu, which that style would tint and which is the
// exact window blue here, and the box of an item that is not checked, which is not drawn.
class MenuColours : public QProxyStyle
{
public:
    explicit MenuColours(QObject* owner);

    // Gives the menu bar or one of its menus the colours.
    void apply(QWidget* menu);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    QPalette m_palette;
};
