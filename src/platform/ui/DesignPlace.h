#pragma once

#include "platform/ui/Twips.h"

#include <QString>
#include <QWidget>

// Creates a widget named as its control, placed at its design place (twips) inside `parent`.
template <class W, class... Args>
W* placeAt(QWidget* parent, const QString& name, int left, int top, int width, int height, Args&&... args)
{
    auto* widget = new W(std::forward<Args>(args)..., parent);
    widget->setObjectName(name);
    widget->setGeometry(twips::rect(left, top, width, height));
    return widget;
}

// Name of element k of a control array: "cbxSat" and 2 give "cbxSat2".
inline QString arrayName(const char* name, int k)
{
    return QLatin1String(name) + QString::number(k);
}
