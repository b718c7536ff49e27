# The names a shared library exports, compared with the checked-in list of them, or written to it.
#
#   cmake -DLIBRARY=<file> -DFORMAT=elf|pe|coff
#         -DTOOL=<nm for elf, objdump for pe, llvm-readobj for coff>
#         -DDEMANGLER=<c++filt, or none> -DLIST=<checked-in list> [-DUPDATE=ON] -P ExportTable.cmake
#
# The list holds one name per line, sorted bytewise: demangled for the Itanium ABI (where the two
# variants of a constructor or destructor demangle alike and appear twice), and as the DLL
# exports them for Microsoft's ABI (DEMANGLER=none), whose mangled names keep what a module's
# import binds to, calling convention and access included. Instantiations of the standard library's
# templates (std::, __gnu_cxx::), which the toolchain emits wherever they are used, and the
# sanitizers' instrumentation symbols are left out: they are not part of the library's own
# contract.
cmake_minimum_required(VERSION 3.25)

foreach(required LIBRARY FORMAT TOOL DEMANGLER LIST)
  if(NOT ${required})
    message(FATAL_ERROR "ExportTable.cmake: ${required} is not set")
  endif()
endforeach()

if(FORMAT STREQUAL "elf")
  # --format=posix: "name type value size", one symbol a line.
  execute_process(COMMAND ${TOOL} -D --defined-only --format=posix ${LIBRARY}
    OUTPUT_VARIABLE table RESULT_VARIABLE result)
  set(line_pattern "^([^ ]+) [A-Za-z] ")
elseif(FORMAT STREQUAL "pe")
  # The export table's names follow "[Ordinal/Name Pointer] Table", as "\t[  12] name".
  execute_process(COMMAND ${TOOL} -p ${LIBRARY} OUTPUT_VARIABLE table RESULT_VARIABLE result)
  string(FIND "${table}" "[Ordinal/Name Pointer] Table" start)
  if(start EQUAL -1)
    set(table "")
  else()
    string(SUBSTRING "${table}" ${start} -1 table)
  endif()
  set(line_pattern "^\t\\[ *[0-9]+\\] (.+)$")
elseif(FORMAT STREQUAL "coff")
  # llvm-readobj's export records, "  Name: name" each (the unnamed ordinal 0 left out).
  execute_process(COMMAND ${TOOL} --coff-exports ${LIBRARY} OUTPUT_VARIABLE table RESULT_VARIABLE result)
  set(line_pattern "^  Name: (.+)$")
else()
  message(FATAL_ERROR "ExportTable.cmake: unknown FORMAT '${FORMAT}'")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ExportTable.cmake: ${TOOL} failed on ${LIBRARY}")
endif()

string(REPLACE "\r" "" table "${table}")
string(REPLACE ";" "\\;" table "${table}")
string(REPLACE "\n" ";" lines "${table}")
set(mangled "")
foreach(line IN LISTS lines)
  if(line MATCHES "${line_pattern}")
    string(APPEND mangled "${CMAKE_MATCH_1}\n")
  elseif(FORMAT STREQUAL "pe" AND line STREQUAL "" AND NOT mangled STREQUAL "")
    break()  # the blank line that ends the export table
  endif()
endforeach()

get_filename_component(list_name "${LIST}" NAME)
if(DEMANGLER STREQUAL "none")
  set(demangled "${mangled}")
else()
  set(scratch "${CMAKE_CURRENT_BINARY_DIR}/${list_name}.mangled")
  file(WRITE "${scratch}" "${mangled}")
  execute_process(COMMAND ${DEMANGLER} INPUT_FILE "${scratch}" OUTPUT_VARIABLE demangled
    RESULT_VARIABLE result)
  file(REMOVE "${scratch}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "ExportTable.cmake: ${DEMANGLER} failed")
  endif()
endif()

string(REPLACE ";" "\\;" demangled "${demangled}")
string(REPLACE "\n" ";" names "${demangled}")
list(FILTER names EXCLUDE REGEX "^$")
list(FILTER names EXCLUDE REGEX "^((typeinfo|typeinfo name|vtable|VTT|guard variable) for )?(std|__gnu_cxx)::")
list(FILTER names EXCLUDE REGEX "^__(odr_asan|asan|tsan|ubsan|sanitizer)[._]")
list(SORT names COMPARE STRING)
list(JOIN names "\n" actual)
if(NOT actual STREQUAL "")
  string(APPEND actual "\n")
endif()

if(UPDATE)
  file(WRITE "${LIST}" "${actual}")
  list(LENGTH names count)
  message(STATUS "${list_name}: ${count} exported names")
  return()
endif()

if(EXISTS "${LIST}")
  file(READ "${LIST}" expected)
else()
  set(expected "")
endif()
if(actual STREQUAL expected)
  list(LENGTH names count)
  message(STATUS "${list_name}: the ${count} exported names match")
  return()
endif()

# Show what changed as a diff of the checked-in list against the built library.
set(built "${CMAKE_CURRENT_BINARY_DIR}/${list_name}.built")
file(WRITE "${built}" "${actual}")
find_program(DIFF_EXECUTABLE diff)
if(DIFF_EXECUTABLE AND EXISTS "${LIST}")
  execute_process(COMMAND ${DIFF_EXECUTABLE} -u "${LIST}" "${built}" OUTPUT_VARIABLE report)
else()
  string(REPLACE ";" "\\;" expected "${expected}")
  string(REPLACE "\n" ";" expected_names "${expected}")
  set(added ${names})
  set(removed ${expected_names})
  list(REMOVE_ITEM added ${expected_names})
  list(REMOVE_ITEM removed ${names})
  list(FILTER removed EXCLUDE REGEX "^$")
  list(TRANSFORM added PREPEND "+")
  list(TRANSFORM removed PREPEND "-")
  list(JOIN removed "\n" report)
  list(JOIN added "\n" added)
  string(APPEND report "\n${added}")
endif()
message("${report}")
message(FATAL_ERROR "The exports of ${LIBRARY} differ from ${LIST} (diff above). If the change "
                    "is intended, regenerate the lists with cmake/exports/update.sh and commit them.")
