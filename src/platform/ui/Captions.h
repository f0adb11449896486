#pragma once

#include <QString>

class Session;

// The catalogue's text of `number` in the session's current language, an empty text included, or
// `designText` when the session's language is none the catalogue has.
QString caption(const Session& session, int number, const QString& designText);
