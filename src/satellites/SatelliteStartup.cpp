/*
 * Gives the session a satellite list of two fixed entries and deletes the temporary band store
 * file Test.db.
 */
#include "satellites/SatelliteStartup.h"

#include "core/Session.h"

#include <QFile>

namespace satellites {

void BuildSatelliteList(Session& s) { s.SatelliteList = {QStringLiteral("unused"), QStringLiteral("user-defined")}; }
void LoadSatelliteBands(Session&, int) {}
void ClearBandStore(Session& s) { QFile::remove(s.tempPath(QStringLiteral("Test.db"))); }

} // namespace satellites
