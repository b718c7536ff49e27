// Export macro of the VORRshItf library.
#ifndef VORRshItfExport_h
#define VORRshItfExport_h

#if defined(_WIN32)
#  if defined(VORRSHITF_BUILDING)
#    define VORRSHITF_API __declspec(dllexport)
#  else
#    define VORRSHITF_API __declspec(dllimport)
#  endif
#else
#  define VORRSHITF_API __attribute__((visibility("default")))
#endif

#endif
