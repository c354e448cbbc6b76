// The headless back-end's widget set: the factory of its peers, which the
// components reach through WidgetSet() (components/Peers.h).
#include "headless/HeadlessPeers.h"

namespace {

// Passes each request for a peer on to the matching NewHeadless function and hands the result's
// ownership to the caller; it keeps no state between calls.
class HeadlessWidgetSet : public TWidgetSet {
public:
  // The application is left unnamed because its peer is made without a reference to it, unlike
  // those of forms and controls.
  std::unique_ptr<TApplicationPeer> NewApplication(TApplication &) override {
    return NewHeadlessApplication();
  }
  std::unique_ptr<TFormPeer> NewForm(TForm &form) override { return NewHeadlessForm(form); }
  std::unique_ptr<TEditPeer> NewEdit(TEdit &edit) override { return NewHeadlessEdit(edit); }
  std::unique_ptr<TLabelPeer> NewLabel(TLabel &label) override { return NewHeadlessLabel(label); }
  std::unique_ptr<TButtonPeer> NewButton(TButton &button) override {
    return NewHeadlessButton(button);
  }
  std::unique_ptr<TCheckBoxPeer> NewCheckBox(TCheckBox &box) override {
    return NewHeadlessCheckBox(box);
  }
  std::unique_ptr<TMenuItemPeer> NewMenuItem(TMenuItem &item) override {
    return NewHeadlessMenuItem(item);
  }
  std::unique_ptr<TClipboardPeer> NewClipboard() override { return NewHeadlessClipboard(); }
};

}  // namespace

TWidgetSet &WidgetSet() {
  // Built on the first call, so even a static object in another source file can ask for peers
  // during its own construction.
  static HeadlessWidgetSet widgetSet;
  return widgetSet;
}
