# SPDX-License-Identifier: GPL-3.0-or-later
# The WebAssembly build: emscripten's own toolchain file, wherever em-config
# says emscripten lives (/usr/share/emscripten for Debian's).
execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE HERON_EMSCRIPTEN_ROOT
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
include(${HERON_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)
# Its tools run under this machine's node, which finds Debian's packages of
# node modules (acorn among them) only when told where they are.
if(EXISTS /usr/share/nodejs)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()
