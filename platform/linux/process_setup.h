#pragma once

// Makes the process safe for the toolkit before it starts; call first thing in main.
// - Standard input, output or error that the caller closed is opened on /dev/null, so the
//   display connection can never take descriptor 2 and receive the toolkit's warnings.
// - SIGPIPE is ignored: a warning written to a pipe nobody reads must not end the program.
// - A QT_SCALE_FACTOR that the toolkit would ignore, or that is not a positive number, or is
//   too small to use, is dropped with a warning; the toolkit would otherwise make an
//   invisible window, or take seconds and a gigabyte to make a tiny one.
void PrepareProcess();
