// The clipboard through its peer, made when it is first used.
#include "components/Clipboard.h"

#include "components/Peers.h"

TClipboard::TClipboard() = default;
TClipboard::~TClipboard() = default;

TClipboardPeer &TClipboard::Peer() const {
  if (!peer_) peer_ = WidgetSet().NewClipboard();
  return *peer_;
}

std::string TClipboard::AsText() const { return Peer().AsText(); }
void TClipboard::SetAsText(const std::string &text) { Peer().SetAsText(text); }

TClipboard *Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
