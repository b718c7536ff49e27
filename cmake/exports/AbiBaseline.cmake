# The ABI of a shared library (its exported functions and variables with every type they reach:
# sizes, field offsets, virtual slots), read from its debug information with libabigail's abidw,
# compared with the checked-in baseline with abidiff, or written to it.
#
#   cmake -DLIBRARY=<file> -DBASELINE=<checked-in .abi> -DSOURCE_DIR=<tree> -DHEADERS=<dir|dir>
#         -DABIDW=<abidw> -DABIDIFF=<abidiff> [-DUPDATE=ON] -P AbiBaseline.cmake
#
# Without libabigail's tools the check is skipped, unless VORRSH_REQUIRE_ABI_TOOLS is set in the
# environment (CI sets it), which makes it fail.
#
# Only types declared in the public headers are kept. Locations, the build's paths and the
# architecture are left out, and the source tree's path is cut from the translation units' names,
# so the baseline is the same from any checkout and any build directory.
cmake_minimum_required(VERSION 3.25)

foreach(required LIBRARY BASELINE SOURCE_DIR HEADERS)
  if(NOT ${required})
    message(FATAL_ERROR "AbiBaseline.cmake: ${required} is not set")
  endif()
endforeach()
get_filename_component(baseline_name "${BASELINE}" NAME)
if(NOT ABIDW OR NOT ABIDIFF)
  if("$ENV{VORRSH_REQUIRE_ABI_TOOLS}")
    message(FATAL_ERROR "abidw or abidiff not found (Debian: abigail-tools)")
  endif()
  # Matched by the test's SKIP_REGULAR_EXPRESSION: the test is reported as skipped.
  message("abidw or abidiff not found (Debian: abigail-tools): ABI baseline not checked")
  return()
endif()

set(headers_arguments)
string(REPLACE "|" ";" HEADERS "${HEADERS}")
foreach(directory IN LISTS HEADERS)
  list(APPEND headers_arguments --headers-dir ${directory})
endforeach()
set(built "${CMAKE_CURRENT_BINARY_DIR}/${baseline_name}.built")
execute_process(
  COMMAND ${ABIDW} --no-show-locs --no-corpus-path --no-comp-dir-path --no-architecture
          --type-id-style hash --no-parameter-names --no-elf-needed --drop-undefined-syms
          --drop-private-types ${headers_arguments}
          --out-file ${built} ${LIBRARY}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "AbiBaseline.cmake: abidw failed on ${LIBRARY}")
endif()
file(READ "${built}" abi)
string(REPLACE "'${SOURCE_DIR}/" "'" abi "${abi}")
file(WRITE "${built}" "${abi}")

if(UPDATE)
  file(COPY_FILE "${built}" "${BASELINE}")
  message(STATUS "${baseline_name}: written from ${LIBRARY}")
  return()
endif()

if(NOT EXISTS "${BASELINE}")
  message(FATAL_ERROR "No ABI baseline ${BASELINE}: write it with cmake/exports/update.sh")
endif()
execute_process(COMMAND ${ABIDIFF} --no-show-locs --no-architecture --no-corpus-path
                        ${BASELINE} ${built}
  OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE result)
if(result EQUAL 0)
  message(STATUS "${baseline_name}: the ABI of ${LIBRARY} matches")
  return()
endif()
message("${report}")
message(FATAL_ERROR "The ABI of ${LIBRARY} differs from ${BASELINE} (abidiff above, status "
                    "${result}). If the change is intended, regenerate the baselines with "
                    "cmake/exports/update.sh and commit them.")
