#pragma once

// Answers --help and --version (and -h, -help, -v) on standard output, as Qt programs do,
// without needing a display; a word that is the value of one of the toolkit's options (-title
// -help) is not one of them. Returns the exit code when one was asked for, else -1: then the
// toolkit takes its own options (-platform, -display, -style, ...) and the rest is ignored.
int AnswerInfoOptions(int argc, char* argv[]);
