#pragma once

#include <QString>

// The system clipboard's text.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
};

// A clipboard of its own: for tests and the command-line companion.
class MemoryClipboard : public Clipboard
{
public:
    void setText(const QString& text) override { m_text = text; }
    QString text() const override { return m_text; }

private:
    QString m_text;
};
