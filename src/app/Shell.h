#pragma once

class Session;

// Steps of the program's shell that start-up and shutdown call at their place: picture menus,
// the stored language and its captions. Each does what exists so far.
namespace shell
{

void MakePictureMenus(Session& session);
void SetMenuColours(Session& session);
// Reads the stored settings and applies the language (captions, working-mode list).
void ReadStoredSettings(Session& session);
// The language set-up with the current language: captions, raster menu and raster selection.
void ApplyLanguage(Session& session);

} // namespace shell
