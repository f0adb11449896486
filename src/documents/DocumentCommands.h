#pragma once

class Session;

// The output documents: the channel list as a file (RTF, PDF) and on paper, and the Expert
// overview on paper. Each reaction is named after its menu item.
namespace documents
{

// File > "Export to RichTextFile" (mExp) and the channel list's "Save as Rtf" (mRMRtbSvRtf):
// the file dialog (no extension proposed), ".rtf" added unless the name ends in it, the
// overwrite question (No shows the dialog again), the file through the save helper, msg::ChannelListSaved.
// True when the file was written.
bool ExportChannelList(Session& session);
void mExp_Click(Session& session);
void mRMRtbSvRtf_Click(Session& session);

// File > "Export as PDF...": the printed channel list as a PDF file, asked for and reported as
// the RTF export. True when the file was written.
bool ExportChannelListPdf(Session& session);
void mExpPdf_Click(Session& session);

// File > "Print" (mPrint2) and the channel list's "Print" (mRMRtbPrint): msg::NothingToPrint for an
// empty list, the print dialog, msg::PrintCanceled when it is cancelled. A failure while printing is
// skipped without a message, except that printing to a file that is not written shows the error
// report (number, file, cause, msg::PrintCanceled). The list box keeps its text and font.
void PrintChannelList(Session& session);
void mPrint2_Click(Session& session);
void mRMRtbPrint_Click(Session& session);

// The overview's "Print" (mRMExpTxtPrn): as the channel list, with the overview's heading and
// page layout.
void mRMExpTxtPrn_Click(Session& session);

// File > "Print Preview..." (mPrintPrv) shows the printed channel list, the overview's
// "Print Preview..." (mRMExpTxtPrv) the printed overview; msg::NothingToPrint when the text is empty.
void mPrintPrv_Click(Session& session);
void mRMExpTxtPrv_Click(Session& session);

} // namespace documents
