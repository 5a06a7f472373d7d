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
