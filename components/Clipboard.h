// The system clipboard, as text.
//
// How to use:
//     Clipboard()->SetAsText("3");        // the text for the other programs
//     std::string text = Clipboard()->AsText();
// Texts are UTF-8. The application object must be initialised.
#pragma once

#include <string>

class TClipboard {
public:
  // The clipboard's text; empty when it holds none.
  std::string AsText() const;
  void SetAsText(const std::string &text);
};

// The one clipboard object of the program.
TClipboard *Clipboard();
