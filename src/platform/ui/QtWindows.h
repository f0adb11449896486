#pragma once

#include "platform/Windows.h"
#include "platform/ui/FormBinder.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class DialogView;
class WindowPlaces;

// Dialogs shown as widget windows. Every dialog's room registers the view that binds to its
// headless dialog; reactions run through the program's reaction runner.
class QtWindows : public Windows
{
public:
    using ViewFactory = std::function<DialogView*(Dialog& dialog, QWidget* parent)>;

    explicit QtWindows(QWidget* parent = nullptr) : m_parent(parent) {}
    ~QtWindows() override;

    void setParent(QWidget* parent) { m_parent = parent; }
    // Runs every reaction of a dialog's view (the main window's runner: it reports failures and
    // shows the main window's mirrors again afterwards).
    void setRunner(FormBinder::Runner runner) { m_runner = std::move(runner); }
    // The runner, for views that a room's factory builds.
    const FormBinder::Runner& runner() const { return m_runner; }
    void registerView(const QString& dialogName, ViewFactory factory);
    // The windows of these dialogs open where they last stood (the places are kept by `places`).
    void keepPlaces(WindowPlaces* places, const QStringList& dialogNames);

    void showModal(Dialog& dialog) override;
    Dialog* showModeless(const QString& name, const Factory& make) override;
    Dialog* openDialog(const QString& name) const override;

    // The open view of a modeless dialog, or null.
    DialogView* openView(const QString& name) const;
    // Shows every open view's mirrors again.
    void refresh() const;
    // The program ends: the open windows whose places are kept keep them as they stand.
    void keepOpenPlaces() const;

private:
    DialogView* createView(Dialog& dialog, QWidget* parent);

    QPointer<QWidget> m_parent;
    FormBinder::Runner m_runner;
    QHash<QString, ViewFactory> m_factories;
    QHash<QString, QPointer<DialogView>> m_open;
    QList<QPointer<DialogView>> m_modal;
    WindowPlaces* m_places = nullptr;
    QStringList m_placed;
};

// What the window system does for reactions: bring the windows up to date, let events run.
class QtWindowEvents : public WindowEvents
{
public:
    explicit QtWindowEvents(std::function<void()> refresh) : m_refresh(std::move(refresh)) {}
    void refresh() override;
    void letEventsRun() override;
    void beginBusy() override;
    void endBusy() override;

private:
    std::function<void()> m_refresh;
    bool m_refreshing = false;
};
