// The conversion box's logic: the three conversions and the character text.
#include "forms/Chbox.h"

#include <cstdint>
#include <string>

#include "core/NumText.h"
#include "core/ResultFormat.h"
#include "core/RowText.h"
#include "forms/Rirekifm.h"

TfmChangBox *fmChangBox = nullptr;

namespace {

// The low 32 bits of a value truncated toward zero; the values here are
// integers that came from 32-bit ones, so the guard never cuts anything.
std::int32_t Truncate32(double value) {
  if (!(value > -9.2e18 && value < 9.2e18)) return 0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(value)));
}

// The decimal field's integer: the text as typed, full-width forms read as
// ASCII ("６５" is 65). A text that does not read as one either way raises
// EConvertError with the text as typed: with a character that is not ASCII
// even after the folding, the text as typed is no integer either.
std::int32_t DecimalFieldValue(const std::string &typed) {
  std::int32_t value = 0;
  if (TryStrToInt(FoldFullWidth(typed), value)) return value;
  return StrToInt(typed);
}

void SwallowCarriageReturn(TKeyChar &Key) {
  if (Key == 13) Key = 0;
}

// The history window's answer texts. The box is made after the window and
// goes before it; should it outlive the window, the same formatting serves,
// with the same locale's separator.
void FormatHexText(std::string &text, double &value) {
  if (HistForm != nullptr)
    HistForm->FormatHex(text, value);
  else
    FormatHex(text, value, DecimalSeparator);
}

void FormatDecimalText(std::string &text, double &value) {
  if (HistForm != nullptr)
    HistForm->FormatDecimal(text, value);
  else
    FormatDecimal(text, value, DecimalSeparator);
}

}  // namespace

std::string CharacterText(std::int32_t a) {
  if (a >= 1 && a <= 254) return std::string(1, static_cast<char>(a));
  const auto bits = static_cast<std::uint32_t>(a);
  const char low = static_cast<char>(bits & 0xFFu);
  const char high = static_cast<char>((bits >> 8) & 0xFFu);
  std::string text;
  if (low == 0) return text;
  text.push_back(low);
  if (high != 0) text.push_back(high);
  return text;
}

// The box has no close button of its own, but a window manager may still
// offer a close (its own button, Alt+F4, a task bar): the box then goes as
// with 表示 → 変換ボックス, whose check mark thus keeps telling whether the
// box is shown.
void TfmChangBox::FormClose(TObject *Sender, TCloseAction &) {
  if (HistForm != nullptr && HistForm->iChangBox->Checked()) HistForm->iChangBoxClick(Sender);
}

TfmChangBox::TfmChangBox(TComponent *Owner) : TForm(Owner) { LoadFromDesc(ChangBoxFormDesc()); }

TfmChangBox::~TfmChangBox() {
  if (fmChangBox == this) fmChangBox = nullptr;
}

// Decimal to hexadecimal and character. An unreadable text raises
// EConvertError before any field changes.
void TfmChangBox::e10sinKeyDown(TObject *, WORD &Key, TShiftState) {
  if (Key != vk::Return) return;
  double value = DecimalFieldValue(e10sin->Text());
  std::string text;
  FormatHexText(text, value);
  eHex->SetText(text);
  eAsci->SetAnsiText(CharacterText(Truncate32(value)));
}

void TfmChangBox::e10sinKeyPress(TObject *, TKeyChar &Key) { SwallowCarriageReturn(Key); }

// Hexadecimal to decimal and character; every text reads as some number.
// Full-width forms read as ASCII ("８２Ａ０" is 0x82A0); reading stops at
// the first other character, so the UTF-8 bytes of what follows it count
// as little as its code-page bytes would. The character follows the value
// that the decimal field shows.
void TfmChangBox::eHexKeyDown(TObject *, WORD &Key, TShiftState) {
  if (Key != vk::Return) return;
  double value = HexTextToInt(FoldFullWidth(eHex->Text()));
  std::string text;
  FormatDecimalText(text, value);
  e10sin->SetText(text);
  eAsci->SetAnsiText(CharacterText(Truncate32(value)));
}

void TfmChangBox::eHexKeyPress(TObject *, TKeyChar &Key) { SwallowCarriageReturn(Key); }

// Character to decimal and hexadecimal: the first two bytes of the field,
// low byte first, a missing byte counting as 0. The field keeps its text.
void TfmChangBox::eAsciKeyDown(TObject *, WORD &Key, TShiftState) {
  if (Key != vk::Return) return;
  const std::string bytes = eAsci->AnsiText();
  unsigned first = bytes.size() > 0 ? static_cast<unsigned char>(bytes[0]) : 0u;
  unsigned second = bytes.size() > 1 && first != 0 ? static_cast<unsigned char>(bytes[1]) : 0u;
  const unsigned code = first + 256u * second;
  e10sin->SetText(std::to_string(code));
  double value = code;
  std::string text;
  FormatHexText(text, value);
  eHex->SetText(text);
}

void TfmChangBox::eAsciKeyPress(TObject *, TKeyChar &Key) { SwallowCarriageReturn(Key); }
