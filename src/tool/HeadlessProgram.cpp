/*
 * Runs the program's start-up without a window. The constructor wires a prompter that writes every
 * line to `err` and answers boxes through answer(), then builds a clock, the session on two
 * temporary folders and the form. start() must come next: it fills the private copy, lays the
 * user's files over it and runs the form's load and activate steps.
 */
#include "tool/HeadlessProgram.h"

#include "core/AppError.h"
#include "core/FileSystem.h"
#include "core/MessageNumbers.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace tool
{

// m_err and both temporary folders are declared before m_prompter and m_session, so they exist
// when the lambdas and the session first use them; the clock is made before the session, which
// keeps a reference to it.
HeadlessProgram::HeadlessProgram(const Options& options, QTextStream& err)
    : m_options(options), m_err(err), m_prompter([this](const QString& line) { m_err << line << Qt::endl; },
                                                 [this](const MessageBoxRequest& box) { return answer(box); })
{
    // A list number such as 7 reaches the fixed clock as 7.0, with today's date.
    if (options.listNumber)
        m_clock = std::make_unique<FixedClock>(double(*options.listNumber), QDate::currentDate());
    else
        m_clock = std::make_unique<SystemClock>();
    m_session = std::make_unique<Session>(m_app.path(), m_temp.path(), m_prompter, m_chooser, *m_clock);
    if (options.printing)
        m_session->printing = options.printing;
    if (options.settings)
        m_session->settings = options.settings;
    m_form = std::make_unique<MainForm>(*m_session);
}

BoxAnswer HeadlessProgram::answer(const MessageBoxRequest& box)
{
    // Decided by what the box is and which message it carries, never by its words: the stored
    // language may be any of the program's languages.
    if (box.kind == BoxKind::ErrorReport || box.kind == BoxKind::Critical)
        m_errorReported = true;
    // These two questions are matched before the rule by buttons, which would answer them Yes.
    if (box.kind == BoxKind::Question && box.message == msg::HardwareSettingsDiffer)
        return m_options.recommendedLevels ? BoxAnswer::Yes : BoxAnswer::No;
    if (box.kind == BoxKind::Question && box.message == msg::DamagedFileLoadAnyway) {
        if (m_options.ignoreChecksum)
            return BoxAnswer::Yes;
        m_err << "ksw410-tool: answered No; --ignore-checksum loads the file all the same" << Qt::endl;
        return BoxAnswer::No;
    }
    // Any other box is answered by its buttons: Yes where offered, Cancel for Retry/Cancel,
    // otherwise Ok.
    switch (box.buttons) {
    case BoxButtons::YesNo:
    case BoxButtons::YesNoCancel:
        return BoxAnswer::Yes;
    case BoxButtons::RetryCancel:
        return BoxAnswer::Cancel;
    case BoxButtons::Ok:
    case BoxButtons::OkCancel:
        break;
    }
    return BoxAnswer::Ok;
}

bool HeadlessProgram::copyUserFiles()
{
    const QDir user(m_options.userDir);
    const QString lists = QStringLiteral("Channellists");
    // Names stay relative to the user folder (lists as "Channellists/NAME.txt"), so each lands at
    // the same place in the copy.
    QStringList files = user.entryList({QStringLiteral("*.map")}, QDir::Files);
    for (const QString& list : QDir(user.filePath(lists)).entryList({QStringLiteral("*.txt")}, QDir::Files))
        files << lists + QLatin1Char('/') + list;
    for (const QString& file : files) {
        const QString target = m_app.filePath(file);
        // QFile::copy does not overwrite, so the installation's file of that name goes first.
        QFile::remove(target);
        if (!QFile::copy(user.filePath(file), target)) {
            m_err << "ksw410-tool: cannot use the user's file " << user.filePath(file) << Qt::endl;
            return false;
        }
    }
    return true;
}

bool HeadlessProgram::start()
{
    QString why;
    if (!m_app.isValid() || !m_temp.isValid() || !fs::copyTree(m_options.appDir, m_app.path(), &why)) {
        m_err << "ksw410-tool: cannot use the installation folder " << m_options.appDir
              << (why.isEmpty() ? QString() : QStringLiteral(" (") + why + QLatin1Char(')')) << Qt::endl;
        return false;
    }
    if (!m_options.userDir.isEmpty() && !copyUserFiles())
        return false;
    // The copy is where the program writes: an installation under share/ has no Data folder of
    // its own for the store.
    if (!m_options.userDir.isEmpty())
        QDir().mkpath(m_app.filePath(QStringLiteral("Data")));
    // A ProgramEnd thrown during load or activate makes the start fail.
    try {
        m_form->Form_Load();
        m_form->Form_Activate();
    } catch (const ProgramEnd&) {
        return false;
    }
    return true;
}

} // namespace tool
