#pragma once

#include "core/AppError.h"

#include <QString>

class Session;
struct RasterChannel;

// The raster menu and the selected frequency raster.
namespace raster
{

// Builds the raster menu items from <App>/*.map (listing order) and finds the start-up raster.
void BuildRasterMenu(Session& session);

// Path of the raster file of menu item k.
QString rasterPath(const Session& session, int k);

// Reads the raster file of menu item k into the raster table and the store's output IF and kind.
// A missing raster file or store ends the program (throws ProgramEnd) after its critical box.
// A store that cannot be read or written: the raster table stays as it was, the store as far as it
// takes its old records back, and the error is returned.
[[nodiscard]] AppError LoadRaster(Session& session, int k);

// The raster menu's click: check item k, read it, check the working mode, write the channel list,
// relabel the output-channel list and refresh the Expert panel. A store that cannot take the raster
// is shown in the system error report.
void SelectRaster(Session& session, int k);
// SelectRaster for commands with their own report: the store's error is returned, not shown. When
// the raster could not be loaded, the previous raster stays selected. (A channel list that cannot be
// written is still shown here, as by SelectRaster.)
[[nodiscard]] AppError trySelectRaster(Session& session, int k);

QString CurrentRasterName(const Session& session);
bool RasterFitsWorkingMode(const Session& session);

// Raster output IF of a position: NormaliseToIf of its frequency text without commas.
int positionIf(const RasterChannel& position);
// Label of entry p of the output-channel list: "Ch 1 ( 10964MHz )" or "UB 1 ( ... )".
QString channelLabel(const Session& session, int p);

} // namespace raster
