#pragma once

#include <QList>

// The program's help: the contents page and one page per topic number.
class Help
{
public:
    virtual ~Help() = default;
    virtual void showContents() = 0;
    virtual void showTopic(int topic) = 0;
    // Closes every help window the program opened.
    virtual void closeAll() = 0;
};

// Remembers what was asked of the help and shows nothing: for tests and the companion.
class RecordingHelp : public Help
{
public:
    // One entry per call: 0 for the contents, the topic number for a topic, -1 for closeAll.
    static constexpr int Contents = 0;
    static constexpr int CloseAll = -1;

    void showContents() override { calls.append(Contents); }
    void showTopic(int topic) override { calls.append(topic); }
    void closeAll() override { calls.append(CloseAll); }

    QList<int> calls;
};
