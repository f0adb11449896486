/*
 * Gives every message-box icon, button set, answer and kind a fixed English name, whatever
 * language the boxes themselves are in.
 */
#include "platform/Prompter.h"

QString boxName(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::None:
        // Icon names are lower case, unlike the button and answer names.
        return QStringLiteral("none");
    case BoxIcon::Information:
        return QStringLiteral("information");
    case BoxIcon::Question:
        return QStringLiteral("question");
    case BoxIcon::Exclamation:
        return QStringLiteral("exclamation");
    case BoxIcon::Critical:
        return QStringLiteral("critical");
    }
    // Reached only for a value outside the enumerators, such as an integer cast to the enum; the
    // name is then empty.
    return {};
}

QString boxName(BoxButtons buttons)
{
    switch (buttons) {
    case BoxButtons::Ok:
        // A button set is named by its answers' names joined with a slash, so "OK" here matches
        // the name of the answer Ok.
        return QStringLiteral("OK");
    case BoxButtons::OkCancel:
        return QStringLiteral("OK/Cancel");
    case BoxButtons::YesNo:
        return QStringLiteral("Yes/No");
    case BoxButtons::YesNoCancel:
        return QStringLiteral("Yes/No/Cancel");
    case BoxButtons::RetryCancel:
        return QStringLiteral("Retry/Cancel");
    }
    // As with icons, an out-of-range value gives an empty name.
    return {};
}

QString boxName(BoxAnswer answer)
{
    switch (answer) {
    case BoxAnswer::Ok:
        return QStringLiteral("OK");
    case BoxAnswer::Cancel:
        return QStringLiteral("Cancel");
    case BoxAnswer::Yes:
        return QStringLiteral("Yes");
    case BoxAnswer::No:
        return QStringLiteral("No");
    case BoxAnswer::Retry:
        return QStringLiteral("Retry");
    }
    return {};
}

QString boxName(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Information:
        return QStringLiteral("information");
    case BoxKind::Question:
        return QStringLiteral("question");
    case BoxKind::ErrorReport:
        return QStringLiteral("error report");
    case BoxKind::Critical:
        return QStringLiteral("critical");
    }
    return {};
}
