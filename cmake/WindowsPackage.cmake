# The Windows release: `cpack --preset windows` makes a portable zip and a per-user installer
# from what is installed, one folder holding the program, its home page and the notices.
set(CPACK_PACKAGE_NAME statepairs)
set(CPACK_PACKAGE_VENDOR "${STATEPAIRS_VENDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_STRIP_FILES ON)
# File names per generator: statepairs-1.0.0-windows-x64.zip and statepairs-1.0.0-setup.exe.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/WindowsPackageNames.cmake)

# The installer, from our own script: per user, no administrator rights asked for.
list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/platform/windows)
set(CPACK_NSIS_PACKAGE_NAME "${STATEPAIRS_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${STATEPAIRS_NAME}")
set(CPACK_NSIS_INSTALLED_ICON_NAME statepairs.exe)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${STATEPAIRS_APP_ID})
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/data/statepairs.ico)
# Read by the script: the program's id for its uninstall entry, the mark a running copy
# holds and the title of its window (asked to close before the files are replaced), the
# picture of the first and last pages, and the page the uninstall entry links to.
set(CPACK_STATEPAIRS_APP_ID ${STATEPAIRS_APP_ID})
# Backslashes doubled: CPack writes these into its configuration as they are.
string(REPLACE "\\" "\\\\" CPACK_STATEPAIRS_RUNNING_MARK "${STATEPAIRS_RUNNING_MARK}")
set(CPACK_STATEPAIRS_WINDOW_TITLE "${STATEPAIRS_WINDOW_TITLE}")
set(CPACK_STATEPAIRS_WIZARD_BITMAP ${PROJECT_SOURCE_DIR}/data/statepairs-wizard.bmp)
if(STATEPAIRS_HOME_PAGE)
  statepairs_nsis_escape(CPACK_STATEPAIRS_HOME_PAGE "${STATEPAIRS_HOME_PAGE}")
else()
  set(CPACK_STATEPAIRS_HOME_PAGE "$INSTDIR\\\\${CMAKE_INSTALL_DOCDIR}\\\\index.html")
endif()

# What ships beside the program: its licence, and the licences and source of what is linked
# into it (Qt, and the MinGW-w64 C and C++ runtime with its thread library).
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
if(NOT IS_DIRECTORY "${STATEPAIRS_WINDOWS_QT}/notices")
  message(FATAL_ERROR "No notices in the Qt at STATEPAIRS_WINDOWS_QT (${STATEPAIRS_WINDOWS_QT}); "
                      "scripts/windows-qt makes it")
endif()
install(DIRECTORY ${STATEPAIRS_WINDOWS_QT}/notices/ DESTINATION notices)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION notices
  RENAME MinGW-GCC-runtime-copyright.txt)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION notices
  RENAME MinGW-w64-runtime-copyright.txt)
# The notices name the Debian source of that Qt, file by file, and the commit built, read when
# installing (the packages are made then) rather than when configuring.
file(STRINGS "${STATEPAIRS_WINDOWS_QT}/notices/Qt-SOURCE.txt" qt_source REGEX "^The Qt \\(")
string(REGEX REPLACE "^The Qt \\(([^)]+)\\).*" "\\1" QT_VERSION "${qt_source}")
string(REGEX REPLACE "-[^-]+$" "" qt_upstream "${QT_VERSION}")
set(QT_DSC "qt6-base_${QT_VERSION}.dsc")
set(QT_TARBALLS "qt6-base_${qt_upstream}.orig.tar.xz, qt6-base_${QT_VERSION}.debian.tar.xz")
set(STATEPAIRS_COMMIT "@STATEPAIRS_COMMIT@")
set(STATEPAIRS_COMMIT_NOTE "@STATEPAIRS_COMMIT_NOTE@")
configure_file(${PROJECT_SOURCE_DIR}/platform/windows/notices.txt.in notices/README.txt.in @ONLY)
install(CODE "
  set(SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
  set(IN \"${CMAKE_CURRENT_BINARY_DIR}/notices/README.txt.in\")
  set(OUT \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/notices/README.txt\")
  include(\"${PROJECT_SOURCE_DIR}/platform/windows/notices.cmake\")
")

# Signed once installed, stripped as it ships, when the packaging is given a certificate
# (scripts/windows-sign); the installer and the MSI sign themselves likewise.
set(CPACK_STATEPAIRS_SIGN ${PROJECT_SOURCE_DIR}/scripts/windows-sign)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsConsole.cmake)
install(CODE "if(DEFINED ENV{STATEPAIRS_SIGN_CERT})
  execute_process(COMMAND ${CPACK_STATEPAIRS_SIGN}
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/statepairs.exe\"
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/statepairs.com\" COMMAND_ERROR_IS_FATAL ANY)
endif()")

include(CPack)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsMsi.cmake)
