// Window-manager hints that Qt has no call for. On X11 they are written as
// the window properties of the freedesktop.org window-manager conventions;
// on other platforms (and Qt's offscreen one) they do nothing.
#pragma once

class QWidget;

// Asks the window manager to give the top-level window no task-bar entry of
// its own (_NET_WM_STATE_SKIP_TASKBAR). Call while the window is hidden,
// before each show: window managers drop the state of a hidden window.
void SkipTaskbar(QWidget *window);
