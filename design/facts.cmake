# The design's facts that the build itself needs, kept here once; title.h is made from them.
# The window's title to the letter, its misspelling and two trailing spaces included, as the
# tests pin it: not a typing error to fix. By it the installers and a second copy find the
# window of a running one.
set(STATEPAIRS_WINDOW_TITLE "Find State abbreviaitions embedded in state names  ")
