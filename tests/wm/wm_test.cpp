// The windows on a real X display, with the window manager that
// run-with-wm.sh started (openbox) or with none (--no-wm): what the window
// manager is asked for and what it does with it, read back from the X server
// as a task bar or pager would see it (stacking, focus, hints, states).
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "forms/Chbox.h"
#include "forms/Rirekifm.h"
#include "components/Application.h"
#include "gui_support.h"

namespace {

// A connection of its own to the display, for reading what the window
// manager sees and for sending what a task bar would send.
class Display {
public:
  Display() : c_(xcb_connect(nullptr, nullptr)) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
  }
  ~Display() { xcb_disconnect(c_); }

  xcb_atom_t Atom(const char *name) {
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(
        c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r != nullptr ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return atom;
  }
  // A property as 32-bit values (empty when it is not set).
  std::vector<uint32_t> Property(xcb_window_t window, const char *name) {
    std::vector<uint32_t> values;
    xcb_get_property_reply_t *r = xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
        nullptr);
    if (r != nullptr && r->format == 32) {
      const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(r));
      values.assign(v, v + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return values;
  }
  bool Has(xcb_window_t window, const char *property, const char *atom) {
    const std::vector<uint32_t> v = Property(window, property);
    return std::find(v.begin(), v.end(), Atom(atom)) != v.end();
  }
  bool WindowManagerRunning() { return !Property(root_, "_NET_SUPPORTING_WM_CHECK").empty(); }
  // The top-level windows from bottom to top: the window manager's list, or
  // without one the root's children.
  std::vector<uint32_t> Stacking() {
    if (WindowManagerRunning()) return Property(root_, "_NET_CLIENT_LIST_STACKING");
    std::vector<uint32_t> order;
    xcb_query_tree_reply_t *r = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
    if (r != nullptr) {
      const xcb_window_t *children = xcb_query_tree_children(r);
      order.assign(children, children + xcb_query_tree_children_length(r));
    }
    std::free(r);
    return order;
  }
  xcb_window_t InputFocus() {
    xcb_get_input_focus_reply_t *r =
        xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
    const xcb_window_t focus = r != nullptr ? r->focus : xcb_window_t{XCB_WINDOW_NONE};
    std::free(r);
    return focus;
  }
  bool Viewable(xcb_window_t window) {
    xcb_get_window_attributes_reply_t *r =
        xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window), nullptr);
    const bool viewable = r != nullptr && r->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(r);
    return viewable;
  }
  // ICCCM WM_STATE: 1 normal, 3 iconic, 0 withdrawn (or not managed).
  uint32_t WmState(xcb_window_t window) {
    const std::vector<uint32_t> v = Property(window, "WM_STATE");
    return v.empty() ? 0 : v[0];
  }
  // A client message as a task bar or pager sends it.
  void Send(xcb_window_t window, const char *type, std::vector<uint32_t> data, bool toRoot = true) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = Atom(type);
    for (std::size_t i = 0; i < data.size() && i < 5; ++i) e.data.data32[i] = data[i];
    xcb_send_event(c_, 0, toRoot ? root_ : window,
                   toRoot
                       ? XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY
                       : XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&e));
    xcb_flush(c_);
  }

private:
  xcb_connection_t *c_;
  xcb_window_t root_;
};

xcb_window_t Id(QWidget *w) { return static_cast<xcb_window_t>(w->winId()); }

// Waits (running the event loop) until the condition holds.
bool Eventually(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 5000); }

class WindowManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    BoxAnswerer answer({Qt::Key_Y});
    Application->CreateForm(HistForm);
    ASSERT_NE(HistForm, nullptr);
    Application->CreateForm(fmChangBox);
    ASSERT_NE(fmChangBox, nullptr);
    hist = HistForm;
    box = fmChangBox;
    hist->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window(hist)));
  }
  void TearDown() override {
    delete fmChangBox;
    fmChangBox = nullptr;
    delete HistForm;
    HistForm = nullptr;
  }

  static QWidget *Window(TForm *form) { return TQtAccess::Window(form); }
  bool Managed(QWidget *w) {
    const std::vector<uint32_t> s = x.Stacking();
    return std::find(s.begin(), s.end(), Id(w)) != s.end();
  }
  // Shows the conversion box from the menu, as a user would.
  void ShowBox() {
    ASSERT_FALSE(hist->iChangBox->Checked());
    TQtAccess::Action(hist->iChangBox)->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window(box)));
    ASSERT_TRUE(Eventually([&] { return Managed(Window(box)); }));
  }
  // Index in the stacking order, bottom first; -1 when not there.
  int Level(QWidget *w) {
    const std::vector<uint32_t> s = x.Stacking();
    const auto at = std::find(s.begin(), s.end(), Id(w));
    return at == s.end() ? -1 : static_cast<int>(at - s.begin());
  }

  Display x;
  THistForm *hist = nullptr;
  TfmChangBox *box = nullptr;
};

// Every message box opens above every window of the program, the
// conversion box that stays on top included, and has the keyboard focus.
TEST_F(WindowManagerTest, MessageBoxesOpenAboveTheConversionBoxWithTheFocus) {
  ShowBox();
  const struct {
    const char *name;
    std::function<void()> open;
    int boxes;
  } cases[] = {
      {"fault box, 1/0 in a row",
       [&] {
         hist->Row(0).Expression->SetFocus();
         TypeInto(hist, "1/0");
         PressIn(hist, Qt::Key_Return);
       },
       1},
      {"report box (no owner) and exception box, log(0) in a row",
       [&] {
         hist->Row(1).Expression->SetFocus();
         TypeInto(hist, "log(0)");
         PressIn(hist, Qt::Key_Return);
       },
       2},
      {"error box of the conversion box",
       [&] {
         box->e10sin->SetFocus();
         TypeInto(box, "abc");
         PressIn(box, Qt::Key_Return);
       },
       1},
      {"Yes/No box", [&] { Application->MessageBox("text", "caption", MB_YESNO | MB_ICONWARNING); },
       1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    int seen = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto *message = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (message == nullptr || !message->isVisible() || message->property("checked").toBool())
        return;
      message->setProperty("checked", true);
      poll.stop();
      ++seen;
      EXPECT_TRUE(Eventually([&] {
        return Level(message) > Level(Window(box)) && x.InputFocus() == Id(message) &&
               QApplication::activeWindow() == message;
      }));
      EXPECT_GT(Level(message), Level(Window(box)));
      EXPECT_GT(Level(message), Level(Window(hist)));
      EXPECT_EQ(x.InputFocus(), Id(message));
      EXPECT_EQ(QApplication::activeWindow(), message);
      QTest::keyClick(message, Qt::Key_Return);
      poll.start(5);
    });
    poll.start(5);
    c.open();
    EXPECT_EQ(seen, c.boxes);
  }
}

// The conversion box asks for a title bar without buttons, is a utility
// window transient for the history window, stays on top and has no task-bar
// entry; the Yes/No box asks for no close button and stays open on a close
// request.
TEST_F(WindowManagerTest, WindowsAskForTheButtonsTheyShow) {
  ShowBox();
  const uint32_t MotifFunctions = 1, MotifMinimize = 1 << 3, MotifMaximize = 1 << 4,
                 MotifClose = 1 << 5;
  QWidget *w = Window(box);
  const std::vector<uint32_t> motif = x.Property(Id(w), "_MOTIF_WM_HINTS");
  ASSERT_GE(motif.size(), 2u);
  EXPECT_TRUE(motif[0] & MotifFunctions);
  EXPECT_FALSE(motif[1] & (MotifMinimize | MotifMaximize | MotifClose)) << motif[1];
  const std::vector<uint32_t> type = x.Property(Id(w), "_NET_WM_WINDOW_TYPE");
  ASSERT_FALSE(type.empty());
  EXPECT_EQ(type[0], x.Atom("_NET_WM_WINDOW_TYPE_UTILITY"));
  EXPECT_EQ(x.Property(Id(w), "WM_TRANSIENT_FOR"), (std::vector<uint32_t>{Id(Window(hist))}));
  EXPECT_TRUE(x.Has(Id(w), "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
  EXPECT_TRUE(x.Has(Id(w), "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"));
  EXPECT_FALSE(x.Has(Id(Window(hist)), "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
  if (x.WindowManagerRunning()) {  // a fixed size: the window manager offers no maximise
    EXPECT_FALSE(x.Has(Id(w), "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MAXIMIZE_HORZ"));
  }

  // Hidden and shown again at once: still without a task-bar entry, and on
  // top.
  TQtAccess::Action(hist->iChangBox)->trigger();
  ASSERT_TRUE(Eventually([&] { return !x.Viewable(Id(w)); }));
  TQtAccess::Action(hist->iChangBox)->trigger();
  ASSERT_TRUE(Eventually([&] { return x.Viewable(Id(w)) && Managed(w); }));
  EXPECT_TRUE(Eventually([&] {
    return x.Has(Id(w), "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR") &&
           x.Has(Id(w), "_NET_WM_STATE", "_NET_WM_STATE_ABOVE");
  }));

  bool checked = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto *message = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (message == nullptr || !message->isVisible()) return;
    poll.stop();
    checked = true;
    const std::vector<uint32_t> hints = x.Property(Id(message), "_MOTIF_WM_HINTS");
    EXPECT_GE(hints.size(), 2u);
    if (hints.size() >= 2) {
      EXPECT_TRUE(hints[0] & MotifFunctions);
      EXPECT_FALSE(hints[1] & MotifClose) << hints[1];
    }
    // A close request, and Alt+F4 where a window manager turns it into one,
    // leave it open.
    EXPECT_TRUE(Eventually([&] { return x.InputFocus() == Id(message); }));
    x.Send(Id(message), "WM_PROTOCOLS", {x.Atom("WM_DELETE_WINDOW"), XCB_CURRENT_TIME}, false);
    if (x.WindowManagerRunning()) {
      EXPECT_EQ(std::system("xdotool key --clearmodifiers alt+F4"), 0);
    }
    QTest::qWait(300);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->clickedButton(), nullptr);
    QTest::keyClick(message, Qt::Key_N);
  });
  poll.start(5);
  EXPECT_EQ(Application->MessageBox("text", "caption", 0x134), IDNO);
  EXPECT_TRUE(checked);
}

// Minimising the history window takes the conversion box with it; restoring
// it brings the box back only when it was shown.
TEST_F(WindowManagerTest, ConversionBoxIsMinimisedAndRestoredWithTheHistoryWindow) {
  if (!x.WindowManagerRunning()) GTEST_SKIP() << "needs a window manager";
  const uint32_t NormalState = 1, IconicState = 3;
  ShowBox();
  QWidget *main = Window(hist), *tool = Window(box);
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "box shown" : "box hidden");
    if (!shown) {
      TQtAccess::Action(hist->iChangBox)->trigger();
      ASSERT_TRUE(Eventually([&] { return !Managed(tool); }));
    }
    x.Send(Id(main), "WM_CHANGE_STATE", {IconicState});  // as a task bar minimises
    EXPECT_TRUE(Eventually([&] { return x.WmState(Id(main)) == IconicState; }));
    EXPECT_TRUE(Eventually([&] { return !x.Viewable(Id(tool)); }));
    if (shown) {
      EXPECT_EQ(x.WmState(Id(tool)), IconicState);
    }

    x.Send(Id(main), "_NET_ACTIVE_WINDOW", {2, 0, 0});  // as a task bar restores
    EXPECT_TRUE(
        Eventually([&] { return x.WmState(Id(main)) == NormalState && x.Viewable(Id(main)); }));
    if (shown) {
      EXPECT_TRUE(
          Eventually([&] { return x.WmState(Id(tool)) == NormalState && x.Viewable(Id(tool)); }));
    } else {
      QTest::qWait(200);
      EXPECT_FALSE(x.Viewable(Id(tool)));
    }
    EXPECT_EQ(box->Visible(), shown);
    EXPECT_EQ(hist->iChangBox->Checked(), shown);
  }
}

// However the window manager closes the conversion box, the menu's check
// mark follows, and the menu shows the box again with one click.
TEST_F(WindowManagerTest, CloseRequestsKeepTheMenuCheckInStep) {
  const bool wm = x.WindowManagerRunning();
  const struct {
    const char *name;
    bool needsWindowManager;
    std::function<void(Display &, QWidget *)> close;
  } cases[] = {
      {"WM_DELETE_WINDOW", false,
       [](Display &d, QWidget *w) {
         d.Send(Id(w), "WM_PROTOCOLS", {d.Atom("WM_DELETE_WINDOW"), XCB_CURRENT_TIME}, false);
       }},
      {"_NET_CLOSE_WINDOW (a task bar's close)", true,
       [](Display &d, QWidget *w) {
         d.Send(Id(w), "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2});
       }},
      {"Alt+F4", true,
       [](Display &, QWidget *) {
         EXPECT_EQ(std::system("xdotool key --clearmodifiers alt+F4"), 0);
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsWindowManager && !wm) continue;
    ShowBox();
    QWidget *w = Window(box);
    ASSERT_TRUE(Eventually([&] { return x.InputFocus() == Id(w); }));
    c.close(x, w);
    EXPECT_TRUE(Eventually([&] { return !box->Visible(); }));
    EXPECT_FALSE(hist->iChangBox->Checked());
    EXPECT_FALSE(TQtAccess::Action(hist->iChangBox)->isChecked());
    EXPECT_TRUE(hist->Visible());
    if (box->Visible()) TQtAccess::Action(hist->iChangBox)->trigger();
  }
  ShowBox();
  EXPECT_TRUE(box->Visible());
  EXPECT_TRUE(hist->iChangBox->Checked());
}

}  // namespace
