// The peers of the controls, menu items and forms as qt/ implements them
// today, while components/Peers.h takes their place. The toolkit's side of
// the controls and menu items (components/Controls.h)
// and of the forms (components/Forms.h), for the components and the back-end that implements it
// (qt/); the windows never include this.
//
// A control keeps its own state (bounds, visibility, texts, check marks,
// the radio grouping of menu items) and tells its peer what changed; the
// peer brings the toolkit's objects into line, or keeps nothing when they
// do not exist yet. What only the toolkit knows (the focus, the text or
// the check mark that the user changed) the back-end reads from its
// widgets, or writes back into the control's state as it changes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "components/Controls.h"

// What every control's peer does.
class TControlPeer {
public:
  virtual ~TControlPeer() = default;
  virtual void SetBounds(int left, int top, int width, int height) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetFont(const TFontDesc &font) = 0;
  virtual void SetTabOrder(int order) = 0;
  virtual void SetTabStop(bool tabStop) = 0;
  virtual void SetAccessibleName(const std::string &name) = 0;
  virtual void SetFocus() = 0;
  virtual bool Focused() const = 0;
};

class TEditPeer : public TControlPeer {
public:
  virtual void SetText(const std::string &text) = 0;
  virtual void SetMaxLength(int length) = 0;  // 0: no limit
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual void SelectAll() = 0;
};

class TLabelPeer : public TControlPeer {
public:
  virtual void SetCaption(const std::string &caption) = 0;
  virtual void SetAlignment(TAlignment alignment, TTextLayout layout) = 0;
  virtual void SetFocusControl(TControl *control) = 0;
  // Sizes the label to its caption.
  virtual void AutoSize() = 0;
};

class TButtonPeer : public TControlPeer {
public:
  virtual void SetCaption(const std::string &caption) = 0;
  // Clicks the toolkit's button, which then runs OnClick; false when there
  // is none yet.
  virtual bool Click() = 0;
};

class TCheckBoxPeer : public TControlPeer {
public:
  virtual void SetCaption(const std::string &caption) = 0;
  virtual void SetChecked(bool checked) = 0;
  // Clicks the toolkit's check box, which then toggles and runs OnClick;
  // false when there is none yet.
  virtual bool Click() = 0;
};

class TMenuItemPeer {
public:
  virtual ~TMenuItemPeer() = default;
  // The caption, check mark, radio grouping or enabled state changed.
  virtual void Changed() = 0;
  // item became the last sub-item.
  virtual void Added(TMenuItem &item) = 0;
  // The item became the root of its form's menu bar.
  virtual void MadeRoot() = 0;
  // Chooses the toolkit's menu entry, which then runs OnClick; false when
  // there is none yet.
  virtual bool Click() = 0;
};

// The toolkit's side of a form: the form keeps its caption, designed place
// and client size (TForm in Forms.h) and tells its peer when they change;
// the window's own place and size, while it has them, the peer reports.
class TFormPeer {
public:
  virtual ~TFormPeer() = default;
  virtual void SetCaption(const std::string &caption) = 0;
  virtual void SetPosition(int left, int top) = 0;
  virtual void SetClientSize(int width, int height) = 0;
  // Where the window stands; nothing while it does not exist.
  virtual std::optional<std::pair<int, int>> Position() const = 0;
  // The client area's width and height; nothing while it is not visible.
  virtual std::optional<std::pair<int, int>> ClientSize() const = 0;
};

// A control's peer as the back-end makes it: its Impl, which the control
// owns, and the same object as the interface that the control calls.
struct TNewPeer {
  TControl::Impl *impl;
  TControlPeer *peer;
};

// The peers of new controls and menu items, made by the back-end
// (qt/Controls.cpp). A control asks for its peer once its own state is set.
TNewPeer NewPeer(TEdit &edit);
TNewPeer NewPeer(TLabel &label);
TNewPeer NewPeer(TButton &button);
TNewPeer NewPeer(TCheckBox &box);
std::unique_ptr<TMenuItemPeer> NewPeer(TMenuItem &item);
