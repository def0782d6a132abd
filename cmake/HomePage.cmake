# The address the credit line opens, as each format it is written into needs it. Read by the
# top CMakeLists.txt, and by tests/home_page_formats.cmake, which feeds each form to the tool
# that reads that format.

# What an address may hold: RFC 3986's characters, less the ones no format here can carry as
# they are (quotes, backslashes, brackets, braces and spaces).
set(STATEPAIRS_HOME_PAGE_ALLOWED "A-Z a-z 0-9 . _ ~ : / ? # @ ! $ & ' ( ) * + , ; = % -")
function(statepairs_check_home_page value)
  if(NOT value MATCHES "^https?://[A-Za-z0-9._~:/?#@!$&'()*+,;=%-]+$")
    message(FATAL_ERROR
      "STATEPAIRS_HOME_PAGE must be an http:// or https:// address made of the characters "
      "${STATEPAIRS_HOME_PAGE_ALLOWED} (write any other as %XX), not \"${value}\"")
  endif()
endfunction()

# For XML text and attribute values (the AppStream data).
function(statepairs_xml_escape out value)
  string(REPLACE "&" "&amp;" value "${value}")
  string(REPLACE "'" "&apos;" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# For the MSI's description, XML whose preprocessor takes $ for its variables.
function(statepairs_wxs_escape out value)
  statepairs_xml_escape(value "${value}")
  string(REPLACE "$" "$$" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# For a string in the NSIS script, where $ starts a variable.
function(statepairs_nsis_escape out value)
  string(REPLACE "$" "$$" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# NAME beside the page: resolved against the address as a link on that page would be, so that
# https://example.org/p?a=1 gives https://example.org/NAME and https://example.org/p/ gives
# https://example.org/p/NAME.
function(statepairs_beside_page out address name)
  string(REGEX REPLACE "[?#].*$" "" address "${address}")
  if(address MATCHES "^[a-z]+://[^/]*$")
    string(APPEND address "/")
  endif()
  string(FIND "${address}" "/" last REVERSE)
  math(EXPR length "${last} + 1")
  string(SUBSTRING "${address}" 0 ${length} folder)
  set(${out} "${folder}${name}" PARENT_SCOPE)
endfunction()
