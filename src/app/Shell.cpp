#include "app/Shell.h"

#include "core/Session.h"
#include "plan/ChannelList.h"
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
    // One language switch, one channel list.
    const channellist::Batch listOnce(s);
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
    const QString notedCaption = noted < f.mRZrl.size() ? f.mRZrl.at(noted).caption : QString();
    UpdRasMenu(s);
    // The raster that was selected stays selected, found by its name: a raster created or deleted in
    // the editor moves the others in the menu. When it has gone, the item at its place, else the
    // first. It is selected once, without a detour over the first item, which could clear channels
    // or reset the working mode on its way.
    int k = -1;
    for (int i = 0; i < f.mRZrl.size() && k < 0 && !notedCaption.isEmpty(); ++i) {
        if (f.mRZrl.at(i).caption == notedCaption)
            k = i;
    }
    if (k < 0)
        k = noted < f.mRZrl.size() ? noted : 0;
    // The raster file has changed on disk already: the plan follows it, and the technician is told
    // which channels had to go.
    rasterchoice::confirmDroppedChannels(s, rasterchoice::channelsDroppedBy(s, k), false);
    rasterchoice::SelectRaster(s, k);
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
    return s.settingsApplication();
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
