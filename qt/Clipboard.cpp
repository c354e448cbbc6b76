// The clipboard's peer on QClipboard.
#include <QClipboard>
#include <QGuiApplication>

#include "qt/QtImpl.h"

namespace {

// Keeps no text itself: both methods go to the application's clipboard, so the QGuiApplication
// must exist before either is called.
class QtClipboard : public TClipboardPeer {
public:
  // Gives an empty string when the clipboard holds no text.
  std::string AsText() const override { return FromQt(QGuiApplication::clipboard()->text()); }
  void SetAsText(const std::string &text) override {
    QGuiApplication::clipboard()->setText(ToQt(text));
  }
};

}  // namespace

std::unique_ptr<TClipboardPeer> NewQtClipboard() { return std::make_unique<QtClipboard>(); }
