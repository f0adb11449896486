#include "core/GivenFile.h"

#include "core/Session.h"

GivenFile::GivenFile(Session& session, const QString& path)
    : m_session(session), m_chooser(session.chooser), m_path(path)
{
    m_session.chooser = this;
}

GivenFile::~GivenFile()
{
    m_session.chooser = m_chooser;
}

std::optional<QString> GivenFile::choose(const FileDialogRequest& request)
{
    // Only an open dialog takes the file: it is never made the target of a save.
    m_answered = m_path && request.mode == FileDialogRequest::Mode::Open;
    if (m_answered)
        return std::exchange(m_path, std::nullopt);
    return m_chooser->choose(request);
}

QString GivenFile::chosenFilter() const
{
    return m_answered ? QString() : m_chooser->chosenFilter();
}
