# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (POSIX threads);
# the programs and tests run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(HERON_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HERON_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HERON_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${HERON_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${HERON_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
# One file each, with nothing beyond Windows' own DLLs, and no time stamp in
# it, so that two builds of one commit give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -s -Wl,--no-insert-timestamp")
