# Read after CMake's rules for the Microsoft-ABI platform (toolchain-clang-cl-msvc-x86_64.cmake):
# every program and DLL links the Visual C++ runtime stand-in and the import libraries of the
# run-time DLLs, and no library by default. They are linker flags rather than standard libraries so
# that CMake's own probe of the compiler links them too; lld-link searches libraries after the
# objects wherever they stand on the line.
#
# A name that several import libraries give binds to the first of them on the line, and Wine's DLLs,
# whose tables the import libraries are made from, export more than Windows' do (Wine's ucrtbase
# also has vcruntime140's C++ run-time: __std_terminate, _CxxThrowException, mem*). So the order is
# the one Visual C++ binds in: the C++ run-time to vcruntime140 first, then the C run-time to the
# UCRT (ucrtbase), the STL to msvcp140, then the system's DLLs. tests/msvc/check-imports.py holds
# every binary of the build to the real DLLs' export tables.
set(_vorr_msvc_link "/nodefaultlib /manifest:no \"/libpath:${VORR_MSVC_RUNTIME_DIR}/lib\"")
foreach(_vorr_lib vorr_vcruntime vcruntime140 ucrtbase msvcp140 kernel32 user32 advapi32 ole32
        oleaut32 version)
  string(APPEND _vorr_msvc_link " \"${VORR_MSVC_RUNTIME_DIR}/lib/${_vorr_lib}.lib\"")
endforeach()
foreach(_vorr_kind EXE SHARED MODULE)
  set(CMAKE_${_vorr_kind}_LINKER_FLAGS_INIT "${_vorr_msvc_link}")
endforeach()
set(CMAKE_C_STANDARD_LIBRARIES_INIT "")
set(CMAKE_CXX_STANDARD_LIBRARIES_INIT "")
unset(_vorr_msvc_link)
