#pragma once

class Session;

// Fills the per-band store with the transponders of the satellite with this index in the
// satellite list of the input selected in cbxLnbSel (the index FillInputFrequencyChoice passes).
// "unused" and "user-defined" leave the store as it is; a listed satellite whose file is missing
// leaves it empty.
void LoadSatelliteBands(Session& session, int satelliteIndex);

// Offers the transponders of the band of the input selected in cbxLnbSel as input frequencies:
// the disabled text field for "unused", the enabled one for "user-defined", otherwise cbxInFreq
// with the band's frequencies in file order (msg::SatelliteFileUnreadable when there are none).
void FillInputFrequencyChoice(Session& session);
