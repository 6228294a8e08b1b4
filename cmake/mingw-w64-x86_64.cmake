# SPDX-License-Identifier: MIT
# Cross-builds the Windows program's Qt-free parts with Debian's mingw-w64 for
# 64-bit Windows, and runs the tests under wine64, so that ctest runs the .exe
# tests as it runs the native ones:
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DHOURGLEN_GUI=OFF -DHOURGLEN_BENCH=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
# The posix thread model gives std::thread and std::mutex.
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian installs the 64-bit loader outside PATH.
find_program(HOURGLEN_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(HOURGLEN_WINE64)
    # A throw-away Wine prefix of this build's own, no display (the tests need
    # none, and a Wine that finds one may open windows), no debug chatter and
    # no offer to install Mono or Gecko. Wine names files on the Unix side in
    # the locale's character set: under the POSIX locale of a fresh machine it
    # cannot make a file name of letters outside ASCII, so it gets UTF-8.
    set(CMAKE_CROSSCOMPILING_EMULATOR
        /usr/bin/env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8
        WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix WINEDEBUG=-all
        "WINEDLLOVERRIDES=mscoree,mshtml="
        ${HOURGLEN_WINE64})
endif()
