// The compiler intrinsics the Microsoft STL uses; clang declares them all in its <intrin.h>.
#pragma once
#include <intrin.h>
