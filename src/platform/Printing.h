#pragma once

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QString>
#include <QStringList>

// A plain text document for the printer: one line of the text per line on paper.
struct PrintJob {
    QString documentName;
    QStringList lines;
    // The font asked for; where the system lacks it, its metric twin, else the printer's default
    // font, always in this size.
    QString fontFamily = QStringLiteral("Courier New");
    double pointSize = 8.25;

    enum class Flow {
        // Laid out as one text within the four margins, measured from the paper's edges: a line too
        // long for the width wraps, and the layout decides where each page ends.
        Wrapped,
        // Plain lines from the left and top margins, measured from the printable area's edges; a line
        // too long for the page is cut at its edge, and a new page starts when the next line does not fit.
        Lines,
    };
    // Where the TABs of a Wrapped text stop, in characters of the font from the start of a line;
    // none: a stop every half inch.
    QList<int> tabStops = {};
    Flow flow = Flow::Wrapped;
    QMarginsF marginsMm = QMarginsF(); // left, top, right, bottom in millimetres
};

struct PrintOutcome {
    enum class Status { Printed, Cancelled, Failed };
    Status status = Status::Failed;
    QString error; // why it failed, in the printer system's words
    // Set when the print dialog sent the pages to a file and that file was not written: the classic
    // number of the file error (never 0 then) and the file's name.
    int fileError = 0;
    QString file = QString();
};

// The print dialog and the printer. The program shows the dialog; tests print to a PDF file.
class Printing
{
public:
    virtual ~Printing() = default;
    // The print dialog (without a choice of pages: the whole text is printed), then the printer.
    virtual PrintOutcome print(const PrintJob& job) = 0;
    // The pages in a preview window, from which the user may print them; Cancelled when it was
    // closed without printing.
    virtual PrintOutcome preview(const PrintJob& job) = 0;
    // The pages as a PDF document in `pdf`, as the printer would print them.
    virtual PrintOutcome pdf(const PrintJob& job, QByteArray* pdf) = 0;
};

// Refuses every job: for the command-line companion, which has no printer to offer.
class NoPrinting : public Printing
{
public:
    PrintOutcome print(const PrintJob&) override { return refused(); }
    PrintOutcome preview(const PrintJob&) override { return refused(); }
    PrintOutcome pdf(const PrintJob&, QByteArray*) override { return refused(); }

private:
    static PrintOutcome refused()
    {
        return PrintOutcome{PrintOutcome::Status::Failed, QStringLiteral("No printer is available.")};
    }
};
