#pragma once

#include <QString>
#include <QWidget>

#include "credit_line.h"
#include "modes.h"
#include "placement_rule.h"
#include "scale.h"
#include "state_table.h"

class Announcer;
class Placement;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace layout {
struct Rect;
}

// The program's one window: the puzzle on the left, the results on the right, the toggle
// button under the puzzle and the credit line along the bottom. It creates its controls and
// is the view the display modes draw on; where it goes and its first size are Placement's, its
// colours are colours::Keeper's. Its layout follows whatever size it has.
//
// The names follow the window's design on purpose, as its readers know them: the class
// TForm1, the handlers FormCreate, SearchBtnClick and StaticText1Click, ShowInitial, the
// controls Memo1, Memo2, Panel1, DisplayLbl, SearchBtn and StaticText1, the mode Tag and the
// lists states and abbrevs. Do not rename them to the style of the rest of the code.
class TForm1 : public QWidget, public statepairs::View {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  statepairs::StringList states;
  statepairs::StringList abbrevs;
  // The display mode: statepairs::kStandardMode or kSearchMode. Read it through Mode().
  int Tag = statepairs::kStandardMode;
  int Mode() const { return Tag; }

  // The geometry the user gave (-geometry), which wins over the design's size and centring;
  // to be set before the window is shown.
  void UseGeometry(const placement::UserGeometry& geometry);

  // Lays the controls out again for the window's size and screen, as after a resize.
  void FitLayout();

  void FormCreate();
  void ShowInitial();
  void SearchBtnClick();
  void StaticText1Click();

  // The view the display modes draw on.
  void ClearResults() override;
  void AppendResult(std::string_view line) override;
  void CaretToStart() override;
  void SetHeading(std::string_view text) override;
  void SetButtonText(std::string_view text) override;

 protected:
  bool event(QEvent* event) override;
  // The layout follows the window's size, whoever set it: the fit rule's scale for it.
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Each has its own name as object name, by which tests and tools find it.
  CreditLine* StaticText1 = nullptr;
  QFrame* Panel1 = nullptr;
  QPushButton* SearchBtn = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;
  QLabel* DisplayLbl = nullptr;
  Announcer* announcer = nullptr;

  void CreateControls();
  // The window's minimum size on the screen it is on.
  void KeepMinimumSize();
  QRect Design(const layout::Rect& rect) const;

  // Lays the controls out at `wanted`, and sizes their fonts with it.
  void ApplyScale(const scale::Scale& wanted);

  Placement* placement = nullptr;
  scale::Scale current_scale;
  // Memo2's next text, shown in one call when the caret is placed, as the view allows: far
  // quicker than fifty appendPlainText calls (bench/RESULTS.md).
  QString results;
};
