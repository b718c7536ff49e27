// The module's own interface: what its program calls.
#ifndef MyShaderEditor_Editor_h
#define MyShaderEditor_Editor_h

#if defined(_WIN32)
#  if defined(MyShaderEditor_EXPORTS)
#    define MYSHADEREDITOR_API __declspec(dllexport)
#  else
#    define MYSHADEREDITOR_API __declspec(dllimport)
#  endif
#else
#  define MYSHADEREDITOR_API __attribute__((visibility("default")))
#endif

/// 0 when the framework answers as loaded: its marker, a registered descriptor with its names,
/// and a handle; otherwise the number of the first check that failed.
MYSHADEREDITOR_API int MyShaderEditorCheckFramework();

/// The framework version the module was built with, "<major>.<minor>.<patch>".
MYSHADEREDITOR_API const char* MyShaderEditorFrameworkVersion();

#endif
