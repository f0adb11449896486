/*
 * Checks the plan against the converter's rules and collects findings per output channel. A
 * Checker builds the FrequencyPlan once and walks its channels in raster order, reading each
 * channel's store record and running the per-channel checks, which stop early for unassigned and
 * user-band channels. checkPairs then compares every pair. mCheckPlan_Click shows the findings in
 * one box through findingLine and hasErrors.
 */
#include "plan/PlanCheck.h"

#include "core/DeviceTables.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Session.h"
#include "plan/ChannelStore.h"
#include "plan/FrequencyPlan.h"
#include "plan/StandardPage.h"
#include "satellites/SatelliteList.h"

#include <algorithm>
#include <cmath>

namespace plancheck
{

namespace
{

class Checker
{
public:
    explicit Checker(Session& s) : m_s(s), m_plan(buildFrequencyPlan(s)) {}

    QList<Finding> run()
    {
        for (const FrequencyPlan::Channel& c : m_plan.channels) {
            // The record is read for every position, unassigned ones included, because
            // checkEnabled runs before the assigned test.
            const ChannelRecord record = store::ReadRecord(m_s, c.channelNumber);
            checkEnabled(c, record);
            if (!c.assigned())
                continue;
            checkUserBand(c);
            if (c.userBand)
                continue;
            checkInput(c);
            checkBand(c);
            checkDiseqc(c);
            checkWindow(c);
            checkLevels(c, record);
        }
        checkPairs();
        // stable_sort keeps each channel's findings in check order; pair findings, filed under the
        // later position's channel, move to that channel.
        std::stable_sort(m_findings.begin(), m_findings.end(),
                         [](const Finding& a, const Finding& b) { return a.channel < b.channel; });
        return m_findings;
    }

private:
    QString text(msg::Number number) const { return GetMessageText(m_s, number); }
    void add(const FrequencyPlan::Channel& c, Severity severity, const QString& sentence)
    {
        m_findings.append({c.channelNumber, severity, sentence});
    }

    void checkEnabled(const FrequencyPlan::Channel& c, const ChannelRecord& r)
    {
        // An enabled record with no input IF is an error even on a channel with nothing assigned;
        // user-band positions are exempt.
        if (!c.userBand && r.enabled != 0 && r.inputIf == 0)
            add(c, Severity::Error, text(msg::CheckEnabledWithoutInput));
    }

    void checkUserBand(const FrequencyPlan::Channel& c)
    {
        // This is only reached for assigned channels, so a user-band position is an error just
        // when an output channel with an input is mapped to it.
        if (c.userBand)
            add(c, Severity::Error, text(msg::CheckUserBandCarries));
    }

    void checkInput(const FrequencyPlan::Channel& c)
    {
        if (c.lnb < 1 || c.lnb > device::InputCount)
            return;
        if (m_s.form.cbxSat[c.lnb - 1].index == satellites::Unused)
            add(c, Severity::Error, text(msg::CheckInputUnused).arg(c.lnb));
    }

    void checkBand(const FrequencyPlan::Channel& c)
    {
        const OutputChannel& out = m_s.outputChannels.at(c.channelNumber);
        if (c.lnb >= 1 && c.lnb <= device::InputCount) {
            const int inputBand = m_s.form.cbxSatBd[c.lnb - 1].index;
            // A band of -1 on the input means no selection and is not compared. When the input's
            // band differs, the return skips the downlink test below, so one cause gives one
            // finding.
            if (inputBand >= 0 && inputBand != out.bandIndex && m_s.form.cbxSat[c.lnb - 1].index != 0) {
                add(c, Severity::Error,
                    text(msg::CheckInputBandChanged)
                        .arg(device::BandName(out.bandIndex))
                        .arg(c.lnb)
                        .arg(device::BandName(inputBand)));
                return;
            }
        }
        // A downlink up to 11700 MHz is Low band, above it High band.
        const bool high = out.bandIndex >= 2;
        // A downlink above LowBandTop on a band index below 2, or not above it on 2 or more, is
        // reported; channels of the Unused satellite are not tested.
        if (out.satelliteIndex != satellites::Unused && (out.satFrequency > device::LowBandTop) != high)
            add(c, Severity::Error,
                text(msg::CheckNotOfItsBand).arg(out.satFrequency).arg(device::BandName(out.bandIndex)));
    }

    // The converter sends an input's one DiSEqC command for all its channels; a channel kept with
    // another one (its input changed after it was taken, or a project whose channels of one input
    // disagree, which loads with the first one's) is not received as it was chosen.
    void checkDiseqc(const FrequencyPlan::Channel& c)
    {
        if (c.lnb < 1 || c.lnb > device::InputCount || m_s.form.cbxSat[c.lnb - 1].index == satellites::Unused)
            return;
        const OutputChannel& out = m_s.outputChannels.at(c.channelNumber);
        const int inputDiseqc = m_s.form.cbxDiseqc[c.lnb - 1].index;
        // A DiSEqC index of -1 on the input means no selection and raises nothing; a difference is
        // only a warning.
        if (inputDiseqc >= 0 && inputDiseqc != out.diseqcIndex)
            add(c, Severity::Warning,
                text(msg::CheckInputDiseqcChanged)
                    .arg(device::diseqcName(out.diseqcIndex))
                    .arg(c.lnb)
                    .arg(device::diseqcName(inputDiseqc)));
    }

    void checkWindow(const FrequencyPlan::Channel& c)
    {
        if (c.outsideWindow)
            add(c, Severity::Error,
                text(msg::CheckOutsideWindow).arg(c.outputIf).arg(m_plan.windowLow).arg(m_plan.windowHigh));
    }

    void checkLevels(const FrequencyPlan::Channel& c, const ChannelRecord& r)
    {
        const HardwareDefaultRow row = m_s.hardwareRow(c.channelNumber);
        // The input AGC is left out: no control of the program sets it, so the technician could
        // not act on a warning about it.
        QStringList far;
        // Example with tolerances 5 and 1: output AGC 40 against a recommended 46 differs by 6 and
        // is listed, while amplifier step 3 against 2 differs by 1 and is not. All far levels go
        // into one warning.
        if (std::abs(r.outputAgc - row.outputAgc) > AgcTolerance)
            far << text(msg::CheckOutputAgcLevel).arg(r.outputAgc).arg(row.outputAgc);
        if (std::abs(r.amplifierStep - row.amplifierStep) > AmplifierStepTolerance)
            far << text(msg::CheckAmplifierStepLevel).arg(r.amplifierStep).arg(row.amplifierStep);
        if (!far.isEmpty())
            add(c, Severity::Warning, text(msg::CheckLevelsFar).arg(far.join(QStringLiteral(", "))));
    }

    void checkPairs()
    {
        const QList<FrequencyPlan::Channel>& all = m_plan.channels;
        for (int a = 0; a < all.size(); ++a) {
            for (int b = a + 1; b < all.size(); ++b) {
                const FrequencyPlan::Channel& x = all[a];
                const FrequencyPlan::Channel& y = all[b];
                if (!x.assigned() || !y.assigned() || x.userBand || y.userBand)
                    continue;
                const OutputChannel& ox = m_s.outputChannels.at(x.channelNumber);
                const OutputChannel& oy = m_s.outputChannels.at(y.channelNumber);
                // The same input, IF and band means both channels carry one transponder; the
                // warning goes on the later position y and names x.
                if (x.lnb == y.lnb && ox.ifFrequency == oy.ifFrequency && ox.bandIndex == oy.bandIndex)
                    add(y, Severity::Warning,
                        text(msg::CheckSameTransponder).arg(y.lnb).arg(x.channelNumber));
                // Half of each occupied width must fit between the centres. Example: widths 36 and
                // 37.125 need 36.56 MHz, and centres 1000 and 1036 are 36 apart, so the error
                // shows 36 against the rounded 37. Spacing exactly equal to the need passes.
                const double needed = (x.width + y.width) / 2;
                const int spacing = std::abs(x.outputIf - y.outputIf);
                if (spacing < needed) {
                    add(y, Severity::Error,
                        text(msg::CheckOverlap).arg(x.channelNumber).arg(spacing).arg(std::lround(needed)));
                }
            }
        }
    }

    Session& m_s;
    FrequencyPlan m_plan;
    QList<Finding> m_findings;
};

} // namespace

QList<Finding> CheckPlan(Session& s)
{
    return Checker(s).run();
}

QString findingLine(const Session& s, const Finding& f)
{
    const QString word =
        GetMessageText(s, f.severity == Severity::Error ? msg::CheckErrorWord : msg::CheckWarningWord);
    // The two-argument arg fills %2 and %3 in one pass, so a % sequence inside the severity word
    // is not taken for a placeholder.
    return QStringLiteral("Ch%1 %2: %3").arg(f.channel).arg(word, f.text);
}

bool hasErrors(const QList<Finding>& findings)
{
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.severity == Severity::Error; });
}

void mCheckPlan_Click(Session& s)
{
    const QList<Finding> findings = CheckPlan(s);
    // What the check found, not a failure of the command: an information box whatever its icon.
    MessageBoxRequest box{GetMessageText(s, msg::CheckTitle), GetMessageText(s, msg::CheckNoFindings),
                          BoxIcon::Information, BoxButtons::Ok};
    box.message = msg::CheckNoFindings;
    box.kind = BoxKind::Information;
    if (!findings.isEmpty()) {
        QStringList lines;
        for (const Finding& f : findings)
            lines << findingLine(s, f);
        box.text = lines.join(QStringLiteral("\r\n"));
        // The message is 0 because the text joins several catalogue sentences rather than the one
        // message. Any error turns the icon critical; warnings alone give exclamation.
        box.message = 0; // one sentence of the catalogue per finding
        box.icon = hasErrors(findings) ? BoxIcon::Critical : BoxIcon::Exclamation;
    }
    s.showBox(box);
}

} // namespace plancheck
