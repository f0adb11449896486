#pragma once

#include "core/AppError.h"

#include <QList>

class Session;

// The raster as the plan takes it: read into the raster table and the store, and the raster menu's
// click. The raster files and the menu itself are the raster room's (raster/RasterSelection.h).
namespace rasterchoice
{

// Reads the raster file of menu item k into the raster table and the store's output IF and kind.
// A missing raster file or store ends the program (throws ProgramEnd) after its critical box.
// A store that cannot be read or written: the raster table stays as it was, the store as far as it
// takes its old records back, and the error is returned.
[[nodiscard]] AppError LoadRaster(Session& session, int k);

// The raster menu's click: check item k, read it, check the working mode, write the channel list,
// relabel the output-channel list and let the pages above the plan follow (Session::
// onRasterSelected: the Expert page). A store that cannot take the raster is shown in the system
// error report.
void SelectRaster(Session& session, int k);
// SelectRaster for commands with their own report: the store's error is returned, not shown. When
// the raster could not be loaded, the previous raster stays selected. (A channel list that cannot be
// written is still shown here, as by SelectRaster.)
[[nodiscard]] AppError trySelectRaster(Session& session, int k);

// The output channels (1..9) that selecting menu item k would clear: assigned channels whose raster
// position in item k's file has no frequency. Empty when the file cannot be read (the selection
// itself reports that).
QList<int> channelsDroppedBy(const Session& session, int k);

// Says which assigned channels a raster change clears (msg::ChannelsDroppedByRaster with one line per
// channel). `cancellable`: OK and Cancel, true for OK; otherwise OK only (the change has already happened on
// disk and the plan follows it). True when there is nothing to say.
bool confirmDroppedChannels(Session& session, const QList<int>& channels, bool cancellable);

} // namespace rasterchoice
