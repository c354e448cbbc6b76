// The reference of the start-up benchmark: a bare Qt 6 Widgets program that
// does what porome does up to its window, written the plain way: it shows
// the same Japanese terms-of-use prompt (Yes/No, warning icon, No the
// default) and, after Yes, a window of ten numbered rows, each an expression
// edit and a read-only answer edit. Like porome's prompt, its buttons answer
// their Y and N keys at once.
//
// With the argument "full" the window also has what porome's has besides
// its rows: the menu bar (表示, オプション → 三角関数), the button and the check
// box, and the fonts of porome's window (16-pixel edits, 12-pixel labels and
// menus, a 13-pixel check box).
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

namespace {

const char Terms[] =
    "１．本ソフトウェアを以下の目的で使用しないでください\n"
    "  1-1. 計算結果が人命に関わるような計算\n"
    "  1-2. 計算結果が重要な用件に関わるような計算\n"
    "  1-3. 高い信頼性が要求される計算\n"
    "\n"
    "２．本ソフトウェアは作者の意図に反して誤った計算結果を導くことがあります\n"
    "\n"
    "３．本ソフトウェアを使用することによって生じるあらゆる事態に関して\n"
    "    作者はいかなる責任も負いません\n"
    "\n"
    "\n"
    "上記の事項を理解し承諾したうえで本ソフトウェアを使用しますか？";

// A message box whose mnemonic keys click at once (Qt animates the button
// for 100 ms first).
class Prompt : public QMessageBox {
public:
  using QMessageBox::QMessageBox;

protected:
  void keyPressEvent(QKeyEvent *event) override {
    if (event->modifiers() == Qt::NoModifier)
      for (QAbstractButton *button : buttons())
        if (!button->shortcut().isEmpty() && button->shortcut()[0].key() == event->key()) {
          button->click();
          return;
        }
    QMessageBox::keyPressEvent(event);
  }
};

QFont Gothic(int pixels) {
  QFont font;
  font.setFamilies({QStringLiteral("IPAGothic")});
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  const QString caption = QStringLiteral("ポロメ Ver0.1");
  {
    Prompt prompt(QMessageBox::Warning, caption, QString::fromUtf8(Terms));
    QPushButton *yes = prompt.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    prompt.setDefaultButton(prompt.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole));
    prompt.exec();
    if (prompt.clickedButton() != yes) return 0;
  }
  const bool full = argc > 1 && std::strcmp(argv[1], "full") == 0;
  QWidget window;
  window.setWindowTitle(caption);
  auto *column = new QVBoxLayout(&window);
  if (full) {
    window.setFont(Gothic(12));
    auto *bar = new QMenuBar(&window);
    bar->addMenu(QStringLiteral("表示"))
        ->addAction(QStringLiteral("変換ボックス"))
        ->setCheckable(true);
    QMenu *angles = bar->addMenu(QStringLiteral("オプション"))->addMenu(QStringLiteral("三角関数"));
    angles->addAction(QStringLiteral("ラジアン(0-2π)"))->setCheckable(true);
    angles->addAction(QStringLiteral("角度( 0-360 )"))->setCheckable(true);
    column->setMenuBar(bar);
    auto *top = new QHBoxLayout;
    top->addWidget(new QPushButton(QStringLiteral("再計算")));
    auto *hex = new QCheckBox(QStringLiteral("１６進表示"));
    hex->setFont(Gothic(13));
    top->addWidget(hex);
    column->addLayout(top);
  }
  auto *grid = new QGridLayout;
  column->addLayout(grid);
  for (int row = 0; row < 10; ++row) {
    auto *number = new QLabel(QString::number(row + 1));
    auto *expression = new QLineEdit;
    expression->setMaxLength(30);
    auto *answer = new QLineEdit;
    answer->setReadOnly(true);
    if (full) {
      number->setFont(Gothic(12));
      expression->setFont(Gothic(16));
      answer->setFont(Gothic(16));
    }
    grid->addWidget(number, row, 0);
    grid->addWidget(expression, row, 1);
    grid->addWidget(answer, row, 2);
  }
  window.show();
  return app.exec();
}
