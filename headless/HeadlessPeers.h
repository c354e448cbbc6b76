// Private to headless/: the peers that Headless.cpp makes, for the widget
// set (WidgetSet.cpp).
#pragma once

#include <memory>

#include "components/Peers.h"

std::unique_ptr<TApplicationPeer> NewHeadlessApplication();
std::unique_ptr<TFormPeer> NewHeadlessForm(TForm &form);
std::unique_ptr<TEditPeer> NewHeadlessEdit(TEdit &edit);
std::unique_ptr<TLabelPeer> NewHeadlessLabel(TLabel &label);
std::unique_ptr<TButtonPeer> NewHeadlessButton(TButton &button);
std::unique_ptr<TCheckBoxPeer> NewHeadlessCheckBox(TCheckBox &box);
std::unique_ptr<TMenuItemPeer> NewHeadlessMenuItem(TMenuItem &item);
std::unique_ptr<TClipboardPeer> NewHeadlessClipboard();
