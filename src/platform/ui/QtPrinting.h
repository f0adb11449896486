#pragma once

#include "platform/Printing.h"

#include <QPointer>
#include <QWidget>

class QPrinter;

// Lays the job's lines out on the printer's pages in the job's font, one line per line.
// False when the printer could not be started.
bool printLines(QPrinter& printer, const PrintJob& job);

// The print dialog, then the chosen printer.
class QtPrinting : public Printing
{
public:
    explicit QtPrinting(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    PrintOutcome print(const PrintJob& job) override;

private:
    QPointer<QWidget> m_parent;
};

// No dialog: every job goes to one PDF file (tests, and output to a file without a printer).
class PdfPrinting : public Printing
{
public:
    explicit PdfPrinting(QString path) : m_path(std::move(path)) {}
    PrintOutcome print(const PrintJob& job) override;
    const QString& path() const { return m_path; }

private:
    QString m_path;
};
