# Writes the notices when the program is installed (the packages are made then), naming the
# commit built: the checkout's, or, in a source archive made by git archive, the one
# source-commit.txt was filled in with.
# Reads SOURCE_DIR, IN (the notices with the commit left to fill in) and OUT.
set(STATEPAIRS_COMMIT_NOTE "")
include("${SOURCE_DIR}/cmake/OwnCheckout.cmake")
statepairs_own_checkout("${SOURCE_DIR}" checkout)
if(checkout)
  execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse HEAD
    OUTPUT_VARIABLE STATEPAIRS_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND git -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
    OUTPUT_VARIABLE changes COMMAND_ERROR_IS_FATAL ANY)
  if(changes)
    set(STATEPAIRS_COMMIT_NOTE ", with changes not yet committed")
  endif()
else()
  file(STRINGS "${SOURCE_DIR}/platform/windows/source-commit.txt" STATEPAIRS_COMMIT LIMIT_COUNT 1)
  if(NOT STATEPAIRS_COMMIT MATCHES "^[0-9a-f]+$")
    set(STATEPAIRS_COMMIT "unknown")
    set(STATEPAIRS_COMMIT_NOTE " (built from neither a git checkout nor its archive)")
  else()
    set(STATEPAIRS_COMMIT_NOTE " (from its source archive)")
  endif()
endif()
# Readable by all, whatever the umask left the input.
configure_file("${IN}" "${OUT}" @ONLY NO_SOURCE_PERMISSIONS)
