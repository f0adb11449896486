#pragma once

#include <QString>

class Session;
struct AppError;

// The Expert page: one store record at a time in its fields, its navigation, the overview of all
// nine records. Its mirrors are the cbxExp*, txtExp*, optF, ckExpTPen and picTPExp controls of the
// main form; edits live in them until Save writes the record.
namespace expert
{

// The Expert tab was chosen: record 1 in IF form, levels completed, the overview rebuilt.
void showExpertPage(Session& session);

// Loads record n (1..9) into the page; any other n: msg::RecordNotAvailable and nothing changes.
void GotoRecordSet(Session& session, int n);
// Puts store record n into the fields (the navigation buttons and Save).
void ShowRecordFields(Session& session, int n);
// Rewrites both frequency fields in the chosen display form (IF or SAT).
void ShowExpertFrequencies(Session& session);
// Rebuilds the overview text from the store.
void FillExpertOverview(Session& session);
// The overview text of the nine records as the store holds them.
QString overviewText(Session& session, AppError* error = nullptr);
// The first line of record `number` in the overview: "TP n: LNB l;  band;  DiSEqC command", or
// "LNB not connected;  " for input 0.
QString overviewRecordHead(int number, int lnb, int band, int diseqc);
// The transponder picture into its box (none when the file is missing or unreadable).
void DrawExpertPicture(Session& session);

// Display form: k = 0 IF, 1 SAT.
void optF_Click(Session& session, int k);
// Whether a typed character is kept in the input frequency field (digits and Backspace).
bool txtExpInFreq_KeyPress(QChar c);
// What the input frequency field keeps of a pasted or dropped text: the characters a key press
// would have typed.
QString keptOfInsertedText(const QString& text);
// The field got the focus, or was clicked: its whole text is selected.
void txtExpInFreq_GotFocus(Session& session);
// The field lost the focus: a value out of range becomes the nearest limit after
// msg::InputFrequencyOutOfRange.
void txtExpInFreq_LostFocus(Session& session);
void ckExpTPen_Click(Session& session);
void cbxExpLnb_Click(Session& session);
void cmdExpSave_Click(Session& session);

void cmdExpRSFirst_Click(Session& session);
void cmdExpRsDwn_Click(Session& session);
void cmdExpRsUp_Click(Session& session);
void cmdExpRsLast_Click(Session& session);
// A key in the record number box: the digits 1..9 (key codes 49..57, keypad 97..105) jump there.
void txtExpRS_KeyDown(Session& session, int keyCode);

// The overview's pop-up entries and keys.
void mRMExpTxtSelA_Click(Session& session);
void mRMExpTxtCpy_Click(Session& session);
// keyCode as the keyboard gives it (65 A, 67 C, 27 Escape); ctrlAlone: Ctrl without Shift or Alt.
void txtExpOvw_KeyDown(Session& session, int keyCode, bool ctrlAlone);

// The picture of the Expert page, relative to the application folder.
inline const QString TransponderPicture = QStringLiteral("Icon/TP_Expert02.bmp");

} // namespace expert
