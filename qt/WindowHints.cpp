// Window-manager hints on X11, through Qt's own connection to the display.
#include "qt/WindowHints.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef POROME_HAVE_XCB
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

xcb_atom_t Atom(xcb_connection_t *c, const char *name) {
  xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

}  // namespace
#endif

void SkipTaskbar(QWidget *window) {
#ifdef POROME_HAVE_XCB
  // Only on the xcb platform: the offscreen one may answer with a display
  // connection of its own (for OpenGL) that has no windows of ours.
  if (window == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t *c = x11 != nullptr ? x11->connection() : nullptr;
  if (c == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t state = Atom(c, "_NET_WM_STATE"), skip = Atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
  if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE) return;
  if (window->isVisible()) {
    // Mapped: asked of the window manager, which may have dropped the
    // property while it let go of the window when it was last hidden.
    const bool onTop = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = state;
    event.data.data32[0] = 1;  // add
    event.data.data32[1] = skip;
    event.data.data32[2] =
        onTop ? Atom(c, "_NET_WM_STATE_ABOVE") : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    event.data.data32[3] = 1;  // from an application
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
    return;
  }
  // Hidden: the states already asked for (Qt adds its own to them when it
  // maps the window) and this one.
  std::vector<xcb_atom_t> states;
  xcb_get_property_reply_t *reply =
      xcb_get_property_reply(c, xcb_get_property(c, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
  if (reply != nullptr && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
    const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
    states.assign(values, values + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  if (std::find(states.begin(), states.end(), skip) == states.end()) states.push_back(skip);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(states.size()), states.data());
  xcb_flush(c);
#else
  (void)window;
#endif
}
