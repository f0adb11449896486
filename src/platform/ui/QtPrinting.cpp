#include "platform/ui/QtPrinting.h"

#include "core/FileSystem.h"
#include "platform/ui/AskingWindow.h"
#include "platform/ui/DesignFont.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>

namespace
{

constexpr double MmPerInch = 25.4;

// The job's font where the system has it (or its metric twin), else the printer's default font;
// in the job's size either way.
QFont printerFont(const PrintJob& job)
{
    QFont font = QGuiApplication::font();
    const QString family = installedFamily(job.fontFamily);
    if (!family.isEmpty())
        font = QFont(family);
    font.setPointSizeF(job.pointSize);
    return font;
}

// Millimetres to device pixels of the printer, across (x) and down (y).
struct Scale {
    double x;
    double y;
    explicit Scale(const QPrinter& printer)
        : x(printer.logicalDpiX() / MmPerInch), y(printer.logicalDpiY() / MmPerInch)
    {
    }
};

// Tab stops of a text document are measured in pixels of the screen's resolution, whatever device
// it is laid out for.
double screenDpi()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

// The printable area of the paper in device pixels, with the paper's corner at 0, 0.
QRectF printableArea(const QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(layout.minimumMargins());
    return layout.paintRectPixels(printer.resolution());
}

// The text as one document within the margins, page after page as its layout breaks it.
bool paintWrapped(QPainter& painter, QPrinter& printer, const PrintJob& job, const QFont& font)
{
    const Scale mm(printer);
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QMarginsF& m = job.marginsMm;
    const QRectF body(m.left() * mm.x, m.top() * mm.y, paper.width() - (m.left() + m.right()) * mm.x,
                      paper.height() - (m.top() + m.bottom()) * mm.y);
    if (body.width() <= 0 || body.height() <= 0)
        return false;

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(screenDpi() / 2.0); // a tab stop every half inch
    document.setDefaultTextOption(option);
    document.setPlainText(job.lines.join(QLatin1Char('\n')));
    if (!job.tabStops.isEmpty()) {
        // The job's stops count characters of its fixed-pitch font, here measured on the printer.
        // The layout takes the stops of each paragraph's format, not those of the text option.
        const double charWidth = QFontMetricsF(font, &printer).horizontalAdvance(QLatin1Char('0')) *
                                 screenDpi() / printer.logicalDpiX();
        QList<QTextOption::Tab> tabs;
        for (const int stop : job.tabStops)
            tabs.append(QTextOption::Tab(stop * charWidth, QTextOption::LeftTab));
        QTextBlockFormat format;
        format.setTabPositions(tabs);
        QTextCursor all(&document);
        all.select(QTextCursor::Document);
        all.mergeBlockFormat(format);
    }
    document.setPageSize(body.size());

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    const int pages = document.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !printer.newPage())
            return false;
        painter.save();
        painter.translate(body.left(), body.top() - page * body.height());
        const QRectF onPage(0, page * body.height(), body.width(), body.height());
        painter.setClipRect(onPage);
        // The layout also draws the lines that only touch the page's edges; those belong to the
        // pages before and after.
        context.clip = onPage.adjusted(0, 0.5, 0, -0.5);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return true;
}

// Plain lines from the left and top margins of the printable area; a new page when the next line
// would pass the printable area's bottom.
bool paintLines(QPainter& painter, QPrinter& printer, const PrintJob& job, const QFont& font)
{
    const Scale mm(printer);
    const QRectF area = printableArea(printer);
    const double left = area.left() + job.marginsMm.left() * mm.x;
    const double top = area.top() + job.marginsMm.top() * mm.y;
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, &printer);
    double y = top;
    for (const QString& line : job.lines) {
        if (y > top && y + metrics.height() > area.bottom()) {
            if (!printer.newPage())
                return false;
            y = top;
        }
        const QRectF row(left, y, std::max(0.0, area.right() - left), metrics.height());
        painter.drawText(row, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs, line);
        y += metrics.lineSpacing();
    }
    return true;
}

} // namespace

bool printJob(QPrinter& printer, const PrintJob& job)
{
    printer.setDocName(job.documentName);
    printer.setFullPage(true); // positions are measured from the paper's corner
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QFont font = printerFont(job);
    const bool painted = job.flow == PrintJob::Flow::Wrapped ? paintWrapped(painter, printer, job, font)
                                                             : paintLines(painter, printer, job, font);
    const bool ended = painter.end();
    return painted && ended && printer.printerState() != QPrinter::Error;
}

namespace
{

// True when `pdf` is a whole PDF file: it ends with its end-of-file mark and the line end QPrinter
// writes after it, and the cross-reference table stands where the trailer says. QPrinter does not
// report a write that the disk refused (the painter ends well and the printer is idle): a file cut
// short, by as little as its last byte, is found only by its content.
bool isWholePdf(const QByteArray& pdf)
{
    if (!pdf.endsWith("%%EOF\n") && !pdf.endsWith("%%EOF\r\n"))
        return false;
    const QByteArray end = pdf.trimmed();
    const qsizetype mark = end.lastIndexOf("startxref");
    if (mark < 0)
        return false;
    bool ok = false;
    const qint64 xref = end.mid(mark + 9, end.size() - 5 - mark - 9).trimmed().toLongLong(&ok);
    return ok && xref >= 0 && xref < mark && pdf.mid(xref, 4) == "xref";
}

const QString PdfFailed = QStringLiteral("The PDF document could not be made.");

} // namespace

PrintOutcome pdfOn(QPrinter& printer, const PrintJob& job, QByteArray* pdf)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return PrintOutcome{PrintOutcome::Status::Failed, folder.errorString()};
    const QString path = folder.filePath(QStringLiteral("document.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    if (!printJob(printer, job))
        return PrintOutcome{PrintOutcome::Status::Failed, PdfFailed};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PrintOutcome{PrintOutcome::Status::Failed, file.errorString()};
    *pdf = file.readAll();
    if (!isWholePdf(*pdf))
        return PrintOutcome{PrintOutcome::Status::Failed, PdfFailed};
    return PrintOutcome{PrintOutcome::Status::Printed, QString()};
}

PrintOutcome pdfOf(const PrintJob& job, QByteArray* pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    return pdfOn(printer, job, pdf);
}

PrintOutcome printToFile(QPrinter& printer, const PrintJob& job, const QString& path)
{
    QByteArray pdf;
    PrintOutcome outcome = pdfOn(printer, job, &pdf);
    printer.setOutputFileName(path); // as the dialog left it
    if (outcome.status != PrintOutcome::Status::Printed) {
        outcome.fileError = ErrNo::DeviceIo;
    } else if (const AppError error = fs::saveFile(path, pdf, path)) {
        outcome = PrintOutcome{PrintOutcome::Status::Failed, error.description, error.number};
    }
    if (outcome.fileError)
        outcome.file = path;
    return outcome;
}

bool QtPrinting::askPrinter(QPrinter& printer, const PrintJob& job)
{
    QPrintDialog dialog(&printer, AskingWindow::current(m_parent));
    dialog.setWindowTitle(job.documentName);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // The whole text is always printed. Qt's dialog on CUPS systems offers the print server's
    // page range even without the option; it is switched off once the dialog shows.
    QTimer::singleShot(0, &dialog, [&dialog] {
        for (const char* name : {"printRange", "pagesRadioButton", "pagesLineEdit", "from", "to"}) {
            if (auto* choice = dialog.findChild<QWidget*>(QLatin1String(name)))
                choice->setEnabled(false);
        }
    });
    const bool accepted = dialog.exec() == QDialog::Accepted;
    AskingWindow::giveBackFocus(dialog.parentWidget());
    return accepted;
}

PrintOutcome QtPrinting::print(const PrintJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!askPrinter(printer, job))
        return PrintOutcome{PrintOutcome::Status::Cancelled, QString()};
    // Output to a file: the file the user named is replaced only by a whole document.
    if (!printer.outputFileName().isEmpty())
        return printToFile(printer, job, printer.outputFileName());
    if (!printJob(printer, job))
        return PrintOutcome{PrintOutcome::Status::Failed,
                            QStringLiteral("The printer could not be started.")};
    return PrintOutcome{PrintOutcome::Status::Printed, QString()};
}

PrintOutcome QtPrinting::preview(const PrintJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, AskingWindow::current(m_parent));
    dialog.setWindowTitle(job.documentName);
    bool failed = false;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&job, &failed](QPrinter* target) { failed = !printJob(*target, job) || failed; });
    const int result = dialog.exec();
    AskingWindow::giveBackFocus(dialog.parentWidget());
    if (result != QDialog::Accepted)
        return PrintOutcome{PrintOutcome::Status::Cancelled, QString()};
    if (failed)
        return PrintOutcome{PrintOutcome::Status::Failed,
                            QStringLiteral("The printer could not be started.")};
    return PrintOutcome{PrintOutcome::Status::Printed, QString()};
}
