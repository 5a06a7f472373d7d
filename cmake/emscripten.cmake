# SPDX-License-Identifier: GPL-3.0-or-later
# The WebAssembly build: emscripten's own toolchain file, wherever em-config
# says emscripten lives (/usr/share/emscripten for Debian's).
execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE HERON_EMSCRIPTEN_ROOT
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
include(${HERON_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)
# Its tools run under this machine's node, which finds Debian's packages of
# node modules (acorn among them) only when told where they are.
# Clang 14 orders WebAssembly's exception handling (its try and delegate
# blocks) by the addresses its own data gets: with the addresses randomised,
# one compile of a file may give other bytes than the next. Where the
# machine lets a program run without that randomisation, every compile runs
# so, and one commit builds to the same bytes in the same place. Elsewhere
# it may not: the lengths of the paths the compiler is given (the source's,
# the object's) move its data too.
execute_process(COMMAND setarch -R true RESULT_VARIABLE HERON_STEADY_ADDRESSES OUTPUT_QUIET ERROR_QUIET)
set(HERON_STEADY_COMPILE)
if(HERON_STEADY_ADDRESSES EQUAL 0)
  set(HERON_STEADY_COMPILE setarch -R)
endif()
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${HERON_STEADY_COMPILE})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
