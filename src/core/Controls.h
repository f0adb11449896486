#pragma once

#include <QString>
#include <QStringList>

// Plain mirrors of the window controls. The headless windows keep their state in these;
// the widgets only show them and forward the user's input.
struct Control {
    bool enabled = true;
    bool visible = true;
    QString caption;
    QString toolTip;
};

struct ListControl : Control {
    QStringList items;
    int index = -1;

    int count() const { return static_cast<int>(items.size()); }
    QString text() const { return index >= 0 && index < items.size() ? items.at(index) : QString(); }
    void clear()
    {
        items.clear();
        index = -1;
    }
};

// A drop-down list whose text can also be typed.
struct ComboControl : ListControl {
    QString editText;
};

struct TextControl : Control {
    QString text;
    int selStart = 0;
    int selLength = 0;
};

struct CheckControl : Control {
    bool checked = false;
};

struct ScrollControl : Control {
    int minimum = 0;
    int maximum = 0;
    int value = 0;
};

struct PictureControl : Control {
    QString path; // empty: no picture
};

struct MenuItem {
    QString caption;
    bool checked = false;
    bool visible = true;
    bool enabled = true;
};

// A place in twips: left, top, width, height.
struct TwipsPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipsPlace&) const = default;
};

template <class C> C hiddenControl()
{
    C c;
    c.visible = false;
    return c;
}
