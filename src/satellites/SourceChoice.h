#pragma once

#include "core/Controls.h"
#include "platform/Dialog.h"

#include <QString>
#include <QStringList>

class Session;

// The modal choice of the satellite to import from a channels.conf that holds services of several
// (window `dlgSource`): its sources in a list, OK and Cancel.
class SourceChoice : public Dialog
{
public:
    static inline const QString Name = QStringLiteral("dlgSource");

    SourceChoice(Session& session, const QStringList& sources);
    QString name() const override { return Name; }

    void cmdOK_Click();
    void cmdCancel_Click();

    // The source chosen with OK; empty when the choice was cancelled or the window closed.
    QString chosen() const { return m_chosen; }

    QString caption;
    ListControl cbxSource;
    Control cmdOK;
    Control cmdCancel;

private:
    QString m_chosen;
};
