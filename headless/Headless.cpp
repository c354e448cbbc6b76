// The headless back-end's peers: every state in memory, no toolkit.
#include "headless/Headless.h"

#include <unistd.h>

#include <algorithm>
#include <climits>

#include "components/EditText.h"
#include "components/Peers.h"
#include "headless/HeadlessPeers.h"

namespace {

// The virtual key of a key that types this character on a US layout,
// 0 for none: letters and digits are their upper-case ASCII codes.
WORD KeyOf(char32_t c) {
  // Both cases give the same code: 'h' and 'H' both become 'H'. Shift is not part of the result,
  // and the character itself travels beside the key.
  if (c >= 'a' && c <= 'z') return static_cast<WORD>(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<WORD>(c);
  switch (c) {
    case ' ': return vk::Space;
    // On a US layout the asterisk is Shift+8, hence the digit's code.
    case '*': return 0x38;
    case '+':
    case '=': return 0xBB;
    case '-': return 0xBD;
    case '.': return 0xBE;
    case '/': return 0xBF;
    case ',': return 0xBC;
    case ';': return 0xBA;
    case '`': return 0xC0;
    case '[': return 0xDB;
    case '\\': return 0xDC;
    case ']': return 0xDD;
    case '\'': return 0xDE;
    // A character without a key here, such as a bracket of an expression, still gets typed:
    // HeadlessEdit::Act inserts by the character, not by the key.
    default: return 0;
  }
}

// The state of the back-end that is not any one object's.
struct TWindows {
  std::vector<TForm *> order;  // shown, front first
};
// The pointers are not owned. A HeadlessForm takes its form out when it is hidden, minimised or
// destroyed, so that no pointer to a dead form stays in the order.
TWindows &Windows() {
  static TWindows windows;
  return windows;
}

// --- forms -----------------------------------------------------------------------

class HeadlessForm : public TFormPeer {
public:
  explicit HeadlessForm(TForm &form) : form_(form) {}
  ~HeadlessForm() override { Leave(); }

  void SetCaption(const std::string &) override {}
  // Before the first Show there is no place to change: the call is dropped, and Show works out the
  // opening place itself.
  void SetPosition(int left, int top) override {
    if (place_) place_ = TPoint{left, top};
  }
  void SetClientSize(int, int) override {}
  void SetStyle(const TWindowStyle &) override {}
  std::optional<TPoint> Position() const override { return place_; }
  // The size is the designed one, since SetClientSize keeps nothing; a minimised window still
  // counts as visible here.
  std::optional<TSize> ClientSize() const override {
    if (!visible_) return std::nullopt;
    return form_.DesignedClientSize();
  }
  // The first time, at the place where the window opens (no frame), and
  // the first control of the tab chain focused unless one is.
  void Show() override {
    // An empty place_ marks the first showing. Hide leaves place_ and focus_ alone, so a window
    // shown again comes back where it was, with the same control focused.
    if (!place_) {
      place_ = form_.Positioned() ? form_.OpeningPlace(form_.DesignedClientSize()) : TPoint{};
      if (focus_ == nullptr)
        if (TControl *first = form_.FirstInTabChain()) first->SetFocus();
    }
    visible_ = true;
    minimised_ = false;
    Raise();
  }
  void Hide() override {
    visible_ = false;
    Leave();
  }
  bool Visible() const override { return visible_; }
  bool Minimised() const override { return minimised_; }
  bool Active() const override { return Headless().ActiveForm() == &form_; }
  void Close() override {
    if (form_.CloseRequested()) Hide();
  }
  TControl *ActiveControl() const override { return focus_; }

  // Minimising takes the form out of the window order but leaves visible_ set, so the next form in
  // the order becomes the active one; restoring puts it in front again. A hidden form ignores
  // both.
  void Minimise(bool minimised) {
    if (!visible_) return;
    minimised_ = minimised;
    if (minimised)
      Leave();
    else
      Raise();
  }
  // Public because the controls' peers set it. It is not owned: ~HeadlessControl clears it when
  // the focused control's peer goes.
  TControl *focus_ = nullptr;

private:
  void Raise() {
    // Taken out first, so that a form already in the order does not stand in it twice: raising A
    // in (B, A) gives (A, B).
    Leave();
    Windows().order.insert(Windows().order.begin(), &form_);
  }
  void Leave() {
    auto &order = Windows().order;
    order.erase(std::remove(order.begin(), order.end(), &form_), order.end());
  }
  TForm &form_;
  bool visible_ = false, minimised_ = false;
  std::optional<TPoint> place_;  // once the window has been shown
};

// The cast is unchecked: the form's peer must be one that NewHeadlessForm made.
HeadlessForm &FormPeer(const TForm *form) { return static_cast<HeadlessForm &>(form->Peer()); }

// --- controls --------------------------------------------------------------------

// What every control's peer keeps: nothing but the focus, which its form's
// peer holds.
template <class Peer>
class HeadlessControl : public Peer {
public:
  explicit HeadlessControl(TControl &control) : control_(control) {}
  // The control must still be alive here, as it is asked for its form; one without a form has no
  // focus to give back.
  ~HeadlessControl() override {
    if (TForm *form = control_.Form(); form != nullptr && FormPeer(form).focus_ == &control_)
      FormPeer(form).focus_ = nullptr;
  }
  void SetBounds(int, int, int, int) override {}
  void SetVisible(bool) override {}
  void SetEnabled(bool) override {}
  void SetFont(const TFontDesc &) override {}
  void SetTabOrder(int) override {}
  void SetTabStop(bool) override {}
  void SetAccessibleName(const std::string &) override {}
  // This works on a hidden window too, which is how Show can find a focus already chosen.
  // Focused() says yes only once the form is also the active one.
  void SetFocus() override { FormPeer(control_.Form()).focus_ = &control_; }
  bool Focused() const override {
    TForm *form = control_.Form();
    return FormPeer(form).focus_ == &control_ && Headless().ActiveForm() == form;
  }

protected:
  TControl &control_;
};

// An edit as the user works on it: the text in UTF-16 units, with the selection between anchor_
// and caret_, empty when they are equal. Insert, Paste, Commit and Act play the user and hand the
// whole new text to the TEdit through TextChanged, which keeps its text and this one in step.
class HeadlessEdit : public HeadlessControl<TEditPeer> {
public:
  explicit HeadlessEdit(TEdit &edit) : HeadlessControl(edit), edit_(edit) {}
  // The caret goes to the start and nothing stays selected. TextChanged is called only when the
  // length limit cut the text, so that the TEdit learns of the shorter one.
  void SetText(const std::string &text) override {
    const std::string kept = FirstCharacters(text, edit_.MaxLength());
    text_ = Utf8ToUtf16(kept);
    caret_ = anchor_ = 0;
    if (kept != text) edit_.TextChanged(kept);
  }
  // Setting the text again applies the new limit to what is already there.
  void SetMaxLength(int) override { SetText(edit_.Text()); }
  void SetReadOnly(bool) override {}
  void SelectAll() override {
    anchor_ = 0;
    caret_ = static_cast<int>(text_.size());
  }
  void SetFocus() override {
    HeadlessControl::SetFocus();
    SelectAll();  // an edit that is entered selects its whole text
  }

  // What the user does to the edit, after its handlers.
  void Insert(const std::u16string &text) {
    if (edit_.ReadOnly()) return;
    // The selection goes first, which leaves the caret at the place of insertion. With "12+3",
    // caret 1 and anchor 3, inserting "9" gives "13" and then "193" with the caret at 2.
    DeleteSelection();
    text_.insert(static_cast<std::size_t>(caret_), text);
    caret_ += static_cast<int>(text.size());
    LimitToCharacters(text_, caret_, edit_.MaxLength());
    anchor_ = caret_;
    Changed();
  }
  void Paste(const std::string &text) { Insert(Utf8ToUtf16(SingleLineText(text))); }
  void Commit(const std::string &text) {
    const std::string line = SingleLineText(text);
    if (edit_.ReadOnly()) return;
    // Empty text still replaces the selection, but without a selection nothing changes and the
    // TEdit is not told.
    if (line.empty()) {
      if (DeleteSelection()) Changed();
      return;
    }
    Insert(Utf8ToUtf16(line));
  }
  void Act(WORD key, TShiftState shift, TKeyChar ch) {
    const bool ctrl = shift.Contains(ssCtrl);
    if (ctrl && key == 'A') {
      SelectAll();
    } else if (ctrl && (key == 'C' || key == 'X') && !shift.Contains(ssShift)) {
      // Ctrl+Shift+C does not get here: THistForm's key handler uses it to put the row's answer on
      // the clipboard, and copying the selection as well would overwrite that answer. With nothing
      // selected the clipboard stays as it is.
      if (caret_ == anchor_) return;
      Headless().ClipboardText = SelectedText();
      // A read-only edit lets its text be copied by Ctrl+X but not removed.
      if (key == 'X' && !edit_.ReadOnly() && DeleteSelection()) Changed();
    } else if (ctrl && key == 'V') {
      if (!edit_.ReadOnly()) Paste(Headless().ClipboardText);
    } else if (key == vk::Back || key == vk::Delete) {
      if (edit_.ReadOnly()) return;
      // A selection is deleted alone, without a neighbouring character. Otherwise one character
      // goes: Back in "12" with the caret at 2 erases from 1 to 2. At the ends of the text from
      // equals to, and nothing is erased.
      if (!DeleteSelection()) {
        const int from = key == vk::Back ? Step(caret_, -1) : caret_;
        const int to = key == vk::Back ? caret_ : Step(caret_, 1);
        text_.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
        caret_ = anchor_ = from;
      }
      Changed();
    } else if (key == vk::Home || key == vk::End) {
      caret_ = key == vk::Home ? 0 : static_cast<int>(text_.size());
      // With Shift the anchor stays behind, and the selection grows or shrinks with the caret.
      if (!shift.Contains(ssShift)) anchor_ = caret_;
    } else if (key == vk::Left || key == vk::Right) {
      caret_ = Step(caret_, key == vk::Left ? -1 : 1);
      if (!shift.Contains(ssShift)) anchor_ = caret_;
    } else if (!ctrl && ch >= 32) {
      // Control characters such as 13 or 8 are below 32 and never become text.
      std::string one;
      AppendUtf8(ch, one);
      Insert(Utf8ToUtf16(one));
    }
  }

  int Caret() const { return caret_; }
  std::string SelectedText() const {
    const auto [from, to] = std::minmax(caret_, anchor_);
    return Utf16ToUtf8(
        text_.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
  }

private:
  // A caret moved by one character, a surrogate pair as one.
  int Step(int at, int by) const {
    const auto n = static_cast<int>(text_.size());
    int to = std::clamp(at + by, 0, n);
    // A step that lands between the halves of a surrogate pair goes one unit further: with "a", a
    // pair and "b", a step right from 1 reaches 2, the low half, and so ends at 3.
    if (to > 0 && to < n && text_[static_cast<std::size_t>(to)] >= 0xDC00 &&
        text_[static_cast<std::size_t>(to)] <= 0xDFFF &&
        text_[static_cast<std::size_t>(to) - 1] >= 0xD800 &&
        text_[static_cast<std::size_t>(to) - 1] <= 0xDBFF)
      to += by;
    return std::clamp(to, 0, n);
  }
  // Tells whether anything was removed and leaves the call of Changed to its callers, so that a
  // replacement is reported once.
  bool DeleteSelection() {
    if (caret_ == anchor_) return false;
    // std::minmax gives references, so from and to stand for caret_ and anchor_ themselves. The
    // erase has to come before the assignment, after which both are equal.
    const auto [from, to] = std::minmax(caret_, anchor_);
    text_.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    caret_ = anchor_ = from;
    return true;
  }
  void Changed() { edit_.TextChanged(Utf16ToUtf8(text_)); }

  TEdit &edit_;
  std::u16string text_;
  int caret_ = 0, anchor_ = 0;
};

class HeadlessLabel : public HeadlessControl<TLabelPeer> {
public:
  using HeadlessControl::HeadlessControl;
  void SetCaption(const std::string &) override {}
  void SetAlignment(TAlignment, TTextLayout) override {}
  void SetFocusControl(TControl *) override {}
  void AutoSize() override {}  // no font to measure: the designed bounds stay
  void SetFocus() override {}  // labels take no focus
};

class HeadlessButton : public HeadlessControl<TButtonPeer> {
public:
  explicit HeadlessButton(TButton &button) : HeadlessControl(button), button_(button) {}
  void SetCaption(const std::string &) override {}
  bool Click() override {
    button_.Clicked();
    return true;
  }

private:
  TButton &button_;
};

class HeadlessCheckBox : public HeadlessControl<TCheckBoxPeer> {
public:
  explicit HeadlessCheckBox(TCheckBox &box) : HeadlessControl(box), box_(box) {}
  void SetCaption(const std::string &) override {}
  void SetChecked(bool) override {}
  bool Click() override {
    // The new state is set before the click is reported, because a handler may read it:
    // THistForm::ckHexStatClick takes the display mode from Checked().
    box_.CheckedChanged(!box_.Checked());
    box_.Clicked();
    return true;
  }

private:
  TCheckBox &box_;
};

class HeadlessMenuItem : public TMenuItemPeer {
public:
  explicit HeadlessMenuItem(TMenuItem &item) : item_(item) {}
  void Changed() override {}
  void Added(TMenuItem &) override {}
  void MadeRoot() override {}
  bool Click() override {
    // The check mark is left to the handler; THistForm::iChangBoxClick, for one, switches it
    // itself.
    item_.Clicked();
    return true;
  }

private:
  TMenuItem &item_;
};

// --- the application ----------------------------------------------------------------

std::string RunningExecutable() {
#ifdef __linux__
  char path[PATH_MAX];
  // readlink writes no terminating NUL, so the string is built from the returned length. On
  // failure that is -1, and the fixed name below serves.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n > 0) return std::string(path, static_cast<std::size_t>(n));
#endif
  return "porome";
}

class HeadlessApplication : public TApplicationPeer {
public:
  void Initialize() override { initialized_ = true; }
  bool Initialized() const override { return initialized_; }
  // There is no event loop: Run returns at once, and the calls of THeadless play the user's part.
  void Run() override {}
  void Quit() override { Headless().QuitRequested = true; }
  void ProcessMessages() override {}
  void Finalize() override { initialized_ = false; }
  void FormConstructed(TForm *) override {}
  int MessageBox(const TMessageBoxRequest &request) override {
    THeadless &h = Headless();
    THeadlessBox box;
    box.Text = request.Text;
    box.Caption = request.Caption;
    box.Icon = request.Icon;
    for (const TBoxButton &b : request.Buttons.buttons) box.Buttons.emplace_back(b.caption);
    if (!request.Buttons.buttons.empty())
      box.DefaultButton = request.Buttons.buttons[request.Buttons.defaultIndex].caption;
    box.Owned = request.Owned;
    box.Owner = request.Owned ? request.Owner : nullptr;
    box.Asking = request.Asking;
    box.Foreground = request.Foreground;
    // Called before an answer is taken, so the callback can still queue the one for this very box;
    // box.Result is not settled yet.
    if (h.OnBox) h.OnBox(box);
    if (!h.Answers.empty()) {
      box.Result = h.Answers.front();
      h.Answers.pop_front();
    } else {
      // With no answer queued, the default button is taken. For the terms of use in THistForm that
      // is the second button, "No", which ends the process, so id::Yes must be queued before that
      // window is built.
      box.Result = request.Buttons.buttons.empty()
                       ? request.Buttons.unanswered
                       : request.Buttons.buttons[request.Buttons.defaultIndex].id;
    }
    h.Boxes.push_back(box);
    return box.Result;
  }
  std::vector<TScreen> Screens() const override { return Headless().Screens; }
  std::vector<TRect> SameWindowsOfOtherInstances(const TForm &form) const override {
    std::vector<TRect> others;
    for (const auto &[caption, place] : Headless().OtherInstances)
      if (caption == form.Caption()) others.push_back(place);
    return others;
  }
  std::string ExeName() const override { return RunningExecutable(); }
  std::string LocaleDecimalSymbol() const override { return Headless().DecimalSymbol; }

private:
  bool initialized_ = false;
};

class HeadlessClipboard : public TClipboardPeer {
public:
  std::string AsText() const override { return Headless().ClipboardText; }
  void SetAsText(const std::string &text) override { Headless().ClipboardText = text; }
};

HeadlessEdit *EditWithFocus(TForm *form) {
  // Null when nothing is focused as well as when the focus is on another kind of control.
  auto *edit = dynamic_cast<TEdit *>(FormPeer(form).focus_);
  return edit != nullptr ? static_cast<HeadlessEdit *>(&edit->Peer()) : nullptr;
}

// Tab moves the focus along the tab chain (Shift+Tab back), to the next
// control that is enabled and visible.
void MoveFocus(TForm *form, bool backwards) {
  std::vector<TControl *> chain;
  for (TControl *c : form->TabChain())
    if (c->Enabled() && c->Visible()) chain.push_back(c);
  if (chain.empty()) return;
  const auto at = std::find(chain.begin(), chain.end(), FormPeer(form).focus_);
  const std::size_t n = chain.size();
  // A focus outside the chain enters it at the near end. With three controls, forwards starts from
  // 2 and (2 + 1) % 3 gives the first; backwards starts from 0 and (0 + 2) % 3 gives the last.
  std::size_t i =
      at == chain.end() ? (backwards ? 0 : n - 1) : static_cast<std::size_t>(at - chain.begin());
  chain[(i + (backwards ? n - 1 : 1)) % n]->SetFocus();
}

// The character that a key types, as the toolkits give it: 0 for none.
TKeyChar CharOf(WORD key, TShiftState shift) {
  if (key == vk::Return) return 13;
  if (key == vk::Escape) return 27;
  if (key == vk::Back) return 8;
  if (key >= 'A' && key <= 'Z') {
    // Ctrl with a letter types a control character: Ctrl+C gives 3.
    if (shift.Contains(ssCtrl)) return key - 'A' + 1;
    return shift.Contains(ssShift) ? key : key - 'A' + 'a';
  }
  if (key >= '0' && key <= '9' && !shift.Contains(ssCtrl)) return key;
  if (key == vk::Space) return ' ';
  return 0;
}

// A key with its character to the window's focused control.
void KeyTo(TForm *form, WORD key, TShiftState shift, TKeyChar ch) {
  TControl *focus = FormPeer(form).focus_;
  if (focus == nullptr) return;
  if (auto *edit = dynamic_cast<TEdit *>(focus)) {
    if (!edit->KeyDown(key, shift)) return;
    const TKeyPressResult typed = edit->KeyPress(ch);
    // Looked up only after both handlers, since they may move the focus: Enter in a row of
    // THistForm goes on to the next row's edit.
    HeadlessEdit *peer = EditWithFocus(form);
    if (peer == nullptr) return;  // a handler moved the focus away
    if (typed.Action == TKeyPressResult::Swallow) return;
    // KeyPress chose the character to insert, which need not be the one typed; the key's own
    // action is skipped.
    if (typed.Action == TKeyPressResult::Insert) {
      std::string one;
      AppendUtf8(typed.Char, one);
      peer->Insert(Utf8ToUtf16(one));
      return;
    }
    if (key == vk::Tab) {
      MoveFocus(form, shift.Contains(ssShift));
      return;
    }
    peer->Act(key, shift, ch);
    return;
  }
  if (key == vk::Tab) MoveFocus(form, shift.Contains(ssShift));
  if (key == vk::Space) THeadless::Click(focus);
}

}  // namespace

std::vector<TForm *> THeadless::WindowOrder() const { return Windows().order; }

TForm *THeadless::ActiveForm() const {
  // The order runs from the front, so the first match is the foremost window.
  for (TForm *form : Windows().order)
    if (form->Visible() && !form->Peer().Minimised()) return form;
  return nullptr;
}

int THeadless::CaretOf(const TEdit *edit) {
  return static_cast<const HeadlessEdit &>(edit->Peer()).Caret();
}
std::string THeadless::SelectedText(const TEdit *edit) {
  return static_cast<const HeadlessEdit &>(edit->Peer()).SelectedText();
}

void THeadless::Type(TForm *form, const std::string &text) {
  // The focus is looked up anew for each character, so when a handler moves it, the rest of the
  // text goes to the newly focused control. No modifiers are reported, not even for capitals.
  for (char32_t c : CodePoints(text)) KeyTo(form, KeyOf(c), {}, c);
}

void THeadless::Press(TForm *form, WORD key, TShiftState shift) {
  KeyTo(form, key, shift, CharOf(key, shift));
}

void THeadless::Commit(TForm *form, const std::string &text) {
  // The text goes straight to the edit's peer, past the KeyDown and KeyPress handlers.
  if (HeadlessEdit *edit = EditWithFocus(form)) edit->Commit(text);
}

void THeadless::Click(TControl *control) {
  if (!control->Enabled() || !control->Visible()) return;
  if (auto *button = dynamic_cast<TButton *>(control)) button->Click();
  if (auto *box = dynamic_cast<TCheckBox *>(control)) box->Click();
}

void THeadless::Choose(TMenuItem *item) {
  if (item->Enabled()) item->Clicked();
}

void THeadless::Close(TForm *form) { form->Peer().Close(); }

void THeadless::Minimise(TForm *form, bool minimised) { FormPeer(form).Minimise(minimised); }

void THeadless::Reset() {
  *this = THeadless();
  // The window order lives outside THeadless, so the assignment above does not reach it.
  Windows().order.clear();
}

THeadless &Headless() {
  static THeadless headless;
  return headless;
}

// The peers that the widget set (WidgetSet.cpp) hands out.
std::unique_ptr<TApplicationPeer> NewHeadlessApplication() {
  return std::make_unique<HeadlessApplication>();
}
std::unique_ptr<TFormPeer> NewHeadlessForm(TForm &form) {
  return std::make_unique<HeadlessForm>(form);
}
std::unique_ptr<TEditPeer> NewHeadlessEdit(TEdit &edit) {
  return std::make_unique<HeadlessEdit>(edit);
}
std::unique_ptr<TLabelPeer> NewHeadlessLabel(TLabel &label) {
  return std::make_unique<HeadlessLabel>(label);
}
std::unique_ptr<TButtonPeer> NewHeadlessButton(TButton &button) {
  return std::make_unique<HeadlessButton>(button);
}
std::unique_ptr<TCheckBoxPeer> NewHeadlessCheckBox(TCheckBox &box) {
  return std::make_unique<HeadlessCheckBox>(box);
}
std::unique_ptr<TMenuItemPeer> NewHeadlessMenuItem(TMenuItem &item) {
  return std::make_unique<HeadlessMenuItem>(item);
}
std::unique_ptr<TClipboardPeer> NewHeadlessClipboard() {
  return std::make_unique<HeadlessClipboard>();
}
