// A Windows program that misbehaves on request, for checking wine-run itself:
// "exit N" ends with status N after a line on each output stream; "box" shows a modal message
// box and never ends on its own, as a program without its platform plugin does; "faces"
// prints the name of every font family the system offers, one a line.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int CALLBACK PrintFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM) {
  char name[4 * LF_FACESIZE];
  WideCharToMultiByte(CP_UTF8, 0, font->lfFaceName, -1, name, sizeof name, nullptr, nullptr);
  std::printf("%s\n", name);
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 3 && std::strcmp(argv[1], "exit") == 0) {
    std::printf("to standard output\n");
    std::fprintf(stderr, "to standard error\n");
    return std::atoi(argv[2]);
  }
  if (argc == 2 && std::strcmp(argv[1], "box") == 0) {
    MessageBoxA(nullptr, "waiting for a click", "harness_probe", MB_OK);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "faces") == 0) {
    HDC screen = GetDC(nullptr);
    LOGFONTW all{};
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(screen, &all, PrintFamily, 0, 0);
    ReleaseDC(nullptr, screen);
    return 0;
  }
  return 2;
}
