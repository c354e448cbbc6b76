// The conversion box: one number as decimal, hexadecimal and a one- or
// two-byte character, converted on Enter in any of the three fields.
#pragma once

#include <cstdint>
#include <string>

#include "components/Forms.h"

class TfmChangBox : public TForm {
public:
  // Controls, created from the form description (forms/ChboxForm.cpp).
  TEdit *e10sin = nullptr;
  TLabel *Label20 = nullptr;
  TLabel *Label1 = nullptr;
  TEdit *eHex = nullptr;
  TLabel *Label2 = nullptr;
  TEdit *eAsci = nullptr;

  // Event handlers, bound in the form description. The key-down
  // handlers act on Enter only, whatever the shift state; the character
  // handlers keep the carriage return out of the edits.
  void e10sinKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
  void e10sinKeyPress(TObject *Sender, TKeyChar &Key);
  void eHexKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
  void eHexKeyPress(TObject *Sender, TKeyChar &Key);
  void eAsciKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
  void eAsciKeyPress(TObject *Sender, TKeyChar &Key);
  // A close request from the window manager: hides the box as the history
  // window's menu item does, clearing its check mark.
  void FormClose(TObject *Sender, TCloseAction &Action);

  // Builds the window, hidden; the history window's menu shows it.
  explicit TfmChangBox(TComponent *Owner);
  // Clears fmChangBox.
  ~TfmChangBox() override;
};

extern TfmChangBox *fmChangBox;

// The bytes (Shift-JIS) that the character field shows for a value: the one
// byte a for 1..254; otherwise bits 0-7 and then bits 8-15 of a, ending at
// the first zero byte. So 0x41 is "A", 0x4241 "AB", 0xA082 "あ" (82 A0),
// 256 the empty text and -1 the two bytes FF FF.
std::string CharacterText(std::int32_t a);

// The window's form description.
const TFormDesc<TfmChangBox> &ChangBoxFormDesc();
