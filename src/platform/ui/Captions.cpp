#include "platform/ui/Captions.h"

#include "core/MessageCatalogue.h"
#include "core/Session.h"

QString caption(const Session& session, int number, const QString& designText)
{
    // An empty text of the catalogue is a caption too (the German second Device item has none);
    // only a language the catalogue does not know gives nothing at all.
    if (session.language < 0 || session.language > 2)
        return designText;
    return GetMessageText(session, number);
}
