# The export tables of the shared libraries are part of their binary contract: a test compares
# each library's exported names with a checked-in list in this folder, <library>.<platform>.txt,
# so that any change to the contract shows as a reviewed diff of the list. The target
# update_exports rewrites the lists of this build's platform from the built libraries
# (cmake/exports/update.sh does both platforms).
#
# The lists are kept for the reference toolchains, GCC on Linux and MinGW-w64 GCC on Windows;
# other compilers emit a slightly different set of standard-library and type-information
# symbols, so the check is registered only for GCC.

set(VORRSH_EXPORTS_DIR ${CMAKE_CURRENT_LIST_DIR})

if(WIN32)
  set(VORRSH_EXPORTS_PLATFORM windows)
  set(VORRSH_EXPORTS_FORMAT pe)
  set(VORRSH_EXPORTS_TOOL ${CMAKE_OBJDUMP})
else()
  set(VORRSH_EXPORTS_PLATFORM linux)
  set(VORRSH_EXPORTS_FORMAT elf)
  set(VORRSH_EXPORTS_TOOL ${CMAKE_NM})
endif()
find_program(VORRSH_CXXFILT NAMES c++filt
  DOC "Demangler for the export lists")

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND (WIN32 OR CMAKE_SYSTEM_NAME STREQUAL "Linux")
   AND VORRSH_EXPORTS_TOOL AND VORRSH_CXXFILT)
  set(VORRSH_EXPORTS_CHECKED ON)
else()
  set(VORRSH_EXPORTS_CHECKED OFF)
endif()

# vorrsh_check_exports(<shared library target>...): one test "Exports.<target>" per library and
# their regeneration through the target update_exports.
function(vorrsh_check_exports)
  if(NOT VORRSH_EXPORTS_CHECKED)
    return()
  endif()
  if(NOT TARGET update_exports)
    add_custom_target(update_exports
      COMMENT "Writing the export lists of ${VORRSH_EXPORTS_PLATFORM} to ${VORRSH_EXPORTS_DIR}")
  endif()
  foreach(library IN LISTS ARGN)
    set(arguments
      -DLIBRARY=$<TARGET_FILE:${library}>
      -DFORMAT=${VORRSH_EXPORTS_FORMAT}
      -DTOOL=${VORRSH_EXPORTS_TOOL}
      -DDEMANGLER=${VORRSH_CXXFILT}
      -DLIST=${VORRSH_EXPORTS_DIR}/${library}.${VORRSH_EXPORTS_PLATFORM}.txt)
    add_test(NAME Exports.${library}
      COMMAND ${CMAKE_COMMAND} ${arguments} -P ${VORRSH_EXPORTS_DIR}/ExportTable.cmake)
    add_custom_command(TARGET update_exports POST_BUILD
      COMMAND ${CMAKE_COMMAND} ${arguments} -DUPDATE=ON -P ${VORRSH_EXPORTS_DIR}/ExportTable.cmake
      VERBATIM)
    add_dependencies(update_exports ${library})
  endforeach()
endfunction()
