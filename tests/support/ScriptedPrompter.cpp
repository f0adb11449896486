#include "support/ScriptedPrompter.h"

#include <QTest>

namespace
{

// Fails the running test once for expectations that were never met: `unmet` names each of them,
// the failure points at the first one's line.
void failUnmet(const QStringList& unmet, const std::source_location& first)
{
    if (unmet.isEmpty())
        return;
    const QByteArray message = unmet.join(QStringLiteral("; ")).toUtf8();
    // Outside a test function there is no test to fail, so the unmet list goes to the log instead.
    if (!QTest::currentTestFunction()) {
        qCritical("%s (expected outside a test function)", message.constData());
        return;
    }
    if (QTest::currentTestFailed())
        return; // that failure is why the script was not played to its end
    // The failure points at the first unmet expectation's call site, which the default argument of
    // expect() captured.
    QTest::qFail(message.constData(), first.file_name(), static_cast<int>(first.line()));
}

} // namespace

// Each toString returns a qstrdup copy, which QTest frees after printing a failed comparison.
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
char* toString(BoxKind kind)
{
    return qstrdup(::boxName(kind).toUtf8().constData());
}

// Destruction checks the script, so a test that never calls verifyDone() still fails for boxes
// that did not show.
ScriptedPrompter::~ScriptedPrompter()
{
    verifyDone();
}

void ScriptedPrompter::expect(BoxAnswer answer, const QString& textContains, std::source_location where)
{
    m_queue.append(Expectation{answer, textContains, std::nullopt, where});
}

void ScriptedPrompter::expectMessage(int message, BoxAnswer answer, std::source_location where)
{
    m_queue.append(Expectation{answer, QString(), message, where});
}

void ScriptedPrompter::verifyDone()
{
    QStringList unmet;
    // An unmet expectation is named by its catalogue number when it has one, else by its text
    // filter, or as any text when the filter is empty.
    for (const Expectation& e : std::as_const(m_queue)) {
        const QString what = e.message ? QStringLiteral("message %1").arg(*e.message)
                             : e.textContains.isEmpty()
                                 ? QStringLiteral("text any")
                                 : QStringLiteral("text containing \"%1\"").arg(e.textContains);
        unmet << QStringLiteral("Expected message box never showed: answer %1, %2")
                     .arg(::boxName(e.answer), what);
    }
    // The location is read before clear() empties the queue; an empty queue gives a default
    // location that failUnmet never uses, since it returns early on an empty list.
    const std::source_location first = m_queue.isEmpty() ? std::source_location() : m_queue.first().where;
    m_queue.clear();
    failUnmet(unmet, first);
}

BoxAnswer ScriptedPrompter::show(const MessageBoxRequest& box)
{
    // The box is recorded before any check, so shown() and last() include unexpected boxes too.
    m_shown.append(box);
    if (onShow)
        onShow(box);
    if (m_queue.isEmpty()) {
        const QByteArray msg = "Unexpected message box (" + ::boxName(box.kind).toUtf8() + ", message " +
                               QByteArray::number(box.message) + "): [" + box.title.toUtf8() + "] " +
                               box.text.toUtf8();
        QTest::qFail(msg.constData(), __FILE__, __LINE__);
        // An unexpected box is answered with its own default answer so the code under test can go
        // on.
        return box.defaultAnswer;
    }
    const Expectation e = m_queue.takeFirst();
    // Both checks can fail for one box; each is reported, and the scripted answer is still
    // returned.
    if (!e.textContains.isEmpty() && !box.text.contains(e.textContains)) {
        const QByteArray msg =
            "Message box text \"" + box.text.toUtf8() + "\" lacks \"" + e.textContains.toUtf8() + "\"";
        QTest::qFail(msg.constData(), __FILE__, __LINE__);
    }
    // A wrong catalogue number is reported at the line that queued the expectation.
    if (e.message && box.message != *e.message) {
        const QByteArray msg = "Message box \"" + box.text.toUtf8() + "\" carries message " +
                               QByteArray::number(box.message) + ", not " + QByteArray::number(*e.message);
        QTest::qFail(msg.constData(), e.where.file_name(), static_cast<int>(e.where.line()));
    }
    return e.answer;
}

// The script is checked before the shown boxes are forgotten, so clearing never hides an
// expectation that was not met.
void ScriptedPrompter::clear()
{
    verifyDone();
    m_shown.clear();
}

std::optional<QString> ScriptedFileChooser::choose(const FileDialogRequest& request)
{
    m_requests.append(request);
    // The last choice's filter is cleared first, so a cancelled or unexpected dialog leaves
    // chosenFilter() empty.
    m_chosenFilter.clear();
    if (onChoose)
        onChoose(request);
    if (m_queue.isEmpty()) {
        QTest::qFail(("Unexpected file dialog: " + request.title.toUtf8()).constData(), __FILE__, __LINE__);
        return std::nullopt;
    }
    // A queued empty optional answers as a cancelled dialog; expect(path) alone queues an empty
    // filter.
    const Expectation next = m_queue.takeFirst();
    m_chosenFilter = next.filter;
    return next.path;
}

ScriptedFileChooser::~ScriptedFileChooser()
{
    verifyDone();
}

void ScriptedFileChooser::expect(std::optional<QString> path, std::source_location where)
{
    m_queue.append(Expectation{std::move(path), QString(), where});
}

void ScriptedFileChooser::expect(const QString& path, const QString& filter, std::source_location where)
{
    m_queue.append(Expectation{path, filter, where});
}

// File expectations are named only by their answer: a quoted path, or cancel.
void ScriptedFileChooser::verifyDone()
{
    QStringList unmet;
    for (const Expectation& e : std::as_const(m_queue)) {
        unmet << QStringLiteral("Expected file dialog never showed: answer %1")
                     .arg(e.path ? QStringLiteral("\"%1\"").arg(*e.path) : QStringLiteral("cancel"));
    }
    const std::source_location first = m_queue.isEmpty() ? std::source_location() : m_queue.first().where;
    m_queue.clear();
    failUnmet(unmet, first);
}
