#pragma once

#include "title.h"

// The window's own texts, in standard C++ so that the web edition shows the same words.
namespace texts {

// The title, kTitle, is in title.h, made from facts.cmake, where the installers read it too.

inline constexpr char kPuzzle[] =
    "A surprising number of U.S. state names contain multiple pairs of\n"
    "letters which form standard two-letter state abbreviations.  For\n"
    "example  ALABAMA contains two: AL and MA\n"
    "\n"
    "If we disallow overlapping abbreviations, can you find the only\n"
    "state name that contains four abbreviations?\n"
    "\n"
    "Source: The Orvendel Puzzle Calendar entry for May 30,2015.\n"
    "\n"
    "Bonus question: Which two state names contain no state name \n"
    "abbreviations at all?\n"
    "\n"
    "The button below will alternate between searching for solutions \n"
    "and displaying the standard abbreviations for each state.";

// The credit itself is about::kCredit, made from the program's facts.
// Between the credit and the home page's address on the credit line.
inline constexpr char kPageLead[] = " · Home page: ";

// Names for screen readers of the parts that show no name of their own: the page's main
// landmark, and the puzzle's text box on both.
inline constexpr char kPanelName[] = "Puzzle and results";
inline constexpr char kPuzzleName[] = "Puzzle statement";

}  // namespace texts
