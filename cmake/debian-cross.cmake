# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles with Debian's cross compiler for HERON_TRIPLET (such as
# aarch64-linux-gnu) on a HERON_PROCESSOR; the tests run under qemu's
# user-mode emulator HERON_QEMU, with the target's libraries from
# /usr/HERON_TRIPLET. scripts/test-arch sets all three.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HERON_TRIPLET HERON_PROCESSOR HERON_QEMU)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${HERON_PROCESSOR})
set(CMAKE_C_COMPILER ${HERON_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${HERON_TRIPLET}-g++)
# The target's libraries: the cross toolchain's own, and Debian's multiarch
# packages of that architecture.
set(CMAKE_LIBRARY_ARCHITECTURE ${HERON_TRIPLET})
set(CMAKE_FIND_ROOT_PATH /usr/${HERON_TRIPLET} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The cross toolchain's loader needs its own C library, found before any
# multiarch copy of another build of it (Debian's arm64 Qt brings one).
set(CMAKE_CROSSCOMPILING_EMULATOR ${HERON_QEMU} -L /usr/${HERON_TRIPLET} -E
                                  LD_LIBRARY_PATH=/usr/${HERON_TRIPLET}/lib)

# A build with Qt takes Qt's host tools (moc and the others) from this
# machine's own Qt, in this machine's multiarch directory.
if(QT_HOST_PATH AND NOT QT_HOST_PATH_CMAKE_DIR)
  execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
                  OUTPUT_VARIABLE heron_build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(QT_HOST_PATH_CMAKE_DIR ${QT_HOST_PATH}/lib/${heron_build_multiarch}/cmake)
endif()
