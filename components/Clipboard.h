// The system clipboard, as text.
//
// How to use:
//     Clipboard()->SetAsText("3");        // the text for the other programs
//     std::string text = Clipboard()->AsText();
// Texts are UTF-8. The application object must be initialised.
#pragma once

#include <memory>
#include <string>

class TClipboardPeer;

class TClipboard {
public:
  TClipboard();
  ~TClipboard();
  // The clipboard's text; empty when it holds none.
  std::string AsText() const;
  void SetAsText(const std::string &text);

private:
  TClipboardPeer &Peer() const;
  mutable std::unique_ptr<TClipboardPeer> peer_;  // made on first use
};

// The one clipboard object of the program.
TClipboard *Clipboard();
