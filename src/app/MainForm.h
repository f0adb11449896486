#pragma once

class Session;

// The headless main window: its reactions, named as the controls' event handlers are.
// The controls' state lives in Session::form; selecting through a reaction here does exactly
// what the user's click does. The widget window only binds to this.
class MainForm
{
public:
    explicit MainForm(Session& session);
    Session& session() { return m_s; }

    // Life cycle. Form_Load and every reaction may throw ProgramEnd after a fatal box.
    void Form_Load();
    void Form_Activate();
    void closeBox();   // the window's close box: help windows closed, temporary files deleted
    void mEnd_Click(); // File > Exit: per-band store deleted, program ends at once

    // Menus
    void mLPrj_Click(); // Load Project
    void mSPrj_Click(); // Save Project
    void mOpen_Click(); // Load Hex-File
    void mSave_Click(); // Save Hex-File
    void mRZrl_Click(int k);
    void mDevKSW_Click(int index);

    // Standard page
    void cbxSat_Click(int i);
    void cbxSatBd_Click(int i);
    void cbxDiseqc_Click(int i);
    void cbxLnbSel_Click();
    void cbxUCh_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdCreate_Click();
    void txtInFreq_Enter();
    void cbxCfg_Click();
    void vscrCfg_Change();

    // Tab strip
    void tbMode_Click();

private:
    Session& m_s;
};
