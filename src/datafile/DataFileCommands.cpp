/*
 * Implements the Save and Load commands for device data files. Saving gathers a DataFilePlan from
 * the form and the channel store and refuses it through checkPlan before any dialog. It then asks
 * for a path with an overwrite question, and gathers, checks and saves the plan again. Loading
 * asks before replacing a non-empty plan, reads and size-checks the file, decodes it with the
 * session's device name length, confirms a bad checksum and refuses values without list entries.
 * Only then does it clear and apply the file under a PlanSnapshot, which is restored if a store
 * write fails.
 */
#include "datafile/DataFileCommands.h"

#include "core/DeviceTables.h"
#include "core/FileDialogs.h"
#include "core/FileSystem.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "plan/ChannelList.h"
#include "plan/ChannelStore.h"
#include "plan/PlanSnapshot.h"
#include "plan/RasterChoice.h"
#include "plan/StandardPage.h"
#include "plan/WorkingModes.h"
#include "platform/Clock.h"
#include "platform/FileChooser.h"
#include "raster/RasterSelection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace datafile
{

namespace
{

const QString MainFormSource = QStringLiteral("Main Form");

// The dialogs' filters.
const QString SaveFilter = QStringLiteral("*.hex (Data-Files)|*.hex|*.* (all Files)|*.*");
const QString OpenFilter =
    QStringLiteral("*.hex (Data-Files)|*.hex|*.old (old Data-Files)|*.old|*.* (all Files)|*.*|");

// The error for a closed dialog, reported like any other failure with the text "Cancel".
AppError cancelled()
{
    return AppError{ErrNo::DialogCancelled, MainFormSource, QStringLiteral("Cancel")};
}

void reportWriterError(Session& s, const AppError& error)
{
    reports::ShowFileError(s, error, msg::SavingDataCanceled);
}

// The reader's variant of the file error report: the information icon in both cases.
void reportReaderError(Session& s, const AppError& error)
{
    reports::ShowFileError(s, error, msg::LoadingSettingsCanceled, reports::OwnErrors::Plain);
}

// A byte beyond the file's size is enough to know that the file is too long.
AppError readFile(const QString& path, QByteArray* bytes)
{
    return fs::readUserFile(path, bytes, MainFormSource, FileSize + 1, fs::BeyondLimit::ReadStart);
}

AppError withoutEntry(const QString& where, const QString& what, int value)
{
    return AppError{ErrValueWithoutEntry, MainFormSource,
                    where + QStringLiteral(": ") + what + QLatin1Char(' ') + QString::number(value) +
                        QStringLiteral(" has no entry in its list.")};
}

} // namespace

AppError planOfSession(Session& s, DataFilePlan& plan)
{
    // Starts from a default plan, so nothing from an earlier call survives; the version is the
    // default, ProgramVersion.
    plan = DataFilePlan{};
    plan.deviceName = s.DeviceName;
    // Taken from the clock at each call, so the plan written by writeDataFile carries the time of
    // writing, not the time of the earlier check.
    plan.listNumber = ListNumber(s.clock->secondsSinceMidnight());
    plan.rasterName = raster::CurrentRasterName(s);
    plan.workingMode = s.form.cbxCfg.index;
    for (int i = 0; i < device::InputCount; ++i) {
        plan.inputs[i].band = s.form.cbxSatBd[i].index;
        plan.inputs[i].diseqc = s.form.cbxDiseqc[i].index;
        plan.inputs[i].satellite = s.form.cbxSat[i].text();
    }
    // A record that cannot be read ends the gathering with its error, leaving the plan only partly
    // filled.
    for (int n = 1; n <= device::ChannelCount; ++n) {
        AppError error;
        plan.records[n - 1] = store::ReadRecord(s, n, &error);
        if (error)
            return error;
    }
    plan.userBandCapable = s.userBandCapable;
    return AppError{};
}

AppError writeDataFile(Session& s, const QString& path)
{
    // Gathers the plan afresh, then checks and saves it. FileInformation changes only after a
    // successful save, to the identification of the plan just written.
    DataFilePlan plan;
    if (const AppError unread = planOfSession(s, plan))
        return unread;
    if (const AppError refused = checkPlan(plan))
        return refused;
    if (const AppError failed = save(path, plan, MainFormSource))
        return failed;
    s.FileInformation = identification(plan);
    return AppError{};
}

bool SaveHexFile(Session& s)
{
    s.dialogCancelled = false;
    // Another command is at work (Add or Remove letting window events run): nothing is written.
    if (s.form.busy)
        return false;
    // An empty channel list text gives error 2023; nothing is asked or written.
    if (s.form.Rtb.text.isEmpty()) {
        reportWriterError(
            s, AppError{2023, MainFormSource, QStringLiteral("Channel list is empty. Data not saved.")});
        return false;
    }
    // A plan that cannot be read or written is refused before the user picks a file for it.
    DataFilePlan plan;
    AppError refused = planOfSession(s, plan);
    if (!refused)
        refused = checkPlan(plan);
    if (refused) {
        reportWriterError(s, refused);
        return false;
    }
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = GetMessageText(s, msg::SaveDataFileTitle);
    request.filter = filedialog::qtFilter(SaveFilter);
    request.kind = FileDialogRequest::Kind::DataFile;
    request.folder = filedialog::initialFolder(s, request.kind, true);
    request.fileName = s.DataFileName;

    QString path;
    // The dialog repeats only after No to the overwrite question, reopening at the remembered
    // folder and name. Yes writes over the file, and Cancel or a closed box ends the command
    // without a message.
    for (;;) {
        const std::optional<QString> chosen = s.chooseFile(request);
        if (!chosen) {
            reportWriterError(s, cancelled());
            return false;
        }
        path = *chosen;
        filedialog::rememberPath(s, path);
        // An empty name or a file that does not exist yet needs no question.
        if (path.isEmpty() || !QFileInfo::exists(path))
            break;
        const BoxAnswer answer =
            reports::AskQuestion(s, msg::FileExistsOverwrite, reports::applicationTitle(),
                                 BoxIcon::Information, BoxButtons::YesNoCancel, BoxAnswer::Yes);
        if (answer == BoxAnswer::Yes)
            break;
        if (answer != BoxAnswer::No)
            return false;
        request.folder = s.lastFolder;
        request.fileName = s.lastFileName;
    }
    // An empty path writes nothing and makes the result false.
    if (!path.isEmpty()) {
        // The old file is replaced only once the new one is complete.
        if (const AppError failed = writeDataFile(s, path)) {
            reportWriterError(s, failed);
            return false;
        }
    }
    channellist::RebuildChannelList(s);
    reports::ShowInformation(s, msg::DataSaved, reports::windowCaption(s));
    return !path.isEmpty();
}

AppError refusalOf(const DataFileContent& c)
{
    // Inputs are checked first because the channel checks below index the inputs' bands, which
    // must already be valid.
    for (int i = 0; i < device::InputCount; ++i) {
        const QString where = QStringLiteral("LNB") + QString::number(i + 1);
        if (c.inputs[i].band >= device::BandCount)
            return withoutEntry(where, QStringLiteral("satellite band"), c.inputs[i].band);
        if (c.inputs[i].diseqc >= device::DiseqcCount)
            return withoutEntry(where, QStringLiteral("DiSEqC command"), c.inputs[i].diseqc);
    }
    for (int n = 1; n <= device::ChannelCount; ++n) {
        const FileChannel& ch = c.channels[n - 1];
        const QString where = QStringLiteral("Channel ") + QString::number(n);
        // lnb 0 means no input and uses band 0. Values 1..InputCount pick an input, and anything
        // higher has no entry.
        if (ch.lnb > device::InputCount)
            return withoutEntry(where, QStringLiteral("input number"), ch.lnb);
        // The channel keeps its frequency also as a downlink frequency in 16 bits.
        const int band = ch.lnb == 0 ? 0 : c.inputs[ch.lnb - 1].band;
        // The sum must fit a signed 16-bit value, so 32767 at most.
        if (ch.inputIf + device::bandLo(band) > 32767) {
            return AppError{ErrOverflow, MainFormSource,
                            where + QStringLiteral(": input frequency ") + QString::number(ch.inputIf) +
                                QStringLiteral(" MHz is out of range.")};
        }
    }
    return AppError{};
}

AppError applyDataFile(Session& s, const DataFileContent& c, bool recommendedLevels)
{
    // The scroll is set to mode 0 before the raster changes; the file's mode is set after the
    // inputs are chosen.
    modes::setScrollValue(s, 0);
    if (const AppError failed = RecogniseRaster(s, c.raster))
        return failed;

    for (int i = 0; i < device::InputCount; ++i) {
        standard::selectBand(s, i, c.inputs[i].band);
        standard::selectDiseqc(s, i, c.inputs[i].diseqc);
        // Entry 1 is chosen first, so a satellite name missing from the list leaves entry 1
        // selected.
        standard::selectSatellite(s, i, 1);
        const int listed = static_cast<int>(s.form.cbxSat[i].items.indexOf(c.inputs[i].satellite));
        if (listed >= 0)
            standard::selectSatellite(s, i, listed);
    }

    int mode = c.workingMode();
    // An unknown code has already become mode 0 in WorkingModeOfCode. A mode beyond the current
    // form's list also falls back to 0.
    if (mode >= s.form.cbxCfg.count())
        mode = 0;
    modes::setScrollValue(s, mode);

    // First pass, input sides. Each record is read, changed, stored and copied into its channel.
    // The satellite, band and DiSEqC indices come from the input selections just made for the
    // input the file names.
    for (int n = 1; n <= device::ChannelCount; ++n) {
        const FileChannel& ch = c.channels[n - 1];
        AppError error;
        ChannelRecord r = store::ReadRecord(s, n, &error);
        if (error)
            return error;
        const OutputChannel before = s.channel(n);
        r.lnb = static_cast<int16_t>(ch.lnb);
        if (ch.lnb != 0) {
            s.channel(n).satelliteIndex = static_cast<int16_t>(s.form.cbxSat[ch.lnb - 1].index);
            r.bandIndex = static_cast<int16_t>(s.form.cbxSatBd[ch.lnb - 1].index);
            r.diseqcIndex = static_cast<int16_t>(s.form.cbxDiseqc[ch.lnb - 1].index);
        } else {
            s.channel(n).satelliteIndex = 0;
            r.bandIndex = 0;
            r.diseqcIndex = 0;
        }
        r.inputIf = ch.inputIf;
        // With recommended levels the AGC comes from the channel's hardware row instead of the
        // file.
        r.inputAgc = static_cast<int16_t>(recommendedLevels ? s.hardwareRow(n).inputAgc : ch.inputAgc);
        r.inputAmplifier = static_cast<int16_t>(ch.inputAmplifier());
        if (const AppError failed = store::WriteRecord(s, n, r)) {
            s.channel(n) = before; // the channel stays as its record is
            return failed;
        }
        store::UpdateChannelFromRecord(s, n, r);
    }
    // The second pass reads each record again, so it builds on what the first pass stored.
    for (int n = 1; n <= device::ChannelCount; ++n) {
        const FileChannel& ch = c.channels[n - 1];
        AppError error;
        ChannelRecord r = store::ReadRecord(s, n, &error);
        if (error)
            return error;
        r.outputIf = ch.outputIf;
        if (recommendedLevels) {
            r.outputAgc = s.hardwareRow(n).outputAgc;
            r.amplifierStep = s.hardwareRow(n).amplifierStep;
        } else {
            r.outputAgc = static_cast<int16_t>(ch.outputAgc);
            r.amplifierStep = static_cast<int16_t>(ch.amplifierStep());
        }
        // Same rule as outputSide in the codec: without user band support every channel becomes a
        // plain channel.
        r.kind = static_cast<int16_t>(s.userBandCapable ? ch.kind : device::KindChannel);
        r.enabled = static_cast<int16_t>(ch.enabled);
        if (const AppError failed = store::WriteRecord(s, n, r))
            return failed;
        store::UpdateChannelFromRecord(s, n, r);
    }
    return AppError{};
}

bool isOlderRevision(const Version& file, const Version& program)
{
    const auto majorMinor = [](const Version& v) {
        return QString::number(v.major) + QLatin1Char('.') + QString::number(v.minor);
    };
    // Only the revision may differ: file 1.1.5 against program 1.1.6 counts as older. A different
    // major or minor never does.
    return majorMinor(file) == majorMinor(program) &&
           QString::number(file.revision) < QString::number(program.revision);
}

bool LoadHexFile(Session& s)
{
    // The plan is cleared only once a file has been read and found sound: a cancelled dialog or a
    // file that is refused leaves it as it is.
    bool clearFirst = false;
    // A non-empty plan needs OK first; the clearing itself waits until the file is accepted.
    if (!store::IsChannelPlanEmpty(s)) {
        const BoxAnswer answer =
            reports::AskQuestion(s, msg::ChannelListNotEmptyOverwrite, reports::applicationTitle(),
                                 BoxIcon::Information, BoxButtons::OkCancel, BoxAnswer::Ok);
        if (answer != BoxAnswer::Ok)
            return false;
        clearFirst = true;
    }
    s.dialogCancelled = false;

    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.title = GetMessageText(s, msg::OpenDataFileTitle);
    request.filter = filedialog::qtFilter(OpenFilter);
    request.kind = FileDialogRequest::Kind::DataFile;
    request.folder = filedialog::initialFolder(s, request.kind, false);
    request.fileName = s.DataFileName;

    QString path;
    for (;;) {
        const std::optional<QString> chosen = s.chooseFile(request);
        if (!chosen) {
            reportReaderError(s, cancelled());
            return false;
        }
        path = *chosen;
        filedialog::rememberPath(s, path);
        if (!path.isEmpty()) {
            QByteArray bytes;
            if (const AppError failed = readFile(path, &bytes)) {
                reportReaderError(s, failed);
                return false;
            }
            // A wrong size offers another try. Yes reopens the dialog at the remembered place, and
            // any other answer ends without loading.
            if (bytes.size() != FileSize) {
                const BoxAnswer again =
                    reports::AskQuestion(s, msg::WrongFile, reports::windowCaption(s), BoxIcon::Information,
                                         BoxButtons::YesNo, BoxAnswer::Yes);
                if (again != BoxAnswer::Yes)
                    return false;
                request.folder = s.lastFolder;
                request.fileName = s.lastFileName;
                continue;
            }
            // The header is split at the length of this session's device name, so its fields are
            // read where this program's own name would place them.
            const DataFileContent content = decode(bytes, static_cast<int>(s.DeviceName.size()));
            // A damaged file would program the converter with whatever the damage left; it is taken
            // only when the user says so.
            if (!content.checksumOk) {
                const BoxAnswer load =
                    reports::AskQuestion(s, msg::DamagedFileLoadAnyway, reports::applicationTitle(),
                                         BoxIcon::Exclamation, BoxButtons::YesNo, BoxAnswer::No);
                if (load != BoxAnswer::Yes)
                    return false;
            }
            // The whole file is checked before anything of the plan changes.
            if (const AppError refused = refusalOf(content)) {
                reportReaderError(s, refused);
                return false;
            }
            // A store that fails half-way through puts everything back as it was.
            const PlanSnapshot before(s);
            s.FileInformation = content.identification;
            bool recommendedLevels = false;
            // For an older revision of the same major.minor, the user may take the hardware rows'
            // AGC values and amplifier step instead of the file's.
            if (isOlderRevision(content.version)) {
                recommendedLevels = reports::AskQuestion(s, msg::HardwareSettingsDiffer,
                                                         reports::applicationTitle(), BoxIcon::Information,
                                                         BoxButtons::YesNo, BoxAnswer::Yes) == BoxAnswer::Yes;
            }
            // The channel list is written once, when the whole file has been taken.
            if (clearFirst)
                store::ClearChannels(s);
            // On failure the snapshot puts the plan back, including channels cleared above.
            if (const AppError failed = applyDataFile(s, content, recommendedLevels)) {
                before.restore(s);
                reportReaderError(s, failed);
                return false;
            }
        }
        // Reached after a load or an empty name; an empty name loads nothing and makes the result
        // false.
        break;
    }
    channellist::RebuildChannelList(s);
    reports::ShowInformation(s, msg::SettingsLoaded, reports::windowCaption(s));
    return !path.isEmpty();
}

AppError RecogniseRaster(Session& s, const QString& name)
{
    // Trailing blanks are dropped, so a name padded like a file field still matches its menu
    // caption.
    QString wanted = name;
    while (wanted.endsWith(QLatin1Char(' ')))
        wanted.chop(1);
    // The first matching caption wins, and the result of selecting it is returned.
    for (int k = 0; k < s.form.mRZrl.size(); ++k) {
        if (s.form.mRZrl[k].caption == wanted)
            return rasterchoice::trySelectRaster(s, k);
    }
    // An unrecognised name is reported to the user, then raster 0 is selected.
    reports::ShowInformation(s, QStringLiteral("Raster nicht erkannt! Setze Raster auf Default."),
                             reports::applicationTitle());
    return rasterchoice::trySelectRaster(s, 0);
}

} // namespace datafile
