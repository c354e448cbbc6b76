// Private to qt/ (and the window tests, which answer the real
// boxes): the dialog behind TApplication::MessageBox and the mathematics
// report box, built from plain Qt widgets.
//
// An icon, the text and a row of buttons, with these rules:
//   - the buttons answer at once: a click, Space, Enter (the focused button,
//     at first the default one), the mnemonic letter alone or with Alt;
//   - a box that is not dismissable (no Cancel and more than one button)
//     ignores Escape and close requests and asks for no close button;
//   - FitToScreen breaks a text wider than the screen into lines (at blanks,
//     or anywhere in a run without them), scrolls a text taller than it,
//     and places the box on the screen, over its parent when it has one;
//   - while the box is open, a window of the program that becomes active
//     hands the keyboard back to the box, which is raised again, and a box
//     that the window manager minimised comes back when a window of the
//     program does;
//   - a screen reader sees an alert, named by the caption, whose text is a
//     label and whose buttons are named by their captions.
// The icons are pixmaps built into the program (":/messagebox/NAME-SIZE.png"),
// at the style's size for message-box icons, so that no icon theme is
// looked up.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QString>

#include <functional>
#include <vector>

#include "components/MessageButtons.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QWindow;
class TForm;

class MessageDialog : public QDialog {
public:
  explicit MessageDialog(QWidget *parent);
  ~MessageDialog() override;

  // The box's contents, set before it is shown.
  void SetIcon(TBoxIcon icon);
  void SetText(const QString &text);
  // The buttons from left to right (as the desktop orders their roles).
  QPushButton *AddButton(const QString &caption, QDialogButtonBox::ButtonRole role);
  void SetDefaultButton(QPushButton *button);
  // The button that Escape and a close request choose; without one the box
  // is not dismissable.
  void SetEscapeButton(QPushButton *button);
  // While the box waits for its answer, the window of the form that asks
  // (from its constructor, before it is shown) is built, not shown, so that
  // a Yes has only to show it. See paintEvent.
  void PrepareMeanwhile(TForm *form) { prepare_ = form; }
  // Lays the box out for its screen (see above); call once, before show.
  void FitToScreen();

  // What the box shows, and the answer.
  const QString &Text() const { return text_; }
  TBoxIcon Icon() const { return icon_; }
  QLabel *TextLabel() const { return textLabel_; }
  QLabel *IconLabel() const { return iconLabel_; }
  const std::vector<QPushButton *> &Buttons() const { return buttons_; }
  QPushButton *DefaultButton() const { return default_; }
  QPushButton *ClickedButton() const { return clicked_; }
  // Called with the button chosen, before the box closes.
  void SetOnAnswer(std::function<void(QPushButton *)> onAnswer) { onAnswer_ = std::move(onAnswer); }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void reject() override;
  void paintEvent(QPaintEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  void Answer(QPushButton *button);
  void ScrollText(int height);
  void TakeKeyboardBack(QWindow *activated);

  QGridLayout *grid_;
  QLabel *iconLabel_;
  QLabel *textLabel_;
  QDialogButtonBox *buttonBox_;
  QString text_;
  TBoxIcon icon_ = TBoxIcon::None;
  std::vector<QPushButton *> buttons_;
  QPushButton *default_ = nullptr;
  QPushButton *escape_ = nullptr;
  QPushButton *clicked_ = nullptr;
  TForm *prepare_ = nullptr;
  std::function<void(QPushButton *)> onAnswer_;
};
