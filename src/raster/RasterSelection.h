#pragma once

#include <QString>

class Session;
struct RasterChannel;

// The raster menu and the selected frequency raster. Reading a raster into the plan and the raster
// menu's click are the plan's (plan/RasterChoice.h).
namespace raster
{

// Builds the raster menu items from <App>/*.map (listing order) and finds the start-up raster.
void BuildRasterMenu(Session& session);

// Path of the raster file of menu item k.
QString rasterPath(const Session& session, int k);

QString CurrentRasterName(const Session& session);
bool RasterFitsWorkingMode(const Session& session);

// Raster output IF of a position: NormaliseToIf of its frequency text without commas.
int positionIf(const RasterChannel& position);
// Label of entry p of the output-channel list: "Ch 1 ( 10964MHz )" or "UB 1 ( ... )".
QString channelLabel(const Session& session, int p);

} // namespace raster
