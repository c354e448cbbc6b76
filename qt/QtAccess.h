// The Qt objects behind the components' classes, for qt/ itself and for
// tests that drive the real widgets (key clicks, menus, boxes).
// Asking for a form's widgets creates them if the form has not been shown.
// Never include this from forms/ or app/.
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "components/Controls.h"
#include "components/Forms.h"

struct TQtAccess {
  static QWidget *Widget(TControl *control);
  static QLineEdit *Edit(TEdit *edit);
  // The form's top-level window.
  static QWidget *Window(TForm *form);
  // Builds the form's window (widgets, style, layout, fonts) without showing
  // it, so that Show has only to show it.
  static void PrepareWindow(TForm *form);
  static QMenuBar *MenuBar(TForm *form);
  // The action of a menu item (its QMenu hangs off action->menu()).
  static QAction *Action(TMenuItem *item);
  static QMenu *Menu(TMenuItem *item);
  // Creates the Qt objects of a menu bar's items (used by the layer).
  static void RealizeMenu(TMainMenu *menu);
};
