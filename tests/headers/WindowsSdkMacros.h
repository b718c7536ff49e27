// What a module's <windows.h> leaves defined with the SDK's defaults (no NOMINMAX), for building
// the framework's headers beside it where there is no SDK: min and max as function-like macros,
// and small, near, far and interface as the SDK defines them. The standard library's headers
// come first, as they do not survive these macros (and need not: on Windows they guard
// themselves); every standard header a public header includes must be among them.
#ifndef WindowsSdkMacros_h
#define WindowsSdkMacros_h

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#define max(a, b) (((a) > (b)) ? (a) : (b))
#define min(a, b) (((a) < (b)) ? (a) : (b))
#define small char
#define near
#define far
#define interface struct

#endif
