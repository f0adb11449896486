#pragma once

#include "platform/FileChooser.h"

#include <QPointer>
#include <QWidget>

// Open and save dialogs as Qt shows them. The commands ask about overwriting themselves,
// so the save dialog does not.
class QtFileChooser : public FileChooser
{
public:
    explicit QtFileChooser(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    std::optional<QString> choose(const FileDialogRequest& request) override;
    QString chosenFilter() const override { return m_chosenFilter; }

private:
    QPointer<QWidget> m_parent;
    QString m_chosenFilter;
};
