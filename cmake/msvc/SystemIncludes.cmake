# The system include folders of a Microsoft-ABI build, in search order, into
# VORR_MSVC_SYSTEM_INCLUDES: the Visual C++ runtime headers (the stand-in's, and its wrappers, which
# #include_next what they wrap), the Microsoft STL, the edited copies of Wine's headers
# (PatchWineHeaders.cmake, written to <patched>), then Wine's UCRT and Windows headers; and the
# macros such a build defines, into VORR_MSVC_SYSTEM_DEFINES.
#   vorr_msvc_system_includes(<runtime headers folder> <STL checkout> <Wine include folder> <patched headers folder>)
#
# WINE_UNICODE_NATIVE: WCHAR is wchar_t, as in the SDK (and so mangles as the SDK's does).
# USE_COMPILER_EXCEPTIONS: __try and GetExceptionCode are the compiler's. The STL's vectorised
# algorithms are compiled separately, and only with AVX2 by Clang 14: the plain ones serve.
macro(vorr_msvc_system_includes runtime stl wine patched)
  set(VORR_MSVC_SYSTEM_INCLUDES "${runtime}" "${stl}/stl/inc" "${patched}" "${wine}/msvcrt" "${wine}/windows")
  set(VORR_MSVC_SYSTEM_DEFINES WINE_UNICODE_NATIVE USE_COMPILER_EXCEPTIONS _USE_STD_VECTOR_ALGORITHMS=0)
endmacro()
