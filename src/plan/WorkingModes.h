#pragma once

#include <QString>

class Session;

// The working-mode list, its scroll bar and the mode picture. The list's selection and the scroll
// bar's value are the mode; WorkingMode follows the scroll bar.
namespace modes
{

// Fills the working-mode list with the captions of the first WorkingModeCount modes, keeping the
// selected entry.
void FillWorkingModeList(Session& session);
// Sets the scroll bar's value as the program does (kept within its range); its reaction runs
// only when the value changes, as a scroll bar's does.
void setScrollValue(Session& session, int value);
// Selects a mode in the list as the program does and runs the list's reaction.
void selectMode(Session& session, int index);

// The scroll bar moved: the list follows, WorkingMode takes the value, and a mode that the
// selected raster does not suit falls back to Broadband after msg::WorkingModeNotApplicable.
void vscrCfg_Change(Session& session);
// A mode chosen from the list: its picture, the scroll bar, a rebuilt channel list.
void cbxCfg_Click(Session& session);

// Shows a mode picture (path relative to the application folder). A picture that is missing or
// cannot be read leaves the picture box empty.
void ShowModePicture(Session& session, const QString& picture);
// Whether a picture box can load this file (BMP, ICO or JPEG, judged by its header).
bool pictureReadable(const QString& path);

// The frequency windows of the current WorkingMode (0 for a mode outside 0..6). x is the
// downlink frequency being checked.
int ModeIfLow(const Session& session);
int ModeIfHigh(const Session& session);
int ModeSatLow(const Session& session, double x);
int ModeSatHigh(const Session& session, double x);

} // namespace modes
