// Wine's <corecrt.h> with the UCRT's conversion state record, which the STL's <cstdio> names.
#pragma once
#include_next <corecrt.h>
#ifndef _MBSTATET_DEFINED
#  define _MBSTATET_DEFINED
typedef struct _Mbstatet {
  unsigned long _Wchar;
  unsigned short _Byte, _State;
} _Mbstatet;
#endif
