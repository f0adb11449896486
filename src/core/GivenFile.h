#pragma once

#include "platform/FileChooser.h"

#include <QString>
#include <optional>
#include <utility>

class Session;

// Runs a file command on a file the user named before the command started (a recent file, a
// dropped file): while the object lives, the command's first open dialog is answered with that
// file without showing; every later dialog (after "choose another one", say) shows as usual.
// Everything else the command asks, it asks as from its menu.
class GivenFile : private FileChooser
{
public:
    GivenFile(Session& session, const QString& path);
    ~GivenFile() override;
    GivenFile(const GivenFile&) = delete;
    GivenFile& operator=(const GivenFile&) = delete;

private:
    std::optional<QString> choose(const FileDialogRequest& request) override;
    QString chosenFilter() const override;

    Session& m_session;
    FileChooser* m_chooser;
    std::optional<QString> m_path;
    bool m_answered = false; // the last dialog was answered with the given file
};
