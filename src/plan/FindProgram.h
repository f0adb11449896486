#pragma once

#include "core/Controls.h"
#include "platform/Dialog.h"
#include "satellites/ProgramSearch.h"

#include <QList>
#include <QString>

class Session;

// The Find Program window `frmFind`: part of a program name in `txtFind`, the programs of every
// satellite list that carry it in `lstResults` (program, satellite, frequency, polarisation, band,
// symbol rate), and OK, which assigns the chosen program's transponder to the output channel
// selected on the Standard page, through Add with all its rules and boxes. Modeless: the user may
// pick another output channel and assign the next program.
class FindProgram : public Dialog
{
public:
    static inline const QString Name = QStringLiteral("frmFind");

    explicit FindProgram(Session& session);
    QString name() const override { return Name; }

    // The search text changed: the results follow it.
    void txtFind_Change();
    // OK, or a double click on a result: the selected program is assigned.
    void cmdOK_Click();
    void cmdCancel_Click() { unload(); }

    const QList<ProgramHit>& hits() const { return m_hits; }

    QString caption;
    QString columns; // the headings of lstResults, TAB between them
    TextControl txtFind;
    ListControl lstResults; // one item per hit, its columns TAB-separated
    Control cmdOK;
    Control cmdCancel;

private:
    Session& m_s;
    QList<ProgramHit> m_hits;
};

namespace findprogram
{
// Edit > Find Program: opens the window, or brings it to the front.
void mFind_Click(Session& session);

// Assigns the hit's transponder to the output channel selected on the Standard page: the input set
// to the hit's satellite and band is chosen for assignment, its input frequency taken from the
// list, and Add runs. Without such an input the user is told which setting is needed, and offered
// to set the first unused input to it.
void assign(Session& session, const ProgramHit& hit);
} // namespace findprogram
