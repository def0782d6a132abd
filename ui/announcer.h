#pragma once

#include <QString>
#include <QWidget>

// Says to screen readers what changed away from the focus, in words that are on screen: an
// unseen object of the notification role, which screen readers speak as it shows. The
// toolkit's own name-change events would do, but this Qt sends them carrying the object where
// the new name belongs, and screen readers drop them.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  void Say(const QString& words);
};
