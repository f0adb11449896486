/*
 * Runs the find-program dialog and adds a found program's transponder to the plan. Each change of
 * the search text reruns programsearch::find and refills the result list, and OK hands the
 * selected hit to findprogram::assign. assign looks for an input already set to the hit's
 * satellite and band, and otherwise offers to set the first unused input. It then selects that
 * input, picks the hit's frequency in the input-frequency list and runs the add command as if the
 * user had clicked it.
 */
#include "plan/FindProgram.h"

#include "core/DeviceTables.h"
#include "core/MessageCatalogue.h"
#include "core/MessageNumbers.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "plan/StandardPage.h"
#include "satellites/SatelliteList.h"

#include <memory>

namespace
{

// The input set to the satellite and band, or -1.
int inputCarrying(const Session& s, const QString& satellite, int band)
{
    for (int i = 0; i < device::InputCount; ++i) {
        if (satellites::satelliteNameOf(s, i, s.form.cbxSat[i].index) == satellite &&
            s.form.cbxSatBd[i].index == band)
            return i;
    }
    return -1;
}

int firstUnusedInput(const Session& s)
{
    for (int i = 0; i < device::InputCount; ++i) {
        if (s.form.cbxSat[i].index == satellites::Unused)
            return i;
    }
    return -1;
}

// Sets the unused input to the satellite and band, running the lists' reactions as the user's
// choice does; false when the satellite is not offered or a reaction kept the old setting.
bool setInput(Session& s, int input, const QString& satellite, int band)
{
    // indexOf gives -1 for a satellite that is not offered, which also fails the FirstListed
    // check.
    const int index = static_cast<int>(s.form.cbxSat[input].items.indexOf(satellite));
    if (index < satellites::FirstListed)
        return false;
    standard::selectSatellite(s, input, index);
    // The reactions may refuse the choice; reading the index back shows whether it took.
    if (s.form.cbxSat[input].index != index)
        return false;
    standard::selectBand(s, input, band);
    return s.form.cbxSatBd[input].index == band;
}

QString resultLine(const ProgramHit& hit)
{
    const QChar tab = QLatin1Char('\t');
    return hit.program + tab + hit.satellite + tab + QString::number(hit.frequency) + tab + hit.polarisation +
           tab + device::BandName(hit.band) + tab + hit.symbolRate;
}

} // namespace

FindProgram::FindProgram(Session& s) : m_s(s)
{
    caption = GetMessageText(s, msg::FindProgramTitle);
    columns = GetMessageText(s, msg::FindProgramColumns);
    cmdOK.caption = QStringLiteral("OK");
    // OK stays disabled until a search finds hits.
    cmdOK.enabled = false;
    cmdCancel.caption = GetMessageText(s, msg::SatelliteCancelButton);
}

void FindProgram::txtFind_Change()
{
    // Searches again on every change of the text; the first hit is preselected.
    m_hits = programsearch::find(m_s.folders, txtFind.text);
    lstResults.clear();
    for (const ProgramHit& hit : m_hits)
        lstResults.items.append(resultLine(hit));
    lstResults.index = m_hits.isEmpty() ? -1 : 0;
    cmdOK.enabled = !m_hits.isEmpty();
}

void FindProgram::cmdOK_Click()
{
    // No selection, or an index outside the hits, does nothing.
    if (lstResults.index < 0 || lstResults.index >= m_hits.size())
        return;
    findprogram::assign(m_s, m_hits.at(lstResults.index));
}

namespace findprogram
{

void mFind_Click(Session& s)
{
    // The factory captures the session by reference, and the dialog keeps using it after this
    // call.
    s.showModeless(FindProgram::Name, [&s] { return std::make_unique<FindProgram>(s); });
}

void assign(Session& s, const ProgramHit& hit)
{
    // Nothing happens while the form is busy or for a hit without a band.
    if (s.form.busy || hit.band < 0)
        return;
    int input = inputCarrying(s, hit.satellite, hit.band);
    if (input < 0) {
        const QString band = device::BandName(hit.band);
        const int free = firstUnusedInput(s);
        if (free < 0) {
            const QString text = GetMessageText(s, msg::InputSettingNeeded).arg(hit.satellite, band);
            reports::ShowInformation(s, msg::InputSettingNeeded, text, reports::applicationTitle());
            return;
        }
        const QString text =
            GetMessageText(s, msg::InputSettingNeededSetFree).arg(hit.satellite, band).arg(free + 1);
        // A No answer, or an input that did not take the satellite and band, ends here without
        // adding the transponder.
        if (reports::AskQuestion(s, msg::InputSettingNeededSetFree, text, reports::applicationTitle(),
                                 BoxIcon::Question, BoxButtons::YesNo, BoxAnswer::Yes) != BoxAnswer::Yes ||
            !setInput(s, free, hit.satellite, hit.band))
            return;
        input = free;
    }
    standard::selectInput(s, input);
    ListControl& frequencies = s.form.cbxInFreq;
    const int at = static_cast<int>(frequencies.items.indexOf(QString::number(hit.frequency)));
    if (at < 0)
        return; // the list changed since it was searched; the band's choice shows what it holds now
    frequencies.index = at;
    // The add command runs on the selected frequency exactly as the button would.
    standard::cmdAdd_Click(s);
}

} // namespace findprogram
