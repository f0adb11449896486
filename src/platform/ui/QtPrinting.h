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

// The print dialog, then the chosen printer; the preview window.
class QtPrinting : public Printing
{
public:
    explicit QtPrinting(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    PrintOutcome print(const PrintJob& job) override;
    PrintOutcome preview(const PrintJob& job) override;
    PrintOutcome pdf(const PrintJob& job, QByteArray* pdf) override { return pdfOf(job, pdf); }

private:
    QPointer<QWidget> m_parent;
};
