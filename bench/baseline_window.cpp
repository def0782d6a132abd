// The floor for the start-up benchmark: a bare window of the program's size, with one line of
// text in a label unless started with --no-label.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "layout.h"
#include "scale.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(scale::Pixels(layout::kClientArea, scale::For(window.screen()).layout).size());
  if (!(argc == 2 && std::strcmp(argv[1], "--no-label") == 0)) {
    auto* label = new QLabel(QStringLiteral("Standard State name abbreviations"), &window);
    label->move(16, 16);
  }
  window.show();
  return application.exec();
}
