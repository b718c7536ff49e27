/// \file
/// The language of the framework's headers, C++17 or later. Every public header includes this
/// first and reads nothing further in an older language mode, so that a file compiled as C++14
/// or C++11 gets the one message below, whichever of the headers it includes.
#ifndef VORRshCxx17_h
#define VORRshCxx17_h

#if (defined(_MSVC_LANG) && _MSVC_LANG < 201703L) || (!defined(_MSVC_LANG) && __cplusplus < 201703L)
#  error "VORRshInterfaces needs C++17 or later (-std=c++17, /std:c++17; CMake: cxx_std_17)"
#  define VORRSH_CXX17 0
#else
/// 1 when the language is C++17 or later, which the framework's headers are written in; 0 in an
/// older language mode, where every public header leaves its declarations out.
#  define VORRSH_CXX17 1
#endif

#endif
