// The widget set of the Win32 back-end: the factory of every peer.
#include "win32/Win32.h"

namespace {

class Win32WidgetSet : public TWidgetSet {
public:
  std::unique_ptr<TApplicationPeer> NewApplication(TApplication &) override {
    return win32::NewApplicationPeer();
  }
  std::unique_ptr<TFormPeer> NewForm(TForm &form) override {
    return std::make_unique<win32::FormWindow>(form);
  }
  std::unique_ptr<TEditPeer> NewEdit(TEdit &edit) override { return win32::NewEditPeer(edit); }
  std::unique_ptr<TLabelPeer> NewLabel(TLabel &label) override {
    return win32::NewLabelPeer(label);
  }
  std::unique_ptr<TButtonPeer> NewButton(TButton &button) override {
    return win32::NewButtonPeer(button);
  }
  std::unique_ptr<TCheckBoxPeer> NewCheckBox(TCheckBox &box) override {
    return win32::NewCheckBoxPeer(box);
  }
  std::unique_ptr<TMenuItemPeer> NewMenuItem(TMenuItem &item) override {
    return win32::NewMenuItemPeer(item);
  }
  std::unique_ptr<TClipboardPeer> NewClipboard() override { return win32::NewClipboardPeer(); }
};

}  // namespace

TWidgetSet &WidgetSet() {
  static Win32WidgetSet widgetSet;
  return widgetSet;
}
