// The windows on a real X display, with the window manager that
// run-with-wm.sh started (openbox) or with none (--no-wm): what the window
// manager is asked for and what it does with it, read back from the X server
// as a task bar or pager would see it (stacking, focus, hints, states).
#include <gtest/gtest.h>

#include <QProcess>
#include <QRect>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "components/Application.h"
#include "forms/Chbox.h"
#include "forms/Rirekifm.h"
#include "gui_support.h"
#include "wm/x_text.h"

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

  // A property's bytes and type (empty when it is not set).
  std::string Bytes(xcb_window_t window, const char *name, xcb_atom_t *type = nullptr) {
    std::string bytes;
    xcb_get_property_reply_t *r = xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
        nullptr);
    if (r != nullptr) {
      bytes.assign(static_cast<const char *>(xcb_get_property_value(r)),
                   static_cast<std::size_t>(xcb_get_property_value_length(r)));
      if (type != nullptr) *type = r->type;
    }
    std::free(r);
    return bytes;
  }
  // The window with the frame that the window manager put around it, on
  // the root window.
  QRect Frame(xcb_window_t window) {
    xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr);
    xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(
        c_, xcb_translate_coordinates(c_, window, root_, 0, 0), nullptr);
    QRect frame;
    if (g != nullptr && at != nullptr) {
      std::vector<uint32_t> e = Property(window, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
      e.resize(4, 0);
      frame = QRect(at->dst_x - int(e[0]), at->dst_y - int(e[2]), g->width + int(e[0] + e[1]),
                    g->height + int(e[2] + e[3]));
    }
    std::free(g);
    std::free(at);
    return frame;
  }
  // The screen less the desktop's panels (the whole screen without a
  // window manager).
  QRect WorkArea() {
    const std::vector<uint32_t> area = Property(root_, "_NET_WORKAREA");
    if (area.size() >= 4) return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    return QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
  }
  std::string AtomName(xcb_atom_t atom) {
    xcb_get_atom_name_reply_t *r =
        xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, atom), nullptr);
    std::string name;
    if (r != nullptr)
      name.assign(xcb_get_atom_name_name(r),
                  static_cast<std::size_t>(xcb_get_atom_name_name_length(r)));
    std::free(r);
    return name;
  }
  // WM_NAME as a tool reads it, in UTF-8.
  std::string WmName(xcb_window_t window) {
    xcb_atom_t type = XCB_ATOM_NONE;
    const std::string bytes = Bytes(window, "WM_NAME", &type);
    return type == XCB_ATOM_NONE ? std::string() : TextPropertyAsUtf8(bytes, AtomName(type));
  }
  // The top-level client windows of a process.
  std::vector<uint32_t> WindowsOf(qint64 pid, const char *title) {
    std::vector<uint32_t> found;
    std::vector<uint32_t> clients =
        WindowManagerRunning() ? Property(root_, "_NET_CLIENT_LIST") : Stacking();
    for (uint32_t w : clients) {
      const std::vector<uint32_t> p = Property(w, "_NET_WM_PID");
      if (!p.empty() && p[0] == pid && Bytes(w, "_NET_WM_NAME") == title && Viewable(w))
        found.push_back(w);
    }
    return found;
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
      {"fault box, 1/0 in a row", [&] { EnterIn(hist, hist->Row(0).Expression, "1/0"); }, 1},
      {"report box (no owner) and exception box, log(0) in a row",
       [&] { EnterIn(hist, hist->Row(1).Expression, "log(0)"); }, 2},
      {"error box of the conversion box", [&] { EnterIn(box, box->e10sin, "abc"); }, 1},
      {"Yes/No box", [&] { Application->MessageBox("text", "caption", MB_YESNO | MB_ICONWARNING); },
       1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    int seen = 0;
    EachBox check([&](MessageDialog *message) {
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
    });
    c.open();
    EXPECT_EQ(seen, c.boxes);
  }
}

// What a window asks the window manager for: no minimise and no maximise
// button (Motif functions and decorations), no close button where noted.
// Where the window manager honours these hints (xfwm4) it offers neither
// action (_NET_WM_ALLOWED_ACTIONS); openbox offers minimise to every dialog
// and utility window whatever it asks for (see
// MinimisedMessageBoxComesBackWhenTheProgramIsActivated), and maximise to no
// window of a fixed size.
void ExpectNoMinimiseOrMaximise(Display &x, xcb_window_t w, bool closable) {
  const uint32_t MotifFunctions = 1, MotifDecorations = 2, FunctionMinimize = 1 << 3,
                 FunctionMaximize = 1 << 4, FunctionClose = 1 << 5, DecorationMinimize = 1 << 5,
                 DecorationMaximize = 1 << 6;
  const std::vector<uint32_t> motif = x.Property(w, "_MOTIF_WM_HINTS");
  ASSERT_GE(motif.size(), 3u);
  EXPECT_TRUE(motif[0] & MotifFunctions);
  EXPECT_FALSE(motif[1] & (FunctionMinimize | FunctionMaximize)) << motif[1];
  if (!closable) {
    EXPECT_FALSE(motif[1] & FunctionClose) << motif[1];
  }
  if (motif[0] & MotifDecorations) {
    EXPECT_FALSE(motif[2] & (DecorationMinimize | DecorationMaximize)) << motif[2];
  }
  if (!x.WindowManagerRunning()) return;
  EXPECT_FALSE(x.Has(w, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MAXIMIZE_HORZ"));
  EXPECT_FALSE(x.Has(w, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MAXIMIZE_VERT"));
  if (qEnvironmentVariable("POROME_TEST_WM") == QLatin1String("xfwm4")) {
    EXPECT_FALSE(x.Has(w, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MINIMIZE"));
  }
}

// The conversion box asks for a title bar without buttons, is a utility
// window transient for the history window, stays on top and has no task-bar
// entry; the message boxes ask for no minimise or maximise button, the
// Yes/No box for no close button either, and it stays open on a close
// request.
TEST_F(WindowManagerTest, WindowsAskForTheButtonsTheyShow) {
  ShowBox();
  QWidget *w = Window(box);
  {
    SCOPED_TRACE("conversion box");
    ExpectNoMinimiseOrMaximise(x, Id(w), false);
  }
  const std::vector<uint32_t> type = x.Property(Id(w), "_NET_WM_WINDOW_TYPE");
  ASSERT_FALSE(type.empty());
  EXPECT_EQ(type[0], x.Atom("_NET_WM_WINDOW_TYPE_UTILITY"));
  EXPECT_EQ(x.Property(Id(w), "WM_TRANSIENT_FOR"), (std::vector<uint32_t>{Id(Window(hist))}));
  EXPECT_TRUE(x.Has(Id(w), "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
  EXPECT_TRUE(x.Has(Id(w), "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"));
  EXPECT_FALSE(x.Has(Id(Window(hist)), "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));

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

  const struct {
    const char *name;
    std::function<void()> open;
    bool closable;
  } boxes[] = {
      {"fault box, 1/0 in a row", [&] { EnterIn(hist, hist->Row(0).Expression, "1/0"); }, true},
      {"error box of the conversion box", [&] { EnterIn(box, box->e10sin, "abc"); }, true},
      {"OK box", [] { Application->MessageBox("text", "caption", MB_OK); }, true},
      {"Yes/No box", [] { EXPECT_EQ(Application->MessageBox("text", "caption", 0x134), id::No); },
       false},
  };
  for (const auto &b : boxes) {
    SCOPED_TRACE(b.name);
    bool checked = false;
    EachBox check([&](MessageDialog *message) {
      checked = true;
      EXPECT_TRUE(Eventually([&] { return x.InputFocus() == Id(message); }));
      ExpectNoMinimiseOrMaximise(x, Id(message), b.closable);
      if (b.closable) {
        QTest::keyClick(message, Qt::Key_Return);
        return;
      }
      // A close request, and Alt+F4 where a window manager turns it into
      // one, leave it open.
      x.Send(Id(message), "WM_PROTOCOLS", {x.Atom("WM_DELETE_WINDOW"), XCB_CURRENT_TIME}, false);
      if (x.WindowManagerRunning()) {
        EXPECT_EQ(std::system("xdotool key --clearmodifiers alt+F4"), 0);
      }
      QTest::qWait(300);
      EXPECT_TRUE(message->isVisible());
      EXPECT_EQ(message->ClickedButton(), nullptr);
      QTest::keyClick(message, Qt::Key_N);
    });
    b.open();
    EXPECT_TRUE(checked);
  }
}

// Minimising the history window hides the conversion box, whatever the
// window manager does with the windows transient for it (openbox minimises
// them too, xfwm4 leaves them); restoring it shows the box again, on top
// and without a task-bar entry, only when it was shown. The check mark
// stays as it was.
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
    EXPECT_TRUE(
        Eventually([&] { return !x.Viewable(Id(tool)) && x.WmState(Id(tool)) != NormalState; }));
    QTest::qWait(200);
    EXPECT_FALSE(x.Viewable(Id(tool)));
    EXPECT_EQ(hist->iChangBox->Checked(), shown);

    x.Send(Id(main), "_NET_ACTIVE_WINDOW", {2, 0, 0});  // as a task bar restores
    EXPECT_TRUE(
        Eventually([&] { return x.WmState(Id(main)) == NormalState && x.Viewable(Id(main)); }));
    if (shown) {
      EXPECT_TRUE(
          Eventually([&] { return x.WmState(Id(tool)) == NormalState && x.Viewable(Id(tool)); }));
      EXPECT_TRUE(Eventually([&] {
        return x.Has(Id(tool), "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR") &&
               x.Has(Id(tool), "_NET_WM_STATE", "_NET_WM_STATE_ABOVE");
      }));
      EXPECT_GT(Level(tool), Level(main));
    } else {
      QTest::qWait(200);
      EXPECT_FALSE(x.Viewable(Id(tool)));
    }
    EXPECT_EQ(box->Visible(), shown);
    EXPECT_EQ(hist->iChangBox->Checked(), shown);
  }
}

// A conversion box that the window manager minimises (xfwm4 minimises it
// on its own, though it asks for no minimise button; openbox takes the
// history window with it) counts as hidden while the history window stays:
// its check mark is cleared. Once the program is back on the screen, the
// box is shown exactly when it is checked, and the next menu choice does
// what the check mark says, the box coming back on the screen, not
// minimised.
TEST_F(WindowManagerTest, ConversionBoxMinimisedOnItsOwnCountsAsHidden) {
  if (!x.WindowManagerRunning()) GTEST_SKIP() << "needs a window manager";
  const uint32_t NormalState = 1, IconicState = 3;
  ShowBox();
  QWidget *main = Window(hist), *tool = Window(box);
  x.Send(Id(tool), "WM_CHANGE_STATE", {IconicState});  // as a window menu or key minimises
  QTest::qWait(500);
  const bool withMain = x.WmState(Id(main)) == IconicState;
  if (withMain) {
    x.Send(Id(main), "_NET_ACTIVE_WINDOW", {2, 0, 0});  // as a task bar restores
    EXPECT_TRUE(Eventually([&] { return x.WmState(Id(main)) == NormalState; }));
  }
  std::printf("the box minimised: %s, %s\n", withMain ? "with the history window" : "alone",
              hist->iChangBox->Checked() ? "shown again" : "hidden");
  EXPECT_TRUE(Eventually([&] {
    return x.Viewable(Id(tool)) == hist->iChangBox->Checked() &&
           box->Visible() == hist->iChangBox->Checked();
  }));
  EXPECT_TRUE(x.Viewable(Id(main)));
  for (int choice = 0; choice < 2; ++choice) {
    const bool shown = !hist->iChangBox->Checked();
    SCOPED_TRACE(shown ? "menu shows the box" : "menu hides the box");
    TQtAccess::Action(hist->iChangBox)->trigger();
    EXPECT_TRUE(Eventually([&] {
      return x.Viewable(Id(tool)) == shown && (!shown || x.WmState(Id(tool)) == NormalState);
    }));
    EXPECT_EQ(box->Visible(), shown);
    EXPECT_EQ(hist->iChangBox->Checked(), shown);
  }
}

// A message box that the window manager lets the user minimise (openbox
// offers it a minimise button whatever the box asks for, and takes the
// box's owners with it) comes back, with the keyboard, when the program is
// activated: through the history window (the window manager or Qt hand the
// focus on to the modal box), or through the box's own task-bar entry when
// there is no other window. The history window and the conversion box come
// back as they were.
TEST_F(WindowManagerTest, MinimisedMessageBoxComesBackWhenTheProgramIsActivated) {
  if (!x.WindowManagerRunning()) GTEST_SKIP() << "needs a window manager";
  const uint32_t NormalState = 1, IconicState = 3;
  QWidget *main = Window(hist), *tool = Window(box);
  const struct {
    const char *name;
    bool historyShown, boxShown;  // the conversion box
    std::function<void()> open;
  } cases[] = {
      {"Yes/No box over the history window, the history window activated", true, false,
       [] { Application->MessageBox("text", "ポロメ Ver0.1", MB_YESNO | MB_ICONWARNING); }},
      {"fault box of a row, the history window activated", true, false,
       [&] { EnterIn(hist, hist->Row(0).Expression, "1/0"); }},
      {"fault box over the conversion box, the history window activated", true, true,
       [&] { EnterIn(hist, hist->Row(1).Expression, "1/0"); }},
      {"error box of the conversion box, the history window activated", true, true,
       [&] { EnterIn(box, box->e10sin, "abc"); }},
      {"box alone, as the prompt, activated through its own entry", false, false,
       [] { Application->MessageBox("text", "ポロメ Ver0.1", MB_YESNO | MB_ICONWARNING); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    if (box->Visible() != c.boxShown) {
      TQtAccess::Action(hist->iChangBox)->trigger();
      ASSERT_TRUE(Eventually([&] { return x.Viewable(Id(tool)) == c.boxShown; }));
    }
    if (!c.historyShown) {
      hist->Hide();
      ASSERT_TRUE(Eventually([&] { return !x.Viewable(Id(main)); }));
    }
    bool seen = false;
    EachBox check([&](MessageDialog *message) {
      seen = true;
      EXPECT_TRUE(Eventually([&] { return x.InputFocus() == Id(message); }));
      x.Send(Id(message), "WM_CHANGE_STATE", {IconicState});
      const bool minimised =
          QTest::qWaitFor([&] { return x.WmState(Id(message)) == IconicState; }, 1000);
      std::printf("%s: %s, the history window %s\n", c.name,
                  minimised ? "minimised by the window manager" : "kept by the window manager",
                  x.WmState(Id(main)) == IconicState ? "minimised too" : "kept");
      x.Send(Id(c.historyShown ? main : message), "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0});
      EXPECT_TRUE(Eventually([&] {
        return x.Viewable(Id(message)) && x.WmState(Id(message)) == NormalState &&
               x.InputFocus() == Id(message);
      }));
      if (c.historyShown) {
        EXPECT_TRUE(x.Viewable(Id(main)));
        EXPECT_EQ(x.WmState(Id(main)), NormalState);
      }
      EXPECT_TRUE(Eventually([&] { return x.Viewable(Id(tool)) == c.boxShown; }));
      QTest::keyClick(message, message->Buttons().size() > 1 ? Qt::Key_N : Qt::Key_Return);
    });
    c.open();
    EXPECT_TRUE(seen);
    if (!c.historyShown) {
      hist->Show();
      ASSERT_TRUE(Eventually([&] { return x.Viewable(Id(main)); }));
    }
  }
}

// F6 takes the keyboard to the conversion box, when it is shown, and back
// to the control that had it, in either window; real keys through the X
// server reach the window that F6 chose.
TEST_F(WindowManagerTest, F6MovesTheKeyboardBetweenTheWindows) {
  QWidget *main = Window(hist), *tool = Window(box);
  hist->Row(2).Expression->SetFocus();
  ASSERT_TRUE(Eventually([&] { return x.InputFocus() == Id(main); }));
  const auto key = [](const char *keys) {
    EXPECT_EQ(std::system((std::string("xdotool key --clearmodifiers ") + keys).c_str()), 0);
  };
  key("F6");  // the box is hidden: nothing moves
  QTest::qWait(200);
  EXPECT_EQ(x.InputFocus(), Id(main));
  EXPECT_EQ(FocusIn(hist), TQtAccess::Widget(hist->Row(2).Expression));

  ShowBox();
  box->eHex->SetFocus();
  const struct {
    const char *keys;
    QWidget *window;
    TControl *control;
  } steps[] = {
      {"F6", main, hist->Row(2).Expression},
      {"F6", tool, box->eHex},
      {"shift+F6", main, hist->Row(2).Expression},
      {"shift+F6", tool, box->eHex},
  };
  ASSERT_TRUE(Eventually([&] { return x.InputFocus() == Id(tool); }));
  for (const auto &s : steps) {
    SCOPED_TRACE(s.keys);
    key(s.keys);
    EXPECT_TRUE(Eventually([&] {
      return x.InputFocus() == Id(s.window) && QApplication::activeWindow() == s.window &&
             QApplication::focusWidget() == TQtAccess::Widget(s.control);
    }));
  }
  key("4 1 Return");  // typed into the box, which converts
  EXPECT_TRUE(Eventually([&] { return box->e10sin->Text() == "65"; }));
}

// The windows open at their designed places wherever they fit there, frame
// included, on the screen's available area, and are moved onto it
// otherwise (a 640x480 screen); the history window cannot be made smaller
// than its designed client area.
TEST_F(WindowManagerTest, WindowsOpenOnTheScreen) {
  ShowBox();
  const QRect area = x.WorkArea();
  const int bar = TQtAccess::MenuBar(hist)->height();
  const struct {
    const char *name;
    QWidget *window;
    QPoint designed;
  } cases[] = {
      {"history window", Window(hist), {270, 167}},
      {"conversion box", Window(box), {392, 350}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    QRect frame;
    // Until the window manager has framed it and the program has placed it.
    (void)QTest::qWaitFor(
        [&] {
          frame = x.Frame(Id(c.window));
          return area.contains(frame) || frame.topLeft() == c.designed;
        },
        2000);
    QTest::qWait(200);
    frame = x.Frame(Id(c.window));
    const bool fits = area.contains(QRect(c.designed, frame.size()));
    std::printf("%s: %d,%d %dx%d on %dx%d, %s\n", c.name, frame.x(), frame.y(), frame.width(),
                frame.height(), area.width(), area.height(), fits ? "fits" : "moved");
    if (fits) {
      EXPECT_EQ(frame.topLeft(), c.designed);
    } else {
      EXPECT_TRUE(area.contains(frame));
    }
  }
  // WM_NORMAL_HINTS: flags, x, y, width, height, min width, min height, ...
  const std::vector<uint32_t> hints = x.Property(Id(Window(hist)), "WM_NORMAL_HINTS");
  const uint32_t MinSize = 1 << 4;
  ASSERT_GE(hints.size(), 7u);
  EXPECT_TRUE(hints[0] & MinSize);
  EXPECT_EQ(hints[5], 450u);
  EXPECT_EQ(hints[6], static_cast<uint32_t>(326 + bar));
}

// The legacy window name (WM_NAME) reads as the title, as tools read it,
// in the C locale as in a UTF-8 one; _NET_WM_NAME is the title in UTF-8.
TEST_F(WindowManagerTest, LegacyWindowNamesReadAsTheTitles) {
  ShowBox();
  const auto expectNames = [&](QWidget *w, const std::string &title) {
    EXPECT_TRUE(Eventually([&] {
      return x.Bytes(Id(w), "_NET_WM_NAME") == title && x.WmName(Id(w)) == title;
    })) << "WM_NAME reads as \""
        << x.WmName(Id(w)) << "\"";
  };
  {
    SCOPED_TRACE("history window");
    expectNames(Window(hist), "ポロメ Ver0.1");
  }
  {
    SCOPED_TRACE("conversion box");
    expectNames(Window(box), "変換ボックス");
  }
  {
    SCOPED_TRACE("history window, caption changed");
    hist->SetCaption("履歴 ①");
    expectNames(Window(hist), "履歴 ①");
    hist->SetCaption("ポロメ Ver0.1");
    expectNames(Window(hist), "ポロメ Ver0.1");
  }
  for (const char *title : {"ポロメ Ver0.1", "porome", "Größe"}) {
    SCOPED_TRACE(std::string("message box ") + title);
    bool seen = false;
    EachBox check([&](MessageDialog *message) {
      seen = true;
      expectNames(message, title);
      QTest::keyClick(message, Qt::Key_Return);
    });
    Application->MessageBox("text", title, MB_OK);
    EXPECT_TRUE(seen);
  }
}

// A further instance of the program opens its windows beside the first
// instance's, and a third beside both, each on the screen: none hides
// another's title bar. The other instances are this test program again
// (InstanceHolder), a program of the same name.
TEST_F(WindowManagerTest, FurtherInstancesOpenBesideTheFirst) {
  ShowBox();
  QTest::qWait(300);  // placed and framed
  const QRect area = x.WorkArea();
  std::vector<QRect> mains{x.Frame(Id(Window(hist)))}, boxes{x.Frame(Id(Window(box)))};
  std::vector<std::unique_ptr<QProcess>> others;
  for (int i = 0; i < 2; ++i) {
    auto &other = others.emplace_back(std::make_unique<QProcess>());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("POROME_WM_HOLD"), QStringLiteral("1"));
    other->setProcessEnvironment(env);
    other->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    other->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=InstanceHolder.*")});
    ASSERT_TRUE(other->waitForStarted());
    QByteArray out;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          out += other->readAllStandardOutput();
          return out.contains("ready\n");
        },
        20000))
        << out.constData();
    const std::vector<uint32_t> main = x.WindowsOf(other->processId(), "ポロメ Ver0.1"),
                                tool = x.WindowsOf(other->processId(), "変換ボックス");
    ASSERT_EQ(main.size(), 1u);
    ASSERT_EQ(tool.size(), 1u);
    mains.push_back(x.Frame(main[0]));
    boxes.push_back(x.Frame(tool[0]));
  }
  for (const auto &[name, frames] : {std::pair{"history windows", mains}, {"boxes", boxes}}) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
      SCOPED_TRACE(std::string(name) + " of instance " + std::to_string(i + 1));
      std::printf("%s of instance %zu: %d,%d\n", name, i + 1, frames[i].x(), frames[i].y());
      EXPECT_TRUE(area.contains(frames[i]));
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_GE(std::max(std::abs(frames[i].x() - frames[j].x()),
                           std::abs(frames[i].y() - frames[j].y())),
                  20)
            << "on instance " << j + 1 << "'s";
    }
  }
  for (auto &other : others) {
    other->closeWriteChannel();
    EXPECT_TRUE(other->waitForFinished(10000));
    EXPECT_EQ(other->exitCode(), 0);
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
         const uint32_t pager = 2;  // the request's source: a pager or task bar
         d.Send(Id(w), "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, pager});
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

// The windows of another instance, for FurtherInstancesOpenBesideTheFirst,
// which runs this program again with POROME_WM_HOLD set: shown and placed
// as at start-up, the box shown from the menu; "ready" once they are on the
// screen, kept until the standard input closes.
TEST(InstanceHolder, KeepsItsWindowsUntilTheInputCloses) {
  if (!qEnvironmentVariableIsSet("POROME_WM_HOLD")) GTEST_SKIP() << "another instance's part";
  {
    BoxAnswerer answer({Qt::Key_Y});
    Application->CreateForm(HistForm);
  }
  Application->CreateForm(fmChangBox);
  HistForm->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(TQtAccess::Window(HistForm)));
  TQtAccess::Action(HistForm->iChangBox)->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(TQtAccess::Window(fmChangBox)));
  QTest::qWait(300);  // placed and framed
  std::printf("ready\n");
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  delete fmChangBox;
  fmChangBox = nullptr;
  delete HistForm;
  HistForm = nullptr;
}

// Every message box belongs to the program's topmost window (the report box
// of the mathematics functions to none) and is modal to the whole program.
// When another window of the program is activated while it is open (a click
// into it, or what a task bar does), the box is raised and has the keyboard
// again, so that the next key answers it.
TEST_F(WindowManagerTest, MessageBoxesTakeTheKeyboardBackWhenTheProgramIsActivated) {
  const struct {
    const char *name;
    bool boxShown;  // the conversion box
    std::function<void()> open;
    std::vector<bool> owned;  // of each box in turn
  } cases[] = {
      {"fault box, 1/0 in a row",
       true,
       [&] { EnterIn(hist, hist->Row(0).Expression, "1/0"); },
       {true}},
      {"error box of the conversion box", true, [&] { EnterIn(box, box->e10sin, "abc"); }, {true}},
      {"report box, then the conversion-error box, log(0) in a row",
       true,
       [&] { EnterIn(hist, hist->Row(1).Expression, "log(0)"); },
       {false, true}},
      {"fault box with the conversion box hidden",
       false,
       [&] { EnterIn(hist, hist->Row(2).Expression, "0/0"); },
       {true}},
  };
  ShowBox();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    if (box->Visible() != c.boxShown) {
      TQtAccess::Action(hist->iChangBox)->trigger();
      ASSERT_TRUE(Eventually([&] { return x.Viewable(Id(Window(box))) == c.boxShown; }));
    }
    // The window that the box belongs to, and the one that is activated.
    QWidget *top = c.boxShown ? Window(box) : Window(hist);
    std::size_t seen = 0;
    EachBox check([&](MessageDialog *message) {
      const bool owned = seen < c.owned.size() && c.owned[seen];
      ++seen;
      EXPECT_EQ(message->parentWidget(), owned ? top : nullptr);
      EXPECT_EQ(message->windowModality(), Qt::ApplicationModal);
      EXPECT_TRUE(Eventually([&] { return x.InputFocus() == Id(message); }));

      // A click into the other window, where the box does not cover it.
      const QRect other = top->frameGeometry().adjusted(4, 4, -4, -4);
      const QRect covered = message->frameGeometry();
      const QPoint spots[] = {{other.center().x(), other.top()},
                              {other.left(), other.center().y()},
                              {other.right(), other.center().y()},
                              {other.center().x(), other.bottom()},
                              other.bottomLeft(),
                              other.bottomRight()};
      const QPoint *spot = std::find_if(std::begin(spots), std::end(spots),
                                        [&](const QPoint &p) { return !covered.contains(p); });
      ASSERT_NE(spot, std::end(spots));
      const std::string click = "xdotool mousemove " + std::to_string(spot->x()) + " " +
                                std::to_string(spot->y()) + " click 1";
      EXPECT_EQ(std::system(click.c_str()), 0);
      EXPECT_TRUE(Eventually([&] {
        return x.InputFocus() == Id(message) && QApplication::activeWindow() == message &&
               Level(message) > Level(top);
      })) << "focus "
          << x.InputFocus() << ", box " << Id(message) << ", other " << Id(top);
      // The next key typed answers the box.
      EXPECT_EQ(std::system("xdotool key --clearmodifiers Return"), 0);
      EXPECT_TRUE(Eventually([&] { return !message->isVisible(); }));
      if (message->isVisible()) QTest::keyClick(message, Qt::Key_Return);
    });
    c.open();
    EXPECT_EQ(seen, c.owned.size());
  }
}

}  // namespace
