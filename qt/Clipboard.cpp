// The clipboard on QClipboard.
#include "components/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "qt/QtImpl.h"

// Reads and writes the system clipboard as UTF-8 text through Qt; Clipboard() hands out one shared
// object, created on first use.
std::string TClipboard::AsText() const { return FromQt(QGuiApplication::clipboard()->text()); }

void TClipboard::SetAsText(const std::string &text) {
  QGuiApplication::clipboard()->setText(ToQt(text));
}

TClipboard *Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
