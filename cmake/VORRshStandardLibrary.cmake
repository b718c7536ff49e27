# The C++ standard library a build compiles against: the readers' exported signatures carry its
# std::map and std::string, so the framework and every module that links it must use the same
# one. Used when the framework is configured (it records the answer in its package) and by the
# installed package, which checks the consumer's.
#
# vorrsh_cxx_standard_library(<variable>): sets <variable> to libstdc++, libc++, msvc-stl or
# unknown, for the CXX compiler and CMAKE_CXX_FLAGS in effect.
include_guard(GLOBAL)
include(CheckCXXSourceCompiles)

function(vorrsh_cxx_standard_library variable)
  # The flags decide (-stdlib=libc++): the cached answers are kept per set of flags.
  string(MD5 flags_key "${CMAKE_CXX_COMPILER};${CMAKE_CXX_FLAGS}")
  string(SUBSTRING "${flags_key}" 0 8 flags_key)
  set(CMAKE_REQUIRED_QUIET ON)
  set(found unknown)
  foreach(candidate_macro IN ITEMS "libc++=_LIBCPP_VERSION" "libstdc++=__GLIBCXX__"
                                   "msvc-stl=_MSVC_STL_VERSION")
    string(REPLACE "=" ";" candidate_macro "${candidate_macro}")
    list(GET candidate_macro 0 candidate)
    list(GET candidate_macro 1 macro)
    string(MAKE_C_IDENTIFIER "VORRSH_STDLIB_${candidate}_${flags_key}" result)
    check_cxx_source_compiles("#include <cstddef>\n#ifndef ${macro}\n#error no\n#endif\nint main() { return 0; }\n"
      ${result})
    if(${result})
      set(found ${candidate})
      break()
    endif()
  endforeach()
  set(${variable} ${found} PARENT_SCOPE)
endfunction()
