#pragma once

#include "platform/Printing.h"

// No dialog and no window: every printed or previewed job goes to one PDF file (tests, and
// output to a file without a printer).
class PdfPrinting : public Printing
{
public:
    explicit PdfPrinting(QString path) : m_path(std::move(path)) {}
    PrintOutcome print(const PrintJob& job) override;
    PrintOutcome preview(const PrintJob& job) override { return print(job); }
    PrintOutcome pdf(const PrintJob& job, QByteArray* pdf) override;
    const QString& path() const { return m_path; }

private:
    QString m_path;
};
