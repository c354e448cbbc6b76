// Starting Qt on a display, Qt's Japanese texts and the program's icon.
#include "qt/Session.h"

#include "components/Forms.h"
#include "qt/QtAccess.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#if defined(POROME_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace {

std::string Environment(const char *name) {
  const char *value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The platform names of a list as Qt reads it: "wayland;xcb:opt" gives
// wayland, xcb.
std::vector<std::string> PlatformNames(const std::string &list) {
  std::vector<std::string> names;
  std::string_view rest = list;
  while (!rest.empty()) {
    const std::size_t semicolon = rest.find(';');
    std::string_view entry = rest.substr(0, semicolon);
    rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
    entry = entry.substr(0, entry.find(':'));
    if (!entry.empty()) names.emplace_back(entry);
  }
  return names;
}

// The platforms of Qt's own report that no platform could be started, from
// its line "Available platform plugins are: minimal, offscreen, xcb.".
std::vector<std::string> AvailablePlatforms(const std::string &report) {
  static const std::string Lead = "Available platform plugins are: ";
  std::vector<std::string> names;
  const std::size_t at = report.find(Lead);
  if (at == std::string::npos) return names;
  std::string_view rest = std::string_view(report).substr(at + Lead.size());
  rest = rest.substr(0, rest.find_first_of(".\n"));
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    std::string_view name = rest.substr(0, comma);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    if (!name.empty()) names.emplace_back(name);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  return names;
}

// Why one platform did not start, for the one line:
//   xcb, DISPLAY unset           DISPLAY is not set
//   xcb, DISPLAY=:9              the X display ":9" does not open
//   wayland, plugin missing      Qt's Wayland plugin is not installed (qt6-wayland)
//   wayland, WAYLAND_DISPLAY=w1  no Wayland compositor at "w1"
std::string WhyNotStarted(const std::string &name, const std::vector<std::string> &available) {
  const bool installed = std::find(available.begin(), available.end(), name) != available.end();
  if (name == "xcb") {
    if (!installed) return "Qt's X11 plugin is not installed (libqt6gui6)";
    const std::string display = Environment("DISPLAY");
    if (display.empty()) return "DISPLAY is not set";
    return "the X display \"" + display + "\" does not open";
  }
  if (name.rfind("wayland", 0) == 0) {
    if (!installed) return "Qt's Wayland plugin is not installed (qt6-wayland)";
    const std::string socket = Environment("WAYLAND_DISPLAY");
    if (socket.empty()) return "WAYLAND_DISPLAY is not set and no Wayland compositor is running";
    return "no Wayland compositor at \"" + socket + "\"";
  }
  if (!installed) return "Qt has no platform \"" + name + "\"";
  return "Qt's platform \"" + name + "\" did not start";
}

// A D-Bus address of the bytes of path, for libdbus: each byte that an
// address may not hold as it is written as %XX.
std::string BusAddressOf(const std::string &path) {
  static const char Hex[] = "0123456789abcdef";
  std::string address = "unix:path=";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                       std::string_view("-_/.\\*").find(c) != std::string_view::npos;
    if (plain) {
      address += c;
    } else {
      address += '%';
      address += Hex[byte >> 4];
      address += Hex[byte & 15];
    }
  }
  return address;
}

// Without a session bus (DBUS_SESSION_BUS_ADDRESS unset: su, sudo, ssh -X,
// a container) libdbus would start one at Qt's first use of the bus
// (dbus-launch --autolaunch, which writes ~/.dbus/session-bus/ and leaves a
// dbus-daemon running after the program has ended). The program starts
// nothing that outlives it: the address is set, which is libdbus's way of
// not autolaunching. It is the user's bus in the runtime folder when there
// is one (where libdbus would have looked itself), else an address that
// connects nowhere, and Qt goes on without a bus: no screen reader could be
// listening on a bus that the program started itself anyway.
void KeepToTheSessionBus() {
  if (!Environment("DBUS_SESSION_BUS_ADDRESS").empty()) return;
  const std::string runtime = Environment("XDG_RUNTIME_DIR");
  const std::string socket = runtime + "/bus";
  struct stat info = {};
  const bool userBus = !runtime.empty() && stat(socket.c_str(), &info) == 0 &&
                       S_ISSOCK(info.st_mode) && info.st_uid == getuid();
  setenv("DBUS_SESSION_BUS_ADDRESS", userBus ? BusAddressOf(socket).c_str() : "disabled:", 1);
}

// Qt's messages while the application is started and while it runs.
struct QtMessages {
  QtMessageHandler previous = nullptr;
  std::string program;
  std::vector<std::string> platforms;  // the list that Qt tries, in order
  bool starting = false;
  struct Held {
    QtMsgType type;
    const char *category;
    QString text;
  };
  std::vector<Held> held;  // what Qt said while starting
  // Standard error while Qt starts: what the libraries below Qt write there
  // themselves (libwayland: "XDG_RUNTIME_DIR is invalid or not set") goes
  // to a file instead, and the real one is kept here.
  int savedStderr = -1;
  std::FILE *captured = nullptr;
  // Set by the thread that found the display lost and ends the process.
  std::atomic<bool> lost{false};
};

QtMessages Messages;

void CaptureStderr() {
  std::fflush(stderr);
  Messages.captured = std::tmpfile();
  if (Messages.captured == nullptr) return;
  Messages.savedStderr = dup(2);
  if (Messages.savedStderr < 0 || dup2(fileno(Messages.captured), 2) < 0) {
    if (Messages.savedStderr >= 0) close(Messages.savedStderr);
    Messages.savedStderr = -1;
    std::fclose(Messages.captured);
    Messages.captured = nullptr;
  }
}

// Gives standard error back; what was written to it meanwhile is passed on
// when pass is set, else dropped.
void RestoreStderr(bool pass) {
  if (Messages.captured == nullptr) return;
  std::fflush(stderr);
  dup2(Messages.savedStderr, 2);
  close(Messages.savedStderr);
  Messages.savedStderr = -1;
  if (pass) {
    std::rewind(Messages.captured);
    char buffer[512];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, Messages.captured)) > 0)
      std::fwrite(buffer, 1, n, stderr);
  }
  std::fclose(Messages.captured);
  Messages.captured = nullptr;
}

[[noreturn]] void EndWithLine(const std::string &line) {
  RestoreStderr(false);
  const std::string text = Messages.program + ": " + line + "\n";
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = write(2, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  std::_Exit(1);
}

[[noreturn]] void WaitForTheEnd() {
  for (;;) pause();
}

// Whether the connection to the display has broken: Qt reports that with a
// warning and then ends the process itself.
bool DisplayConnectionBroken(const QString &text) {
  if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
#if defined(POROME_HAVE_XCB)
    auto *x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr && x11->connection() != nullptr &&
           xcb_connection_has_error(x11->connection()) != 0;
#else
    return text.startsWith(QStringLiteral("The X11 connection broke"));
#endif
  }
  if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
    return text.startsWith(QStringLiteral("The Wayland connection"));
  return false;
}

// Qt's warnings that tell the user of nothing they could do, about what
// changes nothing in what the program does: not shown (the beginnings of
// their texts). Every other message of Qt's is passed on.
const char *const Unactionable[] = {
    // XDG_RUNTIME_DIR unset (su, sudo, a container): the program keeps no
    // files there, and Qt makes do with a folder of its own.
    "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ",
    // The X server did not take the clipboard's new owner (qt.qpa.clipboard),
    // as when the display is going away.
    "QXcbClipboard::setMimeData: Cannot set X11 selection owner",
};

bool IsUnactionable(QtMsgType type, const QString &text) {
  if (type != QtWarningMsg) return false;
  return std::any_of(std::begin(Unactionable), std::end(Unactionable),
                     [&text](const char *start) { return text.startsWith(QLatin1String(start)); });
}

void OnQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
  if (IsUnactionable(type, text)) return;
  if (Messages.starting) {
    if (type == QtFatalMsg) {  // no platform could be started
      const std::vector<std::string> available = AvailablePlatforms(text.toStdString());
      std::string line = "cannot open the display: ";
      for (std::size_t i = 0; i < Messages.platforms.size(); ++i)
        line += (i > 0 ? "; " : "") + WhyNotStarted(Messages.platforms[i], available);
      if (Messages.platforms.empty()) line += "Qt could start no platform";
      EndWithLine(line);
    }
    Messages.held.push_back({type, context.category, text});
    return;
  }
  // Qt reports the lost display from more than one thread at once, and
  // ends the process itself right after its report: every report but the
  // first waits here while the first thread writes its line and ends it.
  if (Messages.lost.load()) WaitForTheEnd();
  if (type != QtDebugMsg && type != QtInfoMsg && qGuiApp != nullptr &&
      DisplayConnectionBroken(text)) {
    if (Messages.lost.exchange(true)) WaitForTheEnd();
    const std::string display = Environment(
        QGuiApplication::platformName() == QStringLiteral("xcb") ? "DISPLAY" : "WAYLAND_DISPLAY");
    EndWithLine("lost the connection to the display" +
                (display.empty() ? std::string() : " \"" + display + "\""));
  }
  if (Messages.previous != nullptr) Messages.previous(type, context, text);
}

}  // namespace

QtArguments::QtArguments(const std::string &program) {
  strings_.push_back(program);
  if (Environment("QT_QPA_PLATFORM").empty()) {
    strings_.emplace_back("-platform");
    strings_.emplace_back(PreferredPlatforms);
  }
  for (std::string &s : strings_) pointers_.push_back(s.data());
  pointers_.push_back(nullptr);
  argc = static_cast<int>(strings_.size());
}

std::unique_ptr<QApplication> StartQtApplication(const std::string &program, QtArguments &args) {
  const std::string chosen = Environment("QT_QPA_PLATFORM");
  Messages.program = program;
  Messages.platforms = PlatformNames(chosen.empty() ? PreferredPlatforms : chosen);
  Messages.held.clear();
  KeepToTheSessionBus();
  Messages.starting = true;
  CaptureStderr();
  QtMessageHandler previous = qInstallMessageHandler(&OnQtMessage);
  if (previous != &OnQtMessage) Messages.previous = previous;
  auto app = std::make_unique<QApplication>(args.argc, args.argv());
  Messages.starting = false;
  // What was said about the platforms that Qt tried before the one that
  // started is dropped; anything else is passed on.
  const bool first = Messages.platforms.empty() ||
                     QGuiApplication::platformName().toStdString() == Messages.platforms.front();
  RestoreStderr(first);
  for (const QtMessages::Held &m : Messages.held) {
    if (!first || Messages.previous == nullptr) break;
    const QMessageLogContext context(nullptr, 0, nullptr, m.category);
    Messages.previous(m.type, context, m.text);
  }
  Messages.held.clear();
  return app;
}

namespace {

// Keeps every key press from the moment of the answer on; no key event
// reaches a widget meanwhile.
class KeyKeeper : public QObject {
public:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease &&
        event->type() != QEvent::ShortcutOverride)
      return false;
    // Presses only: the program acts on them alone, and a release of a key
    // pressed at the box means nothing to the window.
    if (event->type() == QEvent::KeyPress) {
      const auto *k = static_cast<const QKeyEvent *>(event);
      kept.push_back(std::make_unique<QKeyEvent>(
          k->type(), k->key(), k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(),
          k->nativeModifiers(), k->text(), k->isAutoRepeat(), k->count()));
    }
    event->accept();
    return true;
  }
  std::vector<std::unique_ptr<QKeyEvent>> kept;
};

std::unique_ptr<KeyKeeper> Keeper;

#if defined(POROME_HAVE_XCB)
// Waits (at most a second) until the X server shows window, then gives it
// the keyboard: the keys typed from then on go to it, none to the desktop
// in between.
void FocusWhenViewable(QWidget *window) {
  auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  xcb_connection_t *c = x11->connection();
  const auto id = static_cast<xcb_window_t>(window->winId());
  for (int tries = 0; tries < 500; ++tries) {
    xcb_get_window_attributes_reply_t *a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    const bool viewable = a != nullptr && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    if (viewable) {
      xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
      std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
      return;
    }
    if (xcb_connection_has_error(c) != 0) return;
    usleep(2000);
  }
}
#endif

}  // namespace

void ReleaseQtApplication(std::unique_ptr<QApplication> &app) {
  if (app == nullptr) return;
  if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
    app.reset();
    return;
  }
  std::mutex mutex;
  std::condition_variable released;
  bool done = false;
  std::thread watch([&] {
    std::unique_lock<std::mutex> lock(mutex);
    if (!released.wait_for(lock, std::chrono::seconds(3), [&] { return done; })) {
      std::fflush(nullptr);
      std::_Exit(0);
    }
  });
  app.reset();
  {
    const std::lock_guard<std::mutex> lock(mutex);
    done = true;
  }
  released.notify_one();
  watch.join();
}

void HandKeyboardOver(QWidget *box, TForm *form) {
  if (Keeper == nullptr) {
    Keeper = std::make_unique<KeyKeeper>();
    qApp->installEventFilter(Keeper.get());
  }
  // A later N or Y at the closing box is a key for the window, not an answer.
  for (QWidget *child : box->findChildren<QWidget *>()) child->setEnabled(false);
  form->Show();
  QWidget *window = TQtAccess::Window(form);
  const bool x11 = QGuiApplication::platformName() == QStringLiteral("xcb");
#if defined(POROME_HAVE_XCB)
  if (x11) FocusWhenViewable(window);
#endif
  box->hide();
  // The keys sent to the box reach Qt before the window's focus-in, which
  // follows them: until Qt has handled that (at most half a second), the
  // box is kept, so that no key arrives for a box that no longer exists.
  QElapsedTimer waited;
  waited.start();
  do {
    QCoreApplication::processEvents();
    if (!x11 || QGuiApplication::focusWindow() == window->windowHandle()) break;
    usleep(1000);
  } while (waited.elapsed() < 500);
}

void DeliverKeptKeys(QWidget *window) {
  if (Keeper == nullptr) return;
  qApp->removeEventFilter(Keeper.get());
  std::unique_ptr<KeyKeeper> keeper = std::move(Keeper);
  if (window == nullptr) return;
  for (std::unique_ptr<QKeyEvent> &event : keeper->kept) {
    QWidget *focus = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QCoreApplication::sendEvent(focus, event.get());
  }
}

void InstallQtTranslation() {
  // One file, named exactly: no search through the locale's variants. The
  // file is mapped into memory, not read.
  auto *translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

void InstallApplicationIcon() {
  const QDir folder(QStringLiteral(":/application/icon"));
  const QStringList files = folder.entryList(QDir::Files, QDir::Name);
  if (files.isEmpty()) return;
  QIcon icon;
  for (const QString &file : files) icon.addFile(folder.filePath(file));
  QGuiApplication::setWindowIcon(icon);
}
