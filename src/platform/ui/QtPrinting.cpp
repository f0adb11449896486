#include "platform/ui/QtPrinting.h"

#include <QFont>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>

bool printLines(QPrinter& printer, const PrintJob& job)
{
    QTextDocument document;
    QFont font(job.fontFamily);
    font.setPointSizeF(job.pointSize);
    font.setStyleHint(QFont::TypeWriter);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    QTextCursor cursor(&document);
    for (int i = 0; i < job.lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(job.lines.at(i));
    }
    printer.setDocName(job.documentName);
    document.print(&printer);
    return printer.printerState() != QPrinter::Error;
}

PrintOutcome QtPrinting::print(const PrintJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, m_parent);
    dialog.setWindowTitle(job.documentName);
    if (dialog.exec() != QDialog::Accepted)
        return PrintOutcome{PrintOutcome::Status::Cancelled, QString()};
    if (!printLines(printer, job))
        return PrintOutcome{PrintOutcome::Status::Failed,
                            QStringLiteral("The printer could not be started.")};
    return PrintOutcome{PrintOutcome::Status::Printed, QString()};
}

PrintOutcome PdfPrinting::print(const PrintJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_path);
    if (!printLines(printer, job))
        return PrintOutcome{PrintOutcome::Status::Failed,
                            QStringLiteral("The PDF file could not be written.")};
    return PrintOutcome{PrintOutcome::Status::Printed, QString()};
}
