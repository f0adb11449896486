/*
 * Builds the channel list as text, one entry per raster position, writes it in CP1252 to
 * tmpstream.txt in the temp folder and shows it in the channel list box; it also handles the box's
 * clicks, pop-up commands and the program pop-up timer. Writer collects the header and the
 * entries, and RebuildChannelList drives it over every position and reports the first failing one.
 * Batch, together with the session's channelListBatchDepth and channelListPending, defers
 * rebuilds: while any batch is open, RebuildChannelList and the Writer constructor only set the
 * pending flag, and the outermost Batch's destructor rebuilds once. Selections in the box map back
 * to raster positions through the "Ch" number at the start of each entry.
 */
#include "plan/ChannelList.h"

#include "core/Cp1252.h"
#include "core/DeviceTables.h"
#include "core/FileSystem.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Numbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "plan/ChannelStore.h"
#include "plan/StandardPage.h"
#include "platform/Help.h"
#include "raster/RasterSelection.h"
#include "satellites/SatelliteList.h"
#include "satellites/SatelliteListReader.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <exception>

namespace channellist
{

namespace
{

// Entries end in CR LF inside the file; finish turns them into single line breaks for the box.
const QString CrLf = QStringLiteral("\r\n");
const QString Tab = QStringLiteral("\t");
const QString kChangedByHand = QStringLiteral("   ***");

// Suffix for a user-band entry, chosen by the configuration list's index: 3 or 5 gives SAT-A, 4 or
// 6 gives SAT-B, and any other index gives nothing.
QString userBandSuffix(int mode)
{
    if (mode == 3 || mode == 5)
        return QStringLiteral("MHz - SAT-A --");
    if (mode == 4 || mode == 6)
        return QStringLiteral("MHz - SAT-B --");
    return QString();
}

} // namespace

QString headerText(Session& s)
{
    const QString dashes(77, QLatin1Char('-'));
    return GetMessageText(s, msg::FileInformationHeading) + s.FileInformation + CrLf +
           GetMessageText(s, msg::FrequencyStepHeading) + raster::CurrentRasterName(s) + CrLf + dashes +
           CrLf + GetMessageText(s, msg::ChannelListColumns) + CrLf + dashes + CrLf + CrLf;
}

QString entryText(Session& s, int p)
{
    const RasterChannel& pos = s.raster.at(p);
    // Entry numbers are 1-based, so position 0 is listed as Ch1.
    const QString n = QString::number(p + 1);
    QString f = pos.frequencyText;
    // Thousands commas are dropped, so a frequency text such as 1,550 shows as 1550 and parses as
    // a number further down.
    f.remove(QLatin1Char(','));
    const OutputChannel r = standard::outputChannelOf(s, p);
    const QString head = QStringLiteral("Ch") + n + QStringLiteral(" (") + f + QStringLiteral("): ");
    // User-band positions are listed from the raster alone, before the output channel is checked,
    // so they appear even when no channel is set.
    if (pos.kind == device::KindUserBand) {
        const int F = numbers::NormaliseToIf(numbers::numberOfText(f));
        return head + QStringLiteral("-- SatCR Transponder UserBand: ") + n + QStringLiteral("  Freq: ") +
               QString::number(F) + userBandSuffix(s.form.cbxCfg.index) + CrLf;
    }
    // A channel without an IF frequency or an LNB is listed as a bare placeholder, without the
    // frequency in brackets.
    if (r.ifFrequency <= 0 || r.lnb == 0)
        return QStringLiteral("Ch") + n + QStringLiteral(": --") + CrLf;
    const QString lnb = QStringLiteral("LNB") + QString::number(r.lnb) + QStringLiteral("   ");
    // Satellite index 0 is the IF-only entry and 1 the user-defined transponder; any higher index
    // names a listed satellite whose transponder lines are looked up.
    if (r.satelliteIndex == 0) {
        // LNB numbers start at 1 and inputs at 0; an LNB beyond the inputs gives an empty
        // satellite name rather than a read past the lists.
        const int input = r.lnb - 1;
        const QString S = input < device::InputCount ? s.form.cbxSat[input].text() : QString();
        return head + lnb + S + Tab + QStringLiteral("(IF) ") + QString::number(r.ifFrequency) +
               QStringLiteral(" MHz - ") + CrLf;
    }
    if (r.satelliteIndex == 1) {
        return head + lnb + QStringLiteral("--user defined-- Transponder frequency ") +
               QString::number(r.satFrequency) + QStringLiteral(" MHz --") + QStringLiteral("  ") +
               device::BandName(r.bandIndex) + CrLf;
    }
    // LookUpTransponder ends each of its lines in CR LF and writeEntry adds one more, so entries
    // are separated by an empty line; SelectEntryAtCaret relies on that empty line to find where
    // an entry ends.
    const QString satellite = satellites::satelliteNameOf(s, r.lnb - 1, r.satelliteIndex);
    return head + lnb + LookUpTransponder(s, QString::number(r.satFrequency), satellite);
}

namespace
{
// Counts the list writes of this process, not deferred requests; it is read through rebuildCount.
int rebuilds = 0;
} // namespace

Writer::Writer(Session& s) : m_s(s), m_held(s.channelListBatchDepth > 0)
{
    // Inside a batch the list is written when the batch ends; only the entries' checks run here.
    if (m_held) {
        s.channelListPending = true;
        return;
    }
    ++rebuilds;
    // The previous file is deleted before the new text is built; finish writes it again with
    // Truncate.
    fs::DeleteChannelListFile(s);
    m_text = headerText(s);
}

AppError Writer::writeEntry(int p)
{
    // This check runs even inside a batch, so a position whose channel number lies beyond the nine
    // store records fails at once, not when the batch ends.
    if (m_s.raster.at(p).channelNumber > store::RecordCount) {
        return AppError{
            2029, QStringLiteral("frmMain: function WriteRtfLine"),
            QStringLiteral("Input settings has been changed.\r\nUsed Transponders will be deleted.")};
    }
    if (m_held)
        return AppError{};
    m_text += entryText(m_s, p) + CrLf;
    // Lets pending UI events run between entries, since an entry may read a satellite file.
    m_s.letEventsRun();
    return AppError{};
}

void Writer::finish()
{
    if (m_held)
        return;
    // When the file cannot be opened nothing is written, but the box is still filled from the
    // text.
    QFile f(m_s.tempPath(QStringLiteral("tmpstream.txt")));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(cp1252::encode(m_text));
    f.close();
    m_s.letEventsRun();
    // The box shows one line break per line; the CR that a satellite list line keeps inside the
    // file is not shown, so that positions in the box and in the text are the same.
    QString shown = m_text;
    shown.replace(CrLf, QStringLiteral("\n"));
    shown.remove(QLatin1Char('\r'));
    m_s.form.Rtb.text = shown;
    // The selection is reset so that an old selection cannot point into the new text.
    m_s.form.Rtb.selStart = 0;
    m_s.form.Rtb.selLength = 0;
}

int rebuildCount()
{
    return rebuilds;
}

// Counts the exceptions already in flight, so the destructor can tell whether the scope is being
// left by a new one.
Batch::Batch(Session& session) : m_s(session), m_exceptions(std::uncaught_exceptions())
{
    ++m_s.channelListBatchDepth;
}

Batch::~Batch() noexcept(false)
{
    // Inner batches, and batches that nothing asked to rebuild, end here; only the outermost one
    // rebuilds.
    if (--m_s.channelListBatchDepth > 0 || !m_s.channelListPending)
        return;
    // Pending is cleared even while an exception unwinds, so a skipped list is not written by a
    // later batch.
    m_s.channelListPending = false;
    // Because the destructor is noexcept(false), an exception thrown by the rebuild leaves it
    // instead of ending the program.
    if (std::uncaught_exceptions() == m_exceptions)
        RebuildChannelList(m_s);
}

void RebuildChannelList(Session& s)
{
    // Inside a batch not even the entry checks run here; they run when the batch ends.
    if (s.channelListBatchDepth > 0) {
        s.channelListPending = true;
        return;
    }
    Writer w(s);
    for (int p = 0; p < device::ChannelCount; ++p) {
        const AppError err = w.writeEntry(p);
        if (err) {
            // At the first failing position the entries written so far are still saved and shown
            // before the error report, so the list stops at that position.
            w.finish();
            reports::ShowSystemError(s, err);
            return;
        }
    }
    w.finish();
}

QString LookUpTransponder(Session& s, const QString& digits, const QString& satelliteName)
{
    // The user-defined satellite has no list file to search.
    if (satelliteName == QStringLiteral("user-defined"))
        return QStringLiteral("--user defined-- Transponder frequency ") + digits + QStringLiteral(" MHz --");
    QByteArray bytes;
    QStringList found;
    // findTransponder runs only when readUserFile returns false; any other result leaves found
    // empty and takes the not-found path.
    if (!fs::readUserFile(satellites::satelliteFilePath(s, satelliteName), &bytes, satelliteName))
        found = SatelliteListReader::findTransponder(bytes, digits);
    if (!found.isEmpty()) {
        // The satellite name and a tab come before the first found line only; every line then ends
        // in CR LF.
        QString result = satelliteName + Tab;
        for (const QString& line : found)
            result += line + CrLf;
        return result;
    }
    reports::ShowInformation(
        s, QStringLiteral("Frequency ") + digits + QStringLiteral(" MHz not found - retry!"),
        reports::windowCaption(s));
    // The input frequency switches from the list to the free text field, which gets the focus so
    // another frequency can be typed.
    s.form.cbxInFreq.visible = false;
    s.form.txtInFreq.visible = true;
    s.form.txtInFreq.enabled = true;
    s.form.setFocus(QStringLiteral("txtInFreq"));
    return QStringLiteral("--frequency ") + digits + QStringLiteral(" MHz not found--") + CrLf;
}

void SelectEntryAtCaret(const QString& text, int selStart, int selLength, int* newStart, int* newLength)
{
    const QString selected = text.mid(selStart, selLength);
    // A selection that is already a whole entry, starting with Ch and ending at a line break, is
    // kept, so repeated clicks do not move it.
    if (selected.startsWith(QStringLiteral("Ch")) && selected.endsWith(QLatin1Char('\n'))) {
        *newStart = selStart;
        *newLength = selLength;
        return;
    }
    // starts holds each line's offset; each line adds its length plus its removed line break.
    const QStringList lines = text.split(QLatin1Char('\n'));
    QList<int> starts;
    int offset = 0;
    for (const QString& l : lines) {
        starts.append(offset);
        offset += static_cast<int>(l.size()) + 1;
    }
    const int caret = selStart + selLength;
    int caretLine = 0;
    for (int i = 0; i < starts.size(); ++i) {
        if (starts.at(i) <= caret)
            caretLine = i;
    }
    int head = 0;
    for (int i = caretLine; i >= 0; --i) {
        if (lines.at(i).startsWith(QLatin1Char('C'))) {
            head = i;
            break;
        }
    }
    int endPos = static_cast<int>(text.size());
    for (int i = caretLine + 1; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(QLatin1Char('C')) || lines.at(i).isEmpty()) {
            endPos = starts.at(i);
            break;
        }
    }
    *newStart = starts.at(head);
    *newLength = std::max(0, endPos - starts.at(head));
}

void SelectEntryAtCaret(Session& s)
{
    TextControl& rtb = s.form.Rtb;
    int start = 0, length = 0;
    SelectEntryAtCaret(rtb.text, rtb.selStart, rtb.selLength, &start, &length);
    rtb.selStart = start;
    rtb.selLength = length;
}

void Rtb_Click(Session& s)
{
    SelectEntryAtCaret(s);
    const TextControl& rtb = s.form.Rtb;
    const int last = s.form.cbxUCh.count() - 1;
    // The position read from the entry's Ch number is clamped to the output-channel list's
    // indices; an empty list still gives 0.
    const int p =
        std::clamp(positionOfSelection(rtb.text.mid(rtb.selStart, rtb.selLength)), 0, std::max(0, last));
    standard::selectOutputChannel(s, p);
}

void Tmr_Timer(Session& s, bool droppedDown, const QString& highlighted)
{
    // Runs on every tick; the pop-up shows only while the input-frequency list is dropped down.
    if (!droppedDown) {
        s.form.txtPrgInf.visible = false;
        return;
    }
    s.form.txtPrgInf.visible = true;
    // The same highlighted frequency as on the last tick needs no new look-up.
    if (highlighted == s.form.programPopupKey)
        return;
    // Remembered before the look-up, so that a look-up that shows a box is not repeated by the
    // next ticks while the box is open.
    s.form.programPopupKey = highlighted;
    // The satellite comes from the input chosen in the LNB list; an index outside the inputs looks
    // up with an empty name.
    const int input = s.form.cbxLnbSel.index;
    const QString satellite =
        input >= 0 && input < device::InputCount ? s.form.cbxSat[input].text() : QString();
    QString text = LookUpTransponder(s, highlighted, satellite);
    // Everything up to the first CR LF is dropped: the satellite name with the first found line,
    // or the whole not-found or user-defined text, which leaves the pop-up empty.
    const int firstBreak = static_cast<int>(text.indexOf(CrLf));
    text = firstBreak >= 0 ? text.mid(firstBreak + 2) : QString();
    text.remove(QLatin1Char('\t'));
    s.form.txtPrgInf.text = text;
}

int helpTopic(const Session& s)
{
    return 124 + 100 * s.language;
}

void mRMRtbHelp_Click(Session& s)
{
    s.help->showTopic(helpTopic(s));
}

int positionOfSelection(const QString& selectedText)
{
    // Reads the two characters after "Ch", so "Ch3 (" passes "3 " to numberOfText; the result is
    // made 0-based.
    return static_cast<int>(numbers::numberOfText(selectedText.mid(2, 2))) - 1;
}

void DeleteLine(Session& s)
{
    TextControl& rtb = s.form.Rtb;
    // Without a selection the user is told, and p becomes -1 below; the output-channel selection
    // is still set to -1 before returning.
    if (rtb.selLength <= 0) {
        reports::ShowInformation(s, msg::NoEntrySelected, reports::applicationTitle());
        rtb.selStart = 0;
        rtb.selLength = 0;
    }
    const int p = rtb.selLength > 0 ? positionOfSelection(rtb.text.mid(rtb.selStart, rtb.selLength)) : -1;
    standard::selectOutputChannel(s, p);
    if (p < 0)
        return;
    const QString informationBefore = s.FileInformation;
    // The changed-by-hand marker is set before clearing and restored if the store refuses, so it
    // stays only when a channel really changed.
    s.FileInformation = kChangedByHand;
    // Written through to the store: the device data file is written from there. A channel the
    // store cannot take stays, with the file information.
    if (const AppError failed = standard::clearPosition(s, p)) {
        s.FileInformation = informationBefore;
        reports::ShowSystemError(s, failed);
        return;
    }
    RebuildChannelList(s);
}

void DeleteAll(Session& s)
{
    const QString informationBefore = s.FileInformation;
    s.FileInformation = kChangedByHand;
    // Every channel is copied first, so that positions the store did not take can be put back.
    std::array<OutputChannel, device::ChannelCount> before{};
    for (int p = 0; p < device::ChannelCount; ++p)
        before[p] = standard::outputChannelOf(s, p);
    // Clears all in-memory channels at once; clearPosition then writes each position through to
    // the store.
    store::ClearChannels(s);
    for (int p = 0; p < device::ChannelCount; ++p) {
        if (const AppError failed = standard::clearPosition(s, p)) {
            // The store stopped at position p: from there on the channels stay as the store has them.
            for (int q = p; q < device::ChannelCount; ++q)
                standard::outputChannelOf(s, q) = before[q];
            // A failure at position 0 means nothing was cleared, so the file information is
            // restored too; a later failure keeps the marker.
            if (p == 0)
                s.FileInformation = informationBefore;
            // The list is rebuilt before the report, so it already shows the partly cleared plan.
            RebuildChannelList(s);
            reports::ShowSystemError(s, failed);
            return;
        }
    }
    RebuildChannelList(s);
}

} // namespace channellist
