// Handlers run guarded: an exception that escapes one goes to
// Application->HandleException, so that none ever reaches the toolkit.
#pragma once

#include "components/Application.h"
#include "components/Controls.h"

// Runs fn; an exception that escapes it goes to Application->HandleException.
template <class Fn>
void RunGuarded(TObject *sender, Fn &&fn) {
  try {
    fn();
  } catch (...) {
    try {
      if (Application != nullptr) Application->HandleException(sender);
    } catch (...) {
    }
  }
}

// Runs the control's OnClick handler, when one is bound, guarded.
template <class Control>
void FireClick(Control *control) {
  if (control->OnClick) RunGuarded(control, [control] { control->OnClick(control); });
}
