#pragma once

class Session;

// Reactions of the Standard page: the inputs and the assignment row.
namespace standard {

void cbxSat_Click(Session& session, int input);
void cbxSatBd_Click(Session& session, int input);
void cbxDiseqc_Click(Session& session, int input);
void cbxLnbSel_Click(Session& session);
void cbxUCh_Click(Session& session);
void cmdAdd_Click(Session& session);
void cmdRemove_Click(Session& session);

// Selects position p in the output-channel list (-1: no selection) and runs its reaction.
void selectOutputChannel(Session& session, int p);
// Selects an entry of an input's list and runs the list's reaction, as the user's click does.
void selectSatellite(Session& session, int input, int index);
void selectBand(Session& session, int input, int index);
void selectDiseqc(Session& session, int input, int index);

} // namespace standard
