# Makes the import library of a DLL from the DLL's own export table:
#   cmake -DDLL=<x.dll> -DLIBRARY=<x.lib> -DREADOBJ=<llvm-readobj> -DDLLTOOL=<llvm-dlltool> -P MakeImportLibrary.cmake
execute_process(COMMAND "${READOBJ}" --coff-exports "${DLL}" OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "Name: [^\n]+" names "${listing}")
get_filename_component(dll_name "${DLL}" NAME)
set(definition "LIBRARY ${dll_name}\nEXPORTS\n")
foreach(entry IN LISTS names)
  string(REGEX REPLACE "^Name: " "" name "${entry}")
  string(STRIP "${name}" name)
  if(name STREQUAL "")
    continue()
  endif()
  string(APPEND definition "${name}\n")
endforeach()
set(def_file "${LIBRARY}.def")
file(WRITE "${def_file}" "${definition}")
execute_process(COMMAND "${DLLTOOL}" -m i386:x86-64 -d "${def_file}" -l "${LIBRARY}" -D "${dll_name}"
  COMMAND_ERROR_IS_FATAL ANY)
