# The export tables of the shared libraries are part of their binary contract: a test compares
# each library's exported names with a checked-in list in this folder, <library>.<platform>.txt,
# so that any change to the contract shows as a reviewed diff of the list. The target
# update_exports rewrites the lists of this build's platform from the built libraries
# (cmake/exports/update.sh does every platform).
#
# The lists are kept for the reference toolchains: GCC on Linux, MinGW-w64 GCC on Windows (the
# Itanium ABI), and clang-cl or Visual C++ on Windows (Microsoft's ABI, read with llvm-readobj);
# other compilers emit a slightly different set of standard-library and type-information
# symbols, so the check is registered only for those.

set(VORRSH_EXPORTS_DIR ${CMAKE_CURRENT_LIST_DIR})

if(MSVC)
  set(VORRSH_EXPORTS_PLATFORM windows-msvc)
  set(VORRSH_EXPORTS_FORMAT coff)
  find_program(VORRSH_LLVM_READOBJ NAMES llvm-readobj-14 llvm-readobj
    HINTS ${VORR_LLVM_READOBJ} DOC "llvm-readobj, which reads a DLL's export table")
  set(VORRSH_EXPORTS_TOOL ${VORRSH_LLVM_READOBJ})
  set(VORRSH_CXXFILT none)
elseif(WIN32)
  set(VORRSH_EXPORTS_PLATFORM windows)
  set(VORRSH_EXPORTS_FORMAT pe)
  set(VORRSH_EXPORTS_TOOL ${CMAKE_OBJDUMP})
else()
  set(VORRSH_EXPORTS_PLATFORM linux)
  set(VORRSH_EXPORTS_FORMAT elf)
  set(VORRSH_EXPORTS_TOOL ${CMAKE_NM})
endif()
if(NOT MSVC)
  find_program(VORRSH_CXXFILT NAMES c++filt DOC "Demangler for the export lists")
endif()

if((CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND (WIN32 OR CMAKE_SYSTEM_NAME STREQUAL "Linux") OR MSVC)
   AND VORRSH_EXPORTS_TOOL AND VORRSH_CXXFILT)
  set(VORRSH_EXPORTS_CHECKED ON)
else()
  set(VORRSH_EXPORTS_CHECKED OFF)
  # Said once, at configure time, so that the missing tests are no surprise.
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT MSVC)
    set(reason "the lists are kept for GCC's and Microsoft's-ABI exports, and this build uses ${CMAKE_CXX_COMPILER_ID}")
  elseif(NOT VORRSH_EXPORTS_TOOL OR NOT VORRSH_CXXFILT)
    set(reason "nm, objdump, llvm-readobj or c++filt was not found (Debian: binutils, llvm-14)")
  else()
    set(reason "the lists are kept for Linux and Windows only")
  endif()
  message(STATUS "Export lists and ABI baselines not checked (no Exports.* nor Abi.* tests): ${reason}")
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

# The ABI baselines, <library>.linux.abi in this folder: what libabigail reads of a library's
# exported functions and variables and of every public type they reach. They are written from
# the default preset's build (GCC, RelWithDebInfo, Linux), so the check is registered for builds
# of that kind only; sanitizers and coverage instrumentation add symbols of their own. The
# Windows DLLs have no such reader; their export lists stand alone. update_exports rewrites the
# baselines with the lists.
find_program(VORRSH_ABIDW abidw DOC "libabigail's ABI reader (Debian: abigail-tools)")
find_program(VORRSH_ABIDIFF abidiff DOC "libabigail's ABI comparison (Debian: abigail-tools)")
if(VORRSH_EXPORTS_CHECKED AND CMAKE_SYSTEM_NAME STREQUAL "Linux"
   AND CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo" AND NOT VORRSH_COVERAGE
   AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(VORRSH_ABI_CHECKED ON)
else()
  set(VORRSH_ABI_CHECKED OFF)
  if(VORRSH_EXPORTS_CHECKED AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    message(STATUS "ABI baselines not checked (no Abi.* tests): they are written from GCC "
      "RelWithDebInfo builds without sanitizers or coverage, and this is ${CMAKE_BUILD_TYPE} "
      "with '${CMAKE_CXX_FLAGS}'")
  endif()
endif()

# vorrsh_check_abi(<shared library target>...): one test "Abi.<target>" per library, against
# its baseline, and the baseline's regeneration through update_exports.
function(vorrsh_check_abi)
  if(NOT VORRSH_ABI_CHECKED)
    return()
  endif()
  # The public header folders, joined by "|": a ";" would split the test's argument in two.
  set(headers "${PROJECT_SOURCE_DIR}/VORRshInterfaces/include|${PROJECT_SOURCE_DIR}/VORRshInterfaces/platform/include")
  foreach(library IN LISTS ARGN)
    # libabigail orders what it writes partly by source path: the debug information names the
    # library's sources relative to the tree's root (a debugger started there finds them), so
    # that every checkout writes the same baseline.
    target_compile_options(${library} PRIVATE -fdebug-prefix-map=${PROJECT_SOURCE_DIR}/=)
    set(arguments
      -DLIBRARY=$<TARGET_FILE:${library}>
      -DBASELINE=${VORRSH_EXPORTS_DIR}/${library}.linux.abi
      -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
      "-DHEADERS=${headers}"
      -DABIDW=${VORRSH_ABIDW}
      -DABIDIFF=${VORRSH_ABIDIFF})
    add_test(NAME Abi.${library}
      COMMAND ${CMAKE_COMMAND} ${arguments} -P ${VORRSH_EXPORTS_DIR}/AbiBaseline.cmake)
    set_tests_properties(Abi.${library} PROPERTIES SKIP_REGULAR_EXPRESSION "ABI baseline not checked")
    if(VORRSH_ABIDW AND VORRSH_ABIDIFF)
      add_custom_command(TARGET update_exports POST_BUILD
        COMMAND ${CMAKE_COMMAND} ${arguments} -DUPDATE=ON -P ${VORRSH_EXPORTS_DIR}/AbiBaseline.cmake
        VERBATIM)
    endif()
  endforeach()
endfunction()
