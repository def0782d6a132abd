#include "credit_line.h"

#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

#include "about.h"
#include "local_file.h"
#include "shaping.h"
#include "texts.h"

namespace {

// A path may hold '&', which a button would take for a shortcut mark.
QString Literal(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }

}  // namespace

QString CreditText() { return QString::fromUtf8(about::kCredit); }

CreditLine::CreditLine(const QString& credit_text, const QString& page_address, QWidget* parent)
    : QPushButton(parent), credit(credit_text), address(page_address) {
  // Ignored: the layout gives the line the window's width and takes no minimum from its text.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setToolTip(address);
  // A screen reader reads what the line shows, whole, as its name; its role says it presses.
  setAccessibleName(fullText());
  // The line is English and reads left to right, also where the desktop lays out from the
  // right (-reverse, right-to-left languages): laid out in that direction its parts would be
  // shown in reverse order, the copyright sign last. See also paintEvent.
  setLayoutDirection(Qt::LeftToRight);
  // Shaping alone: the rest of the font still comes from the window.
  setFont(shaping::For(QFont(), fullText()));
  // Fitted once the line has its font and its width.
  setText(Literal(fullText()));
}

QString CreditLine::fullText() const {
  return credit + QString::fromUtf8(texts::kPageLead) + address;
}

bool CreditLine::Open(const QUrl& page) {
  const bool missing = page.isEmpty() || (page.isLocalFile() && !FileExists(FileName(page)));
  const QString said =
      missing ? QString::fromUtf8("The home page is missing: ") + address : address;
  setToolTip(said);
  setAccessibleDescription(said);
  if (!missing) {
    QDesktopServices::openUrl(page);
    return true;
  }
  // Where a mouse click would have shown it, or over the line's middle for a key press.
  const QPoint at = rect().contains(mapFromGlobal(QCursor::pos())) ? QCursor::pos()
                                                                   : mapToGlobal(rect().center());
  ShapeTipFor(said);
  QToolTip::showText(at, said, this);
  return false;
}

bool CreditLine::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) ShapeTipFor(toolTip());
  return QPushButton::event(event);
}

void CreditLine::ShapeTipFor(const QString& tip) {
  // Tooltips take the application's font, which is unshaped, and this one holds the address.
  QToolTip::setFont(shaping::For(QToolTip::font(), tip));
}

void CreditLine::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  FitText();
}

void CreditLine::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  // A painter takes the application's direction for its text, not the widget's.
  painter.setLayoutDirection(Qt::LeftToRight);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The focus is shown by the window's focus ring: the styles' own mark on a line this low
  // is a faint tint on many schemes.
  option.state &= ~QStyle::State_HasFocus;
  painter.drawControl(QStyle::CE_PushButtonBevel, option);
  // The text across the whole line: the button margins some styles keep (windows,
  // windowsvista) leave a line this low too little height, and clip the descenders and the
  // underline.
  option.rect = rect();
  painter.drawControl(QStyle::CE_PushButtonLabel, option);
}

void CreditLine::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  if (event->type() != QEvent::FontChange && event->type() != QEvent::StyleChange) return;
  // The folder's name may be in any script: shaped only if it needs it, whatever font the
  // line is given. Changing it comes back here once more.
  if (const QFont shaped = shaping::For(font(), fullText()); shaped != font()) {
    setFont(shaped);
    return;
  }
  FitText();
}

void CreditLine::FitText() {
  QStyleOptionButton option;
  initStyleOption(&option);
  const int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width() -
                   2 * style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
  const QFontMetrics metrics = fontMetrics();
  const QString lead = credit + QString::fromUtf8(texts::kPageLead);
  // The credit stays whole as long as it can; the address gives way first.
  const QString fitted = metrics.horizontalAdvance(fullText()) <= room ? fullText()
                         : metrics.horizontalAdvance(lead) < room
                             ? lead + metrics.elidedText(address, Qt::ElideMiddle,
                                                         room - metrics.horizontalAdvance(lead))
                             : metrics.elidedText(fullText(), Qt::ElideMiddle, room);
  setText(Literal(fitted));
}
