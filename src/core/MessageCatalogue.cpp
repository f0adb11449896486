#include "core/MessageCatalogue.h"

#include "core/Session.h"

// Placeholder until the catalogue lands.
QString GetMessageText(int, int, const QString&) { return QString(); }

QString GetMessageText(const Session& session, int number)
{
    return GetMessageText(number, session.language, session.DeviceName);
}
