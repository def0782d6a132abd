// Saves what the X display shows, or the part X Y WIDTH HEIGHT of it, to a PNG file.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc != 2 && argc != 6) return 2;
  int area[4] = {0, 0, -1, -1};
  for (int k = 0; k < 4 && argc == 6; ++k) area[k] = QString::fromLocal8Bit(argv[k + 2]).toInt();
  const QPixmap shot =
      QGuiApplication::primaryScreen()->grabWindow(0, area[0], area[1], area[2], area[3]);
  return shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
