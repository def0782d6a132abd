#pragma once

#include <QString>
#include <QWidget>

#include "modes.h"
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

  QPushButton* StaticText1;
  QFrame* Panel1;
  QPushButton* SearchBtn;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  QLabel* DisplayLbl;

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

 private:
  void CreateControls();
  QRect Design(const layout::Rect& rect) const;

  double scale = 1.0;
  bool centred = false;
  // Memo2's next text, shown in one call when the caret is placed, as the view allows: one
  // call costs half as much as fifty appends.
  QString results;
};
