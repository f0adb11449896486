#pragma once

class Session;

// The reactions of the "?" menu: the help's contents (also F1) and the About box.
namespace helpmenu
{

// ? > Help and F1 anywhere in the main window.
void mHHelp_Click(Session& session);
// ? > About: opens the About box, or brings the open one to the front.
void mHAbout_Click(Session& session);

} // namespace helpmenu
