/*
 * Each box is recorded, echoed to the sink as one line, and answered by the policy or by a default
 * for its button set; the chooser hands out queued paths in order.
 */
#include "platform/NonInteractive.h"

NonInteractivePrompter::NonInteractivePrompter(Sink sink, Policy policy)
    : m_sink(std::move(sink)), m_policy(std::move(policy))
{
}

BoxAnswer NonInteractivePrompter::show(const MessageBoxRequest& box)
{
    m_shown.append(box);
    if (m_sink) {
        QString text = box.text;
        // Only CRLF pairs become spaces: "a\r\nb" is sent as "a b".
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        m_sink(box.title + QStringLiteral(": ") + text);
    }
    if (m_policy)
        return m_policy(box);
    switch (box.buttons) {
    case BoxButtons::YesNo:
    case BoxButtons::YesNoCancel:
        return BoxAnswer::Yes;
    case BoxButtons::RetryCancel:
        return BoxAnswer::Cancel;
    default:
        return BoxAnswer::Ok;
    }
}

std::optional<QString> NonInteractiveFileChooser::choose(const FileDialogRequest&)
{
    // With no path left, the dialog counts as cancelled.
    if (m_paths.isEmpty())
        return std::nullopt;
    return m_paths.takeFirst();
}
