// Window-manager hints that Qt has no call for. On X11 they are written as
// the window properties of the freedesktop.org window-manager conventions;
// on other platforms (and Qt's offscreen one) they do nothing.
#pragma once

class QWidget;

// Asks the window manager to give the top-level window no task-bar entry of
// its own (_NET_WM_STATE_SKIP_TASKBAR). Call it right before each show (it
// sets the window's property) and right after it (it asks the window
// manager, together with staying on top when the window does): a window
// manager drops the states of a window that it lets go of when it is
// hidden, and may do so after the window is shown again.
void SkipTaskbar(QWidget *window);
