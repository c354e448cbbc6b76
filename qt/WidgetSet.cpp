// The Qt back-end's widget set: the factory of its peers, which the
// components reach through WidgetSet() (components/Peers.h).
#include "qt/QtImpl.h"

namespace {

// Turns each request for a peer into one call of the matching NewQt function and passes the
// resulting unique_ptr straight on, so the caller alone owns the peer; the class keeps no state of
// its own.
class QtWidgetSet : public TWidgetSet {
public:
  std::unique_ptr<TApplicationPeer> NewApplication(TApplication &application) override {
    return NewQtApplication(application);
  }
  std::unique_ptr<TFormPeer> NewForm(TForm &form) override { return NewQtForm(form); }
  std::unique_ptr<TEditPeer> NewEdit(TEdit &edit) override { return NewQtEdit(edit); }
  std::unique_ptr<TLabelPeer> NewLabel(TLabel &label) override { return NewQtLabel(label); }
  std::unique_ptr<TButtonPeer> NewButton(TButton &button) override { return NewQtButton(button); }
  std::unique_ptr<TCheckBoxPeer> NewCheckBox(TCheckBox &box) override { return NewQtCheckBox(box); }
  std::unique_ptr<TMenuItemPeer> NewMenuItem(TMenuItem &item) override {
    return NewQtMenuItem(item);
  }
  std::unique_ptr<TClipboardPeer> NewClipboard() override { return NewQtClipboard(); }
};

}  // namespace

TWidgetSet &WidgetSet() {
  // Constructed on the first call, so code running during static initialisation can already use
  // it; later calls return the same object, which callers must not delete or use after static
  // destruction at exit.
  static QtWidgetSet widgetSet;
  return widgetSet;
}
