#pragma once

class Session;

// The commands of the satellite menu. Each does nothing while another command is at work; while
// the satellite editor is open, each brings it to the front instead, so that its edits are not
// left behind in a second window. The file each chooses goes into the last-used file name that all
// file commands share; the last-used folder stays that of the other file commands.
namespace satellites
{

// Create Satellite: save dialog, question msg::FileExistsOverwrite for an existing file, then the editor on
// the chosen file. An existing file is replaced only when the editor's OK writes the new one.
void mSatAdd_Click(Session& session);
// Edit Satellite: open dialog, question msg::FileMissingLookElsewhere for a missing file, then the editor on
// the file.
void mSatEdit_Click(Session& session);
// Delete Satellite: open dialog in <App>/Channellists with no name proposed, question
// msg::FileMissingLookElsewhere for a missing file; a file that is no satellite list is refused
// (msg::NotASatelliteList); question msg::DeleteFileQuestion names the file, and only Yes deletes it
// (msg::FileDeleted). The inputs' lists drop it at once.
void mSatDel_Click(Session& session);

} // namespace satellites
