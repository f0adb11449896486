#include "platform/ui/Captions.h"

#include "core/MessageCatalogue.h"

QString caption(const Session& session, int number, const QString& designText)
{
    const QString text = GetMessageText(session, number);
    return text.isEmpty() ? designText : text;
}
