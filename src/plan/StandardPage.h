#pragma once

#include "core/AppError.h"

class Session;
struct OutputChannel;

// Reactions of the Standard page: the four inputs, the assignment row and what keeps the channel
// plan in step with them.
namespace standard
{

// Inputs. A selection that equals the list's remembered index changes nothing; otherwise channels
// that use the input with another satellite or band may be deleted after a question.
void cbxSat_Click(Session& session, int input);
void cbxSatBd_Click(Session& session, int input);
void cbxDiseqc_Click(Session& session, int input);

// Assignment row.
void cbxLnbSel_Click(Session& session);
void cbxUCh_Click(Session& session);
void cmdAdd_Click(Session& session);
void cmdRemove_Click(Session& session);
// Enter in the input-frequency field: Add, then the field's whole text is selected.
void txtInFreq_Enter(Session& session);
// The field gets the focus: its whole text is selected.
void txtInFreq_GotFocus(Session& session);

// Help topics of the context-help pop-ups in the current language.
int frSettingsHelpTopic(const Session& session);
int cmdCreateHelpTopic(const Session& session);

// The output channel served by raster position p (0..8): the raster names it; a position without
// a valid number serves p + 1.
int channelNumberOf(const Session& session, int p);
OutputChannel& outputChannelOf(Session& session, int p);

// Writes output channel position p through to its store record, with the raster's output IF and
// the recommended levels. A position outside 0..8: msg::TransponderMissingNoExpertUpdate, nothing written.
// Returns the store's error when the record cannot be read or written.
[[nodiscard]] AppError StoreChannel(Session& session, int p);

// True when no output channel uses the input with a satellite other than `satellite` or a band
// other than `band`. Always true for "unused".
bool InputStillMatches(const Session& session, int input, int satellite, int band);

// Clears every output channel of the input whose satellite or band differs, writes each cleared
// channel through to the store and rebuilds the channel list. Stops at the first channel the store
// cannot take and returns its error; that channel and the ones after it stay.
[[nodiscard]] AppError DeleteInvolvedEntries(Session& session, int input, int satellite, int band);

// Empties output channel position p and writes it through to the store, so that the device data
// file, written from the store, no longer programs it. User band positions keep their record.
// When the store cannot take it, the channel stays as it was and the store's error is returned.
[[nodiscard]] AppError clearPosition(Session& session, int p);

// Back to the Standard page: the input lists take the LnbInput records, running their reactions.
void showStandardPage(Session& session);
// The input lists take the LnbInput records, running their reactions, whichever page shows.
void takeInputs(Session& session);

// Selects position p in the output-channel list (-1: no selection) and runs its reaction.
void selectOutputChannel(Session& session, int p);
// Selects an entry of an input's list and runs the list's reaction, as the user's click does.
void selectSatellite(Session& session, int input, int index);
void selectBand(Session& session, int input, int index);
void selectDiseqc(Session& session, int input, int index);
void selectInput(Session& session, int lnbIndex);

} // namespace standard
