#pragma once

#include "core/MessageNumbers.h"
#include "raster/RasterEditor.h"

#include <QString>
#include <functional>

class Session;

// The raster editor's OK in Create, Edit and Delete mode: the typed name is checked, then the
// raster file is created, written again or deleted, with the questions each asks. The editor
// stays open where the user is to mend the name, or where a file could not be written or deleted.
class RasterFileCommands
{
public:
    // initSpeech: the main window's language set-up, which rebuilds the raster menu.
    RasterFileCommands(Session& session, RasterEditor& editor, std::function<void()> initSpeech);

    void run(RasterEditor::Mode mode);

private:
    // The typed name of the mode without a ".map" ending (in any case), checked; empty when refused
    // (the box has been shown).
    QString checkedName(const QString& typed, msg::Number emptyMessage, const QString& nameControl);
    // Whether the existing file `path` may go: a raster file (else msg::NotARasterFile) that the user
    // agrees to delete (msg::DeleteFileQuestion). Otherwise the focus goes back to the name list.
    bool deleteAgreed(const QString& path);
    void deleteRaster(const QString& path);
    // `path`: the file as it is read now; `target`: where it is written (the user's folder).
    void saveRaster(const QString& path, const QString& target, bool create, const QString& nameControl);
    // False when the file could not be written (the error has been shown).
    bool writeRaster(const QString& path);
    void info(msg::Number message);

    Session& m_s;
    RasterEditor& m_editor;
    std::function<void()> m_initSpeech;
};
