// A message box's flags decoded, once, into the request that the
// application's peer shows.
#include "components/MessageButtons.h"

#include "components/Application.h"

// The low four bits pick the row first; the default, Escape and unanswered results are then worked
// out from that finished row.
TBoxButtons ButtonsOf(int flags) {
  // The captions point to string literals, so the copies in the returned vector stay valid.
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
    // Takes MB_OK and unknown values alike, so the row is never empty.
    default: box.buttons = {ok}; break;
  }
  // Bits 8 and 9 give an index from 0 to 3: 0x200 gives 2, which a box of Yes and No lacks, so it
  // falls back to 0.
  box.defaultIndex = static_cast<std::size_t>((flags >> 8) & 0x3);
  if (box.defaultIndex >= box.buttons.size()) box.defaultIndex = 0;
  // Escape answers "キャンセル", or the only button; a box of Yes and No
  // has no answer for it.
  for (std::size_t i = 0; i < box.buttons.size(); ++i)
    if (box.buttons[i].id == id::Cancel || box.buttons.size() == 1) box.escapeIndex = i;
  // May be an id that no button of the box carries, as with Yes and No.
  box.unanswered = box.buttons.size() == 1 ? box.buttons[0].id : id::Cancel;
  return box;
}

// Compares the whole field, since icon values share bits: 0x30 is a warning, not 0x10 and 0x20
// together.
TBoxIcon IconOf(int flags) {
  switch (flags & 0xF0) {
    case MB_ICONERROR: return TBoxIcon::Error;
    case MB_ICONQUESTION: return TBoxIcon::Question;
    case MB_ICONWARNING: return TBoxIcon::Warning;
    case MB_ICONINFORMATION: return TBoxIcon::Information;
    default: return TBoxIcon::None;
  }
}

// Keep these cases in step with ButtonsOf: a request carries both results.
TBoxButtonSet ButtonSetOf(int flags) {
  switch (flags & 0xF) {
    case MB_OKCANCEL: return TBoxButtonSet::OkCancel;
    case MB_ABORTRETRYIGNORE: return TBoxButtonSet::AbortRetryIgnore;
    case MB_YESNOCANCEL: return TBoxButtonSet::YesNoCancel;
    case MB_YESNO: return TBoxButtonSet::YesNo;
    case MB_RETRYCANCEL: return TBoxButtonSet::RetryCancel;
    default: return TBoxButtonSet::Ok;
  }
}

TMessageBoxRequest DecodeMessageBox(const std::string &text, const std::string &caption,
                                    int flags) {
  TMessageBoxRequest request;
  request.Text = text;
  request.Caption = caption;
  request.Icon = IconOf(flags);
  request.ButtonSet = ButtonSetOf(flags);
  request.Buttons = ButtonsOf(flags);
  request.Owned = (flags & MB_TASKMODAL) == 0;
  request.Foreground = (flags & MB_SETFOREGROUND) != 0;
  return request;
}
