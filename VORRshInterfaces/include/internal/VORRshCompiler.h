/// \file
/// Which compiler builds the code, where the framework's code differs between them.
#ifndef VORRshCompiler_h
#define VORRshCompiler_h

/// 1 when Microsoft's own compiler (cl) builds the code: the descriptor slots are then read and
/// written with its intrinsics, and the lists prefetch and force inlining with its own, which it
/// has in place of the GCC and Clang built-ins (clang-cl has both, and takes the built-ins). A
/// build may set it to compile those branches with clang-cl.
#ifndef VORRSH_MSVC_CL
#  if defined(_MSC_VER) && !defined(__clang__)
#    define VORRSH_MSVC_CL 1
#  else
#    define VORRSH_MSVC_CL 0
#  endif
#endif

#endif
