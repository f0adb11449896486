/*
 * Loads the printing module when the first job comes, creates its Printing through the module's
 * create function, and forwards print, preview and pdf to it. A failed load is remembered, so
 * later jobs fail at once with the same reason, and complain hears that reason at every job. The
 * owner function given to the module looks up the asking window at each call, so each dialog
 * belongs to the window current at that job.
 */
#include "platform/ui/PrintingOnDemand.h"

#include "platform/ui/AskingWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

const char* const PrintingOnDemand::ModuleName = KSW_PRINTING_MODULE_FILE;
const char* const PrintingOnDemand::CreateFunction = "ksw410CreatePrinting";

QString PrintingOnDemand::modulePath(const QString& programFolder)
{
    const QString beside = QDir(programFolder).filePath(QLatin1String(ModuleName));
    if (QFileInfo::exists(beside))
        return beside;
    // Installed: the library folder as seen from the programs' folder.
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(KSW_PRINTING_MODULE_DIR)) +
                           QLatin1Char('/') + QLatin1String(ModuleName));
}

PrintingOnDemand::PrintingOnDemand(QString modulePath, std::function<void(const QString&)> complain)
    : m_modulePath(std::move(modulePath)), m_complain(std::move(complain))
{
}

PrintingOnDemand::~PrintingOnDemand() = default;

Printing* PrintingOnDemand::loaded(PrintOutcome* failed)
{
    // Neither a printer nor a remembered error means no load has been tried yet; after one
    // attempt, this branch never runs again.
    if (!m_printing && m_loadError.isEmpty()) {
        // The module stays loaded until the program ends.
        QLibrary module(m_modulePath);
        const auto create = reinterpret_cast<Create>(module.resolve(CreateFunction));
        if (create) {
            m_printing.reset(create([this] { return AskingWindow::current(m_parent); }));
        } else {
            // The reason is kept with the library's own error text, and a non-empty error is what
            // stops later attempts.
            m_loadError = QStringLiteral("Printing is not available: %1").arg(module.errorString());
        }
    }
    if (m_printing)
        return m_printing.get();
    *failed = PrintOutcome{PrintOutcome::Status::Failed, m_loadError};
    if (m_complain)
        m_complain(m_loadError);
    return nullptr;
}

PrintOutcome PrintingOnDemand::print(const PrintJob& job)
{
    PrintOutcome failed;
    Printing* printing = loaded(&failed);
    // failed holds the reason only when loaded returned null.
    return printing ? printing->print(job) : failed;
}

PrintOutcome PrintingOnDemand::preview(const PrintJob& job)
{
    PrintOutcome failed;
    Printing* printing = loaded(&failed);
    return printing ? printing->preview(job) : failed;
}

PrintOutcome PrintingOnDemand::pdf(const PrintJob& job, QByteArray* pdf)
{
    PrintOutcome failed;
    Printing* printing = loaded(&failed);
    return printing ? printing->pdf(job, pdf) : failed;
}
