/*
 * Drives the Expert page. It reads one channel record at a time from the store into the main
 * form's mirror controls, lets the user move between records 1 and device::ChannelCount, and
 * writes the edited fields back on Save. The store always holds IFs. In SAT form the input field
 * shows IF plus the band's LO and the output field shows outputSat, and inputIfShown and
 * NormaliseToIf turn shown values back into IFs. s.rs_current is the record on show and is shared
 * by GotoRecordSet, the navigation buttons and Save. After a successful Save the page moves to the
 * next record and rebuilds the overview from the whole store.
 */
#include "expert/ExpertPanel.h"

#include "core/DeviceTables.h"
#include "core/MessageNumbers.h"
#include "core/Numbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "datafile/DataFileRanges.h"
#include "plan/ChannelStore.h"
#include "plan/WorkingModes.h"
#include "platform/Clipboard.h"

#include <optional>

namespace expert
{

namespace
{

const QString CrLf = QStringLiteral("\r\n");
const QString InputField = QStringLiteral("txtExpInFreq");

// Limits of the input frequency field: an IF or a satellite frequency. A value between the two
// ranges goes to the nearer one.
constexpr double FieldTop = device::SatBandHigh;
constexpr double IfBottom = device::IfLow;
constexpr double IfTop = device::IfHigh;
constexpr double SatBottom = device::SatBandLow;
constexpr double GapMiddle = (device::IfHigh + device::SatBandLow) / 2.0; // 6425

// SAT form is the second option button; optF[0] is IF form.
bool satForm(const Session& s)
{
    return s.form.optF[1].checked;
}

double valueOf(const TextControl& field)
{
    return numbers::numberOfText(field.text);
}

// The input IF of what the input field shows, in either form. A satellite frequency is taken
// back through the LO of the band the record shows, the same LO that showed it, so showing a
// record in SAT form and saving it keeps its IF; without a band shown the field is read as any
// frequency is.
int inputIfShown(const Session& s)
{
    const double value = valueOf(s.form.txtExpInFreq);
    const int band = s.form.cbxExpPol.index;
    // A band of -1 (no selection) or past the table takes the generic normalisation, not a band
    // LO.
    if (band < 0 || band >= device::BandCount)
        return numbers::NormaliseToIf(value);
    return numbers::NormaliseToIfOnLo(value, device::bandLo(band));
}

int outputSat(int outputIf)
{
    // The output LO is chosen by the output IF itself: below device::OutputLoSplit adds LoLow,
    // otherwise LoHigh. The way back is NormaliseToIf of the shown value.
    return outputIf + (outputIf < device::OutputLoSplit ? device::LoLow : device::LoHigh);
}

void information(Session& s, msg::Number message)
{
    reports::ShowInformation(s, message, reports::applicationTitle());
}

// Selects an entry as the program does; an index the list does not have selects nothing.
void selectIn(ListControl& list, int index)
{
    // The -1 left by an unknown index is what Save later copies into the record for that list.
    list.index = index >= 0 && index < list.count() ? index : -1;
}

// The check box's reaction runs on a change of its state, as a user's click does.
void setEnabledFlag(Session& s, bool checked)
{
    // An unchanged state runs no reaction, as a real check box fires no click then. Turning it off
    // runs ckExpTPen_Click, which writes 0 into the input field before the caller writes the
    // frequencies over it.
    if (s.form.ckExpTPen.checked == checked)
        return;
    s.form.ckExpTPen.checked = checked;
    ckExpTPen_Click(s);
}

void showRecordNumber(Session& s, int n)
{
    // The same text goes to both the record number box and the label, so they never disagree.
    const QString text = QStringLiteral("Transponder ") + QString::number(n);
    s.form.txtExpRS.text = text;
    s.form.lblExpTPNo.text = text;
}

// The fields a record puts into the page before its frequencies: check box, LNB input (its
// reaction runs every time), band, DiSEqC command, input AGC.
void showRecordInputs(Session& s, const ChannelRecord& r)
{
    MainFormControls& f = s.form;
    setEnabledFlag(s, r.enabled != 0);
    selectIn(f.cbxExpLnb, r.lnb);
    // The LNB reaction sets band and DiSEqC from that input's settings, or switches an index of 0
    // or none to LNB1. The record's own band and command are selected after it, so they win over
    // the input's.
    cbxExpLnb_Click(s);
    selectIn(f.cbxExpPol, r.bandIndex);
    selectIn(f.cbxExpDiseqc, r.diseqcIndex);
    selectIn(f.cbxExpInAgc, r.inputAgc);
}

void showRecordLevels(Session& s, const ChannelRecord& r, int n)
{
    selectIn(s.form.cbxExpOutAgc, r.outputAgc);
    selectIn(s.form.cbxExpOutPga, r.amplifierStep);
    showRecordNumber(s, n);
}

// Reads record n; a store that cannot be read is reported once and the page is left as it is.
std::optional<ChannelRecord> readRecord(Session& s, int n)
{
    AppError error;
    // The error is passed out through the pointer rather than returned, so a record is always
    // produced; callers must check the error first.
    const ChannelRecord r = store::ReadRecord(s, n, &error);
    if (error) {
        reports::ShowSystemError(s, error);
        return std::nullopt;
    }
    return r;
}

void selectAllOfInputField(Session& s)
{
    TextControl& field = s.form.txtExpInFreq;
    field.selStart = 0;
    // Selecting by text size in UTF-16 units covers the whole field; a later edit replaces all of
    // it.
    field.selLength = static_cast<int>(field.text.size());
}

void focusInputField(Session& s)
{
    // Focus comes first, then the selection, so the focus change cannot leave a different
    // selection behind.
    s.form.setFocus(InputField);
    selectAllOfInputField(s);
}

// The overview's text as the box shows it: one line break per line.
QString shownOverview(const Session& s)
{
    QString shown = s.form.txtExpOvw.text;
    // The box stores CR LF, but selStart and selLength count in the shown text, where each break
    // is one character. Example: "a\r\nb" is three characters shown.
    shown.replace(CrLf, QStringLiteral("\n"));
    return shown;
}

QString nameIn(const QStringList& names, int index)
{
    // A step index without a name gives an empty text, so the overview line still appears.
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

} // namespace

void showExpertPage(Session& s)
{
    MainFormControls& f = s.form;
    f.picStd.visible = false;
    f.picExp.visible = true;
    DrawExpertPicture(s);
    // IF form is forced before any record is shown; optF_Click then reformats whatever the fields
    // already hold into IF form.
    f.optF[0].checked = true;
    f.optF[1].checked = false;
    optF_Click(s, 0);
    // rs_current and the number box are set before the store check, so a failing CompleteLevels
    // still leaves the page on record 1.
    s.rs_current = 1;
    showRecordNumber(s, 1);
    // On a CompleteLevels error the record fields, the overview and the enabled states are left as
    // they were.
    if (const AppError error = store::CompleteLevels(s)) {
        reports::ShowSystemError(s, error);
        return;
    }
    GotoRecordSet(s, 1);
    FillExpertOverview(s);
    // Run once more because setEnabledFlag skips the reaction when the check box already had the
    // record's state; this way the controls' enabled flags are always set on entering the page.
    ckExpTPen_Click(s);
}

void GotoRecordSet(Session& s, int n)
{
    if (n < 1 || n > device::ChannelCount) {
        information(s, msg::RecordNotAvailable);
        return;
    }
    const std::optional<ChannelRecord> read = readRecord(s, n);
    if (!read)
        return;
    const ChannelRecord& r = *read;
    showRecordInputs(s, r);
    MainFormControls& f = s.form;
    if (satForm(s)) {
        // SAT form here uses the record's own band LO, not the band list's selection.
        f.txtExpInFreq.text = QString::number(r.inputIf + device::bandLo(r.bandIndex));
        f.txtExpOutFreq.text = QString::number(outputSat(r.outputIf));
    } else {
        f.txtExpInFreq.text = QString::number(r.inputIf);
        f.txtExpOutFreq.text = QString::number(r.outputIf);
    }
    showRecordLevels(s, r, n);
    // rs_current changes only after the fields are filled; a failed read leaves it on the previous
    // record.
    s.rs_current = n;
}

void ShowRecordFields(Session& s, int n)
{
    const std::optional<ChannelRecord> read = readRecord(s, n);
    if (!read)
        return;
    const ChannelRecord& r = *read;
    showRecordInputs(s, r);
    // The raw IFs are written first and ShowExpertFrequencies converts them into the chosen form,
    // so navigating uses the same conversion as a form change. rs_current is left to the caller.
    s.form.txtExpInFreq.text = QString::number(r.inputIf);
    s.form.txtExpOutFreq.text = QString::number(r.outputIf);
    ShowExpertFrequencies(s);
    showRecordLevels(s, r, n);
}

void ShowExpertFrequencies(Session& s)
{
    MainFormControls& f = s.form;
    if (!satForm(s)) {
        // In IF form both fields are normalised back to IFs, which undoes a SAT display when the
        // user switches forms.
        f.txtExpInFreq.text = QString::number(inputIfShown(s));
        f.txtExpOutFreq.text = QString::number(numbers::NormaliseToIf(valueOf(f.txtExpOutFreq)));
        return;
    }
    const double in = valueOf(f.txtExpInFreq);
    const int band = f.cbxExpPol.index;
    // An input of 0 or below (a disabled channel) or no band selected is left as it is instead of
    // showing a bare LO.
    if (in > 0 && band >= 0 && band < device::BandCount)
        f.txtExpInFreq.text = QString::number(inputIfShown(s) + device::bandLo(band));
    // The output has no such guard; it is always normalised and then shifted by outputSat.
    f.txtExpOutFreq.text = QString::number(outputSat(numbers::NormaliseToIf(valueOf(f.txtExpOutFreq))));
}

QString overviewRecordHead(int number, int lnb, int band, int diseqc)
{
    return QStringLiteral("TP ") + QString::number(number) + QStringLiteral(": ") +
           (lnb > 0 ? QStringLiteral("LNB ") + QString::number(lnb) + QStringLiteral(";  ")
                    : QStringLiteral("LNB not connected;  ")) +
           device::BandName(band) + QStringLiteral(";  ") + device::diseqcName(diseqc);
}

QString overviewText(Session& s, AppError* error)
{
    const QStringList steps = device::amplifierStepTexts();
    QString text;
    // Any unreadable record ends the whole text: the result is empty rather than partial, and that
    // record's error is passed out.
    for (int n = 1; n <= device::ChannelCount; ++n) {
        AppError readError;
        const ChannelRecord r = store::ReadRecord(s, n, &readError);
        if (readError) {
            if (error)
                *error = readError;
            return {};
        }
        // Lines end in CR LF; shownOverview reduces them to single breaks when counting the
        // selection.
        text += overviewRecordHead(n, r.lnb, r.bandIndex, r.diseqcIndex) + CrLf;
        text += QStringLiteral("     Input frequency:  ") + QString::number(r.inputIf) +
                QStringLiteral(" MHz") + CrLf;
        text += QStringLiteral("     Output frequency: ") + QString::number(r.outputIf) +
                QStringLiteral(" MHz") + CrLf;
        text += QStringLiteral("     Input AGC-Value:  ") + QString::number(r.inputAgc) + CrLf;
        text += QStringLiteral("     Output AGC-Value: ") + QString::number(r.outputAgc) + CrLf;
        text += QStringLiteral("     Output PGA-Value: ") + nameIn(steps, r.amplifierStep) + CrLf;
        text +=
            (r.enabled != 0 ? QStringLiteral("     aktiv") : QStringLiteral("     inaktiv")) + CrLf + CrLf;
    }
    return text;
}

void FillExpertOverview(Session& s)
{
    TextControl& box = s.form.txtExpOvw;
    AppError error;
    // On an error the box is left empty and the error is shown; the selection is reset either way.
    box.text = overviewText(s, &error);
    if (error)
        reports::ShowSystemError(s, error);
    box.selStart = 0;
    box.selLength = 0;
}

void DrawExpertPicture(Session& s)
{
    const QString path = s.appPath(TransponderPicture);
    // An unreadable picture gives an empty path, so the box shows nothing rather than a stale
    // picture.
    s.form.picTPExp.path = modes::pictureReadable(path) ? path : QString();
}

void optF_Click(Session& s, int)
{
    ShowExpertFrequencies(s);
}

bool txtExpInFreq_KeyPress(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QChar(8);
}

QString keptOfInsertedText(const QString& text)
{
    QString kept;
    for (const QChar c : text) {
        // Backspace is kept as a typed key only; in inserted text it is dropped like any other
        // non-digit.
        if (c != QChar(8) && txtExpInFreq_KeyPress(c))
            kept += c;
    }
    return kept;
}

void txtExpInFreq_GotFocus(Session& s)
{
    selectAllOfInputField(s);
}

void txtExpInFreq_LostFocus(Session& s)
{
    TextControl& field = s.form.txtExpInFreq;
    const double v = valueOf(field);
    // An empty field or 0 (the value of a disabled channel) is neither limited nor reformatted.
    if (field.text.isEmpty() || v == 0)
        return;
    QString limit;
    // Above the satellite band it takes SatBandHigh, and below the IF range IfLow. In the gap
    // between IfTop and SatBottom it takes the nearer edge, and a value exactly at GapMiddle goes
    // up to SatBandLow.
    if (v > FieldTop)
        limit = QString::number(device::SatBandHigh);
    else if (v < IfBottom)
        limit = QString::number(device::IfLow);
    else if (v > IfTop && v < SatBottom)
        limit = QString::number(v < GapMiddle ? device::IfHigh : device::SatBandLow);
    // A value in range is reformatted at once into the chosen form. An out-of-range one is
    // reported, replaced by the limit as it is, and focused and selected again.
    if (limit.isEmpty()) {
        ShowExpertFrequencies(s);
        return;
    }
    information(s, msg::InputFrequencyOutOfRange);
    field.text = limit;
    focusInputField(s);
}

void ckExpTPen_Click(Session& s)
{
    MainFormControls& f = s.form;
    const bool on = f.ckExpTPen.checked;
    // Only these eight edit controls follow the check box; the navigation, Save and the overview
    // are not touched here.
    for (Control* c :
         std::initializer_list<Control*>{&f.cbxExpLnb, &f.cbxExpPol, &f.cbxExpDiseqc, &f.cbxExpInAgc,
                                         &f.txtExpInFreq, &f.cbxExpOutAgc, &f.cbxExpOutPga, &f.txtExpOutFreq})
        c->enabled = on;
    // A disabled channel shows 0 as its input, and Save skips its range checks when the box is
    // unchecked, so that 0 can be stored.
    if (!on)
        f.txtExpInFreq.text = QStringLiteral("0");
}

void cbxExpLnb_Click(Session& s)
{
    MainFormControls& f = s.form;
    // Until the band and command lists are filled, the reaction does nothing.
    if (f.cbxExpPol.count() == 0 || f.cbxExpDiseqc.count() == 0)
        return;
    // Index 0 or none moves to LNB1 and runs once more. If the list has no entry 1, selectIn
    // leaves -1, the index check fails and the recursion stops.
    if (f.cbxExpLnb.index <= 0) {
        // "disconnected" is not offered for a channel: LNB1 stands in.
        selectIn(f.cbxExpLnb, 1);
        if (f.cbxExpLnb.index == 1)
            cbxExpLnb_Click(s);
        return;
    }
    // List entry k stands for input k-1 of s.lnbInputs; entry 0 is the disconnected choice handled
    // above.
    const LnbInput& input = s.lnbInputs[f.cbxExpLnb.index - 1];
    selectIn(f.cbxExpPol, input.bandIndex);
    selectIn(f.cbxExpDiseqc, input.diseqcIndex);
}

void cmdExpSave_Click(Session& s)
{
    MainFormControls& f = s.form;
    // Both checks apply only to an enabled channel and compare the shown value, in either form,
    // with IfBottom. The output check reuses the input message and leaves the focus where it is.
    if (f.ckExpTPen.checked && valueOf(f.txtExpInFreq) < IfBottom) {
        information(s, msg::InputFrequencyOutOfRangeCannotSave);
        focusInputField(s);
        return;
    }
    if (f.ckExpTPen.checked && valueOf(f.txtExpOutFreq) < IfBottom) {
        information(s, msg::InputFrequencyOutOfRangeCannotSave);
        return;
    }
    const int n = s.rs_current;
    // The record is read first so its fields are overwritten one by one rather than built from
    // nothing.
    const std::optional<ChannelRecord> read = readRecord(s, n);
    if (!read)
        return;
    ChannelRecord r = *read;
    r.enabled = f.ckExpTPen.checked ? 1 : 0;
    r.lnb = static_cast<int16_t>(f.cbxExpLnb.index);
    r.bandIndex = static_cast<int16_t>(f.cbxExpPol.index);
    r.diseqcIndex = static_cast<int16_t>(f.cbxExpDiseqc.index);
    r.inputAgc = static_cast<int16_t>(f.cbxExpInAgc.index);
    // The input goes back through the LO of the band shown; the output through NormaliseToIf.
    r.inputIf = inputIfShown(s);
    r.outputIf = numbers::NormaliseToIf(valueOf(f.txtExpOutFreq));
    r.outputAgc = static_cast<int16_t>(f.cbxExpOutAgc.index);
    r.amplifierStep = static_cast<int16_t>(f.cbxExpOutPga.index);
    // A list without a selection (a record read from a file with a level the list has no entry
    // for) would store a value that no device data file can take.
    using datafile::Field;
    static constexpr Field Edited[] = {Field::Lnb,      Field::InputIf,   Field::InputAgc,
                                       Field::OutputIf, Field::OutputAgc, Field::AmplifierStep,
                                       Field::Enabled};
    if (const std::optional<Field> field = datafile::firstOutOfRange(r, s.userBandCapable, Edited)) {
        reports::ShowSystemError(s, datafile::valueDoesNotFit(QStringLiteral("Channel ") + QString::number(n),
                                                              datafile::fieldName(*field),
                                                              datafile::valueOf(r, *field)));
        return;
    }
    if (const AppError error = store::WriteRecord(s, n, r)) {
        reports::ShowSystemError(s, error);
        return;
    }
    // The channel list follows the record only after the store write has succeeded.
    store::UpdateChannelFromRecord(s, n, r);
    // Save moves on to the next record but stays on the last one. The overview is rebuilt
    // afterwards, so it shows the record just written.
    if (s.rs_current < device::ChannelCount)
        ++s.rs_current;
    ShowRecordFields(s, s.rs_current);
    FillExpertOverview(s);
}

void cmdExpRSFirst_Click(Session& s)
{
    // First reports only when already on record 1; Last below has no such check and simply reads
    // record ChannelCount again.
    if (s.rs_current > 1) {
        s.rs_current = 1;
        ShowRecordFields(s, 1);
    } else {
        information(s, msg::FirstRecordReached);
    }
}

void cmdExpRsDwn_Click(Session& s)
{
    if (s.rs_current != 1) {
        --s.rs_current;
        ShowRecordFields(s, s.rs_current);
    } else {
        information(s, msg::FirstRecordReached);
    }
}

void cmdExpRsUp_Click(Session& s)
{
    if (s.rs_current != device::ChannelCount) {
        ++s.rs_current;
        ShowRecordFields(s, s.rs_current);
    } else {
        information(s, msg::LastRecordReached);
    }
}

void cmdExpRsLast_Click(Session& s)
{
    s.rs_current = device::ChannelCount;
    ShowRecordFields(s, device::ChannelCount);
}

void txtExpRS_KeyDown(Session& s, int keyCode)
{
    // Example: key code 53 and keypad code 101 both go to record 5; the 0 keys and all others do
    // nothing.
    if (keyCode >= 49 && keyCode <= 57)
        GotoRecordSet(s, keyCode - 48);
    else if (keyCode >= 97 && keyCode <= 105)
        GotoRecordSet(s, keyCode - 96);
}

void mRMExpTxtSelA_Click(Session& s)
{
    TextControl& box = s.form.txtExpOvw;
    box.selStart = 0;
    // Uses the shown length, so the CR of each line end is not counted twice.
    box.selLength = static_cast<int>(shownOverview(s).size());
    s.form.setFocus(QStringLiteral("txtExpOvw"));
}

void mRMExpTxtCpy_Click(Session& s)
{
    const TextControl& box = s.form.txtExpOvw;
    QString selected = shownOverview(s).mid(box.selStart, box.selLength);
    selected.replace(QLatin1Char('\n'), CrLf);
    // The clipboard is emptied first; the selection is cut from the shown text and its breaks are
    // turned back into CR LF.
    s.clipboard->setText(QString());
    s.clipboard->setText(selected);
    s.form.setFocus(QStringLiteral("txtExpOvw"));
}

void txtExpOvw_KeyDown(Session& s, int keyCode, bool ctrlAlone)
{
    if (keyCode == 65 && ctrlAlone)
        mRMExpTxtSelA_Click(s);
    else if (keyCode == 67 && ctrlAlone)
        mRMExpTxtCpy_Click(s);
    else if (keyCode == 27)
        s.form.txtExpOvw.selLength = 0;
}

} // namespace expert
