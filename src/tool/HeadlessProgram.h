#pragma once

#include "app/MainForm.h"
#include "core/Session.h"
#include "platform/Clock.h"
#include "platform/NonInteractive.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <memory>
#include <optional>

class Printing;
class Settings;

namespace tool
{

// The program without a window, as a user finds it when they can first click: start-up and the
// first-show set-up on a private copy of an installation folder with the user's own rasters and
// satellite lists over it (a program running on the same folder keeps its channel plan store),
// with a private temporary folder. Every box becomes one
// line "title: text" on `err`; questions are answered OK/Yes, except msg::HardwareSettingsDiffer
// ("hardware settings stored in file are different"), answered Yes only when recommended levels
// are asked for, and msg::DamagedFileLoadAnyway ("the file is damaged, load it anyway?"),
// answered Yes only when the checksum is to be ignored. Boxes are told apart by their kind and
// message number alone, so the answers are the same in every language.
class HeadlessProgram
{
public:
    struct Options {
        QString appDir;
        QString userDir; // the user's rasters and satellite lists, taken over those of appDir; none: none
        std::optional<int> listNumber; // fixes the list number of written device data files
        bool recommendedLevels = false;
        bool ignoreChecksum = false;  // a device data file with a wrong checksum is loaded all the same
        Printing* printing = nullptr; // the printer of the session; none: it has no printer
        Settings* settings = nullptr; // the stored settings; none: nothing stored (it starts in English)
    };

    HeadlessProgram(const Options& options, QTextStream& err);

    // Runs the start-up; false (after its box) when the program could not start.
    bool start();

    Session& session() { return *m_session; }
    MainForm& form() { return *m_form; }
    NonInteractiveFileChooser& chooser() { return m_chooser; }
    // True when an error report or a critical box was shown since the start.
    bool errorReported() const { return m_errorReported; }

private:
    BoxAnswer answer(const MessageBoxRequest& box);
    // Copies the user's rasters and satellite lists over the private copy; false (after a line on
    // `err`) when one cannot be copied.
    bool copyUserFiles();

    Options m_options;
    QTextStream& m_err;
    QTemporaryDir m_app;
    QTemporaryDir m_temp;
    NonInteractivePrompter m_prompter;
    NonInteractiveFileChooser m_chooser;
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<MainForm> m_form;
    bool m_errorReported = false;
};

} // namespace tool
