// The display check, Qt's Japanese texts and the program's icon.
#include "qt/Session.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <sys/stat.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#if defined(POROME_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace {

std::string Environment(const char *name) {
  const char *value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string Lower(std::string text) {
  for (char &c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The platform names that Qt will try, in order: "wayland;xcb:opt" gives
// wayland, xcb.
std::vector<std::string> PlatformCandidates() {
  std::string list = Environment("QT_QPA_PLATFORM");
  if (list.empty()) {
    // Qt's default, moved to Wayland by a Wayland session (except on GNOME,
    // where Qt stays with X).
    list = "xcb";
    const bool gnome =
        Lower(Environment("XDG_CURRENT_DESKTOP")).find("gnome") != std::string::npos ||
        Lower(Environment("XDG_SESSION_DESKTOP")).find("gnome") != std::string::npos;
    if (Environment("XDG_SESSION_TYPE") == "wayland" && !gnome) list = "wayland;xcb";
  }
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

// Whether the X server named by DISPLAY accepts a connection.
bool XDisplayOpens() {
#if defined(POROME_HAVE_XCB)
  if (Environment("DISPLAY").empty()) return false;
  xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
  const bool opened = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return opened;
#else
  return true;  // left to Qt
#endif
}

// Whether a Wayland compositor may be there: WAYLAND_DISPLAY is set, or the
// default socket exists.
bool WaylandDisplayMayOpen() {
  if (!Environment("WAYLAND_DISPLAY").empty()) return true;
  const std::string runtime = Environment("XDG_RUNTIME_DIR");
  struct stat info;
  return !runtime.empty() && stat((runtime + "/wayland-0").c_str(), &info) == 0;
}

}  // namespace

bool DisplayReachable(const std::string &program, std::string &fault) {
  bool wantsX = false;
  for (const std::string &name : PlatformCandidates()) {
    if (name == "xcb") {
      if (XDisplayOpens()) return true;
      wantsX = true;
    } else if (name.rfind("wayland", 0) == 0) {
      if (WaylandDisplayMayOpen()) return true;
    } else {
      return true;  // offscreen, minimal, vnc, eglfs, ...: Qt's own matter
    }
  }
  const std::string display = Environment("DISPLAY");
  if (!wantsX)
    fault = program +
            ": cannot open the display: WAYLAND_DISPLAY is not set and no Wayland compositor is "
            "running";
  else if (display.empty())
    fault = program + ": cannot open the display: DISPLAY is not set";
  else
    fault = program + ": cannot open the display \"" + display + "\" named by DISPLAY";
  return false;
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
