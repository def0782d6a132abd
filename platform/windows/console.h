#pragma once

#include <string>

// A program of the Windows GUI subsystem starts without a console: what it writes to
// standard output and error goes nowhere unless the caller redirected it.

// Joins the console of the program that started this one (a Command Prompt or PowerShell),
// for the standard streams the caller did not redirect, so that what is typed there
// (--help, --version) is answered there. Does nothing when started from the desktop.
void JoinParentConsole();

// Tells the user `text` (several lines may be given): on standard error when it reaches a
// console or a redirection, else in a message box.
void TellUser(const std::string& text);
