#pragma once

#include "platform/ui/DialogView.h"

class PlanCanvas;
class PlanWindow;
class QtWindows;

// The frequency-plan window: a resizable window around the plan's drawing. Every sync draws the
// plan as it stands now.
class PlanView : public DialogView
{
    Q_OBJECT
public:
    PlanView(PlanWindow& window, FormBinder::Runner runner, QWidget* parent = nullptr);

    PlanCanvas* picPlan = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    PlanWindow& m_window;
};

// Registers the views of the plan's windows: the frequency plan and Find Program.
void registerPlanViews(QtWindows& windows);
