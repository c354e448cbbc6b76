// Private to qt/: what the application object sets up around the Qt
// application itself: whether a display can be opened at all, Qt's own
// texts in Japanese, and the program's icon.
#pragma once

#include <memory>
#include <string>
#include <vector>

class QApplication;
class QWidget;
class TForm;

// The platforms that the program asks Qt for when the user has chosen none
// (QT_QPA_PLATFORM unset or empty): X11 whenever an X display opens (on a
// Wayland desktop, its XWayland), where window positions and the conversion
// box's staying on top hold; else native Wayland.
inline constexpr const char *PreferredPlatforms = "xcb;wayland";

// The command line that Qt is given: the program's path and, when the user
// has chosen no platform, "-platform" PreferredPlatforms. Qt keeps
// pointers into it: it must outlive the application.
class QtArguments {
public:
  explicit QtArguments(const std::string &program);
  QtArguments(const QtArguments &) = delete;
  QtArguments &operator=(const QtArguments &) = delete;
  char **argv() { return pointers_.data(); }
  int argc = 0;

private:
  std::vector<std::string> strings_;
  std::vector<char *> pointers_;
};

// Starts the Qt application on the first platform of the list that Qt
// itself can start (the user's QT_QPA_PLATFORM, else PreferredPlatforms),
// with one connection to the display: Qt's own. When Qt reports that no
// platform could be started, prints one line on standard error and ends
// the process with status 1, for example
//   porome: cannot open the display: DISPLAY is not set; WAYLAND_DISPLAY is
//   not set and no Wayland compositor is running
// (one line). From then on, when the connection to the display breaks while
// the program runs, prints one line instead of Qt's and ends the process
// with status 1:
//   porome: lost the connection to the display ":5"
// Qt's other messages are passed on to the handler that was installed
// before, but for two warnings that tell the user of nothing they could do
// (XDG_RUNTIME_DIR unset; the X server not taking the clipboard's owner).
// Without a session bus (DBUS_SESSION_BUS_ADDRESS unset), the program uses
// the user's bus in XDG_RUNTIME_DIR when there is one and no bus otherwise:
// it never has libdbus start one, which would outlive it.
std::unique_ptr<QApplication> StartQtApplication(const std::string &program, QtArguments &args);

// Destroys the Qt application. On Wayland, Qt 6.8's teardown can wait
// forever for its event thread (about once in 40 ends on a busy machine);
// when it has not returned within 3 s, the process ends there with status
// 0, the status of the ending that was under way.
void ReleaseQtApplication(std::unique_ptr<QApplication> &app);

// The keyboard from an answered prompt to the window that follows it, so
// that keys typed right after the answer reach that window in order,
// however fast they come. HandKeyboardOver, called when the answer has been
// chosen and before the box closes: from then on every key event that the
// program receives is kept, not delivered; the form's window is shown
// (behind the box) and, on X11, given the keyboard as soon as the X server
// shows it; then the box is hidden. DeliverKeptKeys, called when the form's
// construction has ended: the kept keys go to the window's focus widget in
// the order typed (dropped when window is nullptr), and keys are delivered
// as usual again. Nothing happens when no keys are being kept.
void HandKeyboardOver(QWidget *box, TForm *form);
void DeliverKeptKeys(QWidget *window);

// Installs Qt's Japanese translation (qtbase_ja.qm in Qt's translations
// folder) for every locale, so that the texts that Qt itself supplies (the
// edits' context menus, shortcuts, standard dialogs) are Japanese. Does
// nothing when the file is missing. Call once the Qt application exists.
void InstallQtTranslation();

// Sets the application's window icon from the PNG files in the program's
// resource folder ":/application/icon" (one file a size), when the program
// has that folder. Call once the Qt application exists.
void InstallApplicationIcon();
