/*
 * Shows a modal QFileDialog owned by the asking window, returns the first chosen path or nothing
 * when cancelled, and keeps the chosen name filter for chosenFilter().
 */
#include "platform/ui/QtFileChooser.h"

#include "platform/ui/AskingWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

std::optional<QString> QtFileChooser::choose(const FileDialogRequest& request)
{
    const QPointer<QWidget> parent = AskingWindow::current(m_parent);
    const bool save = request.mode == FileDialogRequest::Mode::Save;
    // An empty folder starts the dialog in the process's current folder.
    const QString folder = request.folder.isEmpty() ? QDir::currentPath() : request.folder;

    QFileDialog dialog(parent, request.title, folder, request.filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);

    // Cleared before the dialog opens, so a cancelled choice leaves no filter from an earlier one.
    m_chosenFilter.clear();
    const int result = dialog.exec();
    // Focus goes back to the asking window whether the user accepted or cancelled.
    AskingWindow::giveBackFocus(parent);
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    m_chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}
