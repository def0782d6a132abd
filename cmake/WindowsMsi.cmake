# The package for administrators beside the per-user installer: an MSI, made by wixl from
# what is installed (platform/windows/make_msi.cmake), with `--target msi`.

# Every version's package carries this code, by which a later one finds and replaces an
# earlier one: never to be changed.
set(STATEPAIRS_MSI_UPGRADE_CODE dbec2572-f4c9-45a0-a8b3-a1a1d8180c09)
set(STATEPAIRS_MSI ${CMAKE_BINARY_DIR}/${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-windows-x64.msi)
if(STATEPAIRS_HOME_PAGE)
  set(msi_home_page "${STATEPAIRS_HOME_PAGE}")
else()
  set(msi_home_page "[INSTALLDIR]${CMAKE_INSTALL_DOCDIR}\\index.html")
endif()
# What the package says of the program, read by make_msi.cmake.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/msi-facts.cmake @ONLY CONTENT [[
set(NAME "State Pairs")
set(PROJECT_VERSION "@PROJECT_VERSION@")
set(VENDOR "@STATEPAIRS_VENDOR@")
set(APP_ID "@STATEPAIRS_APP_ID@")
set(UPGRADE_CODE "@STATEPAIRS_MSI_UPGRADE_CODE@")
set(SHORTCUT_GUID "6f0c1d5e-0a5e-4f7e-9d0b-0b9d3e6c2a11")
set(ICON "@PROJECT_SOURCE_DIR@/data/statepairs.ico")
set(HOME_PAGE [=[@msi_home_page@]=])
set(SOURCE_DATE_EPOCH "@STATEPAIRS_SOURCE_DATE_EPOCH@")
]])
add_custom_target(msi
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DOUT=${STATEPAIRS_MSI}
    -P ${PROJECT_SOURCE_DIR}/platform/windows/make_msi.cmake
  COMMENT "The package for administrators" VERBATIM)
add_dependencies(msi statepairs)
