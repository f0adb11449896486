#pragma once

#include "platform/ui/DialogView.h"

class PlanCanvas;
class PlanWindow;
class QtWindows;

// The frequency-plan window: a resizable window around the plan's drawing. Every sync draws the
// plan as it stands now. Escape and Ctrl+W close it as its close box does.
class PlanView : public DialogView
{
    Q_OBJECT
public:
    PlanView(PlanWindow& window, FormBinder::Runner runner, QWidget* parent = nullptr);

    PlanCanvas* picPlan = nullptr;

    // Escape: the window closes (through its close box's reaction), not just hides.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    PlanWindow& m_window;
};

// Registers the views of the plan's windows: the frequency plan and Find Program.
void registerPlanViews(QtWindows& windows);
