// The history window's form description: geometry, fonts, captions, tags,
// tab order and the handlers of every control and menu item; the ten rows'
// controls are generated from one formula.
#include "forms/FormFonts.h"
#include "forms/Rirekifm.h"

#include <array>
#include <string_view>

namespace {

// The texts of row n: the names of its controls, what a screen reader calls
// its edits and the label's caption, the full-width numeral of n:
//   row 10: "eSikiHist10", "eAnsHist10", "Label10", "式 10", "答え 10", "１０"
struct TRowText {
  char Expression[16] = {}, Answer[16] = {}, Label[16] = {};
  char ExpressionSpoken[16] = {}, AnswerSpoken[16] = {}, Caption[16] = {};
};

constexpr void Append(char *to, const char *text) {
  while (*to != '\0') ++to;
  while (*text != '\0') *to++ = *text++;
}

// n in decimal digits, ASCII or full width (U+FF10 + digit: EF BC 90 + digit).
constexpr void AppendNumber(char *to, int n, bool fullWidth) {
  if (n >= 10) AppendNumber(to, n / 10, fullWidth);
  const int digit = n % 10;
  const char ascii[] = {static_cast<char>('0' + digit), '\0'};
  const char wide[] = {'\xEF', '\xBC', static_cast<char>(0x90 + digit), '\0'};
  Append(to, fullWidth ? wide : ascii);
}

constexpr TRowText RowText(int n) {
  TRowText t;
  const struct {
    char *text;
    const char *prefix;
    bool fullWidth;
  } parts[] = {{t.Expression, "eSikiHist", false}, {t.Answer, "eAnsHist", false},
               {t.Label, "Label", false},          {t.ExpressionSpoken, "式 ", false},
               {t.AnswerSpoken, "答え ", false},   {t.Caption, "", true}};
  for (const auto &part : parts) {
    Append(part.text, part.prefix);
    AppendNumber(part.text, n, part.fullWidth);
  }
  return t;
}

constexpr std::array<TRowText, THistForm::RowCount> RowTexts = [] {
  std::array<TRowText, THistForm::RowCount> texts;
  for (int n = 1; n <= THistForm::RowCount; ++n) texts[n - 1] = RowText(n);
  return texts;
}();

static_assert(std::string_view(RowTexts[9].Expression) == "eSikiHist10");
static_assert(std::string_view(RowTexts[9].AnswerSpoken) == "答え 10");
static_assert(std::string_view(RowTexts[9].Caption) == "１０");

constexpr int RowControls = 3 * THistForm::RowCount;

// In declaration order: the expression edits, the answer edits and the
// labels of rows 1 to RowCount, then the button and the check box. Row n
// stands at THistLayout::RowTop(n - 1) (row 1 at 60, row 10 at 276); a
// screen reader calls its edits "式 n" and "答え n", and its label names the
// expression edit. The tab order takes the expressions, the answers (no tab
// stops) and then the button and the check box (20 and 21 with ten rows).
// The form description is laid out by hand, a control's fields on a line or two.
// clang-format off
constexpr std::array<TControlDesc<THistForm>, RowControls + 2> ControlDescs = [] {
  std::array<TControlDesc<THistForm>, RowControls + 2> controls{};
  for (int i = 0; i < THistForm::RowCount; ++i) {
    const int n = i + 1, top = THistLayout::RowTop(i);
    const TRowText &text = RowTexts[i];
    controls[i] = {.Name = text.Expression, .Kind = kEdit, .Left = 44, .Top = top, .Width = 240, .Height = 24,
                   .Tag = n, .TabOrder = i, .MaxLength = 30, .Font = FormFonts::Edit, .OnKeyDown = &THistForm::eSikiHistKeyDown,
                   .OnKeyPress = &THistForm::eSikiHistKeyPress, .AccessibleName = text.ExpressionSpoken};
    controls[THistForm::RowCount + i] = {
        .Name = text.Answer, .Kind = kEdit, .Left = 292, .Top = top, .Width = 137, .Height = 24,
        .TabOrder = THistForm::RowCount + i, .TabStop = false, .ReadOnly = true, .Font = FormFonts::Edit,
        .AccessibleName = text.AnswerSpoken};
    controls[2 * THistForm::RowCount + i] = {
        .Name = text.Label, .Kind = kLabel, .Left = 8, .Top = top + 4, .Width = 33, .Height = 13,
        .Caption = text.Caption, .Alignment = taCenter, .Layout = tlCenter, .AutoSize = false,
        .Font = FormFonts::Label, .FocusControl = text.Expression};
  }
  controls[RowControls] = {.Name = "bReCalc", .Kind = kButton, .Left = 56, .Top = 20, .Width = 75, .Height = 25,
                            .Caption = "再計算", .TabOrder = 2 * THistForm::RowCount, .Field = &THistForm::bReCalc,
                            .OnClick = &THistForm::bReCalcClick};
  controls[RowControls + 1] = {.Name = "ckHexStat", .Kind = kCheckBox, .Left = 160, .Top = 24, .Width = 89,
                                .Height = 17, .Caption = "１６進表示", .TabOrder = 2 * THistForm::RowCount + 1, .Checked = false,
                                .Font = FormFonts::Check, .Field = &THistForm::ckHexStat,
                                .OnClick = &THistForm::ckHexStatClick};
  return controls;
}();
static_assert(FieldsFitKinds(ControlDescs));

const TMenuItemDesc<THistForm> MenuItemDescs[] = {
    {.Name = "iHyoji", .Parent = nullptr, .Caption = "表示", .Field = &THistForm::iHyoji},
    {.Name = "iChangBox", .Parent = "iHyoji", .Caption = "変換ボックス", .Field = &THistForm::iChangBox,
     .OnClick = &THistForm::iChangBoxClick},
    {.Name = "iOption", .Parent = nullptr, .Caption = "オプション", .Field = &THistForm::iOption},
    {.Name = "iSankak", .Parent = "iOption", .Caption = "三角関数", .Field = &THistForm::iSankak},
    {.Name = "iSankRagian", .Parent = "iSankak", .Caption = "ラジアン(0-2π)", .RadioItem = true,
     .Field = &THistForm::iSankRagian, .OnClick = &THistForm::iSankRagianClick},
    {.Name = "iSankKakudo", .Parent = "iSankak", .Caption = "角度( 0-360 )", .Checked = true, .RadioItem = true,
     .Field = &THistForm::iSankKakudo, .OnClick = &THistForm::iSankKakudoClick},
};

const TFormDesc<THistForm> FormDesc{
    .Name = "HistForm",
    .Caption = "ポロメ Ver0.1",
    .Left = 270,
    .Top = 167,
    .ClientWidth = 450,
    .ClientHeight = THistLayout::ClientHeight(),
    .Font = FormFonts::Form,
    .MenuName = "MainMenu1",
    .Menu = &THistForm::MainMenu1,
    .Controls = ControlDescs,
    .MenuItems = MenuItemDescs,
};

// clang-format on
}  // namespace

const TFormDesc<THistForm> &HistFormDesc() { return FormDesc; }

THistRowNames HistRowNames(int index) {
  const TRowText &text = RowTexts[index];
  return {text.Expression, text.Answer, text.Label};
}
