#include "app/Shell.h"

#include "core/Session.h"
#include "plan/RasterChoice.h"
#include "plan/WorkingModes.h"
#include "platform/Settings.h"
#include "raster/RasterSelection.h"

#include <optional>

namespace shell
{

namespace
{

const QString LanguageKey = QString::fromLatin1(LanguageValue);

// A stored language: the whole numbers 0, 1 and 2 as decimal text, nothing else.
std::optional<int> languageOf(const std::optional<QString>& stored)
{
    if (!stored)
        return std::nullopt;
    bool ok = false;
    const int k = stored->trimmed().toInt(&ok);
    if (!ok || k < 0 || k > 2)
        return std::nullopt;
    return k;
}

} // namespace

// The menus are styled by the window (white text on the window blue) and stay text entries.
void MakePictureMenus(Session&) {}
void SetMenuColours(Session&) {}

void mLng_Click(Session& s, int k)
{
    if (k < 0 || k >= static_cast<int>(s.form.mLng.size()))
        return;
    for (int i = 0; i < static_cast<int>(s.form.mLng.size()); ++i) {
        if (i == k) {
            s.language = k;
            InitSpeech(s);
            StoreLanguage(s, k);
        } else {
            s.form.mLng[i].checked = false;
        }
    }
}

void InitSpeech(Session& s)
{
    MainFormControls& f = s.form;
    // The input captions and tooltips, and every other caption of the window, come from the
    // message catalogue in the current language whenever the window shows its mirrors.
    int noted = 0;
    for (int i = 0; i < f.mRZrl.size(); ++i) {
        if (f.mRZrl.at(i).checked) {
            noted = i;
            break;
        }
    }
    f.caption = s.DeviceName;
    f.mLng[0].caption = QStringLiteral("Deutsch");
    f.mLng[1].caption = QStringLiteral("English");
    f.mLng[2].caption = QStringLiteral("Czech");
    UpdRasMenu(s);
    raster::SelectRaster(s, 0);
    // The noted item may have gone with the raster files: the first item stays selected then.
    if (noted > 0 && noted < f.mRZrl.size())
        raster::SelectRaster(s, noted);
    modes::FillWorkingModeList(s);
    for (int i = 0; i < static_cast<int>(f.mLng.size()); ++i)
        f.mLng[i].checked = (i == s.language);
}

void UpdRasMenu(Session& s)
{
    raster::BuildRasterMenu(s);
}

QString settingsApplication(const Session& s)
{
    return s.DeviceName + QStringLiteral("_Duvizivire");
}

int StoredLanguage(const Session& s)
{
    return languageOf(s.settings->value(settingsApplication(s), LanguageKey)).value_or(1);
}

void ReadStoredSettings(Session& s)
{
    mLng_Click(s, StoredLanguage(s));
}

void StoreLanguage(Session& s, int k)
{
    const QString application = settingsApplication(s);
    if (languageOf(s.settings->value(application, LanguageKey)) == k)
        return;
    // A failed write is not reported: the language then simply is not remembered.
    s.settings->setValue(application, LanguageKey, QString::number(k));
}

} // namespace shell
