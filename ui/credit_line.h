#pragma once

#include <QPushButton>
#include <QString>
#include <QUrl>

// The credit: the copyright sign, the year and the authors (about::kCredit).
QString CreditText();

// The credit line along the bottom of the window: the credit, then the home page's address,
// which gives way in the middle when the line is too narrow for it. The line never asks the
// window for width; the whole text is its accessible name, and the whole address is in its
// tooltip. It is shaped only if its text needs it, whatever font it is given (shaping.h).
class CreditLine : public QPushButton {
 public:
  CreditLine(const QString& credit_text, const QString& page_address, QWidget* parent = nullptr);

  // The whole text, as shown when there is room for it.
  QString fullText() const;

  // Opens `page` in the desktop's browser. No page, or a local page that is not there (a
  // copied folder without it, a damaged install), is not handed on, as nothing would come of
  // it: the line says so instead, at once in a tooltip and from then on in its tooltip and its
  // accessible description, until the page is back. Returns whether the page was handed on.
  bool Open(const QUrl& page);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void FitText();
  // Has the next tooltip shaped if `tip` needs it.
  void ShapeTipFor(const QString& tip);

  QString credit;
  QString address;
};
