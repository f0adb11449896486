#pragma once

class QWidget;

// The window whose reaction is running, while it runs: the boxes and file dialogs that the reaction
// opens belong to that window, and the keys go back to it when they close. Reactions nest (a
// dialog's reaction opens another dialog, whose reaction asks): the innermost window asks.
class AskingWindow
{
public:
    explicit AskingWindow(QWidget* window);
    ~AskingWindow();
    AskingWindow(const AskingWindow&) = delete;
    AskingWindow& operator=(const AskingWindow&) = delete;

    // The window a box or file dialog opened now belongs to: the innermost window of a running
    // reaction that is still shown; else the modal dialog in front; else `fallback`; else the
    // active window.
    static QWidget* current(QWidget* fallback);
    // After a box or file dialog that belonged to `window` has closed: the window is active again
    // (its focus widget takes the keys), if it is still shown.
    static void giveBackFocus(QWidget* window);
};
