// What the application object does without a toolkit.
#include "components/Application.h"

#include "components/MessageButtons.h"

// A message that does not end in "." or a character below it gets one:
// "0 による浮動小数点数除算" -> "0 による浮動小数点数除算.".
std::string TApplication::ExceptionText(const std::string &message) {
  std::string text = message;
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
    text += '.';
  return text;
}

TBoxButtons ButtonsOf(int flags) {
  static const TBoxButton ok{"OK", id::Ok};
  static const TBoxButton cancel{"キャンセル", id::Cancel};
  static const TBoxButton yes{"はい(&Y)", id::Yes};
  static const TBoxButton no{"いいえ(&N)", id::No};
  static const TBoxButton abort{"中止(&A)", id::Abort};
  static const TBoxButton retry{"再試行(&R)", id::Retry};
  static const TBoxButton ignore{"無視(&I)", id::Ignore};
  TBoxButtons box;
  switch (flags & 0xF) {
    case MB_OKCANCEL: box.buttons = {ok, cancel}; break;
    case MB_ABORTRETRYIGNORE: box.buttons = {abort, retry, ignore}; break;
    case MB_YESNOCANCEL: box.buttons = {yes, no, cancel}; break;
    case MB_YESNO: box.buttons = {yes, no}; break;
    case MB_RETRYCANCEL: box.buttons = {retry, cancel}; break;
    default: box.buttons = {ok}; break;
  }
  box.defaultIndex = static_cast<std::size_t>((flags >> 8) & 0x3);
  if (box.defaultIndex >= box.buttons.size()) box.defaultIndex = 0;
  // Escape answers "キャンセル", or the only button; a box of Yes and No
  // has no answer for it.
  for (std::size_t i = 0; i < box.buttons.size(); ++i)
    if (box.buttons[i].id == id::Cancel || box.buttons.size() == 1) box.escapeIndex = i;
  box.unanswered = box.buttons.size() == 1 ? box.buttons[0].id : id::Cancel;
  return box;
}
