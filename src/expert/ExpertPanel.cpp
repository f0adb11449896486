#include "expert/ExpertPanel.h"

#include "core/Session.h"

namespace expert
{

void GotoRecordSet(Session& s, int n)
{
    if (n >= 1 && n <= device::ChannelCount)
        s.rs_current = n;
}

void FillExpertOverview(Session&) {}

} // namespace expert
