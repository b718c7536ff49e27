// Wine's <math.h> with what the UCRT's declares beside it: the long double forms (long double is
// double on this ABI), the C99 names Wine leaves out, and, in C++, the classification functions as
// overloads in place of Wine's macros, which the STL's <cmath> names as functions.
#pragma once
#include <float.h>
#include_next <math.h>

#ifdef __cplusplus
extern "C" {
#endif
// Neither type is wider than its namesake, so code that computes in float_t gains no precision
// over float.
typedef float float_t;
typedef double double_t;
_ACRTIMP double __cdecl nan(char const* _Tag);
_ACRTIMP float __cdecl nanf(char const* _Tag);
_ACRTIMP float __cdecl erfcf(float _X);
// Declared ahead of the wrappers below because erfcl calls it; fma likewise serves fmal.
_ACRTIMP double __cdecl erfc(double _X);
_ACRTIMP float __cdecl fmaf(float _X, float _Y, float _Z);
_ACRTIMP double __cdecl fma(double _X, double _Y, double _Z);
_ACRTIMP float __cdecl nexttowardf(float _X, long double _Y);
_ACRTIMP double __cdecl nexttoward(double _X, long double _Y);
// fpclassify returns this result unchanged, so it has to be one of the FP_ class values.
_ACRTIMP short __cdecl _ldclass(long double _X);
_ACRTIMP int __cdecl _ldsign(long double _X);
_ACRTIMP int __cdecl _fdsign(float _X);
_ACRTIMP int __cdecl _dpcomp(double _X, double _Y);
_ACRTIMP int __cdecl _fdpcomp(float _X, float _Y);
_ACRTIMP int __cdecl _ldpcomp(long double _X, long double _Y);
// The long double form of a function of one or two doubles.
#define VORR_LONG_DOUBLE_OF_1(f) \
  static inline long double __cdecl f##l(long double _X) { return f((double)_X); }
// Both arguments are narrowed before the call. That loses nothing, as long double and double have
// the same format here.
#define VORR_LONG_DOUBLE_OF_2(f)                                           \
  static inline long double __cdecl f##l(long double _X, long double _Y) { \
    return f((double)_X, (double)_Y);                                      \
  }
// Expands to acosl, which returns acos((double)_X). Being static, each wrapper is private to the
// source file that includes it, so repeated definitions don't clash at link time.
VORR_LONG_DOUBLE_OF_1(acos)
VORR_LONG_DOUBLE_OF_1(asin)
VORR_LONG_DOUBLE_OF_1(atan)
VORR_LONG_DOUBLE_OF_1(ceil)
VORR_LONG_DOUBLE_OF_1(cos)
VORR_LONG_DOUBLE_OF_1(cosh)
VORR_LONG_DOUBLE_OF_1(exp)
VORR_LONG_DOUBLE_OF_1(floor)
VORR_LONG_DOUBLE_OF_1(log)
VORR_LONG_DOUBLE_OF_1(log10)
VORR_LONG_DOUBLE_OF_1(sin)
VORR_LONG_DOUBLE_OF_1(sinh)
VORR_LONG_DOUBLE_OF_1(sqrt)
VORR_LONG_DOUBLE_OF_1(tan)
VORR_LONG_DOUBLE_OF_1(tanh)
VORR_LONG_DOUBLE_OF_1(acosh)
VORR_LONG_DOUBLE_OF_1(asinh)
VORR_LONG_DOUBLE_OF_1(atanh)
VORR_LONG_DOUBLE_OF_1(cbrt)
VORR_LONG_DOUBLE_OF_1(erf)
VORR_LONG_DOUBLE_OF_1(erfc)
VORR_LONG_DOUBLE_OF_1(exp2)
VORR_LONG_DOUBLE_OF_1(expm1)
VORR_LONG_DOUBLE_OF_1(log1p)
VORR_LONG_DOUBLE_OF_1(log2)
VORR_LONG_DOUBLE_OF_1(logb)
VORR_LONG_DOUBLE_OF_1(nearbyint)
VORR_LONG_DOUBLE_OF_1(rint)
VORR_LONG_DOUBLE_OF_1(round)
VORR_LONG_DOUBLE_OF_1(tgamma)
VORR_LONG_DOUBLE_OF_1(trunc)
VORR_LONG_DOUBLE_OF_1(lgamma)
VORR_LONG_DOUBLE_OF_1(fabs)
VORR_LONG_DOUBLE_OF_2(atan2)
VORR_LONG_DOUBLE_OF_2(fmod)
VORR_LONG_DOUBLE_OF_2(pow)
VORR_LONG_DOUBLE_OF_2(copysign)
VORR_LONG_DOUBLE_OF_2(fdim)
VORR_LONG_DOUBLE_OF_2(fmax)
VORR_LONG_DOUBLE_OF_2(fmin)
VORR_LONG_DOUBLE_OF_2(hypot)
VORR_LONG_DOUBLE_OF_2(nextafter)
VORR_LONG_DOUBLE_OF_2(remainder)
#undef VORR_LONG_DOUBLE_OF_1
#undef VORR_LONG_DOUBLE_OF_2
static inline long double __cdecl fmal(long double _X, long double _Y, long double _Z) {
  // Goes through fma and not _X * _Y + _Z, because fma rounds once, at the end, where the plain
  // expression may round twice.
  return fma((double)_X, (double)_Y, (double)_Z);
}
static inline long double __cdecl frexpl(long double _X, int* _Exp) {
  // Splits a value into a fraction in [0.5, 1) and a power of two: 8.0 gives 0.5 with *_Exp = 4,
  // and ldexpl(0.5, 4) gives 8.0 back. Zero gives zero and exponent 0.
  return frexp((double)_X, _Exp);
}
static inline long double __cdecl ldexpl(long double _X, int _Exp) {
  return ldexp((double)_X, _Exp);
}
static inline long double __cdecl modfl(long double _X, long double* _Int) {
  double _D;
  // modf needs a double to write to, and a long double* is a different pointer type even where the
  // formats match, hence the local. Both parts keep the sign: -3.25 returns -0.25 and stores -3.0.
  long double _R = modf((double)_X, &_D);
  *_Int = _D;
  return _R;
}
static inline long double __cdecl scalbnl(long double _X, int _N) { return scalbn((double)_X, _N); }
static inline long double __cdecl scalblnl(long double _X, long _N) {
  return scalbln((double)_X, _N);
}
static inline long double __cdecl remquol(long double _X, long double _Y, int* _Q) {
  // The quotient is rounded to nearest, not cut off, so the remainder can be negative: 5 and 3
  // give -1 with 2 in *_Q. Only the sign and low bits of a large quotient are kept there.
  return remquo((double)_X, (double)_Y, _Q);
}
static inline long double __cdecl nexttowardl(long double _X, long double _Y) {
  // nexttoward differs from nextafter only in taking a long double target, so with equal formats
  // nextafter gives the same result.
  return nextafter((double)_X, (double)_Y);
}
static inline long double __cdecl nanl(char const* _Tag) { return nan(_Tag); }
static inline int __cdecl ilogbl(long double _X) { return ilogb((double)_X); }
// Follows the current rounding mode, so 2.5 gives 2 by default, while lroundl takes halves away
// from zero and gives 3. long has 32 bits on Windows; larger results need the long long forms.
static inline long __cdecl lrintl(long double _X) { return lrint((double)_X); }
static inline long __cdecl lroundl(long double _X) { return lround((double)_X); }
static inline long long __cdecl llrintl(long double _X) { return llrint((double)_X); }
static inline long long __cdecl llroundl(long double _X) { return llround((double)_X); }
#ifdef __cplusplus
}

#  undef fpclassify
#  undef signbit
#  undef isinf
#  undef isnan
#  undef isnormal
#  undef isfinite
#  undef isgreater
#  undef isgreaterequal
#  undef isless
#  undef islessequal
#  undef islessgreater
#  undef isunordered

extern "C++" {
// The #undefs above must come first, or a macro would expand in these definitions. The extern
// "C++" block is needed because overloads and templates can't have C linkage.
inline int fpclassify(float _X) noexcept { return _fdclass(_X); }
inline int fpclassify(double _X) noexcept { return _dclass(_X); }
inline int fpclassify(long double _X) noexcept { return _ldclass(_X); }
// Tests the sign bit and not _X < 0, so -0.0 counts as negative.
inline bool signbit(float _X) noexcept { return _fdsign(_X) != 0; }
inline bool signbit(double _X) noexcept { return _dsign(_X) != 0; }
inline bool signbit(long double _X) noexcept { return _ldsign(_X) != 0; }
template <class _Ty>
inline bool isfinite(_Ty _X) noexcept {
  // Relies on the numbering of the classes: zero is 0, normal and subnormal are negative, infinity
  // and NaN are positive.
  return fpclassify(_X) <= 0;
}
template <class _Ty>
inline bool isinf(_Ty _X) noexcept {
  return fpclassify(_X) == FP_INFINITE;
}
template <class _Ty>
inline bool isnan(_Ty _X) noexcept {
  return fpclassify(_X) == FP_NAN;
}
template <class _Ty>
inline bool isnormal(_Ty _X) noexcept {
  // False for zero and for subnormals such as the double 1e-310, though both are finite.
  return fpclassify(_X) == FP_NORMAL;
}
template <class _Ty1, class _Ty2>
inline bool isgreater(_Ty1 _X, _Ty2 _Y) noexcept {
  // The NaN tests come first and short-circuit, so > never sees a NaN and can't raise the invalid
  // floating-point exception for a quiet one. The other ordered comparisons below work the same
  // way.
  return !isnan(_X) && !isnan(_Y) && _X > _Y;
}
template <class _Ty1, class _Ty2>
inline bool isgreaterequal(_Ty1 _X, _Ty2 _Y) noexcept {
  return !isnan(_X) && !isnan(_Y) && _X >= _Y;
}
template <class _Ty1, class _Ty2>
inline bool isless(_Ty1 _X, _Ty2 _Y) noexcept {
  return !isnan(_X) && !isnan(_Y) && _X < _Y;
}
template <class _Ty1, class _Ty2>
inline bool islessequal(_Ty1 _X, _Ty2 _Y) noexcept {
  return !isnan(_X) && !isnan(_Y) && _X <= _Y;
}
template <class _Ty1, class _Ty2>
inline bool islessgreater(_Ty1 _X, _Ty2 _Y) noexcept {
  // Here the NaN tests also decide the result: 1.0 != NaN is true, but the two are neither less
  // nor greater, so this must return false.
  return !isnan(_X) && !isnan(_Y) && _X != _Y;
}
template <class _Ty1, class _Ty2>
inline bool isunordered(_Ty1 _X, _Ty2 _Y) noexcept {
  // True exactly when the comparisons above are all false because of a NaN; a NaN is unordered
  // even with itself.
  return isnan(_X) || isnan(_Y);
}
}
#endif
