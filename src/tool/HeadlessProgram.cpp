#include "tool/HeadlessProgram.h"

#include "core/AppError.h"
#include "core/FileSystem.h"
#include "core/MessageCatalogue.h"
#include "datafile/DataFileCommands.h"

#include <QDate>

namespace tool
{

HeadlessProgram::HeadlessProgram(const Options& options, QTextStream& err)
    : m_options(options), m_err(err), m_prompter([this](const QString& line) { m_err << line << Qt::endl; },
                                                 [this](const MessageBoxRequest& box) { return answer(box); })
{
    if (options.listNumber)
        m_clock = std::make_unique<FixedClock>(double(*options.listNumber), QDate::currentDate());
    else
        m_clock = std::make_unique<SystemClock>();
    m_session = std::make_unique<Session>(m_app.path(), m_temp.path(), m_prompter, m_chooser, *m_clock);
    if (options.printing)
        m_session->printing = options.printing;
    m_form = std::make_unique<MainForm>(*m_session);
}

BoxAnswer HeadlessProgram::answer(const MessageBoxRequest& box)
{
    const Session& s = *m_session;
    // The export's report ends its title in the English " - [Error]" in every language.
    if (box.icon == BoxIcon::Critical || box.title.endsWith(GetMessageText(s, 3027)) ||
        box.title.endsWith(QStringLiteral(" - [Error]")))
        m_errorReported = true;
    const bool yesNo = box.buttons == BoxButtons::YesNo || box.buttons == BoxButtons::YesNoCancel;
    if (box.text == GetMessageText(s, 3044))
        return m_options.recommendedLevels ? BoxAnswer::Yes : BoxAnswer::No;
    if (box.text == GetMessageText(s, datafile::DamagedFileQuestion)) {
        if (m_options.ignoreChecksum)
            return BoxAnswer::Yes;
        m_err << "ksw410-tool: answered No; --ignore-checksum loads the file all the same" << Qt::endl;
        return BoxAnswer::No;
    }
    if (yesNo)
        return BoxAnswer::Yes;
    if (box.buttons == BoxButtons::RetryCancel)
        return BoxAnswer::Cancel;
    return BoxAnswer::Ok;
}

bool HeadlessProgram::start()
{
    QString why;
    if (!m_app.isValid() || !m_temp.isValid() || !fs::copyTree(m_options.appDir, m_app.path(), &why)) {
        m_err << "ksw410-tool: cannot use the installation folder " << m_options.appDir
              << (why.isEmpty() ? QString() : QStringLiteral(" (") + why + QLatin1Char(')')) << Qt::endl;
        return false;
    }
    try {
        m_form->Form_Load();
        m_form->Form_Activate();
    } catch (const ProgramEnd&) {
        return false;
    }
    return true;
}

} // namespace tool
