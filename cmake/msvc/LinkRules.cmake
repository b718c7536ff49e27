# Read after CMake's rules for the Microsoft-ABI platform (toolchain-clang-cl-msvc-x86_64.cmake):
# every program and DLL links the Visual C++ runtime stand-in and the import libraries of the
# run-time DLLs, and no library by default. They are linker flags rather than standard libraries so
# that CMake's own probe of the compiler links them too; lld-link searches libraries after the
# objects wherever they stand on the line.
set(_vorr_msvc_link "/nodefaultlib /manifest:no \"/libpath:${VORR_MSVC_RUNTIME_DIR}/lib\"")
foreach(_vorr_lib vorr_vcruntime ucrtbase vcruntime140 msvcp140 kernel32 user32 advapi32 ole32
        oleaut32 version)
  string(APPEND _vorr_msvc_link " \"${VORR_MSVC_RUNTIME_DIR}/lib/${_vorr_lib}.lib\"")
endforeach()
foreach(_vorr_kind EXE SHARED MODULE)
  set(CMAKE_${_vorr_kind}_LINKER_FLAGS_INIT "${_vorr_msvc_link}")
endforeach()
set(CMAKE_C_STANDARD_LIBRARIES_INIT "")
set(CMAKE_CXX_STANDARD_LIBRARIES_INIT "")
unset(_vorr_msvc_link)
