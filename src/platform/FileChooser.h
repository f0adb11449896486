#pragma once

#include <QString>
#include <optional>

// Open and save dialogs go through this seam.
struct FileDialogRequest {
    enum class Mode { Open, Save };
    // The kind of file the dialog is for: each kind remembers, between runs, the folder its last
    // file was chosen in. Other: a dialog that opens where its command says, and remembers nothing.
    enum class Kind { Other, DataFile, Project, SatelliteList, Export };
    Mode mode = Mode::Open;
    Kind kind = Kind::Other;
    QString title;
    QString filter;   // Qt filter text, e.g. "HEX-Files (*.hex);;All Files (*.*)"
    QString folder;   // initial folder; empty = current directory
    QString fileName; // proposed file name
};

class FileChooser
{
public:
    virtual ~FileChooser() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> choose(const FileDialogRequest& request) = 0;
    // The entry of the request's filter that the last dialog showed when it closed ("Data-Files
    // (*.hex)"); empty when the chooser cannot tell, and then the first entry counts.
    virtual QString chosenFilter() const { return QString(); }
};
