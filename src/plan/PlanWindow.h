#pragma once

#include "plan/FrequencyPlan.h"
#include "platform/Dialog.h"

#include <QString>

class Session;

// The frequency-plan window `frmPlan`: the output band with the plan drawn to scale. Modeless; it
// shows the plan as it stands whenever it is shown again, so it follows every change at once.
class PlanWindow : public Dialog
{
public:
    static inline const QString Name = QStringLiteral("frmPlan");

    explicit PlanWindow(Session& session) : m_s(session) {}
    QString name() const override { return Name; }

    // The window's caption in the current language.
    QString caption() const;
    // Caption of the conflict colour's legend entry and of the working mode's window.
    QString conflictCaption() const;
    QString windowCaption() const;
    // The plan as the session holds it now.
    FrequencyPlan plan() const { return buildFrequencyPlan(m_s); }

    // A click on the channel drawn at raster position p: the assignment row takes it, as a click
    // in the output-channel list does.
    void Channel_Click(int position);
    void Form_Unload() { unload(); }

private:
    Session& m_s;
};

namespace planview
{
// View > Frequency Plan: opens the window, or brings it to the front.
void mPlan_Click(Session& session);
} // namespace planview
