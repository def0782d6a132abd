# Fails when any of FILES refers to Qt: shared libraries a binary needs, or symbols an
# archive leaves for the linker to find.
foreach(file IN LISTS FILES)
  if(file MATCHES "\\.a$")
    execute_process(COMMAND nm -C --undefined-only "${file}" OUTPUT_VARIABLE listing
                    RESULT_VARIABLE status)
  else()
    execute_process(COMMAND readelf -d "${file}" OUTPUT_VARIABLE listing RESULT_VARIABLE status)
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not read ${file}")
  endif()
  string(REGEX MATCH "libQt[0-9A-Za-z]*|Q[A-Z][A-Za-z]+::" hit "${listing}")
  if(hit)
    message(FATAL_ERROR "${file} refers to Qt (${hit})")
  endif()
  message(STATUS "${file}: no Qt")
endforeach()
