#pragma once

class Session;

// Steps of the program's shell that start-up and shutdown call at their place: picture menus,
// the stored language and its captions, the help windows. Each does what exists so far.
namespace shell
{

void MakePictureMenus(Session& session);
void SetMenuColours(Session& session);
// Reads the stored settings and applies the language (captions, working-mode list).
void ReadStoredSettings(Session& session);
// The language set-up with the current language: captions, raster menu and raster selection.
void ApplyLanguage(Session& session);
void CloseAllHelp(Session& session);
// Opens the help at a numbered topic (the help window joins with its own work; until then the
// topic is only remembered).
void ShowHelpTopic(Session& session, int topic);

} // namespace shell
