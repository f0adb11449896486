#pragma once

#include <QList>
#include <QString>

class Session;

// The plan check: what in the plan as it stands would make the converter's output go wrong, told
// per output channel in a sentence a technician understands. It only reads the plan.
namespace plancheck
{

enum class Severity { Warning, Error };

struct Finding {
    int channel = 0; // output channel 1..9
    Severity severity = Severity::Error;
    QString text;
};

// How far a level may stray from HW.cfg's recommended one before the check warns.
constexpr int AgcTolerance = 5;
constexpr int AmplifierStepTolerance = 1;

// Every finding, by channel. Reads the channel plan store and the satellite lists.
QList<Finding> CheckPlan(Session& session);

// "Ch3 error: ..." in the session's language.
QString findingLine(const Session& session, const Finding& finding);
// Error when any finding is one, Warning when there are only warnings; nothing without findings.
bool hasErrors(const QList<Finding>& findings);

// File > Check Plan...: the findings in one box, or that there are none.
void mCheckPlan_Click(Session& session);

} // namespace plancheck
