// What a form keeps and decides itself: its caption, designed place and
// client size, its style, its controls and their tab chain, what a close
// request does and where its window opens. The window is its peer's.
#include "components/Forms.h"

#include "components/Application.h"
#include "components/Guarded.h"
#include "components/Peers.h"
#include "components/WindowRules.h"

// peer_ is the first private member declared, so NewForm gets this form before its caption, style
// and control list are constructed: a peer may keep the reference then, but not read those.
TForm::TForm(TComponent *Owner) : TComponent(Owner), peer_(WidgetSet().NewForm(*this)) {}

// The controls go first, then the window.
TForm::~TForm() {
  if (Application != nullptr && Application->mainForm_ == this) Application->mainForm_ = nullptr;
  // Done here because ~TComponent runs only after the form's members are destroyed, too late for
  // controls that still refer to the form.
  DestroyComponents();
  // Left to itself, peer_ would be destroyed last of the private members, after the state it can
  // reach through the form.
  peer_.reset();
}

std::string TForm::Caption() const { return caption_; }
void TForm::SetCaption(const std::string &caption) {
  caption_ = caption;
  peer_->SetCaption(caption);
}
int TForm::Left() const {
  // The window's actual place wins over the kept one: after SetPosition(100, 50) and a drag to x =
  // 300, a peer that reports its position gives 300, while DesignedPlace() still says 100.
  const std::optional<TPoint> at = peer_->Position();
  return at ? at->X : left_;
}
int TForm::Top() const {
  const std::optional<TPoint> at = peer_->Position();
  return at ? at->Y : top_;
}
void TForm::SetPosition(int left, int top) {
  left_ = left;
  top_ = top;
  // Tells a designed place of (0, 0) from one never set.
  positioned_ = true;
  peer_->SetPosition(left, top);
}
int TForm::ClientWidth() const {
  const std::optional<TSize> size = peer_->ClientSize();
  return size ? size->Width : clientWidth_;
}
int TForm::ClientHeight() const {
  const std::optional<TSize> size = peer_->ClientSize();
  return size ? size->Height : clientHeight_;
}
void TForm::SetClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  peer_->SetClientSize(width, height);
}

void TForm::Show() { peer_->Show(); }
void TForm::Hide() { peer_->Hide(); }
bool TForm::Visible() const { return peer_->Visible(); }
void TForm::Close() { peer_->Close(); }
TControl *TForm::ActiveControl() const { return peer_->ActiveControl(); }

// The :: is needed: inside the class the plain name finds this member, which takes no arguments.
std::vector<TControl *> TForm::TabChain() const { return ::TabChain(controls_); }
TControl *TForm::FirstInTabChain() const { return ::FirstInTabChain(controls_); }

bool TForm::CloseRequested() {
  TCloseAction action = caHide;
  // A handler that throws leaves action as it last set it, so without an assignment the window
  // still goes.
  if (OnClose) RunGuarded(this, [this, &action] { OnClose(this, action); });
  if (action == caNone) return false;
  if (Application != nullptr && Application->MainForm() == this) Application->Peer().Quit();
  return true;
}

TPoint TForm::OpeningPlace(TSize frame) const {
  const TPoint designed = DesignedPlace();
  if (Application == nullptr) return designed;
  const TApplicationPeer &app = Application->Peer();
  return ChoosePlace(designed, frame, app.Screens(), app.SameWindowsOfOtherInstances(*this));
}

void TForm::SetWindowStyle(const TFontDesc &font, TBorderStyle borderStyle, unsigned borderIcons,
                           TFormStyle formStyle) {
  // Positional: the order must match TWindowStyle's fields.
  style_ = {font, borderStyle, borderIcons, formStyle};
  peer_->SetStyle(style_);
}

TControl *TForm::CreateControl(const char *name, TControlKind kind) {
  TControl *control = nullptr;
  switch (kind) {
    case kLabel: control = new TLabel(this); break;
    case kEdit: control = new TEdit(this); break;
    case kButton: control = new TButton(this); break;
    case kCheckBox: control = new TCheckBox(this); break;
    default:  // a kind that this layer does not build
      throw Exception(std::string("コントロール '") + (name != nullptr ? name : "") + "' の種類 " +
                      std::to_string(static_cast<int>(kind)) + " は不明です");
  }
  control->SetName(name != nullptr ? name : "");
  return control;
}
