// The history window: ten rows of expression and answer, the recalculate
// button, the hexadecimal display switch and the menus.
#pragma once

#include <array>
#include <string>

#include "components/Forms.h"

class THistForm : public TForm {
public:
  static constexpr int RowCount = 10;

  // How the answers show: in decimal, or as eight hexadecimal digits. The
  // window keeps it in its check box ckHexStat.
  enum class TDisplayMode { Decimal, Hex };

  // Row index + 1 of the window: its controls, found by name when the window
  // is built, and its stored result, which "@m" reads back.
  struct TRow {
    TEdit *Expression = nullptr;
    TEdit *Answer = nullptr;
    TLabel *Label = nullptr;
    double Result = 0.0;
  };

  // Controls, created from the form description (forms/RirekifmForm.cpp),
  // besides the rows' ones.
  TButton *bReCalc = nullptr;
  TCheckBox *ckHexStat = nullptr;
  TMainMenu *MainMenu1 = nullptr;
  TMenuItem *iHyoji = nullptr, *iOption = nullptr, *iSankak = nullptr;
  TMenuItem *iSankRagian = nullptr, *iSankKakudo = nullptr, *iChangBox = nullptr;

  // Event handlers, bound in the form description.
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
  // Takes back the evaluator's reader of the stored results and its report
  // function, and clears HistForm.
  ~THistForm() override;

  // Row index + 1 (index 0 to RowCount - 1).
  const TRow &Row(int index) const { return rows_[index]; }

  // Copies the stored result of row index + 1; 1 for an index outside the
  // rows (0 to RowCount - 1).
  int GetStoredResult(double &value, int index);
  // Evaluates row index + 1 and shows its answer (indexes outside the rows
  // are ignored).
  void EvaluateRow(int index);
  // Moves every row up by one; the last row is left empty.
  void ShiftRowsUp();
  // The answer texts; each replaces the value by the number the text shows.
  void FormatDecimal(std::string &text, double &value);
  void FormatHex(std::string &text, double &value);
  // The display mode that ckHexStat shows, and the answer text for a mode.
  TDisplayMode DisplayMode() const;
  void FormatAnswer(TDisplayMode mode, std::string &text, double &value);

  // The terms-of-use text and caption.
  static const char *const DisclaimerText;
  static const char *const DisclaimerCaption;

private:
  void ShowDisclaimer();

  std::array<TRow, RowCount> rows_;
};

extern THistForm *HistForm;

// Where the rows stand: row n (1 to RowCount) at top RowTop(n - 1), one
// RowPitch below the other; the window's client area ends BottomMargin
// below the last row (326 pixels high with ten rows).
struct THistLayout {
  static constexpr int FirstRowTop = 60, RowPitch = 24, BottomMargin = 26;
  static constexpr int RowTop(int index) { return FirstRowTop + RowPitch * index; }
  static constexpr int ClientHeight() { return RowTop(THistForm::RowCount) + BottomMargin; }
};

// The names of row index + 1's controls in the form description:
// "eSikiHist1", "eAnsHist1", "Label1" for row 1.
struct THistRowNames {
  const char *Expression;
  const char *Answer;
  const char *Label;
};
THistRowNames HistRowNames(int index);

// The window's form description.
const TFormDesc<THistForm> &HistFormDesc();
