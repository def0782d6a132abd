# Run by CPack once a package is made (CPACK_POST_BUILD_SCRIPTS), before it is copied into the
# build folder, for what CPack leaves to the machine: a Debian package's three members get
# the mode dpkg-deb gives them, where CPack takes the umask's, and its SHA256SUMS is written
# beside it; a zip is packed anew from the staged folder, its entries sorted, where CPack
# takes them in the order the file system lists them.
foreach(package ${CPACK_PACKAGE_FILES})
  get_filename_component(name ${package} NAME)
  if(name MATCHES "\\.deb$")
    execute_process(COMMAND perl ${CMAKE_CURRENT_LIST_DIR}/ar_modes.pl ${package}
      COMMAND_ERROR_IS_FATAL ANY)
    file(SHA256 ${package} sum)
    file(WRITE ${CPACK_STATEPAIRS_RELEASE_DIR}/SHA256SUMS "${sum}  ${name}\n")
  elseif(name MATCHES "\\.zip$")
    get_filename_component(folder ${package} NAME_WLE)
    get_filename_component(dir ${package} DIRECTORY)
    execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DZIP=${package}
      -DSOURCE_DATE_EPOCH=${CPACK_STATEPAIRS_SOURCE_DATE_EPOCH}
      -P ${CMAKE_CURRENT_LIST_DIR}/pack_zip.cmake WORKING_DIRECTORY ${dir} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
