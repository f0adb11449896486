#include "platform/ui/PdfPrinting.h"

#include "platform/ui/QtPrinting.h"

#include <QPrinter>

PrintOutcome PdfPrinting::print(const PrintJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_path);
    if (!printJob(printer, job))
        return PrintOutcome{PrintOutcome::Status::Failed, QStringLiteral("The PDF file could not be written.")};
    return PrintOutcome{PrintOutcome::Status::Printed, QString()};
}

PrintOutcome PdfPrinting::pdf(const PrintJob& job, QByteArray* pdf)
{
    return pdfOf(job, pdf);
}
