#include "form1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "contrast.h"
#include "home_page.h"
#include "layout.h"

namespace {

const char* const kTitle = "Find State abbreviaitions embedded in state names  ";

const char* const kPuzzle =
    "A surprising number of U.S. state names contain multiple pairs of\n"
    "letters which form standard two-letter state abbreviations.  For\n"
    "example  ALABAMA contains two: AL and MA\n"
    "\n"
    "If we disallow overlapping abbreviations, can you find the only\n"
    "state name that contains four abbreviations?\n"
    "\n"
    "Source: The Orvendel Puzzle Calendar entry for May 30,2015.\n"
    "\n"
    "Bonus question: Which two state names contain no state name \n"
    "abbreviations at all?\n"
    "\n"
    "The button below will alternate between searching for solutions \n"
    "and displaying the standard abbreviations for each state.";

// The first of `families` that is installed, else the first. Qt would try the missing ones
// through fontconfig's substitutes, a slow search at start-up.
QString FirstInstalled(const QStringList& families) {
  static const QStringList installed = QFontDatabase::families();
  for (const QString& family : families) {
    if (installed.contains(family)) return family;
  }
  return families.first();
}

QFont Font(const QStringList& families, double points) {
  QFont font;
  font.setFamily(FirstInstalled(families));
  font.setPointSizeF(points);
  // Every text here is in the chosen fonts' own character set, so Qt need not gather
  // fallback fonts for missing characters; that search is a large part of start-up. Nor does
  // plain Latin text need OpenType shaping: characters map straight to glyphs.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
  return font;
}

// Window pixels per design pixel, from the screen's resolution, kept between half the design
// and twice the screen in device pixels so that an absurd setting still gives a usable window.
// `text` is what the fonts, sized in points, must be multiplied by to keep in step.
struct Scale {
  double layout = 1.0;
  double text = 1.0;
};

Scale ScaleFor(const QScreen* screen) {
  if (screen == nullptr) return {};
  const double wanted = screen->logicalDotsPerInch() / layout::kDesignDpi;
  const double ratio = screen->devicePixelRatio();
  const QSizeF device = QSizeF(screen->geometry().size()) * ratio;
  const double smallest = 0.5;
  const double largest = 2.0 * std::min(device.width() / layout::kClientArea.width,
                                        device.height() / layout::kClientArea.height);
  if (!(wanted > 0) || !(ratio > 0)) return {smallest, 1.0};
  const double bounded = std::clamp(wanted * ratio, smallest, std::max(smallest, largest));
  if (bounded == wanted * ratio) return {wanted, 1.0};
  return {bounded / ratio, bounded / (wanted * ratio)};
}

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The designed colours, kept wherever they read well.
const QColor kPuzzlePage(255, 255, 234);
const QColor kButtonText(128, 0, 0);
const QColor kCreditText(0, 0, 255);

// Sets a background and the text drawn on it together, so that neither is left to a scheme
// the other was not chosen for.
void SetColours(QWidget* widget, QPalette::ColorRole background, const QColor& page,
                QPalette::ColorRole foreground, const QColor& text) {
  QPalette palette = widget->palette();
  palette.setColor(background, page);
  palette.setColor(foreground, text);
  widget->setPalette(palette);
}

// The colours a button's face is painted in behind its text, at rest, under the pointer and
// pressed: the style's gradients make them lighter or darker than the palette's Button colour.
// `behind` is what shows where the style paints nothing, as for a flat button.
QList<QColor> FaceColours(const QPushButton* button, const QPalette& palette,
                          const QColor& behind) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.palette = palette;
  // The gradients run top to bottom, so a narrow sample of the real height is enough.
  option.rect = QRect(0, 0, 64, std::max(button->height(), 16));
  option.features = button->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
  if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  const QStyle* style = button->style();
  const QRect inside = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  QImage image(option.rect.size(), QImage::Format_RGB32);
  QList<QColor> faces;
  const QStyle::State looks[] = {
      QStyle::State_Raised, QStyle::State_Raised | QStyle::State_MouseOver, QStyle::State_Sunken};
  for (const QStyle::State look : looks) {
    option.state = QStyle::State_Enabled | QStyle::State_Active | look;
    image.fill(behind);
    QPainter painter(&image);
    style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, button);
    painter.end();
    // The lightest and the darkest, so that the text reads against every shade between.
    QColor lightest = behind;
    QColor darkest = behind;
    bool first = true;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      const QColor colour = image.pixelColor(inside.center().x(), y);
      const double luminance = contrast::Luminance(colour);
      if (first || luminance > contrast::Luminance(lightest)) lightest = colour;
      if (first || luminance < contrast::Luminance(darkest)) darkest = colour;
      first = false;
    }
    faces << lightest << darkest;
  }
  return faces;
}

// Screen readers are to meet the window as the program's window, with its title; a plain
// widget would read as a nameless filler.
QAccessibleInterface* WindowAccessible(const QString& key, QObject* object) {
  if (key != QLatin1String("TForm1") || !object->isWidgetType()) return nullptr;
  return new QAccessibleWidget(qobject_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  static const bool factory_installed = [] {
    QAccessible::installFactory(WindowAccessible);
    return true;
  }();
  (void)factory_installed;
  CreateControls();
  FormCreate();
}

QRect TForm1::Design(const layout::Rect& rect) const {
  const auto px = [this](int design) { return static_cast<int>(std::lround(design * scale)); };
  return QRect(px(rect.left), px(rect.top), px(rect.width), px(rect.height));
}

void TForm1::CreateControls() {
  const Scale bounded = ScaleFor(screen());
  scale = bounded.layout;

  setWindowTitle(QString::fromUtf8(kTitle));
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  // The text boxes lay out their first, empty document in the application's font; making
  // that the window's font spares loading a face that is never drawn.
  QApplication::setFont(Font({"Arial", "Liberation Sans"}, 12 * bounded.text));
  setFont(QApplication::font());
  resize(Design(layout::kClientArea).size());

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setAccessibleName(QStringLiteral("Puzzle and results"));

  DisplayLbl = new QLabel(Panel1);
  DisplayLbl->setObjectName("DisplayLbl");
  DisplayLbl->setFont(Font({"Comic Sans MS", "Comic Neue"}, 12 * bounded.text));
  DisplayLbl->move(Design(layout::kDisplayLbl).topLeft());

  SearchBtn = new QPushButton(Panel1);
  SearchBtn->setObjectName("SearchBtn");
  QFont bold_italic = font();
  bold_italic.setBold(true);
  bold_italic.setItalic(true);
  SearchBtn->setFont(bold_italic);
  SearchBtn->setGeometry(Design(layout::kSearchBtn));
  // Return presses it too, as on any focused button of a dialog.
  SearchBtn->setAutoDefault(true);
  connect(SearchBtn, &QPushButton::clicked, this, &TForm1::SearchBtnClick);

  Memo1 = new QPlainTextEdit(Panel1);
  Memo1->setObjectName("Memo1");
  Memo1->setAccessibleName("Puzzle statement");
  Memo1->setGeometry(Design(layout::kMemo1));
  // The puzzle fits its box in the intended fonts; in fonts of other metrics a bar appears
  // rather than the last lines being lost.
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setTabChangesFocus(true);
  Memo1->setPlainText(QString::fromUtf8(kPuzzle));

  Memo2 = new QPlainTextEdit(Panel1);
  Memo2->setObjectName("Memo2");
  Memo2->setGeometry(Design(layout::kMemo2));
  Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The heading names the list for screen readers: a labelled-by relation, and the list's
  // name kept to the heading's text (SetHeading).
  DisplayLbl->setBuddy(Memo2);
  Memo2->setTabChangesFocus(true);

  // A flat button rather than a label: it takes focus, presses with Space and Return, and
  // offers screen readers a press action.
  StaticText1 = new CreditLine(QString::fromUtf8("© 2026 The State Pairs authors"),
                               HomePageUrl().toDisplayString(QUrl::PreferLocalFile), this);
  StaticText1->setObjectName("StaticText1");
  StaticText1->setFlat(true);
  StaticText1->setAutoDefault(true);
  StaticText1->setCursor(Qt::PointingHandCursor);
  QFont credit = Font({"Arial", "Liberation Sans"}, 10 * bounded.text);
  credit.setBold(true);
  credit.setUnderline(true);
  StaticText1->setFont(credit);
  StaticText1->setFixedHeight(Design(layout::kStaticText1).height());
  connect(StaticText1, &QPushButton::clicked, this, &TForm1::StaticText1Click);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(Panel1, 1);
  column->addWidget(StaticText1);

  setTabOrder(SearchBtn, Memo1);
  setTabOrder(Memo1, Memo2);
  setTabOrder(Memo2, StaticText1);
  setTabOrder(StaticText1, SearchBtn);
  SearchBtn->setFocus();
  ApplyColours();
  for (QWidget* coloured :
       {static_cast<QWidget*>(Memo1), Memo1->viewport(), static_cast<QWidget*>(DisplayLbl),
        static_cast<QWidget*>(SearchBtn), static_cast<QWidget*>(StaticText1)}) {
    coloured->installEventFilter(this);
  }
}

void TForm1::ApplyColours() {
  if (colouring) return;
  const QScopedValueRollback<bool> busy(colouring, true);
  // The scheme as this window has it; the controls' own palettes hold only what is set here.
  const QPalette scheme = palette();
  const QColor window = scheme.color(backgroundRole());

  // On a dark scheme the puzzle takes the scheme's own page: a cream page would glare there,
  // and a dark page tinted cream would only lower the contrast the scheme was chosen for.
  const QColor page = contrast::IsDark(scheme) ? scheme.color(QPalette::Base) : kPuzzlePage;
  const QColor words = contrast::Readable(scheme.color(QPalette::Text), {page});
  // The page is painted by the box's viewport, which a theme may have handed a palette of its own.
  for (QWidget* puzzle : {static_cast<QWidget*>(Memo1), Memo1->viewport()}) {
    SetColours(puzzle, QPalette::Base, page, QPalette::Text, words);
  }

  SetColours(DisplayLbl, QPalette::Window, window, QPalette::WindowText,
             contrast::Readable(scheme.color(QPalette::WindowText), {window}));

  const QColor face = scheme.color(QPalette::Button);
  SetColours(SearchBtn, QPalette::Button, face, QPalette::ButtonText,
             contrast::Readable(kButtonText, FaceColours(SearchBtn, scheme, window)));
  SetColours(StaticText1, QPalette::Button, face, QPalette::ButtonText,
             contrast::Readable(kCreditText, FaceColours(StaticText1, scheme, window)));
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The controls are coloured once they all exist.
  const bool recolour =
      event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange;
  if (recolour && StaticText1 != nullptr) ApplyColours();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // Changes made while colouring are this window's own, so this cannot feed itself.
  if (event->type() == QEvent::PaletteChange) ApplyColours();
  return QWidget::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (centred) return;
  centred = true;
  // There may be no window manager to place the window.
  // On a screen too small for it, keep the title bar reachable.
  if (const QScreen* where = screen()) {
    const QRect available = where->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
  }
}

void TForm1::FormCreate() {
  statepairs::BuildStateTable(states, abbrevs);
  ShowInitial();
}

void TForm1::ShowInitial() { statepairs::ShowInitial(*this, states, Tag); }

void TForm1::SearchBtnClick() { statepairs::SearchBtnClick(*this, states, abbrevs, Tag); }

void TForm1::StaticText1Click() { QDesktopServices::openUrl(HomePageUrl()); }

void TForm1::ClearResults() { results.clear(); }

void TForm1::AppendResult(std::string_view line) {
  if (!results.isEmpty()) results += QLatin1Char('\n');
  results += Text(line);
}

void TForm1::CaretToStart() {
  Memo2->setPlainText(results);
  QTextCursor caret = Memo2->textCursor();
  caret.setPosition(0);
  Memo2->setTextCursor(caret);
}

void TForm1::SetHeading(std::string_view text) {
  DisplayLbl->setText(Text(text));
  Memo2->setAccessibleName(DisplayLbl->text());
  DisplayLbl->adjustSize();
}

void TForm1::SetButtonText(std::string_view text) { SearchBtn->setText(Text(text)); }
