#pragma once

#include "form1.h"

// The window the benchmarks drive: shown on the offscreen platform before any of them runs.
TForm1& BenchWindow();
