#pragma once

#include <QString>

class Session;

// The working-mode list, its scroll bar and the mode picture.
namespace modes {

// Fills the working-mode list with the captions of the first WorkingModeCount modes, keeping the
// selected entry.
void FillWorkingModeList(Session& session);
// Sets the scroll bar's value as the program does and runs its reaction.
void setScrollValue(Session& session, int value);
void vscrCfg_Change(Session& session);
void cbxCfg_Click(Session& session);
// Shows a mode picture (path relative to the application folder).
void ShowModePicture(Session& session, const QString& picture);

} // namespace modes
