#pragma once

#include "platform/Prompter.h"

#include <QPointer>
#include <QWidget>

// Message boxes as Qt shows them: icon, buttons, default button, title and text of the request.
class QtPrompter : public Prompter
{
public:
    explicit QtPrompter(QWidget* parent = nullptr) : m_parent(parent) {}
    // The window the boxes belong to; without one they belong to the active window.
    void setParent(QWidget* parent) { m_parent = parent; }
    BoxAnswer show(const MessageBoxRequest& box) override;

private:
    QPointer<QWidget> m_parent;
};
