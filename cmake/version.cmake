# Writes OUT, the header that holds the programs' version: the project's
# version and, in a git checkout of the sources, what `git describe` says of
# it. Run at every build, so a new commit shows without configuring again;
# the header is rewritten only when its text changes, so nothing else is
# built again. Without git (a source tarball) the project's version stands
# alone.
set(describe "")
find_program(GIT git)
if(GIT)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --show-toplevel
                  OUTPUT_VARIABLE top RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  # A tarball unpacked inside some other checkout is no checkout of ours.
  if(rc EQUAL 0 AND top)
    file(REAL_PATH ${top} top)
    file(REAL_PATH ${SOURCE_DIR} source)
  endif()
  if(rc EQUAL 0 AND top STREQUAL source)
    execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} describe --tags --always --dirty
                    OUTPUT_VARIABLE describe RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT rc EQUAL 0)
      set(describe "")
    endif()
  endif()
endif()
set(text "// Made by cmake/version.cmake at build time.\n#pragma once\n#define VARNOK_VERSION \"${VERSION}\"\n#define VARNOK_GIT_DESCRIBE \"${describe}\"\n")
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
