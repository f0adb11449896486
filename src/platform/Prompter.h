#pragma once

#include <QString>

// Message boxes go through this seam: the program shows Qt boxes, tests script the answers,
// the command-line companion answers without asking.
enum class BoxIcon { None, Information, Question, Exclamation, Critical };
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class BoxAnswer { Ok, Cancel, Yes, No, Retry };
// What a box is for, whatever its icon and text: a message that tells (Information), one that asks
// (Question), the report of a failed command (ErrorReport: the file error report, the system error
// report, the export's report), and a condition the program cannot go on with (Critical).
enum class BoxKind { Information, Question, ErrorReport, Critical };

struct MessageBoxRequest {
    QString title;
    QString text;
    BoxIcon icon = BoxIcon::Information;
    BoxButtons buttons = BoxButtons::Ok;
    BoxAnswer defaultAnswer = BoxAnswer::Ok;
    // The catalogue number the box's text was made from (an error report: its cancellation
    // message); 0 for a fixed text. Lets a reader of the box tell it without its language.
    int message = 0;
    BoxKind kind = BoxKind::Information;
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
QString boxName(BoxKind kind);
