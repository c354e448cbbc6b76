// Window-manager hints that Qt has no call for. On X11 they are written as
// the window properties of the freedesktop.org window-manager conventions;
// on other platforms (and Qt's offscreen one) they do nothing.
#pragma once

#include <QMargins>
#include <QRect>

#include <optional>
#include <vector>

class QWidget;

// Asks the window manager to give the top-level window no task-bar entry of
// its own (_NET_WM_STATE_SKIP_TASKBAR). Call it right before each show (it
// sets the window's property) and right after it (it asks the window
// manager, together with staying on top when the window does): a window
// manager drops the states of a window that it lets go of when it is
// hidden, and may do so after the window is shown again.
void SkipTaskbar(QWidget *window);

// The places, frames included, of the other top-level windows on the
// display that belong to a program of the same name (WM_CLASS) and carry
// the same title (_NET_WM_NAME) as the window: the windows of a further
// instance's first instance. With a window manager these are the windows it
// manages, minimised ones included; without one the mapped windows. Empty
// on other platforms, or before the window has its native window.
std::vector<QRect> OtherInstancesWindowsOnDisplay(QWidget *window);

// The frame that the window manager put around the mapped window
// (_NET_FRAME_EXTENTS), in the window's pixels; nullopt when it does not say
// or off X.
std::optional<QMargins> FrameExtents(QWidget *window);

// Sets the legacy window name (WM_NAME) from the window's title so that it
// reads right in every locale: Latin-1 text as STRING, any other as
// COMPOUND_TEXT (Qt writes it in the encoding of the C library's locale,
// which garbles a Japanese title under LANG=C). _NET_WM_NAME, Qt's UTF-8
// name, is left as it is.
void SetLegacyWindowName(QWidget *window);
