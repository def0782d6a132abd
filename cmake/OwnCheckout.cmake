# statepairs_own_checkout(DIR OUT): sets OUT true where DIR is the top of a git checkout, not a
# source archive unpacked inside some other project's checkout, which would name that one's
# commit.
function(statepairs_own_checkout dir out)
  set(own FALSE)
  execute_process(COMMAND git -C "${dir}" rev-parse --show-toplevel
    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE not_git ERROR_QUIET)
  if(NOT not_git AND top)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${dir}" real)
    if(top STREQUAL real)
      set(own TRUE)
    endif()
  endif()
  set(${out} ${own} PARENT_SCOPE)
endfunction()
