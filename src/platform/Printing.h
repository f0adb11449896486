#pragma once

#include <QString>
#include <QStringList>

// A plain text document for the printer: one line of the list per line on paper.
struct PrintJob {
    QString documentName;
    QStringList lines;
    QString fontFamily = QStringLiteral("Courier New");
    double pointSize = 8.25;
};

struct PrintOutcome {
    enum class Status { Printed, Cancelled, Failed };
    Status status = Status::Failed;
    QString error; // why it failed, in the printer system's words
};

// The print dialog and the printer. The program shows the dialog; tests print to a PDF file.
class Printing
{
public:
    virtual ~Printing() = default;
    virtual PrintOutcome print(const PrintJob& job) = 0;
};

// Refuses every job: for the command-line companion, which has no printer to offer.
class NoPrinting : public Printing
{
public:
    PrintOutcome print(const PrintJob&) override
    {
        return PrintOutcome{PrintOutcome::Status::Failed, QStringLiteral("No printer is available.")};
    }
};
