# Makes the package for administrators from the build tree BUILD: what `cmake --install`
# puts in the folder, described for wixl, into OUT. VERSION (default the build's) lets the
# tests make an older package of the same build.
# usage: cmake -DBUILD=<dir> -DOUT=<file.msi> [-DVERSION=x.y.z] -P make_msi.cmake
cmake_minimum_required(VERSION 3.25)
include(${BUILD}/msi-facts.cmake)
if(NOT VERSION)
  set(VERSION ${PROJECT_VERSION})
endif()
if(NOT VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
  message(FATAL_ERROR "VERSION must be major.minor.patch, not \"${VERSION}\"")
endif()
math(EXPR next_patch "${CMAKE_MATCH_3} + 1")
set(NEXT_VERSION ${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${next_patch})

# The commit's date for the strip, which dates the program's header, for the files in the
# cabinet, and for the package's own dates, which wixl takes from the clock.
set(ENV{SOURCE_DATE_EPOCH} ${SOURCE_DATE_EPOCH})
string(TIMESTAMP date "%Y-%m-%d %H:%M:%S" UTC)

# wixl finds the files it packs by paths relative to its sources: all in one folder.
get_filename_component(OUT ${OUT} ABSOLUTE)
set(work ${OUT}.work)
file(REMOVE_RECURSE ${work})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --strip --prefix ${work}/files
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${ICON} ${work}/statepairs.ico)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${work}/files ${work}/files/*)
list(SORT files)
list(JOIN files "\n" listing)
file(WRITE ${work}/files.txt "${listing}\n")
execute_process(COMMAND wixl-heat --prefix "" --component-group Files --var var.SourceDir
  --directory-ref INSTALLDIR --win64
  INPUT_FILE ${work}/files.txt OUTPUT_FILE ${work}/files.wxs COMMAND_ERROR_IS_FATAL ANY)
# wixl-heat names each folder by its path on this machine: numbered in order instead.
file(READ ${work}/files.wxs heat)
string(REGEX MATCHALL "<Directory Id=\"dir[0-9A-F]+\"" folders "${heat}")
set(n 0)
foreach(folder ${folders})
  math(EXPR n "${n} + 1")
  string(REPLACE "${folder}" "<Directory Id=\"dir${n}\"" heat "${heat}")
endforeach()
file(WRITE ${work}/files.wxs "${heat}")
execute_process(COMMAND touch -d @${SOURCE_DATE_EPOCH} ${files} WORKING_DIRECTORY ${work}/files
  COMMAND_ERROR_IS_FATAL ANY)

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HomePage.cmake)
statepairs_wxs_escape(HOME_PAGE "${HOME_PAGE}")
# The product and package codes, which wixl would draw at random, named by what the package
# holds: a rebuild is the same package, while any change, in a file or the description, makes
# another product, which replaces the one installed as a later version does.
set(PRODUCT_CODE "*")
configure_file(${CMAKE_CURRENT_LIST_DIR}/statepairs.wxs.in ${work}/statepairs.wxs @ONLY)
file(SHA256 ${work}/statepairs.wxs content)
foreach(file files.wxs statepairs.ico ${files})
  if(file STREQUAL "files.wxs" OR file STREQUAL "statepairs.ico")
    file(SHA256 ${work}/${file} sum)
  else()
    file(SHA256 ${work}/files/${file} sum)
  endif()
  string(APPEND content " ${sum} ${file}")
endforeach()
string(UUID PRODUCT_CODE NAMESPACE ${UPGRADE_CODE} NAME "product ${content}" TYPE SHA1 UPPER)
string(UUID package_code NAMESPACE ${UPGRADE_CODE} NAME "package ${content}" TYPE SHA1 UPPER)
configure_file(${CMAKE_CURRENT_LIST_DIR}/statepairs.wxs.in ${work}/statepairs.wxs @ONLY)

execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC faketime -f ${date}
  wixl -a x64 -D SourceDir=files -D Win64=yes -o ${OUT} statepairs.wxs files.wxs
  WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
# The summary's subject, author and template as wixl wrote them, with that package code.
execute_process(COMMAND msibuild ${OUT} -s "${NAME} ${VERSION}" "${VENDOR}" "x64;1033"
  "{${package_code}}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${work})
if(DEFINED ENV{STATEPAIRS_SIGN_CERT})
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../../scripts/windows-sign ${OUT}
    COMMAND_ERROR_IS_FATAL ANY)
endif()
message(STATUS "The package for administrators: ${OUT}")
