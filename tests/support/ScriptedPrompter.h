#pragma once

#include "platform/FileChooser.h"
#include "platform/Prompter.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <source_location>

// Test output for the box enums (found by QCOMPARE through argument-dependent lookup).
char* toString(BoxIcon icon);
char* toString(BoxButtons buttons);
char* toString(BoxAnswer answer);
char* toString(BoxKind kind);

// Records every message box; answers from a queue of expectations.
// A box that nobody expected fails the running test, and so does an expected box that never
// showed (at verifyDone(), at the latest when the prompter goes).
class ScriptedPrompter : public Prompter
{
public:
    struct Expectation {
        BoxAnswer answer = BoxAnswer::Ok;
        QString textContains;       // empty: any text
        std::optional<int> message; // the box's catalogue number; none: any
        std::source_location where;
    };

    ScriptedPrompter() = default;
    ScriptedPrompter(const ScriptedPrompter&) = delete;
    ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;
    ~ScriptedPrompter() override;

    void expect(BoxAnswer answer = BoxAnswer::Ok, const QString& textContains = QString(),
                std::source_location where = std::source_location::current());
    // A box made from catalogue message `message` (0: a fixed text), in whatever language.
    void expectMessage(int message, BoxAnswer answer = BoxAnswer::Ok,
                       std::source_location where = std::source_location::current());
    BoxAnswer show(const MessageBoxRequest& box) override;
    // Fails the running test for each expected box that has not shown, naming it and the line that
    // expected it; the queue is empty afterwards. Nothing more is reported when the test has
    // failed already: the earlier failure is what left the boxes unshown.
    void verifyDone();
    // Runs at the moment each box shows, before it is answered (to look at the windows behind it).
    std::function<void(const MessageBoxRequest&)> onShow;

    const QList<MessageBoxRequest>& shown() const { return m_shown; }
    const MessageBoxRequest& last() const { return m_shown.last(); }
    int pending() const { return static_cast<int>(m_queue.size()); }
    // Checks the script so far (see verifyDone) and forgets the boxes shown.
    void clear();

private:
    QList<Expectation> m_queue;
    QList<MessageBoxRequest> m_shown;
};

// Answers file dialogs from a queue: a path, or nothing for a cancelled dialog. As with boxes, a
// dialog nobody expected and an expected dialog that never showed fail the running test.
class ScriptedFileChooser : public FileChooser
{
public:
    ScriptedFileChooser() = default;
    ScriptedFileChooser(const ScriptedFileChooser&) = delete;
    ScriptedFileChooser& operator=(const ScriptedFileChooser&) = delete;
    ~ScriptedFileChooser() override;

    void expect(std::optional<QString> path, std::source_location where = std::source_location::current());
    // The path, chosen while the dialog shows `filter` (an entry of the request's filter).
    void expect(const QString& path, const QString& filter,
                std::source_location where = std::source_location::current());
    std::optional<QString> choose(const FileDialogRequest& request) override;
    QString chosenFilter() const override { return m_chosenFilter; }
    void verifyDone();
    // Runs at the moment each dialog shows, before it is answered.
    std::function<void(const FileDialogRequest&)> onChoose;
    const QList<FileDialogRequest>& requests() const { return m_requests; }
    int pending() const { return static_cast<int>(m_queue.size()); }

private:
    struct Expectation {
        std::optional<QString> path;
        QString filter;
        std::source_location where;
    };
    QList<Expectation> m_queue;
    QList<FileDialogRequest> m_requests;
    QString m_chosenFilter;
};
