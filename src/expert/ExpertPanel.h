#pragma once

class Session;

// The Expert page: one store record at a time, and the overview of all nine.
namespace expert
{

void GotoRecordSet(Session& session, int n);
void FillExpertOverview(Session& session);

} // namespace expert
