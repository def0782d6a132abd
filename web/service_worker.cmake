# Writes OUTPUT, the service worker, from TEMPLATE: the cache it keeps FILES in (relative to
# DIR) is named by VERSION and the files' contents, so that any change makes a new one.
set(sums "")
set(quoted "'./'")
foreach(file IN LISTS FILES)
  file(SHA256 ${DIR}/${file} sum)
  string(APPEND sums "${sum} ${file}\n")
  string(APPEND quoted ", '${file}'")
endforeach()
string(SHA256 contents "${sums}")
string(SUBSTRING ${contents} 0 12 contents)
set(CACHE_NAME "statepairs-web-${VERSION}-${contents}")
set(FILE_LIST "${quoted}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
