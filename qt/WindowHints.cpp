// Window-manager hints on X11, through Qt's own connection to the display.
#include "qt/WindowHints.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef POROME_HAVE_XCB
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace {

xcb_atom_t InternAtom(xcb_connection_t *c, const char *name) {
  xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// Qt's connection to the X display, on the xcb platform only: the offscreen
// one may answer with a connection of its own (for OpenGL) that has no
// windows of ours.
QNativeInterface::QX11Application *X11() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
}

struct FreeReply {
  void operator()(void *reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// The requests below are sent all at once and their replies read after:
// one round trip to the X server for each stage, however many windows.
std::vector<xcb_atom_t> InternAtoms(xcb_connection_t *c,
                                    std::initializer_list<const char *> names) {
  std::vector<xcb_intern_atom_cookie_t> asked;
  for (const char *name : names)
    asked.push_back(xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name));
  std::vector<xcb_atom_t> atoms;
  for (const xcb_intern_atom_cookie_t &cookie : asked) {
    ReplyPtr<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, cookie, nullptr));
    atoms.push_back(r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE));
  }
  return atoms;
}

xcb_get_property_cookie_t AskProperty(xcb_connection_t *c, xcb_window_t window,
                                      xcb_atom_t property) {
  return xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096);
}

// A property's bytes (empty when it is not set).
std::string PropertyBytes(xcb_connection_t *c, xcb_get_property_cookie_t asked) {
  ReplyPtr<xcb_get_property_reply_t> r(xcb_get_property_reply(c, asked, nullptr));
  if (!r) return {};
  const auto *bytes = static_cast<const char *>(xcb_get_property_value(r.get()));
  return std::string(bytes, static_cast<std::size_t>(xcb_get_property_value_length(r.get())));
}

std::vector<uint32_t> PropertyValues(xcb_connection_t *c, xcb_get_property_cookie_t asked) {
  ReplyPtr<xcb_get_property_reply_t> r(xcb_get_property_reply(c, asked, nullptr));
  if (!r || r->format != 32) return {};
  const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(r.get()));
  return std::vector<uint32_t>(v, v + xcb_get_property_value_length(r.get()) / 4);
}

// The root's mapped children: the top-level windows when no window manager
// runs.
std::vector<uint32_t> MappedChildren(xcb_connection_t *c, xcb_window_t root) {
  std::vector<uint32_t> mapped;
  ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
  if (!tree) return mapped;
  const xcb_window_t *children = xcb_query_tree_children(tree.get());
  std::vector<xcb_get_window_attributes_cookie_t> asked;
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
    asked.push_back(xcb_get_window_attributes(c, children[i]));
  for (std::size_t i = 0; i < asked.size(); ++i) {
    ReplyPtr<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c, asked[i], nullptr));
    if (a && a->map_state == XCB_MAP_STATE_VIEWABLE) mapped.push_back(children[i]);
  }
  return mapped;
}

}  // namespace
#endif

void SkipTaskbar(QWidget *window) {
#ifdef POROME_HAVE_XCB
  QNativeInterface::QX11Application *x11 = window != nullptr ? X11() : nullptr;
  xcb_connection_t *c = x11 != nullptr ? x11->connection() : nullptr;
  if (c == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t state = InternAtom(c, "_NET_WM_STATE"),
                   skip = InternAtom(c, "_NET_WM_STATE_SKIP_TASKBAR");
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
        onTop ? InternAtom(c, "_NET_WM_STATE_ABOVE") : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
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

std::vector<QRect> OtherInstancesWindowsOnDisplay(QWidget *window) {
  std::vector<QRect> places;
#ifdef POROME_HAVE_XCB
  QNativeInterface::QX11Application *x11 = X11();
  xcb_connection_t *c = x11 != nullptr ? x11->connection() : nullptr;
  if (c == nullptr || window == nullptr || !window->testAttribute(Qt::WA_WState_Created))
    return places;
  const auto self = static_cast<xcb_window_t>(window->winId());
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const std::vector<xcb_atom_t> atoms = InternAtoms(
      c, {"_NET_WM_NAME", "_NET_FRAME_EXTENTS", "_NET_SUPPORTING_WM_CHECK", "_NET_CLIENT_LIST"});
  const xcb_atom_t wmClass = XCB_ATOM_WM_CLASS, name = atoms[0], extents = atoms[1];
  // This window's class and name, and the windows that the window manager
  // manages, minimised ones included (without one: the mapped windows).
  const xcb_get_property_cookie_t ownClassAsked = AskProperty(c, self, wmClass),
                                  ownNameAsked = AskProperty(c, self, name),
                                  checkAsked = AskProperty(c, root, atoms[2]),
                                  listAsked = AskProperty(c, root, atoms[3]);
  const std::string ownClass = PropertyBytes(c, ownClassAsked);
  const std::string ownName = PropertyBytes(c, ownNameAsked);
  const bool managed = !PropertyValues(c, checkAsked).empty();
  std::vector<uint32_t> clients = PropertyValues(c, listAsked);
  if (ownClass.empty()) return places;
  if (!managed) clients = MappedChildren(c, root);
  // Those of the same class and name.
  std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> named;
  clients.erase(std::remove(clients.begin(), clients.end(), self), clients.end());
  for (const uint32_t other : clients)
    named.emplace_back(AskProperty(c, other, wmClass), AskProperty(c, other, name));
  std::vector<uint32_t> same;
  for (std::size_t i = 0; i < clients.size(); ++i) {
    const bool sameClass = PropertyBytes(c, named[i].first) == ownClass;
    if (PropertyBytes(c, named[i].second) == ownName && sameClass) same.push_back(clients[i]);
  }
  // Their frames on the root window.
  struct Asked {
    xcb_get_geometry_cookie_t geometry;
    xcb_translate_coordinates_cookie_t origin;
    xcb_get_property_cookie_t frame;
  };
  std::vector<Asked> asked;
  for (const uint32_t other : same)
    asked.push_back({xcb_get_geometry(c, other), xcb_translate_coordinates(c, other, root, 0, 0),
                     AskProperty(c, other, extents)});
  // X's pixels to the window's (device-independent) ones.
  const qreal ratio = window->devicePixelRatioF() > 0 ? window->devicePixelRatioF() : 1.0;
  for (const Asked &a : asked) {
    ReplyPtr<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, a.geometry, nullptr));
    ReplyPtr<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, a.origin, nullptr));
    std::vector<uint32_t> frame = PropertyValues(c, a.frame);  // left, right, top, bottom
    if (!g || !at) continue;
    frame.resize(4, 0);
    const QRect device(at->dst_x - static_cast<int>(frame[0]),
                       at->dst_y - static_cast<int>(frame[2]),
                       g->width + static_cast<int>(frame[0] + frame[1]),
                       g->height + static_cast<int>(frame[2] + frame[3]));
    places.emplace_back(qRound(device.x() / ratio), qRound(device.y() / ratio),
                        qRound(device.width() / ratio), qRound(device.height() / ratio));
  }
#else
  (void)window;
#endif
  return places;
}

std::optional<QMargins> FrameExtents(QWidget *window) {
#ifdef POROME_HAVE_XCB
  QNativeInterface::QX11Application *x11 = window != nullptr ? X11() : nullptr;
  xcb_connection_t *c = x11 != nullptr ? x11->connection() : nullptr;
  if (c == nullptr || !window->testAttribute(Qt::WA_WState_Created)) return std::nullopt;
  const std::vector<uint32_t> e =
      PropertyValues(c, AskProperty(c, static_cast<xcb_window_t>(window->winId()),
                                    InternAtom(c, "_NET_FRAME_EXTENTS")));
  if (e.size() != 4) return std::nullopt;
  const qreal ratio = window->devicePixelRatioF() > 0 ? window->devicePixelRatioF() : 1.0;
  const auto at = [&](std::size_t i) { return qRound(static_cast<int>(e[i]) / ratio); };
  return QMargins(at(0), at(2), at(1), at(3));  // left, right, top, bottom on X
#else
  (void)window;
  return std::nullopt;
#endif
}

void SetLegacyWindowName(QWidget *window) {
#ifdef POROME_HAVE_XCB
  QNativeInterface::QX11Application *x11 = X11();
  Display *display = x11 != nullptr ? x11->display() : nullptr;
  if (display == nullptr || window == nullptr || !window->testAttribute(Qt::WA_WState_Created))
    return;
  QByteArray title = window->windowTitle().toUtf8();
  char *list[] = {title.data()};
  XTextProperty text{};
  // From UTF-8 whatever the locale is; characters that no encoding of
  // compound text holds become "?".
  if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &text) < 0) return;
  XSetWMName(display, static_cast<Window>(window->winId()), &text);
  XFree(text.value);
  XFlush(display);
#else
  (void)window;
#endif
}
