# Writes the Wine headers that a Microsoft-ABI build cannot take as Wine ships them, edited,
# into OUTPUT_DIR, which goes before Wine's folders on the include path; every other header is
# read from Wine's own folders. Runs as a script too: cmake -DWINE_INCLUDE_DIR=... -DOUTPUT_DIR=...
# -P PatchWineHeaders.cmake
#
#  - msvcrt/wchar.h: mbstate_t is the UCRT's 8-byte _Mbstatet, which the STL's facets embed;
#  - msvcrt/eh.h: the terminate family has C linkage, as the STL declares it;
#  - msvcrt/stdlib.h: atexit and _onexit are the module's own (the static runtime's), not
#    ucrtbase's imports, so that a DLL's functions run when the DLL is unloaded;
#  - windows/windef.h: `inline` stays a keyword in C++;
#  - windows/winnt.h: clang-cl's built-in _InterlockedCompareExchange128 serves, not Wine's
#    inline assembly under the same name.

function(vorr_msvc_patch_header relative)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "REPLACE")
  set(source "${WINE_INCLUDE_DIR}/${relative}")
  if(NOT EXISTS "${source}")
    message(FATAL_ERROR "Wine's header ${source} was not found (apt-get install libwine-dev)")
  endif()
  file(READ "${source}" text)
  list(LENGTH arg_REPLACE count)
  math(EXPR last "${count} - 1")
  foreach(index RANGE 0 ${last} 2)
    math(EXPR next "${index} + 1")
    list(GET arg_REPLACE ${index} from)
    list(GET arg_REPLACE ${next} to)
    string(FIND "${text}" "${from}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${source} no longer holds the text this build edits: ${from}")
    endif()
    string(REPLACE "${from}" "${to}" text "${text}")
  endforeach()
  get_filename_component(name "${relative}" NAME)
  file(WRITE "${OUTPUT_DIR}/${name}.new" "${text}")
  file(COPY_FILE "${OUTPUT_DIR}/${name}.new" "${OUTPUT_DIR}/${name}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUTPUT_DIR}/${name}.new")
endfunction()

file(MAKE_DIRECTORY "${OUTPUT_DIR}")
vorr_msvc_patch_header(msvcrt/wchar.h REPLACE
  "typedef int mbstate_t;"
  "typedef _Mbstatet mbstate_t;")
vorr_msvc_patch_header(msvcrt/eh.h REPLACE
  "#include <pshpack8.h>"
  "#include <pshpack8.h>\nextern \"C\" {"
  "#include <poppack.h>"
  "}\n#include <poppack.h>")
vorr_msvc_patch_header(msvcrt/stdlib.h REPLACE
  "_ACRTIMP _onexit_t     __cdecl _onexit(_onexit_t);"
  "_onexit_t __cdecl _onexit(_onexit_t);"
  "_ACRTIMP int           __cdecl atexit(void (__cdecl *)(void));"
  "int __cdecl atexit(void (__cdecl *)(void));")
vorr_msvc_patch_header(windows/windef.h REPLACE
  "#ifdef _MSC_VER\n# define inline __inline"
  "#if defined(_MSC_VER) && !defined(__cplusplus)\n# define inline __inline")
vorr_msvc_patch_header(windows/winnt.h REPLACE
  "#if defined(_MSC_VER) && !defined(__clang__)\n\n#pragma intrinsic(_InterlockedCompareExchange128)"
  "#if defined(_MSC_VER)\n\n#pragma intrinsic(_InterlockedCompareExchange128)")
