// The message boxes that the window tests on the Win32 back-end meet: every
// box (a dialog of class #32770) that opens on the test's thread is handed
// to the test to read and answer once it waits for the user, and the button
// it answers with is clicked.
//
// When a box's dialog has made its controls, a message is posted to it;
// the box's own modal loop takes it, which happens only once the box waits
// for the user, and that is when the box is read. Reading it earlier would
// see what wine has not finished: it sets the texts and the default
// button's focus at different points of making the box from one version to
// the next (wine 10 focuses the first button, はい, before the default).
#pragma once

#include <windows.h>

#include <string>

// What the test does with a box that waits for the user: reads it and
// gives the id of the button that answers it (IDOK, IDYES, ...). focused is
// the id of the box's button with the keyboard, its default (0: none).
using TBoxAnswer = int (*)(HWND box, int focused);

// WatchBoxes hooks the calling thread's boxes for answer (once: a later
// call changes the answer alone); StopWatchingBoxes removes the hooks.
void WatchBoxes(TBoxAnswer answer);
void StopWatchingBoxes();

std::wstring WindowText(HWND window);
// The box's message: its longest static text.
std::wstring BoxText(HWND box);
