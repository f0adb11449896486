#pragma once

#include <QTabWidget>

// The main window's tab strip (Standard, Expert). Its tabs are as high as the design says whatever
// the font, low enough to end above the page boxes that lie on the strip.
class TabStrip : public QTabWidget
{
public:
    explicit TabStrip(QWidget* parent);
};
