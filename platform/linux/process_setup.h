#pragma once

// Makes the process safe for the toolkit before it starts; call first thing in main.
// - Standard input, output or error that the caller closed is opened on /dev/null, so the
//   display connection can never take descriptor 2 and receive the toolkit's warnings.
// - SIGPIPE is ignored: a warning written to a pipe nobody reads must not end the program.
// - A QT_SCALE_FACTOR the program cannot use is dropped with a warning (scale_factor.h).
void PrepareProcess();
