#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "colours.h"

#include "credit_line.h"
#include "modes.h"
#include "scale.h"
#include "state_table.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace layout {
struct Rect;
}

// The program's one window: the puzzle on the left, the results on the right, the toggle
// button under the puzzle and the credit line along the bottom.
class TForm1 : public QWidget, public statepairs::View {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  statepairs::StringList states;
  statepairs::StringList abbrevs;
  int Tag = statepairs::kStandardMode;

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
  void showEvent(QShowEvent* event) override;
  // A new palette or style, when the desktop's colour scheme changes, recolours the controls.
  void changeEvent(QEvent* event) override;
  // Some platform themes hand each control the new palette in turn; the controls' own
  // colours are put back at once, before anything is painted.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Each has its own name as object name, by which tests and tools find it.
  CreditLine* StaticText1 = nullptr;
  QFrame* Panel1 = nullptr;
  QPushButton* SearchBtn = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;
  QLabel* DisplayLbl = nullptr;

  void CreateControls();
  QRect Design(const layout::Rect& rect) const;
  void ApplyColours();

  // Scales the layout and its fonts.
  void ApplyScale(const scale::Scale& wanted);
  // Fits the window to the screen's available area, its frame included as far as it is
  // known yet, and centres it there.
  void Place();
  // Places the window again once the window manager has framed it.
  void PlaceInFrame();

  scale::Scale current_scale;
  bool shown = false;
  bool framed = false;
  bool placed = false;
  bool colouring = false;
  std::optional<colours::Keeper> keeper;
  // Memo2's next text, shown in one call when the caret is placed, as the view allows. A
  // press then takes 0.25 ms against 1.46 ms with fifty appendPlainText calls, and 1.9 ms
  // against 3.7 ms with its repaint (toggle_bench, medians of 3 runs of 10).
  QString results;
};
