# Packs FOLDER, a path relative to the current folder, into ZIP the same way on every build:
# its entries in sorted order, dated SOURCE_DATE_EPOCH in UTC, each readable by all (and run
# by all where its owner may run it) whatever the umask left it. Given SUMS, writes there the
# SHA256SUMS of the zip and of each file in the folder, named from the zip's folder.
# usage: cmake -DFOLDER=<dir> -DZIP=<file.zip> -DSOURCE_DATE_EPOCH=<seconds> [-DSUMS=<file>]
#          -P pack_zip.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND chmod -R u+rw,go=u-w ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${CMAKE_CURRENT_BINARY_DIR} ${FOLDER}/*)
list(SORT files)
list(JOIN files "\n" listing)
file(WRITE ${ZIP}.files "${listing}\n")
file(REMOVE ${ZIP})
# Given SOURCE_DATE_EPOCH, cmake -E tar dates every entry with it, and --mtime would set one
# of an entry's three times only. A zip's entries are dated in local time.
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH} TZ=UTC
  ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip --files-from=${ZIP}.files
  COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${ZIP}.files)

if(SUMS)
  get_filename_component(zip_dir ${ZIP} DIRECTORY)
  get_filename_component(sums_dir ${SUMS} DIRECTORY)
  file(RELATIVE_PATH name ${sums_dir} ${ZIP})
  file(SHA256 ${ZIP} sum)
  set(sums "${sum}  ${name}\n")
  foreach(file ${files})
    file(SHA256 ${file} sum)
    file(RELATIVE_PATH name ${sums_dir} ${CMAKE_CURRENT_BINARY_DIR}/${file})
    string(APPEND sums "${sum}  ${name}\n")
  endforeach()
  file(WRITE ${SUMS} "${sums}")
endif()
