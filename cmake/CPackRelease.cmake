# Read by CPack for each generator (CPACK_PROJECT_CONFIG_FILE): the packages' entries, and the
# strip that CPack runs on the programs (it dates a Windows program's header), take their
# time from SOURCE_DATE_EPOCH, the commit's date unless one was given; a zip's entries, dated
# in local time, in UTC.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_STATEPAIRS_SOURCE_DATE_EPOCH})
set(ENV{TZ} UTC)
