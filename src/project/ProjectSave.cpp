/*
 * Saves the plan as a project file. SaveProject asks for a path through the session's chooser and
 * asks before overwriting an existing file. It then loads whatever the file holds and lays the
 * keys over it with WriteProjectKeys, so that other content survives. Finally it writes the result
 * with IniFile::save. The keys come from three places: the form's controls for inputs, raster and
 * mode; the output channels; and the store records for the levels.
 */
#include "project/ProjectSave.h"

#include "core/Version.h"

#include "core/DeviceTables.h"
#include "core/FileDialogs.h"
#include "core/FileSystem.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "plan/ChannelStore.h"
#include "project/IniFile.h"
#include "project/ProjectFormat.h"

namespace project
{

namespace
{

QString num(int v)
{
    return QString::number(v);
}

// The revision written here is what a later load compares with its own to decide whether to ask
// about recommended levels. The device name goes in as it is, and the loader trims trailing blanks
// before comparing.
void writeVersionAndInputs(Session& s, IniFile& ini)
{
    ini.setValue(SectionVersion, QStringLiteral("ConfigName"), ConfigNameValue);
    ini.setValue(SectionVersion, QStringLiteral("MajorVersion"), num(ProgramVersion.major));
    ini.setValue(SectionVersion, QStringLiteral("MinorVersion"), num(ProgramVersion.minor));
    ini.setValue(SectionVersion, QStringLiteral("Revision"), num(ProgramVersion.revision));
    ini.setValue(SectionVersion, QStringLiteral("Device"), s.DeviceName);

    for (int i = 0; i < device::InputCount; ++i) {
        ini.setValue(SectionSatellite, numbered("Name_SAT_", i), s.form.cbxSat[i].text());
        ini.setValue(SectionSatellite, numbered("Band_SAT_", i), num(s.form.cbxSatBd[i].index));
    }
    // The first checked raster item wins. With none checked, no "Raster" key is set, so a value
    // already in the file stays, and "RasterName" falls back to item 0's caption, or to the empty
    // text when the menu has no items.
    int checked = -1;
    for (int k = 0; k < s.form.mRZrl.size() && checked < 0; ++k) {
        if (s.form.mRZrl.at(k).checked)
            checked = k;
    }
    if (checked >= 0)
        ini.setValue(SectionSatellite, QStringLiteral("Raster"), num(checked));
    const QString rasterName =
        s.form.mRZrl.isEmpty() ? QString() : s.form.mRZrl.at(checked >= 0 ? checked : 0).caption;
    ini.setValue(SectionSatellite, QStringLiteral("RasterName"), rasterName);
    // The loader reads this index back as the working mode and refuses nothing out of range; it
    // uses 0 instead.
    ini.setValue(SectionSatellite, QStringLiteral("Operation Mode"), num(s.form.cbxCfg.index));
}

void writeChannels(Session& s, IniFile& ini)
{
    // Channels are numbered from 1 but the keys are numbered from 0: channel 1 writes "LNB_0",
    // "FREQ_TP0" and so on.
    for (int c = 0; c < device::ChannelCount; ++c) {
        const OutputChannel& ch = s.channel(c + 1);
        ini.setValue(SectionData, numbered("LNB_", c), num(ch.lnb));
        ini.setValue(SectionData, numbered("FREQ_TP", c), num(ch.ifFrequency));
        ini.setValue(SectionData, numbered("SAT_TP", c), num(ch.satelliteIndex));
        ini.setValue(SectionData, numbered("SFREQ_TP", c), num(ch.satFrequency));
        ini.setValue(SectionData, numbered("DISEQC_TP", c), num(ch.diseqcIndex));
    }
}

AppError writeLevels(Session& s, IniFile& ini)
{
    // Levels come from the store records, not from the channel objects. The first record that
    // cannot be read returns its error, and the keys already set stay only in memory, because
    // writeProject then does not save.
    for (int c = 0; c < device::ChannelCount; ++c) {
        AppError error;
        const ChannelRecord r = store::ReadRecord(s, c + 1, &error);
        if (error)
            return error;
        ini.setValue(SectionExpert, numbered("IN_AGC", c), num(r.inputAgc));
        ini.setValue(SectionExpert, numbered("OUT_AGC", c), num(r.outputAgc));
        ini.setValue(SectionExpert, numbered("OUT_PGA", c), num(r.amplifierStep));
        ini.setValue(SectionExpert, numbered("TP_EN", c), num(r.enabled));
    }
    return AppError{};
}

// The overwrite question: Yes goes on, No shows the dialog again, Cancel ends the command.
enum class Overwrite { Go, Again, Stop };

Overwrite askOverwrite(Session& s, const QString& path)
{
    // A path with no file goes on without a question.
    if (!fs::FileExists(path))
        return Overwrite::Go;
    const BoxAnswer a = reports::AskQuestion(s, msg::FileExistsOverwrite, reports::applicationTitle(),
                                             BoxIcon::Information, BoxButtons::YesNoCancel, BoxAnswer::Yes);
    if (a == BoxAnswer::Yes)
        return Overwrite::Go;
    return a == BoxAnswer::No ? Overwrite::Again : Overwrite::Stop;
}

// Applies the keys to the file's present content, so that sections and keys of others survive,
// and replaces the file in one step.
AppError writeProject(Session& s, const QString& path)
{
    AppError error;
    // A missing file loads as an empty document, so a new project starts from nothing. A file that
    // exists but cannot be read ends the save before anything is changed.
    IniFile ini = IniFile::load(path, ErrorSource, &error);
    if (error)
        return error;
    // A store that cannot be read leaves the file as it was.
    if (const AppError unread = WriteProjectKeys(s, ini))
        return unread;
    return ini.save(path, ErrorSource);
}

} // namespace

AppError WriteProjectKeys(Session& s, IniFile& ini)
{
    writeVersionAndInputs(s, ini);
    writeChannels(s, ini);
    return writeLevels(s, ini);
}

bool SaveProject(Session& s)
{
    bool written = false;
    s.dialogCancelled = false;
    // The name offered is the last one used, without a dot-and-three-character ending.
    FileDialogRequest request =
        projectDialog(s, FileDialogRequest::Mode::Save, msg::SaveProjectTitle, withoutEnding(s.lastFileName));
    for (;;) {
        const std::optional<QString> chosen = s.chooseFile(request);
        if (!chosen) {
            ReportSaveError(s, AppError{ErrNo::DialogCancelled, ErrorSource, QString()});
            return false;
        }
        filedialog::rememberPath(s, *chosen);
        s.letEventsRun();
        // When rememberPath left no file name, nothing is written; the loop still ends at the
        // "saved" message and returns false.
        if (s.lastFileName.isEmpty())
            break;
        const Overwrite answer = askOverwrite(s, *chosen);
        if (answer == Overwrite::Stop)
            return false;
        if (answer == Overwrite::Again) {
            // No reopens the dialog on the folder and name just chosen, so the user can pick
            // another name there.
            request.folder = s.lastFolder;
            request.fileName = s.lastFileName;
            continue;
        }
        const AppError error = writeProject(s, *chosen);
        if (error) {
            ReportSaveError(s, error);
            return false;
        }
        written = true;
        break;
    }
    // Reached after a write, and also after the empty-name break; written tells the two apart.
    reports::ShowInformation(s, msg::SettingsSaved, reports::windowCaption(s));
    return written;
}

} // namespace project
