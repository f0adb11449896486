#pragma once

#include "platform/Prompter.h"

#include <QPointer>
#include <QWidget>

// Message boxes as Qt shows them: icon, buttons, default button, title and text of the request.
// A box belongs to the window that asked for it (AskingWindow), which has the keys again when the
// box closes.
class QtPrompter : public Prompter
{
public:
    explicit QtPrompter(QWidget* parent = nullptr) : m_parent(parent) {}
    // The window the boxes belong to when no other window asks; without one, the active window.
    void setParent(QWidget* parent) { m_parent = parent; }
    BoxAnswer show(const MessageBoxRequest& box) override;

private:
    QPointer<QWidget> m_parent;
};
