#include "platform/ui/QtFileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

std::optional<QString> QtFileChooser::choose(const FileDialogRequest& request)
{
    QWidget* parent = m_parent ? m_parent.data() : QApplication::activeWindow();
    const bool save = request.mode == FileDialogRequest::Mode::Save;
    const QString folder = request.folder.isEmpty() ? QDir::currentPath() : request.folder;

    QFileDialog dialog(parent, request.title, folder, request.filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);

    m_chosenFilter.clear();
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    m_chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}
