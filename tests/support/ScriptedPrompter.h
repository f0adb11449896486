#pragma once

#include "platform/FileChooser.h"
#include "platform/Prompter.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// Test output for the box enums (found by QCOMPARE through argument-dependent lookup).
char* toString(BoxIcon icon);
char* toString(BoxButtons buttons);
char* toString(BoxAnswer answer);

// Records every message box; answers from a queue of expectations.
// A box that nobody expected fails the running test.
class ScriptedPrompter : public Prompter
{
public:
    struct Expectation {
        BoxAnswer answer = BoxAnswer::Ok;
        QString textContains; // empty: any text
    };

    void expect(BoxAnswer answer = BoxAnswer::Ok, const QString& textContains = QString());
    BoxAnswer show(const MessageBoxRequest& box) override;
    // Runs at the moment each box shows, before it is answered (to look at the windows behind it).
    std::function<void(const MessageBoxRequest&)> onShow;

    const QList<MessageBoxRequest>& shown() const { return m_shown; }
    const MessageBoxRequest& last() const { return m_shown.last(); }
    int pending() const { return static_cast<int>(m_queue.size()); }
    void clear();

private:
    QList<Expectation> m_queue;
    QList<MessageBoxRequest> m_shown;
};

// Answers file dialogs from a queue: a path, or nothing for a cancelled dialog.
class ScriptedFileChooser : public FileChooser
{
public:
    void expect(std::optional<QString> path) { m_queue.append(path); }
    std::optional<QString> choose(const FileDialogRequest& request) override;
    // Runs at the moment each dialog shows, before it is answered.
    std::function<void(const FileDialogRequest&)> onChoose;
    const QList<FileDialogRequest>& requests() const { return m_requests; }
    int pending() const { return static_cast<int>(m_queue.size()); }

private:
    QList<std::optional<QString>> m_queue;
    QList<FileDialogRequest> m_requests;
};
