// Load Project on any bytes: the program's own load, on a session started once on a copy of the
// installation data, exactly as File > Load Project runs once the file is chosen.
#include "app/MainForm.h"
#include "core/FileSystem.h"
#include "core/Session.h"
#include "platform/Clock.h"
#include "plan/ChannelStore.h"
#include "project/ProjectLoad.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace
{

// Boxes are answered without a record of them: OK, and the question about the levels of an older
// revision as the input's length says, so that both answers are taken.
class Answers : public Prompter
{
public:
    bool recommended = false;
    BoxAnswer show(const MessageBoxRequest& box) override
    {
        switch (box.buttons) {
        case BoxButtons::YesNo:
        case BoxButtons::YesNoCancel:
            return recommended ? BoxAnswer::Yes : BoxAnswer::No;
        case BoxButtons::RetryCancel:
            return BoxAnswer::Cancel;
        default:
            return BoxAnswer::Ok;
        }
    }
};

class NoFiles : public FileChooser
{
public:
    std::optional<QString> choose(const FileDialogRequest&) override { return std::nullopt; }
};

struct Program {
    // The application and temporary folders in memory where the system has such a place: the
    // load reads and writes the channel plan store and the raster and satellite files.
    QTemporaryDir app{QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/ksw-fuzz-XXXXXX")
                                                                : QDir::tempPath() + QStringLiteral("/ksw-fuzz-XXXXXX")};
    QTemporaryDir temp{app.path() + QStringLiteral("-temp")};
    Answers answers;
    NoFiles files;
    FixedClock clock{36000.0, QDate(2026, 12, 13)};
    std::unique_ptr<Session> session;
    std::unique_ptr<MainForm> form;

    Program()
    {
        if (!app.isValid() || !temp.isValid() || !fs::copyTree(QStringLiteral(KSW_INSTALL_DATA), app.path()))
            std::abort();
        session = std::make_unique<Session>(app.path(), temp.path(), answers, files, clock);
        form = std::make_unique<MainForm>(*session);
        form->Form_Load();
        form->Form_Activate();
    }
};

Program* program = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    static Program started;
    program = &started;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Session& s = *program->session;
    // Every input meets the plan the way a user's empty plan is before the load.
    store::ClearChannels(s);
    program->answers.recommended = size % 2 == 1;
    project::LoadProjectBytes(s, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
