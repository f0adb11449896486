/*
 * Keeps undo and redo stacks of PlanSnapshots around each top-level command: run takes the settled
 * plan, runs the command, and records a step only when the plan changed.
 */
#include "plan/PlanHistory.h"

#include "core/Session.h"

void PlanHistory::run(Session& s, const std::function<void()>& command)
{
    if (m_depth > 0) {
        command();
        return;
    }
    const PlanSnapshot before = m_settled ? *m_settled : PlanSnapshot(s);
    m_noStep = false;
    ++m_depth;
    try {
        command();
    } catch (...) {
        // A command that ends in a report or the program's end may have changed the plan first.
        --m_depth;
        record(s, before);
        throw;
    }
    --m_depth;
    record(s, before);
}

void PlanHistory::record(Session& s, const PlanSnapshot& before)
{
    m_settled.emplace(s);
    if (m_noStep) {
        m_noStep = false;
        return;
    }
    if (before.samePlan(*m_settled))
        return;
    m_undo.push_back(before);
    m_redo.clear();
}

void PlanHistory::undo(Session& s)
{
    if (m_undo.empty() || s.form.busy)
        return;
    m_redo.emplace_back(s);
    const PlanSnapshot back = m_undo.back();
    m_undo.pop_back();
    back.restoreAsTaken(s);
    // When Undo runs as a command through run(), this makes the following record only refresh
    // m_settled instead of pushing the restore as a new step.
    m_noStep = true;
}

void PlanHistory::redo(Session& s)
{
    if (m_redo.empty() || s.form.busy)
        return;
    m_undo.emplace_back(s);
    const PlanSnapshot again = m_redo.back();
    m_redo.pop_back();
    again.restoreAsTaken(s);
    m_noStep = true;
}
