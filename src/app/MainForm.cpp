#include "app/MainForm.h"

#include "core/Session.h"

MainForm::MainForm(Session& session) : m_s(session) {}

void MainForm::Form_Load() {}
void MainForm::Form_Activate() {}
void MainForm::closeBox() {}
void MainForm::mEnd_Click() {}
void MainForm::mRZrl_Click(int) {}
void MainForm::mDevKSW_Click(int) {}
void MainForm::cbxSat_Click(int) {}
void MainForm::cbxSatBd_Click(int) {}
void MainForm::cbxDiseqc_Click(int) {}
void MainForm::cbxLnbSel_Click() {}
void MainForm::cbxUCh_Click() {}
void MainForm::cmdAdd_Click() {}
void MainForm::cmdRemove_Click() {}
void MainForm::cmdCreate_Click() {}
void MainForm::txtInFreq_Enter() {}
void MainForm::cbxCfg_Click() {}
void MainForm::vscrCfg_Change() {}
void MainForm::tbMode_Click() {}
