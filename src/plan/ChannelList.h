#pragma once

#include "core/AppError.h"

#include <QByteArray>
#include <QString>

class Session;

// The channel list: the textual view of the whole plan, written to <TEMP>tmpstream.txt and shown
// read-only in the channel list box.
namespace channellist
{

// Writes the list entry by entry; finish() writes the temporary file and loads it into the box.
// Inside a Batch it only checks the entries and leaves the writing to the batch's end.
class Writer
{
public:
    explicit Writer(Session& session); // deletes the previous file and writes the header lines
    // Appends the entry of raster position p. Error 2029 when the position serves no channel record.
    AppError writeEntry(int p);
    void finish();
    const QString& text() const { return m_text; }

private:
    Session& m_s;
    bool m_held;
    QString m_text;
};

QString headerText(Session& session);
// The entry of position p with its line end, as the list shows it (may look up the transponder).
QString entryText(Session& session, int p);

// Writes the whole list and shows it; inside a Batch, once when the batch ends.
void RebuildChannelList(Session& session);

// Holds back the rebuilds that the steps of one command ask for: the list is written once, when
// the outermost batch ends, and only if a step asked for it. A batch left by an exception writes
// nothing (the command did not end).
class Batch
{
public:
    explicit Batch(Session& session);
    ~Batch() noexcept(false);
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    Session& m_s;
    int m_exceptions;
};

// How often this process has written the channel list: a command that writes it more than once
// shows here.
int rebuildCount();

// The satellite list lines of the transponder with these frequency digits (as
// SatelliteListReader::findTransponder finds them), each ending in CR LF;
// "--user defined-- ..." for the user-defined satellite, a not-found text (after its box) otherwise.
QString LookUpTransponder(Session& session, const QString& frequencyDigits, const QString& satelliteName);

// The whole entry around the caret: returns the new selection start and length for a text with
// "\n" line ends and the current selection.
void SelectEntryAtCaret(const QString& text, int selStart, int selLength, int* newStart, int* newLength);
// The raster position of a selected entry ("Ch" + digits); -1 when there is none.
int positionOfSelection(const QString& selectedText);

// Selects the entry around the caret of the channel list box (its mirror's selection).
void SelectEntryAtCaret(Session& session);
// A click in the channel list box: the entry around the caret is selected, and its output
// channel in the output-channel list.
void Rtb_Click(Session& session);

// The program-name pop-up beside the open input-frequency list, run every 100 ms while the list
// has the focus: hidden while the list is closed, otherwise showing the program names of the
// highlighted transponder.
void Tmr_Timer(Session& session, bool droppedDown, const QString& highlighted);

// Help topic of the list's pop-up entry "Help" for the current language (124, 224, 324).
int helpTopic(const Session& session);
// The list's pop-up entry "Help": the help at the list's topic.
void mRMRtbHelp_Click(Session& session);

// The list's pop-up commands. A store that cannot take a cleared channel is shown in one system
// error report; the channels from there on stay as the store has them.
void DeleteLine(Session& session);
void DeleteAll(Session& session);

} // namespace channellist
