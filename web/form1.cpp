// The page's side of the puzzle: the five view operations over the page's elements, and the
// button's press handed to the core. The elements themselves are in the page (page_gen.cpp).
#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

#include "modes.h"
#include "state_table.h"

namespace {

// Between the new heading and the button's new label in what the live region says.
constexpr std::string_view kButtonLead = ". Button: ";

// clang-format off
EM_JS(void, ShowLines, (const char* text, size_t size), {
  const list = document.getElementById('Memo2');
  const lines = UTF8ToString(text, size).split('\n');
  list.scrollTop = 0;
  // The page is written holding the first list: kept, it need not be laid out again before
  // the first paint.
  if (lines.length === list.children.length &&
      lines.every((line, i) => list.children[i].textContent === line)) return;
  const items = lines.map(line => {
    const item = document.createElement('li');
    item.textContent = line;
    return item;
  });
  // Where Tab enters the list, as the page has it.
  items[0].tabIndex = 0;
  list.replaceChildren(...items);
});

EM_JS(void, SetText, (const char* id, const char* text, size_t size), {
  document.getElementById(UTF8ToString(id)).textContent = UTF8ToString(text, size);
});

// The button comes alive, with the keyboard's focus, where a press now reaches the core. The
// focus does not scroll: a zoomed page opens at its top.
EM_JS(void, ListenForPresses, (), {
  const button = document.getElementById('SearchBtn');
  button.addEventListener('click', () => Module['_SearchBtnClick']());
  button.disabled = false;
  button.focus({preventScroll: true});
});
// clang-format on

class TForm1 : public statepairs::View {
 public:
  void FormCreate() {
    statepairs::BuildStateTable(states, abbrevs);
    statepairs::ShowInitial(*this, states, Tag);
  }

  void SearchBtnClick() {
    statepairs::SearchBtnClick(*this, states, abbrevs, Tag);
    // The list and the button's label change silently under the focus; the live region tells
    // which list it is and what the button now does.
    const std::string said = heading + std::string(kButtonLead) + button;
    SetText("Announcement", said.data(), said.size());
  }

  void ClearResults() override { results.clear(); }

  void AppendResult(std::string_view line) override {
    if (!results.empty()) results += '\n';
    results += line;
  }

  // The lines go to the page in one step, as the list is shown.
  void CaretToStart() override { ShowLines(results.data(), results.size()); }

  void SetHeading(std::string_view text) override {
    heading = text;
    SetText("DisplayLbl", text.data(), text.size());
  }

  void SetButtonText(std::string_view text) override {
    button = text;
    SetText("SearchBtn", text.data(), text.size());
  }

 private:
  statepairs::StringList states;
  statepairs::StringList abbrevs;
  int Tag = statepairs::kStandardMode;
  std::string results;
  std::string heading;
  std::string button;
};

TForm1 Form1;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void SearchBtnClick() { Form1.SearchBtnClick(); }

int main() {
  Form1.FormCreate();
  ListenForPresses();
}
