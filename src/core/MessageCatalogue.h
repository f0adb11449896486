#pragma once

#include <QString>

class Session;

// Every language-dependent text of the program, by number.
// language: 0 German, 1 English, 2 the third language; deviceName: read at the moment of the call.
QString GetMessageText(int number, int language, const QString& deviceName);
// The same with the session's current language and device name.
QString GetMessageText(const Session& session, int number);
