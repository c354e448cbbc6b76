// The controls' and menu items' state, the same on every toolkit: each
// setter keeps its value and tells the peer (components/Peers.h), which the
// back-end implements; the getters answer from the kept state.
#include <algorithm>

#include "components/AnsiText.h"
#include "components/EditText.h"
#include "components/Forms.h"
#include "components/Guarded.h"
#include "components/Peers.h"

// --- TControl ---------------------------------------------------------------------

TControl::TControl(TForm *form, bool tabStop) : TComponent(form), form_(form), tabStop_(tabStop) {
  // The form keeps its controls in creation order, and TabChain and FirstInTabChain fall back on
  // the order of the list they are given when tab orders are equal.
  if (form_ != nullptr) form_->controls_.push_back(this);
}

// The control leaves its form's controls, and the labels that name it
// name nothing; its peer then goes, and the toolkit's object with it.
TControl::~TControl() {
  if (form_ == nullptr) return;
  // This control leaves the list before the labels are searched, so the loop meets only controls
  // whose own destructors have not got this far; their peers still exist and can take
  // SetFocusControl(nullptr).
  auto &list = form_->controls_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  for (TControl *c : list)
    if (auto *label = dynamic_cast<TLabel *>(c); label != nullptr && label->FocusControl() == this)
      label->SetFocusControl(nullptr);
}

// Each derived constructor calls this, because the peer is made from the finished type (TEdit,
// TLabel and so on). Until then peer_ is empty, and the setters use it without a check.
void TControl::Attach(std::unique_ptr<TControlPeer> peer) { peer_ = std::move(peer); }

// Takes over bounds without calling the peer, unlike SetBounds, so a change that comes from the
// toolkit's side is not sent back to it.
void TControl::BoundsChanged(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  peer_->SetBounds(left, top, width, height);
}
int TControl::Left() const { return left_; }
int TControl::Top() const { return top_; }
int TControl::Width() const { return width_; }
int TControl::Height() const { return height_; }
bool TControl::Visible() const { return visible_; }
void TControl::SetVisible(bool visible) {
  visible_ = visible;
  peer_->SetVisible(visible);
}
bool TControl::Enabled() const { return enabled_; }
void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  peer_->SetEnabled(enabled);
}
void TControl::SetFont(const TFontDesc &font) {
  font_ = font;
  peer_->SetFont(font);
}
int TControl::TabOrder() const { return tabOrder_; }
void TControl::SetTabOrder(int order) {
  tabOrder_ = order;
  peer_->SetTabOrder(order);
}
bool TControl::TabStop() const { return tabStop_; }
void TControl::SetTabStop(bool tabStop) {
  tabStop_ = tabStop;
  peer_->SetTabStop(tabStop);
}
void TControl::SetFocus() { peer_->SetFocus(); }
bool TControl::Focused() const { return peer_->Focused(); }
std::string TControl::AccessibleName() const { return accessibleName_; }
void TControl::SetAccessibleName(const std::string &name) {
  accessibleName_ = name;
  peer_->SetAccessibleName(name);
}

// --- TEdit ---------------------------------------------------------------------------

TEdit::TEdit(TForm *form) : TControl(form, true) { Attach(WidgetSet().NewEdit(*this)); }
// The cast is unchecked: it relies on the constructor having attached the peer that NewEdit
// returned. The other controls' Peer methods work the same way.
TEditPeer &TEdit::Peer() const { return static_cast<TEditPeer &>(TControl::Peer()); }

std::string TEdit::Text() const { return text_; }
void TEdit::SetText(const std::string &text) {
  text_ = text;
  Peer().SetText(text);
}
// Characters that the code page lacks come out as '?', so the bytes may hold less than Text does.
std::string TEdit::AnsiText() const { return Utf8ToAnsi(Text()); }
void TEdit::SetAnsiText(const std::string &bytes) { SetText(AnsiToUtf8(bytes)); }
int TEdit::MaxLength() const { return maxLength_; }
void TEdit::SetMaxLength(int length) {
  // A negative length becomes 0, which means no limit: -5 is kept and passed on as 0. A text
  // already longer is not cut in text_.
  maxLength_ = std::max(length, 0);
  Peer().SetMaxLength(maxLength_);
}
bool TEdit::ReadOnly() const { return readOnly_; }
void TEdit::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  Peer().SetReadOnly(readOnly);
}
void TEdit::SelectAll() { Peer().SelectAll(); }

bool TEdit::KeyDown(WORD key, TShiftState shift) {
  // The handler works on this call's own copy of key. The result is false only if the handler has
  // set that copy to 0; without a handler it is true.
  if (key == 0 || !OnKeyDown) return true;
  RunGuarded(this, [&] { OnKeyDown(this, key, shift); });
  return key != 0;
}

TKeyPressResult TEdit::KeyPress(TKeyChar ch) {
  if (ch == 0 || !OnKeyPress) return {TKeyPressResult::Default, ch};
  TKeyChar changed = ch;
  RunGuarded(this, [&] { OnKeyPress(this, changed); });
  // An unchanged character is left to the toolkit, control characters included. A changed one is
  // inserted in its place if it is 32 or above and the edit is not read-only: '.' turned into ','
  // gives Insert with ','. Turned into 0, or in a read-only edit, it gives Swallow and nothing is
  // typed.
  if (changed == ch) return {TKeyPressResult::Default, ch};
  if (changed >= 32 && !readOnly_) return {TKeyPressResult::Insert, changed};
  return {TKeyPressResult::Swallow, changed};
}

// Only the kept text follows here; going through SetText would write the user's own typing back
// into the widget.
void TEdit::TextChanged(const std::string &text) { text_ = text; }

// --- TLabel ----------------------------------------------------------------------------

TLabel::TLabel(TForm *form) : TControl(form, false) { Attach(WidgetSet().NewLabel(*this)); }
TLabelPeer &TLabel::Peer() const { return static_cast<TLabelPeer &>(TControl::Peer()); }

std::string TLabel::Caption() const { return caption_; }
void TLabel::SetCaption(const std::string &caption) {
  caption_ = caption;
  Peer().SetCaption(caption);
}
void TLabel::SetAlignment(TAlignment alignment, TTextLayout layout) {
  alignment_ = alignment;
  layout_ = layout;
  Peer().SetAlignment(alignment, layout);
}
TControl *TLabel::FocusControl() const { return focusControl_; }
void TLabel::SetFocusControl(TControl *control) {
  // The label does not own the control. The pointer is reset by ~TControl when a control of the
  // same form goes.
  focusControl_ = control;
  Peer().SetFocusControl(control);
}
void TLabel::SetAutoSize(bool autoSize) {
  // A single request, not a kept setting: false does nothing, and SetCaption does not ask again,
  // so call this after the caption and font are set.
  if (autoSize) Peer().AutoSize();
}

// --- TButton -----------------------------------------------------------------------------

TButton::TButton(TForm *form) : TControl(form, true) { Attach(WidgetSet().NewButton(*this)); }
TButtonPeer &TButton::Peer() const { return static_cast<TButtonPeer &>(TControl::Peer()); }

std::string TButton::Caption() const { return caption_; }
void TButton::SetCaption(const std::string &caption) {
  caption_ = caption;
  Peer().SetCaption(caption);
}
void TButton::Click() {
  // When the toolkit's button takes the click it runs OnClick itself; calling Clicked as well
  // would run the handler twice.
  if (!Peer().Click()) Clicked();
}
void TButton::Clicked() { FireClick(this); }

// --- TCheckBox ---------------------------------------------------------------------------

TCheckBox::TCheckBox(TForm *form) : TControl(form, true) { Attach(WidgetSet().NewCheckBox(*this)); }
TCheckBoxPeer &TCheckBox::Peer() const { return static_cast<TCheckBoxPeer &>(TControl::Peer()); }

std::string TCheckBox::Caption() const { return caption_; }
void TCheckBox::SetCaption(const std::string &caption) {
  caption_ = caption;
  Peer().SetCaption(caption);
}
bool TCheckBox::Checked() const { return checked_; }
void TCheckBox::SetChecked(bool checked) {
  checked_ = checked;
  Peer().SetChecked(checked);
}
void TCheckBox::Click() {
  if (Peer().Click()) return;
  // Without a toolkit check box the toggle happens here, before the handler runs, so OnClick
  // already sees the new Checked().
  checked_ = !checked_;
  Clicked();
}
void TCheckBox::CheckedChanged(bool checked) { checked_ = checked; }
void TCheckBox::Clicked() { FireClick(this); }

// --- menus --------------------------------------------------------------------------------

TMenuItem::TMenuItem(TComponent *Owner) : TComponent(Owner) {
  // Walks up the owners to the nearest form. A menu's root item gets there in two steps, through
  // its TMainMenu; form_ stays nullptr if no owner is a form. This comes before the peer is made,
  // so the peer finds form_ set.
  for (TComponent *c = Owner; c != nullptr && form_ == nullptr; c = c->Owner())
    form_ = dynamic_cast<TForm *>(c);
  peer_ = WidgetSet().NewMenuItem(*this);
}

// The toolkit's entry goes with peer_, after the item has left its parent.
TMenuItem::~TMenuItem() {
  if (parent_ != nullptr) {
    auto &list = parent_->items_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  // Sub-items belong to their Owner, not to their parent, so they are only detached here and may
  // outlive this item.
  for (TMenuItem *child : items_) child->parent_ = nullptr;
}

std::string TMenuItem::Caption() const { return caption_; }
void TMenuItem::SetCaption(const std::string &caption) {
  caption_ = caption;
  peer_->Changed();
}
bool TMenuItem::Checked() const { return checked_; }
// A radio item's check mark clears the others' of its parent and group.
void TMenuItem::SetChecked(bool checked) {
  checked_ = checked;
  // With A (group 1, checked), B (group 1) and C (group 2, checked), all radio items, checking B
  // clears A and leaves C. Clearing a mark touches no sibling, so a group may have none checked.
  if (checked && radio_ && parent_ != nullptr) {
    for (TMenuItem *sibling : parent_->items_) {
      if (sibling != this && sibling->radio_ && sibling->groupIndex_ == groupIndex_ &&
          sibling->checked_) {
        sibling->checked_ = false;
        sibling->peer_->Changed();
      }
    }
  }
  peer_->Changed();
}
bool TMenuItem::RadioItem() const { return radio_; }
void TMenuItem::SetRadioItem(bool radio) {
  // Changing this or the group index clears no marks; only the next SetChecked(true) makes the
  // group exclusive again.
  radio_ = radio;
  peer_->Changed();
}
int TMenuItem::GroupIndex() const { return groupIndex_; }
void TMenuItem::SetGroupIndex(int index) {
  groupIndex_ = index;
  peer_->Changed();
}
bool TMenuItem::Enabled() const { return enabled_; }
void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  peer_->Changed();
}

void TMenuItem::Add(TMenuItem *item) {
  // Both sides of the link are in place before the peer hears of it. The item must not be null or
  // already have a parent, as it is not taken out of an earlier list.
  item->parent_ = this;
  items_.push_back(item);
  peer_->Added(*item);
}

int TMenuItem::Count() const { return static_cast<int>(items_.size()); }
// An index out of range throws std::out_of_range; a negative one does too, since it converts to a
// huge unsigned value.
TMenuItem *TMenuItem::Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }
TMenuItem *TMenuItem::Parent() const { return parent_; }
void TMenuItem::Click() {
  if (!peer_->Click()) FireClick(this);
}
// Choosing an item does not move its check mark: the handler decides.
void TMenuItem::Clicked() {
  // Every item under the parent, this one included, is brought back to its kept check mark before
  // the handler runs, in case the toolkit moved the marks by itself.
  if (parent_ != nullptr)
    for (TMenuItem *sibling : parent_->items_) sibling->peer_->Changed();
  FireClick(this);
}

TMainMenu::TMainMenu(TForm *form) : TComponent(form) {
  // The menu owns its root item, which is therefore destroyed with it. The root flag and the
  // form's menu_ are set before MadeRoot, so the peer can rely on both; form must not be null.
  root_ = new TMenuItem(this);
  root_->root_ = true;
  form->menu_ = this;
  root_->peer_->MadeRoot();
}

TMainMenu::~TMainMenu() = default;

// --- The tab chain -------------------------------------------------------------

namespace {

// A negative tab order means none was given: it counts as 1 << 30 and sorts after ordinary orders.
int TabKey(const TControl *c) { return c->TabOrder() < 0 ? 1 << 30 : c->TabOrder(); }

}  // namespace

std::vector<TControl *> TabChain(const std::vector<TControl *> &controls) {
  std::vector<TControl *> order;
  for (TControl *c : controls)
    if (c->TabStop()) order.push_back(c);
  // Stable, so equal orders keep their order in the list: tab orders 2, -1, 0, 0 become 0, 0, 2,
  // -1. Disabled and hidden controls stay in the chain.
  std::stable_sort(order.begin(), order.end(),
                   [](TControl *a, TControl *b) { return TabKey(a) < TabKey(b); });
  return order;
}

TControl *FirstInTabChain(const std::vector<TControl *> &controls) {
  TControl *best = nullptr;
  for (TControl *c : controls) {
    if (!c->TabStop() || !c->Enabled() || !c->Visible()) continue;
    // The strict comparison keeps the earlier of two equal controls, which agrees with TabChain's
    // stable sort. Unlike there, disabled and hidden controls are passed over; the result is
    // nullptr when none qualifies.
    if (best == nullptr || TabKey(c) < TabKey(best)) best = c;
  }
  return best;
}
