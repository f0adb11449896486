#pragma once

#include <QString>

// Message boxes go through this seam: the program shows Qt boxes, tests script the answers,
// the command-line companion answers without asking.
enum class BoxIcon { None, Information, Question, Exclamation, Critical };
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class BoxAnswer { Ok, Cancel, Yes, No, Retry };

struct MessageBoxRequest {
    QString title;
    QString text;
    BoxIcon icon = BoxIcon::Information;
    BoxButtons buttons = BoxButtons::Ok;
    BoxAnswer defaultAnswer = BoxAnswer::Ok;
};

class Prompter
{
public:
    virtual ~Prompter() = default;
    virtual BoxAnswer show(const MessageBoxRequest& box) = 0;
};

QString boxName(BoxIcon icon);
QString boxName(BoxButtons buttons);
QString boxName(BoxAnswer answer);
