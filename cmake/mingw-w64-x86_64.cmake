# Cross-building for 64-bit Windows with Debian's MinGW-w64 (POSIX threads, which
# std::thread needs). Used for Qt itself and for the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

# Qt's tools (moc, rcc, uic) run on the build machine: the distribution's, same version.
set(QT_HOST_PATH /usr CACHE PATH "Qt for the build machine")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake
  CACHE PATH "Where the build machine's Qt has its CMake files")

# The Qt built for Windows, once it exists (scripts/windows-qt gives its path).
set(STATEPAIRS_WINDOWS_QT "" CACHE PATH "Qt for Windows")
set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${STATEPAIRS_WINDOWS_QT})
if(STATEPAIRS_WINDOWS_QT)
  list(APPEND CMAKE_PREFIX_PATH ${STATEPAIRS_WINDOWS_QT})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
