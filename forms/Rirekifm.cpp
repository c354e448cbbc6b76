// The history window's logic.
#include "forms/Rirekifm.h"

#include <cstdlib>
#include <string>

#include "components/Application.h"
#include "components/Clipboard.h"
#include "core/Eval1.h"
#include "core/NumText.h"
#include "core/ResultFormat.h"
#include "core/RowText.h"
#include "forms/Chbox.h"

THistForm *HistForm = nullptr;

namespace {

int ReadStoredResult(double &value, int index) {
  if (HistForm == nullptr) return 1;
  return HistForm->GetStoredResult(value, index);
}

}  // namespace

const char *const THistForm::DisclaimerText =
    "１．本ソフトウェアを以下の目的で使用しないでください\n"
    "  1-1. 計算結果が人命に関わるような計算\n"
    "  1-2. 計算結果が重要な用件に関わるような計算\n"
    "  1-3. 高い信頼性が要求される計算\n"
    "\n"
    "２．本ソフトウェアは作者の意図に反して誤った計算結果を導くことがあります\n"
    "\n"
    "３．本ソフトウェアを使用することによって生じるあらゆる事態に関して\n"
    "    作者はいかなる責任も負いません\n"
    "\n"
    "\n"
    "上記の事項を理解し承諾したうえで本ソフトウェアを使用しますか？";

const char *const THistForm::DisclaimerCaption = "ポロメ Ver0.1";

THistForm::THistForm(TComponent *Owner) : TForm(Owner) {
  LoadFromDesc(HistFormDesc());
  ShowDisclaimer();
  for (int index = 0; index < RowCount; ++index) {
    const THistRowNames names = HistRowNames(index);
    rows_[index] = {FindRequired<TEdit>(names.Expression), FindRequired<TEdit>(names.Answer),
                    FindRequired<TLabel>(names.Label), 0.0};
  }
  SetStoredResultReader(&ReadStoredResult);
  SetMathErrorReporter(&ShowMathReportBox);
}

THistForm::~THistForm() {
  SetStoredResultReader(nullptr);
  SetMathErrorReporter(nullptr);
  if (HistForm == this) HistForm = nullptr;
}

void THistForm::ShowDisclaimer() {
  if (Application->MessageBox(DisclaimerText, DisclaimerCaption,
                              MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != id::Yes)
    std::exit(0);
}

int THistForm::GetStoredResult(double &value, int index) {
  if (index < 0 || index >= RowCount) return 1;
  value = rows_[index].Result;
  return 0;
}

// The answer texts use the locale's decimal separator, read here for each
// text: the formatting itself reads no setting.
void THistForm::FormatDecimal(std::string &text, double &value) {
  ::FormatDecimal(text, value, DecimalSeparator);
}

void THistForm::FormatHex(std::string &text, double &value) {
  ::FormatHex(text, value, DecimalSeparator);
}

THistForm::TDisplayMode THistForm::DisplayMode() const {
  return ckHexStat->Checked() ? TDisplayMode::Hex : TDisplayMode::Decimal;
}

void THistForm::FormatAnswer(TDisplayMode mode, std::string &text, double &value) {
  switch (mode) {
    case TDisplayMode::Decimal: FormatDecimal(text, value); return;
    case TDisplayMode::Hex: FormatHex(text, value); return;
  }
}

// The row's text goes to the evaluator as its UTF-8 bytes, full-width forms
// read as ASCII and the answers' decimal separator as "." (RowExpression):
// expressions are ASCII, and any other character (all its bytes are 0x80 or
// above) matches nothing the evaluator knows, so the row shows "Error".
void THistForm::EvaluateRow(int index) {
  if (index < 0 || index >= RowCount) return;
  const std::string expression = RowExpression(rows_[index].Expression->Text(), DecimalSeparator);
  double value = 0.0;
  if (EvalExpression(value, expression.c_str()) != 0) {
    rows_[index].Answer->SetText("Error");
    return;
  }
  std::string text;
  FormatAnswer(DisplayMode(), text, value);
  rows_[index].Answer->SetText(text);
  rows_[index].Result = value;
}

void THistForm::ShiftRowsUp() {
  constexpr int last = RowCount - 1;
  for (int i = 0; i < last; ++i) {
    rows_[i].Expression->SetText(rows_[i + 1].Expression->Text());
    rows_[i].Answer->SetText(rows_[i + 1].Answer->Text());
    rows_[i].Result = rows_[i + 1].Result;
  }
  rows_[last].Expression->SetText("");
  rows_[last].Answer->SetText("");
}

// Enter evaluates the row and moves on, Up and Down move between the rows
// with any modifiers held; Ctrl+Shift+C copies the row's answer as it is
// shown (an empty answer leaves the clipboard alone), so that the answers,
// which take no focus from the keyboard, can be copied without the mouse.
void THistForm::eSikiHistKeyDown(TObject *Sender, WORD &Key, TShiftState Shift) {
  auto *edit = dynamic_cast<TEdit *>(Sender);
  if (edit == nullptr) return;
  const int t = edit->Tag() - 1, last = RowCount - 1;
  if (t < 0 || t > last) return;
  if (Key == vk::Return) {
    EvaluateRow(t);
    if (t == last)
      ShiftRowsUp();
    else
      rows_[t + 1].Expression->SetFocus();
  } else if (Key == vk::Up) {
    rows_[t > 0 ? t - 1 : last].Expression->SetFocus();
  } else if (Key == vk::Down) {
    rows_[t < last ? t + 1 : 0].Expression->SetFocus();
  } else if (Key == 'C' && Shift == TShiftState(ssCtrl | ssShift)) {
    const std::string answer = rows_[t].Answer->Text();
    if (!answer.empty()) Clipboard()->SetAsText(answer);
  }
}

void THistForm::eSikiHistKeyPress(TObject *, TKeyChar &Key) {
  if (Key == 13) Key = 0;
}

void THistForm::bReCalcClick(TObject *) {
  for (int index = 0; index < RowCount; ++index)
    if (!rows_[index].Expression->Text().empty()) EvaluateRow(index);
}

void THistForm::ckHexStatClick(TObject *) {
  const TDisplayMode mode = DisplayMode();
  for (int index = 0; index < RowCount; ++index) {
    if (rows_[index].Answer->Text().empty()) continue;
    std::string text;
    FormatAnswer(mode, text, rows_[index].Result);
    rows_[index].Answer->SetText(text);
  }
}

void THistForm::iChangBoxClick(TObject *) {
  if (iChangBox->Checked()) {
    iChangBox->SetChecked(false);
    if (fmChangBox != nullptr) fmChangBox->Hide();
  } else {
    iChangBox->SetChecked(true);
    if (fmChangBox != nullptr) fmChangBox->Show();
  }
}

void THistForm::iSankRagianClick(TObject *) {
  iSankRagian->SetChecked(true);
  SetRadianMode(1);
}

void THistForm::iSankKakudoClick(TObject *) {
  iSankKakudo->SetChecked(true);
  SetRadianMode(0);
}
