option(STATEPAIRS_WERROR "Treat compiler warnings as errors" OFF)

# Warnings for the project's own targets only; third-party headers come in as system headers.
function(statepairs_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
  if(STATEPAIRS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
