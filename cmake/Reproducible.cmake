# What makes two builds of one commit give the same bytes, wherever and whenever they are
# made: every file of a release dated with the commit (STATEPAIRS_SOURCE_DATE_EPOCH, handed on
# as SOURCE_DATE_EPOCH to the tools that read it), and no path of the build machine compiled in.
# Read by the desktop build and the web edition.

# The date: SOURCE_DATE_EPOCH when given; else the commit checked out; else, in an archive
# made by git archive, the commit's date that about/source-date.txt was filled in with.
get_filename_component(statepairs_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include("${CMAKE_CURRENT_LIST_DIR}/OwnCheckout.cmake")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(STATEPAIRS_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  statepairs_own_checkout("${statepairs_root}" checkout)
  if(checkout)
    execute_process(COMMAND git -C "${statepairs_root}" log -1 --format=%ct HEAD
      OUTPUT_VARIABLE STATEPAIRS_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
  else()
    file(STRINGS "${statepairs_root}/about/source-date.txt" STATEPAIRS_SOURCE_DATE_EPOCH
      LIMIT_COUNT 1)
  endif()
endif()
if(NOT STATEPAIRS_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  string(TIMESTAMP STATEPAIRS_SOURCE_DATE_EPOCH "%s" UTC)
  message(WARNING "Neither a git checkout nor its archive: the release is dated now, and a "
                  "rebuild will differ. Set SOURCE_DATE_EPOCH to date it.")
endif()

# Paths of this machine's folders, as __FILE__ and debug information would hold them, given
# relative to the source and build folders instead (GCC takes the last map that matches: the
# build folder may lie within the source). Not for a debugger's build, which needs them whole.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_options("-ffile-prefix-map=${statepairs_root}/=" "-ffile-prefix-map=${CMAKE_BINARY_DIR}/=")
endif()

# Read by CPack: before it stages (CPackRelease.cmake), once staged (CPackStaged.cmake) and
# once packed (CPackPacked.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackRelease.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackStaged.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackPacked.cmake)
set(CPACK_STATEPAIRS_SOURCE_DATE_EPOCH ${STATEPAIRS_SOURCE_DATE_EPOCH})
set(CPACK_STATEPAIRS_RELEASE_DIR ${CMAKE_BINARY_DIR})
if(WIN32)
  # The link time otherwise goes into the program's header and export table.
  add_link_options(-Wl,--no-insert-timestamp)
endif()
