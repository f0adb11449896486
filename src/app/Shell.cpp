#include "app/Shell.h"

#include "core/Session.h"
#include "plan/RasterChoice.h"
#include "plan/WorkingModes.h"
#include "raster/RasterSelection.h"

namespace shell
{

void MakePictureMenus(Session&) {}
void SetMenuColours(Session&) {}

void ReadStoredSettings(Session& s)
{
    modes::FillWorkingModeList(s);
}

void ApplyLanguage(Session& s)
{
    s.form.caption = s.DeviceName;
    modes::FillWorkingModeList(s);
    raster::BuildRasterMenu(s);
    const int k = s.CurrentRasterIndex < s.form.mRZrl.size() ? s.CurrentRasterIndex : 0;
    raster::SelectRaster(s, k);
}

} // namespace shell
