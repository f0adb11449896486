#include "plan/WorkingModes.h"

#include "core/DeviceTables.h"
#include "core/FileSystem.h"
#include "core/MessageCatalogue.h"
#include "core/Session.h"

namespace modes {

void FillWorkingModeList(Session& s)
{
    const int keep = s.form.cbxCfg.index;
    s.form.cbxCfg.items.clear();
    for (int m = 0; m < s.WorkingModeCount; ++m)
        s.form.cbxCfg.items << GetMessageText(s, device::workingModeCaptionMessage(m));
    s.form.cbxCfg.index = keep < s.form.cbxCfg.count() ? keep : -1;
}

void setScrollValue(Session& s, int value)
{
    s.form.vscrCfg.value = value;
    vscrCfg_Change(s);
}

void vscrCfg_Change(Session& s)
{
    s.WorkingMode = s.form.vscrCfg.value;
    if (s.WorkingMode < s.form.cbxCfg.count())
        s.form.cbxCfg.index = s.WorkingMode;
    ShowModePicture(s, device::workingModePicture(s.WorkingMode));
}

void cbxCfg_Click(Session& s)
{
    if (s.form.cbxCfg.index >= 0)
        setScrollValue(s, s.form.cbxCfg.index);
}

void ShowModePicture(Session& s, const QString& picture)
{
    const QString path = s.appPath(picture);
    s.form.picCfg.path = fs::FileExists(path) ? path : QString();
}

} // namespace modes
