#pragma once

#include "platform/FileChooser.h"
#include "platform/Prompter.h"

#include <QStringList>
#include <functional>

// For the command-line companion: every box becomes one line ("title: text") through `sink`,
// questions take a fixed answer, file dialogs return the path given in advance.
class NonInteractivePrompter : public Prompter
{
public:
    using Sink = std::function<void(const QString&)>;
    using Policy = std::function<BoxAnswer(const MessageBoxRequest&)>;

    explicit NonInteractivePrompter(Sink sink, Policy policy = {});
    BoxAnswer show(const MessageBoxRequest& box) override;
    const QList<MessageBoxRequest>& shown() const { return m_shown; }

private:
    Sink m_sink;
    Policy m_policy;
    QList<MessageBoxRequest> m_shown;
};

class NonInteractiveFileChooser : public FileChooser
{
public:
    void setNextPath(const QString& path) { m_paths.append(path); }
    std::optional<QString> choose(const FileDialogRequest& request) override;
    // A path given in advance names the file in full: it is taken as it stands, as a dialog takes
    // a name under the filter of all files.
    QString chosenFilter() const override { return QStringLiteral("*"); }

private:
    QStringList m_paths;
};
