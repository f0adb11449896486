/*
 * Fills the source-choice dialog with message texts and the given sources, and keeps the source
 * that OK confirms; the first source starts selected, or none when the list is empty.
 */
#include "satellites/SourceChoice.h"

#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"

SourceChoice::SourceChoice(Session& s, const QStringList& sources)
{
    caption = GetMessageText(s, msg::ChooseSatelliteTitle);
    cbxSource.items = sources;
    cbxSource.index = sources.isEmpty() ? -1 : 0;
    cmdOK.caption = QStringLiteral("OK");
    cmdCancel.caption = GetMessageText(s, msg::SatelliteCancelButton);
}

void SourceChoice::cmdOK_Click()
{
    m_chosen = cbxSource.text();
    unload();
}

void SourceChoice::cmdCancel_Click()
{
    // Cancel clears any earlier choice, so chosen() reads empty.
    m_chosen.clear();
    unload();
}
