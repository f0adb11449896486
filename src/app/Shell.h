#pragma once

#include <QString>

class Session;

// Steps of the program's shell that start-up, the Language and Device menus and the raster editor
// call at their place: the menus' look, the language with its captions, and the stored language.
namespace shell
{

void MakePictureMenus(Session& session);
void SetMenuColours(Session& session);

// The Language menu: item k chosen (0 German, 1 English, 2 the third language).
void mLng_Click(Session& session, int k);
// Applies the current language to the main window: captions, raster menu, raster selection (with
// all its effects), working-mode list, the language's check mark.
void InitSpeech(Session& session);
// Rebuilds the raster menu from the raster files of the application folder.
void UpdRasMenu(Session& session);

// Where the language is stored: the device name followed by "_Duvizivire", value "Language".
QString settingsApplication(const Session& session);
inline constexpr const char* LanguageValue = "Language";
// Start-up: the stored language (English when none, or when the stored text is not 0, 1 or 2)
// is chosen as from the Language menu.
void ReadStoredSettings(Session& session);
// The stored language as start-up chooses it (0 German, 1 English, 2 the third language).
int StoredLanguage(const Session& session);
// Stores language k unless it is stored already.
void StoreLanguage(Session& session, int k);

} // namespace shell
