/// \file
/// Which variant of VORRshItf a module built with Microsoft's run-time libraries links. With
/// Microsoft's STL, the layout of the readers' std::map, std::multimap, std::vector and std::string
/// follows _ITERATOR_DEBUG_LEVEL, and the heap that frees them follows the run-time library: a
/// module links the variant built as it is, VORRshItf.lib for /MD (_ITERATOR_DEBUG_LEVEL 0) and
/// VORRshItfd.lib for /MDd (_ITERATOR_DEBUG_LEVEL 2). Every object that includes the headers
/// records its settings, and each variant's import library records the variant's, as Visual C++'s
/// own records (/FAILIFMISMATCH) do: linking another variant fails with one message that shows
/// both and names the variant each serves.
#ifndef VORRshVariant_h
#define VORRshVariant_h

#if defined(_MSC_VER) && defined(_WIN32)
// The STL's settings, as its <yvals.h> derives them.
#  include <cstddef>
#  if defined(_ITERATOR_DEBUG_LEVEL)
#    define VORRSH_ITERATOR_DEBUG_LEVEL _ITERATOR_DEBUG_LEVEL
#  elif defined(_DEBUG)
#    define VORRSH_ITERATOR_DEBUG_LEVEL 2
#  else
#    define VORRSH_ITERATOR_DEBUG_LEVEL 0
#  endif
#  if defined(_DLL) && defined(_DEBUG) && VORRSH_ITERATOR_DEBUG_LEVEL == 2
#    define VORRSH_VARIANT \
      "/MDd with _ITERATOR_DEBUG_LEVEL 2, which VORRshItfd.lib (the Debug variant) serves"
#  elif defined(_DLL) && !defined(_DEBUG) && VORRSH_ITERATOR_DEBUG_LEVEL == 0
#    define VORRSH_VARIANT \
      "/MD with _ITERATOR_DEBUG_LEVEL 0, which VORRshItf.lib (the Release variant) serves"
#  else
#    define VORRSH_VARIANT                                                                       \
      "a run-time library and _ITERATOR_DEBUG_LEVEL that no variant of VORRshItf serves: build " \
      "with /MD and _ITERATOR_DEBUG_LEVEL 0 (VORRshItf.lib) or /MDd and 2 (VORRshItfd.lib)"
#  endif
#  pragma detect_mismatch("VORRshItf variant (run-time library and _ITERATOR_DEBUG_LEVEL)", \
                          VORRSH_VARIANT)
// The import library's record comes with the object that defines this name.
#  if !defined(VORRSHITF_BUILDING)
#    pragma comment(linker, "/include:VORRshItfVariant")
#  endif
#  undef VORRSH_VARIANT
#  undef VORRSH_ITERATOR_DEBUG_LEVEL
#endif

#endif
