# The Linux suites in a cross build (the arm64 one, on amd64), whose test programs CTest runs
# through CMAKE_CROSSCOMPILING_EMULATOR. The desktop tests start the program from scripts,
# which works only where binfmt_misc hands it to an emulator: without that they skip, with 77
# (tests/lib/runs_here.sh). The package test runs the packaged program through the emulator itself.
get_property(linux_tests DIRECTORY PROPERTY TESTS)
foreach(test IN LISTS linux_tests)
  get_test_property(${test} LABELS labels)
  if("desktop" IN_LIST labels)
    set_tests_properties(${test} PROPERTIES SKIP_RETURN_CODE 77)
  endif()
endforeach()
# qt6ct, whose dark scheme it reads, can be installed for one architecture only: the build
# machine's.
set_tests_properties(desktop_texts_read_on_a_dark_scheme_and_back PROPERTIES DISABLED TRUE)
set_property(TEST package APPEND PROPERTY ENVIRONMENT
  "STATEPAIRS_EMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}")
