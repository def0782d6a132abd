// Writes the page and the design half of its style sheet at build time, from the window's own
// texts, layout and colours, and with the standard list the core shows first; the page then
// paints the window before its script has run. Run under node:
//   page_gen OUT_DIR HOME_PAGE [FACE...]
// FACE: a font file the first paint shows, relative to the page, fetched with the page.
// OUT_DIR gets index.html, baseline.html (the same page without its script, for the
// benchmark), design.css and manifest.webmanifest (what a browser installs the page by).
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "about.h"
#include "modes.h"
#include "state_table.h"
#include "style_values.h"
#include "texts.h"

namespace {

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// Under the button where the browser runs no script.
constexpr char kNoScript[] =
    "The button cannot work here: it needs JavaScript, which this browser has turned off.";

// What the core shows first, kept as the page will show it.
class FirstView : public statepairs::View {
 public:
  void ClearResults() override { lines.clear(); }
  void AppendResult(std::string_view line) override { lines.emplace_back(line); }
  void CaretToStart() override {}
  void SetHeading(std::string_view text) override { heading = text; }
  void SetButtonText(std::string_view text) override { button = text; }

  std::vector<std::string> lines;
  std::string heading;
  std::string button;
};

std::string Page(const FirstView& first, std::string_view home_page,
                 const std::vector<std::string>& faces, bool with_script) {
  const std::string shown_page = Escape(home_page);
  std::string html =
      "<!DOCTYPE html>\n"
      "<html lang=\"en\">\n"
      "<head>\n"
      "<meta charset=\"utf-8\">\n"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
      "script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; font-src 'self'; "
      "img-src 'self'; manifest-src 'self'; worker-src 'self'; base-uri 'none'; "
      "form-action 'none'\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta name=\"color-scheme\" content=\"light dark\">\n"
      "<meta name=\"description\" content=\"" +
      Escape(about::kDescription) +
      ": the puzzle, and a button that solves it.\">\n"
      "<meta name=\"theme-color\" content=\"" +
      PageColour(false) +
      "\" media=\"(prefers-color-scheme: light)\">\n"
      "<meta name=\"theme-color\" content=\"" +
      PageColour(true) +
      "\" media=\"(prefers-color-scheme: dark)\">\n"
      "<title>" +
      Escape(texts::kTitle) +
      "</title>\n"
      "<link rel=\"icon\" href=\"statepairs.svg\">\n"
      "<link rel=\"apple-touch-icon\" href=\"icons/statepairs-180.png\">\n"
      "<link rel=\"stylesheet\" href=\"statepairs.css\">\n";
  // Asked for at once rather than once the style sheet is read, so that on a slow network the
  // designed faces come with the first paint.
  for (const std::string& face : faces) {
    html += "<link rel=\"preload\" href=\"" + Escape(face) +
            "\" as=\"font\" type=\"font/woff2\" crossorigin>\n";
  }
  if (with_script) html += "<script src=\"statepairs.js\" defer></script>\n";
  html += "</head>\n<body>\n<div class=\"window\">\n";
  html += "<main id=\"Panel1\" aria-label=\"" + Escape(texts::kPanelName) + "\">\n";
  // Disabled until the core runs, which enables and focuses it; the page's script says here
  // why when the core cannot start.
  html +=
      "<button id=\"SearchBtn\" type=\"button\" disabled>" + Escape(first.button) + "</button>\n";
  html += "<noscript><p id=\"NoScript\">" + Escape(kNoScript) + "</p></noscript>\n";
  // The box around the puzzle holds its text a second time, unseen, for the style sheet to
  // size the box by where one column leaves the text box its whole height.
  html += "<div id=\"PuzzleBox\" data-text=\"" + Escape(texts::kPuzzle) +
          "\"><textarea id=\"Memo1\" aria-label=\"" + Escape(texts::kPuzzleName) +
          "\" spellcheck=\"false\" autocomplete=\"off\">" + Escape(texts::kPuzzle) +
          "</textarea></div>\n";
  html += "<h1 id=\"DisplayLbl\">" + Escape(first.heading) + "</h1>\n";
  // Tab reaches the list's first line rather than the list, so that a screen reader reads it
  // and its next line is the second: on the list itself the first Down skipped the first
  // line. The keys scroll the list from there as from the list. The list itself is focusable
  // though out of the Tab order, for a screen reader entering it to say its name (Orca names
  // no list it takes for plain text).
  html += "<ul id=\"Memo2\" role=\"list\" aria-labelledby=\"DisplayLbl\" tabindex=\"-1\">\n";
  for (const std::string& line : first.lines) {
    html += std::string(&line == &first.lines.front() ? "<li tabindex=\"0\">" : "<li>") +
            Escape(line) + "</li>\n";
  }
  html += "</ul>\n";
  html += "<p id=\"Announcement\" role=\"status\" class=\"unseen\"></p>\n";
  html += "</main>\n";
  // Named by what it shows, for a reader who says what is seen to press it.
  html += "<footer id=\"StaticText1\"><a href=\"" + shown_page +
          "\" target=\"_blank\" rel=\"noopener\">" + Escape(about::kCredit) +
          Escape(texts::kPageLead) + "<span id=\"HomePage\">" + shown_page +
          "</span></a></footer>\n";
  html += "</div>\n</body>\n</html>\n";
  return html;
}

// Every address in it is relative to the manifest, so that the page installs from any folder.
std::string Manifest() {
  const auto colours = [](bool dark) {
    return "\"theme_color\": \"" + PageColour(dark) + "\", \"background_color\": \"" +
           PageColour(dark) + "\"";
  };
  return std::string("{\n") + "  \"name\": \"" + about::kName + "\",\n" + "  \"short_name\": \"" +
         about::kName + "\",\n" + "  \"description\": \"" + about::kDescription + "\",\n" +
         "  \"lang\": \"en\",\n"
         "  \"start_url\": \"index.html\",\n"
         "  \"scope\": \"./\",\n"
         "  \"display\": \"standalone\",\n"
         "  " +
         colours(false) +
         ",\n"
         "  \"user_preferences\": {\"color_scheme_dark\": {" +
         colours(true) +
         "}},\n"
         "  \"icons\": [\n"
         "    {\"src\": \"icons/statepairs-192.png\", \"sizes\": \"192x192\", "
         "\"type\": \"image/png\"},\n"
         "    {\"src\": \"icons/statepairs-maskable-512.png\", \"sizes\": \"512x512\", "
         "\"type\": \"image/png\", \"purpose\": \"maskable\"}\n"
         "  ]\n"
         "}\n";
}

bool Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) std::fprintf(stderr, "page_gen: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: page_gen OUT_DIR HOME_PAGE [FACE...]\n");
    return 2;
  }
  const std::string dir = argv[1];
  const std::vector<std::string> faces(argv + 3, argv + argc);
  statepairs::StringList states;
  statepairs::StringList abbrevs;
  statepairs::BuildStateTable(states, abbrevs);
  FirstView first;
  int tag = statepairs::kStandardMode;
  statepairs::ShowInitial(first, states, tag);
  const bool written = Write(dir + "/index.html", Page(first, argv[2], faces, true)) &&
                       Write(dir + "/baseline.html", Page(first, argv[2], faces, false)) &&
                       Write(dir + "/design.css", DesignCss()) &&
                       Write(dir + "/manifest.webmanifest", Manifest());
  return written ? 0 : 1;
}
