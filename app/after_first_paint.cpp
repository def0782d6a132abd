#include "after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace {

class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget* window, std::function<void()> then)
      : QObject(window), action(std::move(then)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Queued, so that the painted frame is flushed first.
      QTimer::singleShot(0, this, [this] {
        action();
        deleteLater();
      });
    }
    return false;
  }

 private:
  std::function<void()> action;
};

}  // namespace

void AfterFirstPaint(QWidget* window, std::function<void()> then) {
  new FirstPaintWatch(window, std::move(then));
}
