#include "project/ProjectLoad.h"

#include "core/Version.h"

#include "core/DeviceTables.h"
#include "core/FileDialogs.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Numbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "datafile/DataFileRanges.h"
#include "plan/ChannelList.h"
#include "plan/ChannelStore.h"
#include "plan/PlanSnapshot.h"
#include "plan/RasterChoice.h"
#include "plan/StandardPage.h"
#include "plan/WorkingModes.h"
#include "project/IniFile.h"
#include "project/ProjectFormat.h"
#include "raster/RasterSelection.h"
#include "satellites/SatelliteList.h"

#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace project
{

namespace
{

// Everything a load takes from the file, read and checked before the plan is touched.
struct LoadedChannel {
    int lnb = 0;
    int ifFrequency = 0;
    int satelliteIndex = 0;
    int satFrequency = 0;
    int diseqcIndex = 0;
};

struct LoadedLevels {
    int inputAgc = 0;
    int outputAgc = 0;
    int amplifierStep = 0;
    int enabled = 0;
};

struct LoadedProject {
    bool recommendedLevels = false;
    QString device;
    std::array<QString, device::InputCount> satellite;
    std::array<int, device::InputCount> band{};
    int rasterIndex = 0;
    QString rasterName;
    int workingMode = 0;
    std::array<LoadedChannel, device::ChannelCount> channels{};
    std::array<LoadedLevels, device::ChannelCount> levels{};
};

// Reads values as whole numbers; the first failure is kept and later reads give 0.
class ValueReader
{
public:
    explicit ValueReader(const IniFile& ini) : m_ini(ini) {}

    QString text(const QString& section, const QString& key) const { return m_ini.value(section, key); }

    // A 16-bit whole number (halves rounded to even); outside [low, high] the value is refused.
    int whole(const QString& section, const QString& key, int low = std::numeric_limits<int16_t>::min(),
              int high = std::numeric_limits<int16_t>::max())
    {
        if (m_error)
            return 0;
        const QString v = text(section, key);
        if (!numbers::isNumber(v, numbers::ProjectValue)) {
            m_error = AppError{ErrTypeMismatch, ErrorSource,
                               QStringLiteral("Type mismatch") + whereOf(section, key)};
            return 0;
        }
        const long long n = rounded16(numbers::numberOfText(v), section, key);
        if (m_error)
            return 0;
        if (n < low || n > high) {
            m_error = AppError{ErrInvalidValue, ErrorSource,
                               QStringLiteral("Invalid property value") + whereOf(section, key)};
            return 0;
        }
        return static_cast<int>(n);
    }

    // Any text read by the number-of-a-text rule and rounded to a 16-bit whole number.
    int rounded(const QString& section, const QString& key)
    {
        if (m_error)
            return 0;
        return static_cast<int>(rounded16(numbers::numberOfText(text(section, key)), section, key));
    }

    void fail(const AppError& error)
    {
        if (!m_error)
            m_error = error;
    }
    const AppError& error() const { return m_error; }

private:
    static QString whereOf(const QString& section, const QString& key)
    {
        return QStringLiteral(" ([") + section + QStringLiteral("] ") + key + QLatin1Char(')');
    }

    // A value rounded to a 16-bit whole number; beyond 16 bits it overflows and gives 0.
    long long rounded16(double d, const QString& section, const QString& key)
    {
        const long long n = numbers::roundHalfEven(d);
        if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max()) {
            m_error = AppError{ErrOverflow, ErrorSource, QStringLiteral("Overflow") + whereOf(section, key)};
            return 0;
        }
        return n;
    }

    const IniFile& m_ini;
    AppError m_error;
};

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// Identity and version; asks whether stored levels give way to the recommended ones.
void checkIdentityAndVersion(Session& s, ValueReader& in, LoadedProject& p)
{
    if (!in.text(SectionVersion, QStringLiteral("ConfigName")).contains(ConfigNameValue)) {
        in.fail(wrongFormatError());
        return;
    }
    const int major = in.whole(SectionVersion, QStringLiteral("MajorVersion"));
    const int minor = in.whole(SectionVersion, QStringLiteral("MinorVersion"));
    if (in.error())
        return;
    if (major < 1 || minor < 0) {
        in.fail(tooOldError());
        return;
    }
    const int revision = in.whole(SectionVersion, QStringLiteral("Revision"));
    if (in.error())
        return;
    if (revision < ProgramVersion.revision) {
        const BoxAnswer a = reports::AskQuestion(s, msg::HardwareSettingsDiffer, reports::applicationTitle(),
                                                 BoxIcon::Information, BoxButtons::YesNo, BoxAnswer::Yes);
        p.recommendedLevels = (a == BoxAnswer::Yes);
    }
}

void checkDevice(Session& s, ValueReader& in, LoadedProject& p)
{
    p.device = in.text(SectionVersion, QStringLiteral("Device"));
    if (p.device.isEmpty())
        return;
    if (s.form.mDevMain.visible) {
        for (const MenuItem& item : s.form.mDevKSW) {
            if (item.caption.contains(p.device))
                return;
        }
        in.fail(wrongFormatError());
        return;
    }
    if (p.device != withoutTrailingBlanks(s.DeviceName))
        in.fail(wrongFormatError());
}

void readInputsRasterMode(Session& s, ValueReader& in, LoadedProject& p)
{
    for (int i = 0; i < device::InputCount; ++i) {
        p.satellite[i] = in.text(SectionSatellite, numbered("Name_SAT_", i));
        p.band[i] = in.whole(SectionSatellite, numbered("Band_SAT_", i), 0, s.form.cbxSatBd[i].count() - 1);
    }
    p.rasterIndex = in.rounded(SectionSatellite, QStringLiteral("Raster"));
    p.rasterName = in.text(SectionSatellite, QStringLiteral("RasterName"));

    const QString mode = in.text(SectionSatellite, QStringLiteral("Operation Mode"));
    // The range is tested on the value as written; only a value in range is rounded.
    const double m = numbers::isNumber(mode, numbers::ProjectValue) ? numbers::numberOfText(mode) : 0;
    p.workingMode = (m < 0 || m > s.WorkingModeCount - 1) ? 0 : static_cast<int>(numbers::roundHalfEven(m));
}

void readChannels(ValueReader& in, LoadedProject& p)
{
    for (int c = 0; c < device::ChannelCount; ++c) {
        LoadedChannel& ch = p.channels[c];
        const datafile::FieldRange& lnb = datafile::rangeOf(datafile::Field::Lnb);
        ch.lnb = in.whole(SectionData, numbered("LNB_", c), lnb.low, lnb.high);
        ch.ifFrequency = in.whole(SectionData, numbered("FREQ_TP", c));
        ch.satelliteIndex = in.whole(SectionData, numbered("SAT_TP", c), 0);
        ch.satFrequency = in.whole(SectionData, numbered("SFREQ_TP", c));
        ch.diseqcIndex = in.whole(SectionData, numbered("DISEQC_TP", c));
    }
}

void readLevels(ValueReader& in, LoadedProject& p)
{
    for (int c = 0; c < device::ChannelCount; ++c) {
        LoadedLevels& l = p.levels[c];
        if (!p.recommendedLevels) {
            l.inputAgc = in.whole(SectionExpert, numbered("IN_AGC", c));
            l.outputAgc = in.whole(SectionExpert, numbered("OUT_AGC", c));
            l.amplifierStep = in.whole(SectionExpert, numbered("OUT_PGA", c));
        }
        l.enabled = in.whole(SectionExpert, numbered("TP_EN", c));
    }
}

// What goes into the device data file must lie in its ranges: a project that no device data file
// can take is refused as a whole, naming the first key out of range.
void checkRanges(ValueReader& in, const LoadedProject& p)
{
    using datafile::Field;
    struct Value {
        Field field;
        const QString& section;
        const char* key;
        int value;
    };
    for (int c = 0; c < device::ChannelCount && !in.error(); ++c) {
        const LoadedLevels& l = p.levels[c];
        std::vector<Value> values{{Field::InputIf, SectionData, "FREQ_TP", p.channels[c].ifFrequency}};
        // The DiSEqC command of a channel on an input becomes the input's.
        if (p.channels[c].lnb != 0)
            values.push_back({Field::Diseqc, SectionData, "DISEQC_TP", p.channels[c].diseqcIndex});
        if (!p.recommendedLevels) {
            values.push_back({Field::InputAgc, SectionExpert, "IN_AGC", l.inputAgc});
            values.push_back({Field::OutputAgc, SectionExpert, "OUT_AGC", l.outputAgc});
            values.push_back({Field::AmplifierStep, SectionExpert, "OUT_PGA", l.amplifierStep});
        }
        values.push_back({Field::Enabled, SectionExpert, "TP_EN", l.enabled});
        for (const Value& v : values) {
            if (datafile::inRange(v.field, v.value))
                continue;
            in.fail(datafile::valueDoesNotFit(
                QStringLiteral("Channel ") + QString::number(c + 1), datafile::fieldName(v.field), v.value,
                QStringLiteral(" ([") + v.section + QStringLiteral("] ") + numbered(v.key, c) +
                    QStringLiteral(").\r\nReading aborted.")));
            break;
        }
    }
}

// Reads and checks the whole file; nothing of the plan is changed here.
AppError readProject(Session& s, const IniFile& ini, LoadedProject& p)
{
    ValueReader in(ini);
    checkIdentityAndVersion(s, in, p);
    if (!in.error())
        checkDevice(s, in, p);
    if (!in.error())
        readInputsRasterMode(s, in, p);
    if (!in.error())
        readChannels(in, p);
    if (!in.error())
        readLevels(in, p);
    if (!in.error())
        checkRanges(in, p);
    return in.error();
}

void applyDevice(Session& s, const LoadedProject& p, const DeviceSelection& selectDevice)
{
    const bool menuShown = s.form.mDevMain.visible;
    if (p.device.isEmpty()) {
        reports::ShowInformation(s, msg::NoDeviceUsingDefault, reports::applicationTitle());
        if (menuShown && selectDevice)
            selectDevice(0);
        return;
    }
    if (!menuShown || !selectDevice)
        return;
    for (int k = 0; k < static_cast<int>(s.form.mDevKSW.size()); ++k) {
        if (s.form.mDevKSW[k].caption.contains(p.device))
            selectDevice(k);
    }
}

// The DiSEqC command input i was saved with: the file keeps it with every channel on the input,
// and the first of them decides when they differ. Nothing when no channel uses the input.
std::optional<int> savedDiseqc(const LoadedProject& p, int i)
{
    for (const LoadedChannel& c : p.channels) {
        if (c.lnb == i + 1)
            return c.diseqcIndex;
    }
    return std::nullopt;
}

void applyInputs(Session& s, const LoadedProject& p)
{
    for (int i = 0; i < device::InputCount; ++i) {
        const QString& name = p.satellite[i];
        int index = static_cast<int>(s.form.cbxSat[i].items.indexOf(name));
        if (index < 0 && name != satellites::UserDefinedText)
            index = satellites::UserDefined;
        if (index >= 0 && index < s.form.cbxSat[i].count())
            standard::selectSatellite(s, i, index);
        standard::selectBand(s, i, p.band[i]);
        // Selected before the channels are taken, so that its reaction finds none to ask about;
        // the channels then keep each its own saved command, whatever the input shows.
        if (const std::optional<int> diseqc = savedDiseqc(p, i))
            standard::selectDiseqc(s, i, *diseqc);
    }
}

AppError applyRaster(Session& s, const LoadedProject& p)
{
    const int count = static_cast<int>(s.form.mRZrl.size());
    // An index that no longer names a raster item is passed over; the name decides below.
    if (p.rasterIndex >= 0 && p.rasterIndex < count) {
        if (const AppError e = rasterchoice::trySelectRaster(s, p.rasterIndex))
            return e;
    }
    for (int k = 0; k < count; ++k) {
        if (s.form.mRZrl.at(k).caption == p.rasterName)
            return rasterchoice::trySelectRaster(s, k);
    }
    reports::ShowInformation(s, msg::RasterNotFoundUsingDefault, reports::applicationTitle());
    const QString deviceRaster = withoutTrailingBlanks(s.DeviceName);
    int fallback = 0;
    for (int k = 0; k < count; ++k) {
        if (s.form.mRZrl.at(k).caption == deviceRaster)
            fallback = k;
    }
    return rasterchoice::trySelectRaster(s, fallback);
}

AppError applyChannels(Session& s, const LoadedProject& p)
{
    for (int c = 0; c < device::ChannelCount; ++c) {
        const int n = c + 1;
        const LoadedChannel& in = p.channels[c];
        OutputChannel& ch = s.channel(n);
        AppError readError;
        ChannelRecord r = store::ReadRecord(s, n, &readError);
        if (readError)
            return readError;
        const OutputChannel before = ch;
        ch.lnb = static_cast<uint8_t>(in.lnb);
        r.lnb = static_cast<int16_t>(in.lnb);
        // The band comes from the input as it is now set; the satellite index is the file's own.
        if (in.lnb != 0) {
            ch.bandIndex = static_cast<int16_t>(s.form.cbxSatBd[in.lnb - 1].index);
            r.bandIndex = ch.bandIndex;
        }
        ch.ifFrequency = static_cast<int16_t>(in.ifFrequency);
        r.inputIf = in.ifFrequency;
        ch.satelliteIndex = static_cast<int16_t>(in.satelliteIndex);
        ch.satFrequency = static_cast<int16_t>(in.satFrequency);
        ch.diseqcIndex = static_cast<int16_t>(in.diseqcIndex);
        r.diseqcIndex = ch.diseqcIndex;
        // The output IF as the raster selection computed it for this position.
        r.outputIf = raster::positionIf(s.raster[c]);
        const AppError e = store::WriteRecord(s, n, r);
        if (e) {
            ch = before; // the channel stays as its record is
            return e;
        }
    }
    return AppError{};
}

AppError applyLevels(Session& s, const LoadedProject& p)
{
    for (int c = 0; c < device::ChannelCount; ++c) {
        const int n = c + 1;
        const LoadedLevels& in = p.levels[c];
        AppError readError;
        ChannelRecord r = store::ReadRecord(s, n, &readError);
        if (readError)
            return readError;
        if (p.recommendedLevels) {
            const HardwareDefaultRow row = s.hardwareRow(n);
            r.inputAgc = row.inputAgc;
            r.outputAgc = row.outputAgc;
            r.amplifierStep = row.amplifierStep;
        } else {
            r.inputAgc = static_cast<int16_t>(in.inputAgc);
            r.outputAgc = static_cast<int16_t>(in.outputAgc);
            r.amplifierStep = static_cast<int16_t>(in.amplifierStep);
        }
        r.enabled = static_cast<int16_t>(in.enabled);
        const AppError e = store::WriteRecord(s, n, r);
        if (e)
            return e;
    }
    return AppError{};
}

// With `clearFirst` the output channels are cleared before the file's are taken.
AppError applyProject(Session& s, const LoadedProject& p, const DeviceSelection& selectDevice,
                      bool clearFirst)
{
    applyDevice(s, p, selectDevice);
    // The load stops at the first store failure and puts the plan back as it was before it.
    const PlanSnapshot before(s);
    // The channel list is written once, when the whole file has been taken.
    if (clearFirst)
        store::ClearChannels(s);
    applyInputs(s, p);
    AppError e = applyRaster(s, p);
    if (!e) {
        modes::setScrollValue(s, p.workingMode);
        e = applyChannels(s, p);
    }
    if (!e)
        e = applyLevels(s, p);
    if (e)
        before.restore(s);
    else
        channellist::RebuildChannelList(s);
    return e;
}

// Reads, checks and applies a project file's document; a failure is reported, success shown.
bool loadDocument(Session& s, const IniFile& ini, const DeviceSelection& selectDevice, bool clearFirst)
{
    LoadedProject loaded;
    AppError error = readProject(s, ini, loaded);
    if (!error)
        error = applyProject(s, loaded, selectDevice, clearFirst);
    if (error) {
        ReportLoadError(s, error);
        return false;
    }
    reports::ShowInformation(s, msg::SettingsLoaded, reports::windowCaption(s));
    return true;
}

} // namespace

bool LoadProjectBytes(Session& s, const QByteArray& bytes, const DeviceSelection& selectDevice)
{
    return loadDocument(s, IniFile::fromBytes(bytes), selectDevice, false);
}

bool LoadProject(Session& s, const DeviceSelection& selectDevice)
{
    // The plan is cleared only once the chosen file has been read and checked: a cancelled dialog
    // or a file that is refused leaves it as it is.
    bool clearFirst = false;
    if (!store::IsChannelPlanEmpty(s)) {
        const BoxAnswer a =
            reports::AskQuestion(s, msg::ChannelListNotEmptyOverwrite, reports::applicationTitle(),
                                 BoxIcon::Information, BoxButtons::OkCancel, BoxAnswer::Ok);
        if (a != BoxAnswer::Ok)
            return false;
        clearFirst = true;
    }

    s.dialogCancelled = false;
    const std::optional<QString> chosen =
        s.chooseFile(projectDialog(s, FileDialogRequest::Mode::Open, msg::OpenProjectTitle, s.lastFileName));
    if (!chosen) {
        ReportLoadError(s, AppError{ErrNo::DialogCancelled, ErrorSource, QString()});
        return false;
    }
    filedialog::rememberPath(s, *chosen);
    s.letEventsRun();

    if (s.lastFileName.isEmpty()) {
        reports::ShowInformation(s, msg::SettingsLoaded, reports::windowCaption(s));
        return false;
    }
    // A file that is gone reads as an empty document (and is refused as one of another kind).
    AppError error;
    const IniFile ini = IniFile::load(*chosen, ErrorSource, &error);
    if (error) {
        ReportLoadError(s, error);
        return false;
    }
    return loadDocument(s, ini, selectDevice, clearFirst);
}

} // namespace project
