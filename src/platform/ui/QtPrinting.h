#pragma once

#include "platform/Printing.h"

#include <QPointer>
#include <QWidget>

class QPrinter;

// Lays the job out on the printer's pages (see PrintJob::Flow). False when the printer could not
// be started or failed while printing.
bool printJob(QPrinter& printer, const PrintJob& job);

// The job printed through QPrinter's PDF output on the default paper, read back.
PrintOutcome pdfOf(const PrintJob& job, QByteArray* pdf);
// The same on `printer` as it is set up (paper, orientation, resolution); its output is a
// temporary file afterwards. Failed for a document the disk did not take whole.
PrintOutcome pdfOn(QPrinter& printer, const PrintJob& job, QByteArray* pdf);

// The job as a PDF file at `path`, on `printer` as it is set up: made apart, then written through
// the save helper, so that the file at `path` is replaced only by a whole document. On a failure
// the outcome names the file and its error number.
PrintOutcome printToFile(QPrinter& printer, const PrintJob& job, const QString& path);

// The print dialog, then the chosen printer; the preview window.
class QtPrinting : public Printing
{
public:
    explicit QtPrinting(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    PrintOutcome print(const PrintJob& job) override;
    PrintOutcome preview(const PrintJob& job) override;
    PrintOutcome pdf(const PrintJob& job, QByteArray* pdf) override { return pdfOf(job, pdf); }

protected:
    // The print dialog on `printer`; false when it was cancelled. The dialog may send the output
    // to a file (the printer's output file name).
    virtual bool askPrinter(QPrinter& printer, const PrintJob& job);

private:
    QPointer<QWidget> m_parent;
};
