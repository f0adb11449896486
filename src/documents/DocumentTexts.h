#pragma once

#include "platform/Printing.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Session;

// The texts of the channel list and the Expert overview as they go into a file or onto paper:
// the headings with the device name and the date, and how the pages are laid out.
namespace documents
{

// The date as every heading writes it, in every language: mm-dd-yyyy.
QString dateText(const QDate& date);

// The headings, lines ending in CR LF: the title line (msg::ExportHeading for the file,
// msg::PrintHeading for the printed list, msg::ExpertPrintHeading for the overview), "Date: " with today's
// date from the session's clock, a line of dashes (77; 75 for the overview) and an empty line.
QString exportHeading(const Session& session);
QString listHeading(const Session& session);
QString overviewHeading(const Session& session);

// The lines of a text with CR LF or LF line ends; the line end after the last line starts no
// further line.
QStringList linesOf(const QString& text);

// Where the TABs of a text in a fixed-pitch font stop, in characters from the start of a line: a
// column is as wide as its widest entry that a TAB ends, and two blanks more, so that every value
// starts under its heading. The entry after a line's last TAB ends no column and may run on (the
// program names of a transponder, the list's TP column).
QList<int> tabStops(const QStringList& lines);

// The channel list file: the export heading and the list as the list box shows it, one paragraph
// per line, in the list's font "Courier New" at 8.25 points, with the list's tab stops.
QByteArray channelListRtf(const Session& session);

// The printed channel list: heading and list in "Courier New" at 10 points, laid out and paged
// within margins of 0.8 inch on all four sides; the heading once, at the top of the first page.
PrintJob channelListJob(const Session& session);
// The printed overview: heading and overview as plain lines in "Courier New" at 10 points,
// starting 20 mm from the left and top of the printable area.
PrintJob overviewJob(const Session& session);

} // namespace documents
