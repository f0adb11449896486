#include "support/ScriptedPrompter.h"

#include <QTest>

char* toString(BoxIcon icon)
{
    return qstrdup(::boxName(icon).toUtf8().constData());
}
char* toString(BoxButtons buttons)
{
    return qstrdup(::boxName(buttons).toUtf8().constData());
}
char* toString(BoxAnswer answer)
{
    return qstrdup(::boxName(answer).toUtf8().constData());
}

void ScriptedPrompter::expect(BoxAnswer answer, const QString& textContains)
{
    m_queue.append(Expectation{answer, textContains});
}

BoxAnswer ScriptedPrompter::show(const MessageBoxRequest& box)
{
    m_shown.append(box);
    if (onShow)
        onShow(box);
    if (m_queue.isEmpty()) {
        const QByteArray msg = "Unexpected message box: [" + box.title.toUtf8() + "] " + box.text.toUtf8();
        QTest::qFail(msg.constData(), __FILE__, __LINE__);
        return box.defaultAnswer;
    }
    const Expectation e = m_queue.takeFirst();
    if (!e.textContains.isEmpty() && !box.text.contains(e.textContains)) {
        const QByteArray msg =
            "Message box text \"" + box.text.toUtf8() + "\" lacks \"" + e.textContains.toUtf8() + "\"";
        QTest::qFail(msg.constData(), __FILE__, __LINE__);
    }
    return e.answer;
}

void ScriptedPrompter::clear()
{
    m_queue.clear();
    m_shown.clear();
}

std::optional<QString> ScriptedFileChooser::choose(const FileDialogRequest& request)
{
    m_requests.append(request);
    if (onChoose)
        onChoose(request);
    if (m_queue.isEmpty()) {
        QTest::qFail(("Unexpected file dialog: " + request.title.toUtf8()).constData(), __FILE__, __LINE__);
        return std::nullopt;
    }
    return m_queue.takeFirst();
}
