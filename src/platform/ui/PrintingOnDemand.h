#pragma once

#include "platform/Printing.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

// The program's printer: the print dialog, the preview and the PDF output (QtPrinting, with Qt's
// print support) live in a module of their own, loaded when the first job comes, so that a start
// does without Qt's print support. Each job's dialog belongs to the window that asks for it, as
// every box does. A module that cannot be loaded fails the job, and `complain` is told why.
class PrintingOnDemand : public Printing
{
public:
    // The module's file name and the function it offers:
    //   Printing* ksw410CreatePrinting(const std::function<QWidget*()>& owner)
    // whose jobs' dialogs belong to the window `owner` names at each job.
    static const char* const ModuleName;
    static const char* const CreateFunction;
    using Create = Printing* (*)(const std::function<QWidget*()>& owner);

    // Where the module is for a program in `programFolder`: beside the program (the build, a
    // portable copy), else in the installation's library folder for the program.
    static QString modulePath(const QString& programFolder);

    PrintingOnDemand(QString modulePath, std::function<void(const QString& why)> complain);
    ~PrintingOnDemand() override;
    void setParent(QWidget* parent) { m_parent = parent; }

    PrintOutcome print(const PrintJob& job) override;
    PrintOutcome preview(const PrintJob& job) override;
    PrintOutcome pdf(const PrintJob& job, QByteArray* pdf) override;

private:
    // The module's printer; none, with the reason in `failed`, when the module cannot be loaded.
    Printing* loaded(PrintOutcome* failed);

    QString m_modulePath;
    std::function<void(const QString&)> m_complain;
    QPointer<QWidget> m_parent;
    std::unique_ptr<Printing> m_printing;
    QString m_loadError; // why loading failed, once it has
};
