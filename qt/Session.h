// Private to platform/qt: what the application object sets up around the Qt
// application itself: whether a display can be opened at all, Qt's own
// texts in Japanese, and the program's icon.
#pragma once

#include <string>

// Whether the window system that Qt will use can be reached, decided before
// Qt is started (Qt ends the process with an abort when it cannot open its
// display). Qt's choice is followed: QT_QPA_PLATFORM when it is set (a list
// separated by ";", each entry a platform name with options after ":"),
// else Wayland where XDG_SESSION_TYPE says so, and X (xcb) in every case.
// An X entry counts when its display (DISPLAY) accepts a connection, a
// Wayland entry when WAYLAND_DISPLAY is set or the default socket exists,
// any other platform (offscreen, vnc, ...) always. When none counts, returns
// false and sets fault to one line for standard error, such as
//   porome: cannot open the display: DISPLAY is not set
bool DisplayReachable(const std::string &program, std::string &fault);

// Installs Qt's Japanese translation (qtbase_ja.qm in Qt's translations
// folder) for every locale, so that the texts that Qt itself supplies (the
// edits' context menus, shortcuts, standard dialogs) are Japanese. Does
// nothing when the file is missing. Call once the Qt application exists.
void InstallQtTranslation();

// Sets the application's window icon from the PNG files in the program's
// resource folder ":/application/icon" (one file a size), when the program
// has that folder. Call once the Qt application exists.
void InstallApplicationIcon();
