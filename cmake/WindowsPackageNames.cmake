# Read by CPack for each generator: the packages' dates (CPackRelease.cmake), and the names
# Windows users expect.
include(${CMAKE_CURRENT_LIST_DIR}/CPackRelease.cmake)
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-setup")
else()
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-windows-x64")
endif()

# Read when packaging, not when configuring: whether a certificate is given now.
if(CPACK_GENERATOR STREQUAL "NSIS" AND DEFINED ENV{STATEPAIRS_SIGN_CERT})
  set(CPACK_STATEPAIRS_SIGN_STEPS
    "!uninstfinalize '\"${CPACK_STATEPAIRS_SIGN}\" \"%1\"' = 0\n!finalize '\"${CPACK_STATEPAIRS_SIGN}\" \"%1\"' = 0")
endif()
