#pragma once

#include <QString>

class Session;

// The catalogue's text of `number` in the session's current language, or `designText` when the
// catalogue has no text for it.
QString caption(const Session& session, int number, const QString& designText);
