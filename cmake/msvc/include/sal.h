// The source annotations the Microsoft STL and the UCRT use beyond those Wine's <sal.h> defines;
// they carry no meaning for the compiler.
#pragma once
#include_next <sal.h>
#ifndef _Analysis_assume_
#  define _Analysis_assume_(expr)
#endif
#ifndef _Inout_bytecount_
#  define _Inout_bytecount_(size)
#endif
#ifndef _Ret_notnull_
#  define _Ret_notnull_
#endif
#ifndef _Post_writable_byte_size_
#  define _Post_writable_byte_size_(size)
#endif
#ifndef _Pre_satisfies_
#  define _Pre_satisfies_(cond)
#endif
