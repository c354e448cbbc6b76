// The history window: ten rows of expression and answer, the recalculate
// button, the hexadecimal display switch and the menus.
#pragma once

#include <string>

#include "platform/Forms.h"

class THistForm : public TForm {
public:
  // Controls, created from the form description (forms/RirekifmForm.cpp).
  TEdit *eSikiHist1, *eSikiHist2, *eSikiHist3, *eSikiHist4, *eSikiHist5;
  TEdit *eSikiHist6, *eSikiHist7, *eSikiHist8, *eSikiHist9, *eSikiHist10;
  TEdit *eAnsHist1, *eAnsHist2, *eAnsHist3, *eAnsHist4, *eAnsHist5;
  TEdit *eAnsHist6, *eAnsHist7, *eAnsHist8, *eAnsHist9, *eAnsHist10;
  TLabel *Label1, *Label2, *Label3, *Label4, *Label5;
  TLabel *Label6, *Label7, *Label8, *Label9, *Label10;
  TButton *bReCalc;
  TCheckBox *ckHexStat;
  TMainMenu *MainMenu1;
  TMenuItem *iHyoji, *iOption, *iSankak, *iSankRagian, *iSankKakudo, *iChangBox;

  // Event handlers, bound by name from the form description.
  void eSikiHistKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
  void bReCalcClick(TObject *Sender);
  void ckHexStatClick(TObject *Sender);
  void eSikiHistKeyPress(TObject *Sender, TKeyChar &Key);
  void iChangBoxClick(TObject *Sender);
  void iSankRagianClick(TObject *Sender);
  void iSankKakudoClick(TObject *Sender);

  // Builds the window and asks for the terms of use; ends the process with
  // exit code 0 when the user refuses.
  explicit THistForm(TComponent *Owner);

  // Copies the stored result of row index + 1; 1 for an index outside 0..9.
  int GetStoredResult(double &value, int index);
  // Evaluates row index + 1 and shows its answer (indexes outside 0..9 are
  // ignored).
  void EvaluateRow(int index);
  // Moves every row up by one; row 10 is left empty.
  void ShiftRowsUp();
  // The answer texts; each replaces the value by the number the text shows.
  void FormatDecimal(std::string &text, double &value);
  void FormatHex(std::string &text, double &value);

  // The terms-of-use text and caption.
  static const char *const DisclaimerText;
  static const char *const DisclaimerCaption;

private:
  void ShowDisclaimer();
};

extern THistForm *HistForm;

// The window's form description and published table.
const TFormDesc &HistFormDesc();
const TPublished &HistFormPublished();
