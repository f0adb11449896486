#include "app/ui/TabStrip.h"

#include "platform/ui/Twips.h"

#include <QTabBar>

namespace
{

// Height of the tabs: low enough to end above the page boxes even in the smallest window, whose
// pages begin about 360 twips below the top of the tab strip.
constexpr int TabHeight = 300;

class LowTabs : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        return {QTabBar::tabSizeHint(index).width(), twips::toPixels(TabHeight)};
    }
};

} // namespace

TabStrip::TabStrip(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new LowTabs(this));
}
