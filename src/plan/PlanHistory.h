#pragma once

#include "plan/PlanSnapshot.h"

#include <functional>
#include <optional>
#include <vector>

class Session;

// Undo and Redo of the plan's changes. Every user command runs through run(): when the command
// changed the plan (inputs, assignments, raster, working mode, the store's records), the plan as
// it was before goes onto the undo list and the redo list is emptied. Undo puts the plan, the
// store and every page back as they were; Redo takes the change again. The history lives for the
// run of the program.
class PlanHistory
{
public:
    // Runs a user's command; a command that runs inside another (a dialog's reaction while its
    // command is open) belongs to the outer one.
    void run(Session& session, const std::function<void()>& command);

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    void undo(Session& session);
    void redo(Session& session);
    // The running command changes the plan without leaving a step to undo (the first-show set-up).
    void leaveNoStep() { m_noStep = true; }

private:
    void record(Session& session, const PlanSnapshot& before);

    // The plan as the last command left it. A user's pick is written into its control's mirror
    // before the command that reacts to it runs, so the plan before a command is this one, not
    // what the session holds when the command starts.
    std::optional<PlanSnapshot> m_settled;
    std::vector<PlanSnapshot> m_undo;
    std::vector<PlanSnapshot> m_redo;
    int m_depth = 0;
    bool m_noStep = false; // the running command leaves no step: Undo, Redo, the set-up
};
