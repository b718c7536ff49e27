# Read after CMake's rules for the Microsoft-ABI platform (toolchain-clang-cl-msvc-x86_64.cmake):
# every object names the libraries a program or DLL made of it links, as Visual C++'s objects
# name those of their run-time library (/DEFAULTLIB): the Visual C++ runtime's static part and
# the import libraries of the run-time DLLs of the run-time library it is compiled for
# (CMAKE_MSVC_RUNTIME_LIBRARY, MSVC_RUNTIME_LIBRARY), then the system DLLs'. The linker finds
# them in the sysroot, and links no library by default.
#
# lld-link loads them in this order, and a name that several import libraries give binds to the
# first of them. Wine's DLLs, whose tables the import libraries are made from, export more than
# Windows' do (Wine's ucrtbase also has vcruntime140's C++ run-time: __std_terminate,
# _CxxThrowException, mem*). So the order is the one Visual C++ binds in: the C++ run-time to
# vcruntime140 first, then the C run-time to the UCRT (ucrtbase), the STL to msvcp140, then the
# system's DLLs. tests/msvc/check-imports.py holds every binary of the build to the real DLLs'
# export tables.

# The /MD names; /MDd links each with a d (vorr_vcruntimed, vcruntime140d, ...).
set(VORR_MSVC_RUNTIME_LIBRARIES vorr_vcruntime vcruntime140 ucrtbase msvcp140)
set(VORR_MSVC_SYSTEM_LIBRARIES kernel32 user32 advapi32 ole32 oleaut32 version)

set(_vorr_release_libraries ${VORR_MSVC_RUNTIME_LIBRARIES} ${VORR_MSVC_SYSTEM_LIBRARIES})
list(TRANSFORM VORR_MSVC_RUNTIME_LIBRARIES APPEND d OUTPUT_VARIABLE _vorr_debug_libraries)
list(APPEND _vorr_debug_libraries ${VORR_MSVC_SYSTEM_LIBRARIES})
list(TRANSFORM _vorr_release_libraries PREPEND "-Xclang;--dependent-lib=")
list(TRANSFORM _vorr_debug_libraries PREPEND "-Xclang;--dependent-lib=")
# The static run-time libraries (/MT, /MTd, CMake's own options) are not in the sysroot:
# vcruntime.h stops a source compiled for one.
foreach(_vorr_lang C CXX)
  set(CMAKE_${_vorr_lang}_COMPILE_OPTIONS_MSVC_RUNTIME_LIBRARY_MultiThreadedDLL -MD ${_vorr_release_libraries})
  set(CMAKE_${_vorr_lang}_COMPILE_OPTIONS_MSVC_RUNTIME_LIBRARY_MultiThreadedDebugDLL -MDd ${_vorr_debug_libraries})
  set(CMAKE_${_vorr_lang}_STANDARD_LIBRARIES_INIT "")
endforeach()

foreach(_vorr_kind EXE SHARED MODULE)
  set(CMAKE_${_vorr_kind}_LINKER_FLAGS_INIT "/manifest:no \"/libpath:${VORR_MSVC_SYSROOT}/lib\"")
endforeach()
unset(_vorr_release_libraries)
unset(_vorr_debug_libraries)
