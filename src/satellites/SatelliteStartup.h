#pragma once

class Session;

// Start-up and shutdown steps of the satellite lists.
namespace satellites {

void BuildSatelliteList(Session& session);
void LoadSatelliteBands(Session& session, int input);
// Deletes the per-band store <TEMP>Test.db.
void ClearBandStore(Session& session);

} // namespace satellites
