#include "form1.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "announcer.h"
#include "colours.h"
#include "focus_ring.h"
#include "fonts.h"
#include "home_page.h"
#include "layout.h"
#include "placement.h"
#include "scale.h"
#include "text_box_accessible.h"
#include "text_box_layout.h"
#include "texts.h"
#include "window_accessible.h"

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether the text in `box` is far taller than the box, as last laid out: at a new scale its
// font and the box change in step, so it still needs the scroll bar.
bool FarTallerThanBox(const QPlainTextEdit* box) {
  // The plain text layout counts its height in lines.
  const double lines = box->document()->documentLayout()->documentSize().height();
  const int line_height = box->fontMetrics().lineSpacing();
  return line_height > 0 && lines > 2.0 * box->viewport()->height() / line_height;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  fonts::KeepScriptNotesOffStandardError();
  static const bool factory_installed = [] {
    QAccessible::installFactory(WindowAccessible<TForm1>);
    text_box_accessible::Install();
    return true;
  }();
  (void)factory_installed;
  CreateControls();
  FormCreate();
  // From the first text after the program's own.
  fonts::DrawEmojiWholeOnceEdited(Memo1);
  fonts::DrawEmojiWholeOnceEdited(Memo2);
}

QRect TForm1::Design(const layout::Rect& rect) const {
  return scale::Pixels(rect, current_scale.layout);
}

void TForm1::CreateControls() {
  current_scale = scale::For(screen());
  setWindowTitle(QString::fromUtf8(texts::kTitle));
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  // The text boxes lay out their first, empty document in the application's font; making
  // that the window's font spares loading a face that is never drawn.
  QApplication::setFont(fonts::Sans(layout::kTextPoints * current_scale.text));
  setFont(QApplication::font());

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

  DisplayLbl = new QLabel(Panel1);
  DisplayLbl->setObjectName("DisplayLbl");
  // In the window's text colour, as designed, not in the text colour of the panel's
  // background role, ButtonText.
  DisplayLbl->setForegroundRole(QPalette::WindowText);

  SearchBtn = new QPushButton(Panel1);
  SearchBtn->setObjectName("SearchBtn");
  // Return presses it too, as on any focused button of a dialog.
  SearchBtn->setAutoDefault(true);
  connect(SearchBtn, &QPushButton::clicked, this, &TForm1::SearchBtnClick);

  Memo1 = new QPlainTextEdit(Panel1);
  Memo1->setObjectName("Memo1");
  Memo1->setAccessibleName(QString::fromUtf8(texts::kPuzzleName));
  // The puzzle fits its box in the intended fonts; in fonts of other metrics a bar appears
  // rather than the last lines being lost.
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setTabChangesFocus(true);
  text_box_layout::Install(Memo1);
  Memo1->setPlainText(QString::fromUtf8(texts::kPuzzle));

  Memo2 = new QPlainTextEdit(Panel1);
  Memo2->setObjectName("Memo2");
  Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Its lines wrap too. The toolkit counts a wrapped paragraph's widest line with a margin of
  // its own, wider than the box's at small scales, and would offer a few pixels to scroll.
  Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_box_layout::Install(Memo2);
  // The heading names the list for screen readers: a labelled-by relation, and the list's
  // name kept to the heading's text (SetHeading).
  DisplayLbl->setBuddy(Memo2);
  Memo2->setTabChangesFocus(true);

  // A flat button rather than a label: it takes focus, presses with Space and Return, and
  // offers screen readers a press action.
  StaticText1 = new CreditLine(CreditText(), HomePageText(), this);
  StaticText1->setObjectName("StaticText1");
  StaticText1->setFlat(true);
  StaticText1->setAutoDefault(true);
  StaticText1->setCursor(Qt::PointingHandCursor);
  connect(StaticText1, &QPushButton::clicked, this, &TForm1::StaticText1Click);
  announcer = new Announcer(this);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(Panel1, 1);
  column->addWidget(StaticText1);

  ApplyScale(current_scale);
  resize(Design(layout::kClientArea).size());
  KeepMinimumSize();

  setTabOrder(SearchBtn, Memo1);
  setTabOrder(Memo1, Memo2);
  setTabOrder(Memo2, StaticText1);
  setTabOrder(StaticText1, SearchBtn);
  SearchBtn->setFocus();
  new FocusRing(this);
  new colours::Keeper(this, colours::Controls{Memo1, Memo2, DisplayLbl, SearchBtn, StaticText1});
  placement = new Placement(this);
}

void TForm1::UseGeometry(const placement::UserGeometry& geometry) {
  placement->UseGeometry(geometry);
}

bool TForm1::event(QEvent* event) {
  // The smallest layout is one of whole device pixels: another screen's pixel ratio makes it
  // another size.
  if (event->type() == QEvent::ScreenChangeInternal) KeepMinimumSize();
  return QWidget::event(event);
}

void TForm1::KeepMinimumSize() {
  // As small as the fit rule makes the layout, and no smaller: below it the controls would
  // cover each other.
  const double ratio = screen() ? screen()->devicePixelRatio() : 1.0;
  setMinimumSize(scale::Pixels(layout::kClientArea, scale::SmallestLayout(ratio)).size());
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitLayout();
}

void TForm1::FitLayout() {
  const double ratio = screen() ? screen()->devicePixelRatio() : 1.0;
  const scale::Scale fitted =
      placement::LayoutFor(size(), scale::For(screen()), current_scale, ratio);
  if (fitted.layout != current_scale.layout || fitted.text != current_scale.text) {
    ApplyScale(fitted);
  }
}

void TForm1::ApplyScale(const scale::Scale& wanted) {
  current_scale = wanted;
  const double pixels_per_point = scale::PixelsPerPoint(screen());
  const auto points = [&](double design) {
    return scale::Points(design, wanted, pixels_per_point);
  };
  // The first call, at creation, finds the font CreateControls already set: setting it again
  // would send every control a font change for nothing.
  if (const QFont sans = fonts::Sans(points(layout::kTextPoints)); sans != QApplication::font()) {
    QApplication::setFont(sans);
  }
  setFont(QApplication::font());
  DisplayLbl->setFont(fonts::Heading(points(layout::kTextPoints)));
  DisplayLbl->move(Design(layout::kDisplayLbl).topLeft());
  DisplayLbl->adjustSize();
  QFont bold_italic = font();
  bold_italic.setBold(true);
  bold_italic.setItalic(true);
  SearchBtn->setFont(bold_italic);
  SearchBtn->setGeometry(Design(layout::kSearchBtn));
  // Before the boxes' sizes, so that the new size lays their text out once, with the new font
  // and margin (text_box_layout.h).
  for (QPlainTextEdit* box : {Memo1, Memo2}) {
    text_box_layout::SetMargin(box, scale::TextMargin(wanted.layout));
  }
  const bool puzzle_needs_bar = FarTallerThanBox(Memo1);
  Memo1->setGeometry(Design(layout::kMemo1));
  // A box shrunk around text laid out for its old size may keep the scroll bar that text
  // needed, and the bar's width then wraps the lines that fit without it: the puzzle is laid
  // out afresh without a bar, which comes back only if the text still needs it. Not where it
  // surely does: each lays out the whole text again, seconds for a long paste on one line.
  if (!puzzle_needs_bar) {
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
  Memo2->setGeometry(Design(layout::kMemo2));
  QFont credit = fonts::Sans(points(layout::kCreditPoints));
  credit.setBold(true);
  credit.setUnderline(true);
  StaticText1->setFont(credit);
  StaticText1->setFixedHeight(Design(layout::kStaticText1).height());
}

void TForm1::FormCreate() {
  statepairs::BuildStateTable(states, abbrevs);
  ShowInitial();
}

void TForm1::ShowInitial() { statepairs::ShowInitial(*this, states, Tag); }

void TForm1::SearchBtnClick() {
  statepairs::SearchBtnClick(*this, states, abbrevs, Tag);
  // The focus stays on the button while the list, its heading and the button's label change.
  announcer->Say(DisplayLbl->text() + QLatin1String(". ") + SearchBtn->text());
}

void TForm1::StaticText1Click() {
  if (!StaticText1->Open(HomePageUrl())) announcer->Say(StaticText1->toolTip());
}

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
