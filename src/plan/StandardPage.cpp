/*
 * Handles the Standard page: the four LNB inputs' satellite, band and DiSEqC lists, and the row
 * that assigns an input frequency to an output channel. Each raster position p maps through
 * channelNumberOf to an output channel held in Session. Add and Remove change that channel in
 * memory and write it through StoreChannel to store record p + 1. When the write fails they put
 * the channel back, and otherwise they rebuild the channel list. Changing an input's satellite or
 * band first asks the user, then clears the channels that no longer fit through
 * DeleteInvolvedEntries and clearPosition. The select functions set a list's index and run its
 * click reaction, so a change made by the program behaves like the user's click.
 */
#include "plan/StandardPage.h"

#include "core/DeviceTables.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Numbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "plan/ChannelList.h"
#include "plan/ChannelStore.h"
#include "raster/RasterSelection.h"
#include "satellites/SatelliteBands.h"
#include "satellites/SatelliteList.h"

#include <algorithm>
#include <exception>

namespace standard
{

namespace
{

// Written into FileInformation when Add or Remove changes a channel by hand; the previous text is
// put back if the store refuses the change.
const QString kChangedByHand = QStringLiteral("   ***");
// Control name passed to setFocus for the input-frequency field.
const QString kTxtInFreq = QStringLiteral("txtInFreq");

// The IF and downlink frequencies an assignment takes.
constexpr double kIfTop = device::InputIfHigh;
constexpr double kIfBottom = device::IfLow;
constexpr double kLowBandBottom = device::SatBandLow;
constexpr double kHighBandTop = device::InputSatHigh;

// Result of convertEntered; when inRange is false both frequencies stay 0 and addSelected rejects
// the entry.
struct Assignment {
    bool inRange = false;
    int ifFrequency = 0;
    int satFrequency = 0;
};

// An entered value above 2200 is a downlink frequency, anything else an IF of the input's band.
Assignment convertEntered(double v, int band)
{
    double d = 0;
    // For a downlink value, d keeps it and v becomes its IF by subtracting the LO of whichever
    // band holds it. A value exactly at LowBandTop passes the first test and so takes LoLow. A
    // downlink outside both bands is left as typed and then fails the IF range test.
    if (v > kIfTop) {
        d = v;
        if (v >= kLowBandBottom && v <= device::LowBandTop)
            v -= device::LoLow;
        else if (v >= device::LowBandTop && v <= kHighBandTop)
            v -= device::LoHigh;
    } else {
        // For an IF value, the downlink is the IF plus the LO of the band selected for the input.
        d = v + device::bandLo(band);
    }
    Assignment a;
    // Only the IF is checked against the window; the downlink follows from it.
    a.inRange = v >= kIfBottom && v <= kIfTop;
    if (!a.inRange)
        return a; // whatever was typed, nothing out of range is converted to a whole number
    // Half-even rounding: 1200.5 becomes 1200, while 1201.5 becomes 1202.
    a.ifFrequency = static_cast<int>(numbers::roundHalfEven(v));
    a.satFrequency = static_cast<int>(numbers::roundHalfEven(d));
    return a;
}

// Topic numbers run 1xx German, 2xx English, 3xx third language.
int helpTopic(const Session& s, int topic)
{
    // A language outside 0..2 counts as 1, so topic 30 gives 230 for it.
    const int language = s.language >= 0 && s.language <= 2 ? s.language : 1;
    return (language + 1) * 100 + topic;
}

void giveFocusToFrequencyField(Session& s)
{
    // When the text field is hidden the frequency comes from the combo list, and the focus is left
    // where it is.
    if (!s.form.txtInFreq.visible)
        return;
    s.form.txtInFreq.enabled = true;
    s.form.setFocus(kTxtInFreq);
}

// The caret goes to the entry "Ch" + number, or near the end of the list after the last position.
void placeCaret(Session& s, int p, int entryNumber)
{
    TextControl& rtb = s.form.Rtb;
    // The last position has no following entry, so the caret goes to the last character, or to 0
    // for empty text. Otherwise an entry that is not found puts the caret at the start.
    if (p == s.form.cbxUCh.count() - 1) {
        rtb.selStart = std::max<int>(0, static_cast<int>(rtb.text.size()) - 1);
    } else {
        const qsizetype at = rtb.text.indexOf(QStringLiteral("Ch") + QString::number(entryNumber));
        rtb.selStart = at < 0 ? 0 : static_cast<int>(at);
    }
    rtb.selLength = 0;
}

bool validPosition(int p)
{
    return p >= 0 && p < device::ChannelCount;
}

// Writes the changed channel of position p through to the store. When the store cannot take it,
// the channel and the file information are put back, so that memory, store and list agree, and
// the failure is reported.
bool storeOrTakeBack(Session& s, int p, const OutputChannel& before, const QString& informationBefore)
{
    // The caller has already changed the channel in memory; before holds its prior value.
    const AppError err = StoreChannel(s, p);
    if (!err)
        return true;
    outputChannelOf(s, p) = before;
    s.FileInformation = informationBefore;
    s.form.busy = false;
    reports::ShowSystemError(s, err);
    return false;
}

// Add checks in turn that the selected input has a satellite, that the typed frequency is a
// number, and that the selected raster position has a frequency. Each failure clears busy,
// reports, and stops before anything changes. On success the channel takes the input, its
// satellite, band and DiSEqC, the converted frequencies and the raster's kind; it is then stored,
// and the selection moves on.
void addSelected(Session& s)
{
    MainFormControls& f = s.form;
    const int lnb = f.cbxLnbSel.index;
    const bool validInput = lnb >= 0 && lnb < device::InputCount;
    if (!validInput || f.cbxSat[lnb].index == satellites::Unused) {
        f.busy = false;
        reports::ShowInformation(s, msg::LnbInputNotUsed, reports::applicationTitle());
        return;
    }
    if (!numbers::isNumber(f.txtInFreq.text, numbers::TypedFrequency)) {
        f.busy = false;
        reports::ShowInformation(s, msg::InputFrequencyNotANumber, reports::windowCaption(s));
        giveFocusToFrequencyField(s);
        return;
    }
    const int p = f.cbxUCh.index;
    if (!validPosition(p) || numbers::numberWithoutCommas(s.raster[p].frequencyText) == 0) {
        f.busy = false;
        reports::ShowInformation(s, msg::TransponderNotApplicable, reports::windowCaption(s));
        // Moves the selection back one position; from position 0 this gives -1, which means no
        // selection.
        selectOutputChannel(s, p - 1);
        return;
    }
    const QString informationBefore = s.FileInformation;
    s.FileInformation = kChangedByHand;

    QString entered;
    // When both controls are visible, the combo's text wins because it is read last.
    if (f.txtInFreq.visible)
        entered = f.txtInFreq.text;
    if (f.cbxInFreq.visible)
        entered = f.cbxInFreq.text();
    entered.remove(QLatin1Char(','));
    entered.remove(QLatin1Char('.'));
    // An empty entry counts as 0.
    if (entered.isEmpty())
        entered = QStringLiteral("0");
    const Assignment a = convertEntered(numbers::numberOfText(entered), f.cbxSatBd[lnb].index);
    if (!a.inRange) {
        f.busy = false;
        reports::ShowInformation(s, msg::InputFrequencyOutOfRangeRetry, reports::windowCaption(s));
        giveFocusToFrequencyField(s);
        return;
    }

    OutputChannel& c = outputChannelOf(s, p);
    // Kept so that storeOrTakeBack can restore it.
    const OutputChannel before = c;
    // lnb is stored 1-based; cbxUCh_Click reads 0 as no input.
    c.lnb = static_cast<uint8_t>(lnb + 1);
    c.ifFrequency = static_cast<int16_t>(a.ifFrequency);
    c.satFrequency = static_cast<int16_t>(a.satFrequency);
    c.satelliteIndex = static_cast<int16_t>(f.cbxSat[lnb].index);
    c.bandIndex = static_cast<int16_t>(f.cbxSatBd[lnb].index);
    c.diseqcIndex = static_cast<int16_t>(f.cbxDiseqc[lnb].index);
    c.kind = s.raster[p].kind;
    if (!storeOrTakeBack(s, p, before, informationBefore))
        return;
    channellist::RebuildChannelList(s);
    // The caret goes to the entry numbered p + 2, the one after this position's default channel p
    // + 1.
    placeCaret(s, p, p + 2);

    f.busy = false;
    // Moving on runs cbxUCh_Click, which loads the next channel's IF into the field.
    if (p < f.cbxUCh.count() - 1)
        selectOutputChannel(s, p + 1);
    else
        reports::ShowInformation(s, msg::LastChannelReached, reports::windowCaption(s));
}

// The satellite and the band list of an input react alike.
void inputListChanged(Session& s, int i, bool bandList)
{
    if (i < 0 || i >= device::InputCount)
        return;
    MainFormControls& f = s.form;
    ListControl& list = bandList ? f.cbxSatBd[i] : f.cbxSat[i];
    // shown is the index last accepted for this list. A click that leaves the index equal to it
    // returns here, which also ends the re-entry when the list is set back to shown below.
    int& shown = bandList ? f.cbxSatBdShown[i] : f.cbxSatShown[i];
    if (list.index == shown)
        return;
    // Both lists are read, so a change to either one is checked as the new satellite and band
    // pair.
    const int satellite = f.cbxSat[i].index;
    const int band = f.cbxSatBd[i].index;
    if (!InputStillMatches(s, i, satellite, band)) {
        const BoxAnswer answer = reports::AskQuestion(
            s, bandList ? msg::ChangedBandInUse : msg::ChangedLnbInputInUse, reports::applicationTitle(),
            BoxIcon::Information, BoxButtons::OkCancel, BoxAnswer::Ok);
        if (answer != BoxAnswer::Ok) {
            // Cancel sets the list back to shown; the nested click sees index == shown and returns
            // at once.
            if (bandList)
                selectBand(s, i, shown);
            else
                selectSatellite(s, i, shown);
            return;
        }
        // Channels the store could not clear still use the input as it was: the list goes back.
        if (const AppError failed = DeleteInvolvedEntries(s, i, satellite, band)) {
            reports::ShowSystemError(s, failed);
            if (bandList)
                selectBand(s, i, shown);
            else
                selectSatellite(s, i, shown);
            return;
        }
    }
    // Only the input chosen in the assignment row refreshes the frequency choice.
    if (i == f.cbxLnbSel.index)
        FillInputFrequencyChoice(s);
    // shown and the LnbInput record take the new index only after the question and the deletion
    // have succeeded.
    shown = list.index;
    if (bandList)
        s.lnbInputs[i].bandIndex = static_cast<int16_t>(list.index);
    else
        s.lnbInputs[i].satelliteIndex = static_cast<int16_t>(list.index);
}

void selectIn(ListControl& list, int index)
{
    // An index outside the list clears the selection (-1).
    list.index = index >= 0 && index < list.count() ? index : -1;
}

} // namespace

void cbxSat_Click(Session& s, int i)
{
    inputListChanged(s, i, false);
}
void cbxSatBd_Click(Session& s, int i)
{
    inputListChanged(s, i, true);
}

void cbxDiseqc_Click(Session& s, int i)
{
    // A DiSEqC change alters no assignment, so it is stored without checks; existing channels keep
    // their own diseqcIndex.
    if (i >= 0 && i < device::InputCount)
        s.lnbInputs[i].diseqcIndex = static_cast<int16_t>(s.form.cbxDiseqc[i].index);
}

void cbxLnbSel_Click(Session& s)
{
    FillInputFrequencyChoice(s);
}

void cbxUCh_Click(Session& s)
{
    // Loads the selected position's channel into the row: its IF goes into the text field and its
    // input into the input list, or input 0 when the channel has none. Add and Remove are disabled
    // for user band positions.
    MainFormControls& f = s.form;
    const int p = f.cbxUCh.index;
    if (!validPosition(p))
        return;
    const OutputChannel& c = outputChannelOf(s, p);
    f.txtInFreq.text = QString::number(c.ifFrequency);
    selectInput(s, c.lnb >= 1 && c.lnb <= device::InputCount ? c.lnb - 1 : 0);
    const bool ordinary = s.raster[p].kind != device::KindUserBand;
    f.cmdAdd.enabled = ordinary;
    f.cmdRemove.enabled = ordinary;
}

void cmdAdd_Click(Session& s)
{
    // busy blocks re-entry while an Add runs, for example when it is started from Enter in the
    // field; every exit path of addSelected clears it.
    if (s.form.busy)
        return;
    s.form.busy = true;
    try {
        addSelected(s);
    } catch (const std::exception& e) {
        s.form.busy = false;
        reports::ShowSystemError(s,
                                 AppError{51, QStringLiteral("Main Form"), QString::fromLocal8Bit(e.what())});
    }
}

void cmdRemove_Click(Session& s)
{
    MainFormControls& f = s.form;
    if (f.busy)
        return;
    const int p = f.cbxUCh.index;
    f.busy = true;
    const QString informationBefore = s.FileInformation;
    s.FileInformation = kChangedByHand;
    if (!validPosition(p)) {
        // No output channel selected: msg::TransponderMissingNoExpertUpdate, nothing written, no error.
        static_cast<void>(StoreChannel(s, p));
        f.busy = false;
        return;
    }
    OutputChannel& c = outputChannelOf(s, p);
    const OutputChannel before = c;
    // The channel is reset to a default OutputChannel, which StoreChannel then writes through.
    c = OutputChannel{};
    if (!storeOrTakeBack(s, p, before, informationBefore))
        return;
    channellist::RebuildChannelList(s);
    // Here the caret goes to the removed position's own entry, p + 1.
    placeCaret(s, p, p + 1);
    f.busy = false;
}

void txtInFreq_Enter(Session& s)
{
    cmdAdd_Click(s);
    txtInFreq_GotFocus(s);
}

void txtInFreq_GotFocus(Session& s)
{
    TextControl& t = s.form.txtInFreq;
    t.selStart = 0;
    // The whole text is selected, so typing replaces it.
    t.selLength = static_cast<int>(t.text.size());
}

int frSettingsHelpTopic(const Session& s)
{
    // Topic 30 falls in the current language's hundreds; the Create button uses 22.
    return helpTopic(s, 30);
}
int cmdCreateHelpTopic(const Session& s)
{
    return helpTopic(s, 22);
}

int channelNumberOf(const Session& s, int p)
{
    // For example, a raster number of 0 at position 3 gives channel 4, and position -1 clamps to
    // channel 1.
    const int n = validPosition(p) ? s.raster[p].channelNumber : 0;
    if (n >= 1 && n <= device::ChannelCount)
        return n;
    return std::clamp(p + 1, 1, device::ChannelCount);
}

OutputChannel& outputChannelOf(Session& s, int p)
{
    // channelNumberOf always returns a number within 1..ChannelCount.
    return s.channel(channelNumberOf(s, p));
}

AppError StoreChannel(Session& s, int p)
{
    if (!validPosition(p)) {
        reports::ShowInformation(s, msg::TransponderMissingNoExpertUpdate, reports::applicationTitle());
        return AppError{};
    }
    AppError error;
    // The existing record is read first, so the fields not set below keep their stored values;
    // record numbers are 1-based.
    ChannelRecord r = store::ReadRecord(s, p + 1, &error);
    if (error)
        return error;
    const OutputChannel& c = outputChannelOf(s, p);
    // A channel with no IF is written as disabled.
    r.enabled = c.ifFrequency > 0 ? 1 : 0;
    r.lnb = c.lnb;
    r.bandIndex = c.bandIndex;
    r.diseqcIndex = c.diseqcIndex;
    r.inputIf = c.ifFrequency;
    r.kind = c.kind;
    // The output IF comes from the raster position and the levels from the hardware row, not from
    // the channel.
    r.outputIf = raster::positionIf(s.raster[p]);
    const HardwareDefaultRow row = s.hardwareRow(p + 1);
    r.inputAgc = row.inputAgc;
    r.outputAgc = row.outputAgc;
    r.amplifierStep = row.amplifierStep;
    return store::WriteRecord(s, p + 1, r);
}

bool InputStillMatches(const Session& s, int i, int satellite, int band)
{
    // An unused input cannot conflict, so no question is asked.
    if (satellite == satellites::Unused)
        return true;
    for (int p = 0; p < device::ChannelCount; ++p) {
        const OutputChannel& c = s.outputChannels.at(channelNumberOf(s, p));
        // A satelliteIndex of 0 counts as unassigned; any other channel on this input must match
        // both the satellite and the band.
        if (c.lnb == i + 1 && c.satelliteIndex != 0 &&
            !(c.satelliteIndex == satellite && c.bandIndex == band))
            return false;
    }
    return true;
}

AppError DeleteInvolvedEntries(Session& s, int i, int satellite, int band)
{
    // A negative satellite index clears nothing.
    if (satellite < 0)
        return AppError{};
    AppError failed;
    // The loop stops at the first failing position; the list is rebuilt anyway, so it shows the
    // positions already cleared.
    for (int p = 0; p < device::ChannelCount && !failed; ++p) {
        const OutputChannel& c = outputChannelOf(s, p);
        if (c.lnb == i + 1 && (c.satelliteIndex != satellite || c.bandIndex != band))
            failed = clearPosition(s, p);
    }
    channellist::RebuildChannelList(s);
    return failed;
}

AppError clearPosition(Session& s, int p)
{
    if (!validPosition(p))
        return AppError{};
    OutputChannel& c = outputChannelOf(s, p);
    const OutputChannel before = c;
    // The memory copy is emptied before the user band test, so a user band position is cleared in
    // memory while its record is left as it is.
    c = OutputChannel{};
    // A user band's record describes the raster, not an assignment: the Standard page never
    // writes it (Add and Remove are disabled there), and clearing its kind would drop the band.
    if (s.raster[p].kind == device::KindUserBand)
        return AppError{};
    const AppError err = StoreChannel(s, p);
    if (err)
        c = before; // memory keeps what the store still holds
    return err;
}

void showStandardPage(Session& s)
{
    MainFormControls& f = s.form;
    f.picStd.visible = true;
    f.picExp.visible = false;
    // Switching to this page refreshes the input lists from the LnbInput records.
    takeInputs(s);
}

void takeInputs(Session& s)
{
    MainFormControls& f = s.form;
    for (int i = 0; i < device::InputCount; ++i) {
        const LnbInput input = s.lnbInputs[i];
        // Empty lists are skipped. Each selection runs its reaction: for satellite and band it
        // does nothing when the index equals the remembered one, and otherwise the in-use question
        // may appear.
        if (f.cbxSat[i].count() > 0)
            selectSatellite(s, i, input.satelliteIndex);
        if (f.cbxSatBd[i].count() > 0)
            selectBand(s, i, input.bandIndex);
        if (f.cbxDiseqc[i].count() > 0)
            selectDiseqc(s, i, input.diseqcIndex);
    }
}

void selectOutputChannel(Session& s, int p)
{
    // The row's reaction runs even when the index is unchanged.
    selectIn(s.form.cbxUCh, p);
    cbxUCh_Click(s);
}

void selectSatellite(Session& s, int i, int index)
{
    selectIn(s.form.cbxSat[i], index);
    cbxSat_Click(s, i);
}

void selectBand(Session& s, int i, int index)
{
    selectIn(s.form.cbxSatBd[i], index);
    cbxSatBd_Click(s, i);
}

void selectDiseqc(Session& s, int i, int index)
{
    selectIn(s.form.cbxDiseqc[i], index);
    cbxDiseqc_Click(s, i);
}

void selectInput(Session& s, int lnbIndex)
{
    selectIn(s.form.cbxLnbSel, lnbIndex);
    cbxLnbSel_Click(s);
}

} // namespace standard
