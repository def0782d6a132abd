// A Windows program that misbehaves on request, for checking wine-run itself:
// "exit N" ends with status N after a line on each output stream; "box" shows a modal message
// box and never ends on its own, as a program without its platform plugin does.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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
  return 2;
}
