#pragma once

#include "platform/Dialog.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

// Reactions open dialogs through this seam. The program shows the dialog's widget view; tests and
// the command-line companion get the headless dialog alone.
class Windows
{
public:
    using Factory = std::function<std::unique_ptr<Dialog>()>;

    virtual ~Windows() = default;
    // Shows the dialog and returns once it is closed.
    virtual void showModal(Dialog& dialog) = 0;
    // The modeless dialog `name`: one that is open already comes to the front and is returned;
    // otherwise `make` creates it and it stays open, owned by the seam, until it unloads.
    virtual Dialog* showModeless(const QString& name, const Factory& make) = 0;
    // The open modeless dialog `name`, or null.
    virtual Dialog* openDialog(const QString& name) const = 0;

    template <class D> D* showModelessAs(const QString& name, const Factory& make)
    {
        return dynamic_cast<D*>(showModeless(name, make));
    }
};

// Windows without a screen. A modal dialog is handed to `onModal`, which drives its reactions as
// a user would (tests); without a handler it closes unanswered (the command-line companion).
// Modeless dialogs stay open here until they unload.
class HeadlessWindows : public Windows
{
public:
    std::function<void(Dialog&)> onModal;

    void showModal(Dialog& dialog) override;
    Dialog* showModeless(const QString& name, const Factory& make) override;
    Dialog* openDialog(const QString& name) const override;

    // How often showModeless found its dialog open and brought it to the front.
    int broughtToFront = 0;

private:
    mutable std::map<QString, std::unique_ptr<Dialog>> m_open;
};

// What reactions need of the window system besides dialogs.
class WindowEvents
{
public:
    virtual ~WindowEvents() = default;
    // Brings every window in line with its mirrors: run before any box or dialog shows, so the
    // user sees the state the message talks about.
    virtual void refresh() = 0;
    // Lets pending window events run (a long reaction keeps the window painted and responsive).
    virtual void letEventsRun() = 0;
    // The busy pointer over the program's windows while a command works; the calls nest, each
    // begin ended by one end.
    virtual void beginBusy() {}
    virtual void endBusy() {}
};

// The busy pointer from here to the end of the scope, or to end(): a box shows with the ordinary
// pointer, so a command ends the busy pointer before it reports.
class BusyPointer
{
public:
    explicit BusyPointer(WindowEvents& events) : m_events(&events) { m_events->beginBusy(); }
    ~BusyPointer() { end(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    void end()
    {
        if (m_events)
            m_events->endBusy();
        m_events = nullptr;
    }

private:
    WindowEvents* m_events;
};

class NoWindowEvents : public WindowEvents
{
public:
    void refresh() override {}
    void letEventsRun() override {}
};
