# SPDX-License-Identifier: GPL-3.0-or-later
# What every target of the project shares.

# Warnings for the project's own code; CMAKE_COMPILE_WARNING_AS_ERROR, which
# the presets set, makes them errors.
add_library(heron_warnings INTERFACE)
target_compile_options(heron_warnings INTERFACE -Wall -Wextra -Wpedantic)
# On 32-bit ARM, g++ notes an ABI change of GCC 7.1 for every std::vector
# iterator passed by value; nothing here is linked against such old code.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^arm")
  target_compile_options(heron_warnings INTERFACE -Wno-psabi)
endif()

# Decides whether an optional part is built, from pairs of what it needs
# and the variable that says it was found; says what is missing.
function(heron_optional part)
  set(missing)
  set(arguments ${ARGN})
  while(arguments)
    list(POP_FRONT arguments what found)
    if(NOT ${found})
      list(APPEND missing "${what}")
    endif()
  endwhile()
  list(JOIN missing ", " missing)
  if(${part} STREQUAL "OFF")
    set(${part}_FOUND FALSE PARENT_SCOPE)
  elseif(missing)
    if(${part} STREQUAL "ON")
      message(FATAL_ERROR "${part} is ON, but this is missing: ${missing}")
    endif()
    message(STATUS "${part}: skipped, missing: ${missing}")
    set(${part}_FOUND FALSE PARENT_SCOPE)
  else()
    set(${part}_FOUND TRUE PARENT_SCOPE)
  endif()
endfunction()

# The WebAssembly build: C++ exceptions as WebAssembly's own, in every
# object and at the link, and memory that grows with a megabyte's text. Its
# programs for node (the tests, the case runner) see the real file system
# and standard input, and end with main's exit code.
if(EMSCRIPTEN)
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
  add_library(heron_node_program INTERFACE)
  target_link_options(heron_node_program INTERFACE -sENVIRONMENT=node -sNODERAWFS=1
                      -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)
endif()
