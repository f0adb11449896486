#include "app/ui/MenuColours.h"

#include "platform/ui/BgrColour.h"

#include <QMenu>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>
#include <qdrawutil.h>

MenuColours::MenuColours(QObject* owner)
{
    setParent(owner);
    const QColor blue = colourFromBgr(bgr::WindowBlue);
    const QColor white = colourFromBgr(bgr::White);
    const QColor darkBlue(0, 40, 110);
    const QColor paleBlue(140, 188, 247);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = group == QPalette::Disabled ? paleBlue : white;
        // Light too: the style would etch a greyed item's text in it.
        for (const QPalette::ColorRole face :
             {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::Light})
            m_palette.setColor(group, face, blue);
        for (const QPalette::ColorRole ink : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            m_palette.setColor(group, ink, text);
        m_palette.setColor(group, QPalette::Highlight, white);
        m_palette.setColor(group, QPalette::HighlightedText, darkBlue);
    }
}

void MenuColours::apply(QWidget* menu)
{
    menu->setStyle(this);
    menu->setPalette(m_palette);
}

void MenuColours::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    if (element == PE_PanelMenu) {
        // The face in the window blue, edged a little darker so that it stands apart from the
        // window behind it, as the platform's style edges its own.
        const QBrush face = option->palette.window();
        qDrawPlainRect(painter, option->rect, face.color().darker(160), 1, &face);
        return;
    }
    // A menu item that can be checked shows a mark when it is checked, and nothing when it is not.
    if (element == PE_IndicatorCheckBox && qobject_cast<const QMenu*>(widget) && (option->state & State_Off))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
