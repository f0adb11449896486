/*
 * Supplies the plan window's captions from the message catalogue and turns a click on a drawn
 * channel into the Standard page's output-channel selection.
 */
#include "plan/PlanWindow.h"

#include "core/DeviceTables.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Session.h"
#include "plan/StandardPage.h"

#include <memory>

QString PlanWindow::caption() const
{
    return GetMessageText(m_s, msg::PlanWindowTitle);
}

QString PlanWindow::conflictCaption() const
{
    return GetMessageText(m_s, msg::PlanConflict);
}

QString PlanWindow::windowCaption() const
{
    return GetMessageText(m_s, msg::PlanModeWindow);
}

void PlanWindow::Channel_Click(int position)
{
    // Positions outside the raster, or beyond the output-channel list's items, are ignored.
    if (position < 0 || position >= device::ChannelCount || position >= m_s.form.cbxUCh.count())
        return;
    standard::selectOutputChannel(m_s, position);
}

namespace planview
{

void mPlan_Click(Session& s)
{
    s.showModeless(PlanWindow::Name, [&s] { return std::make_unique<PlanWindow>(s); });
}

} // namespace planview
