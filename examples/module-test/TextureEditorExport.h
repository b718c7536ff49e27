// The module's export macro, as every shared library of a module has one: on Windows the DLL's
// exports while it is built and its imports for its users (its tests), on ELF default visibility,
// the module being built with hidden visibility.
#ifndef TextureEditorExport_h
#define TextureEditorExport_h

#if defined(_WIN32)
#  if defined(TextureEditor_EXPORTS)
#    define TEXTURE_EDITOR_API __declspec(dllexport)
#  else
#    define TEXTURE_EDITOR_API __declspec(dllimport)
#  endif
#else
#  define TEXTURE_EDITOR_API __attribute__((visibility("default")))
#endif

#endif
