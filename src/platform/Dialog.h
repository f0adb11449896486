#pragma once

#include <QString>

// A dialog window's headless object: it owns the mirrors of the dialog's controls and has one
// method per reaction. Its widget view only binds to it.
class Dialog
{
public:
    virtual ~Dialog() = default;
    // The dialog's form name; a modeless dialog of a name is open at most once.
    virtual QString name() const = 0;

    // The dialog unloads itself: its window closes once the running reaction is over.
    void unload() { m_unloaded = true; }
    bool unloaded() const { return m_unloaded; }

private:
    bool m_unloaded = false;
};
