#include <QApplication>

#include "form1.h"
#include "startup.h"

int main(int argc, char* argv[]) {
  DisplayCheck check;
  QApplication application(argc, argv);
  check.Passed();

  TForm1 Form1;
  Form1.show();
  return application.exec();
}
