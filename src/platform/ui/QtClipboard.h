/*
 * Implements Clipboard's two text methods on the system clipboard's text.
 */
#pragma once

#include "platform/Clipboard.h"

// The system clipboard.
class QtClipboard : public Clipboard
{
public:
    void setText(const QString& text) override;
    QString text() const override;
};
