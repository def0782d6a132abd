#pragma once

// Answers --help and --version (and -h, -v) on standard output, as Qt programs do, without
// needing a display. Returns the exit code when one of them was asked for, else -1: then the
// toolkit takes its own options (-platform, -display, -style, ...) and the rest is ignored.
int AnswerInfoOptions(int argc, char* argv[]);
