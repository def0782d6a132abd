#include "window_icon.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintWatch : public QObject {
 public:
  explicit FirstPaintWatch(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Queued, so that the painted window reaches the screen first.
      QTimer::singleShot(0, this, [this] {
        QGuiApplication::setWindowIcon(QIcon::fromTheme(
            QStringLiteral(STATEPAIRS_APP_ID), QIcon(QStringLiteral(":/icons/statepairs-48.png"))));
        deleteLater();
      });
    }
    return false;
  }
};

}  // namespace

void SetIconAfterFirstPaint(QWidget* window) { new FirstPaintWatch(window); }
