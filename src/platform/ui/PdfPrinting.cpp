/*
 * Writes each job as a PDF to the fixed path through printToFile, or hands back its bytes through
 * pdfOf.
 */
#include "platform/ui/PdfPrinting.h"

#include "platform/ui/QtPrinting.h"

#include <QPrinter>

PrintOutcome PdfPrinting::print(const PrintJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    return printToFile(printer, job, m_path);
}

PrintOutcome PdfPrinting::pdf(const PrintJob& job, QByteArray* pdf)
{
    return pdfOf(job, pdf);
}
