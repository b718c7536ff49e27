/// \file
/// Value types shared by the parameter interfaces.
#ifndef VORRshParameterTypes_h
#define VORRshParameterTypes_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include <cstdint>

/// What kind of value a shader parameter holds.
enum VORRshParameterValueType : std::int32_t {
  VORRshValueNone = 0,      ///< no value (a group or a label)
  VORRshValueBoolean = 1,   ///< one boolean, in Integers[0] as 0 or 1
  VORRshValueInteger1 = 2,  ///< one to four 32-bit integers, in Integers
  VORRshValueInteger2 = 3,
  VORRshValueInteger3 = 4,
  VORRshValueInteger4 = 5,
  VORRshValueScalar1 = 6,  ///< one to four 32-bit floats, in Scalars
  VORRshValueScalar2 = 7,
  VORRshValueScalar3 = 8,
  VORRshValueScalar4 = 9,
  VORRshValueText = 10,     ///< a text, read with GetTextValue
  VORRshValueTexture = 11,  ///< a texture reference, connected to a shader
  VORRshValueShader = 12,   ///< a connection to another shader
};

/// A parameter's numeric value: up to four components of its value type.
struct VORRshParameterValue {
  VORRshParameterValueType Type;  ///< which components are meaningful
  std::int32_t Integers[4];       ///< the integer or boolean components, from index 0
  float Scalars[4];               ///< the floating-point components, from index 0
};

/// How an editor should present a parameter.
enum VORRshParameterUIHint : std::int32_t {
  VORRshHintDefault = 0,  ///< the editor's choice for the value type
  VORRshHintCheckBox = 1,
  VORRshHintSlider = 2,
  VORRshHintSpinBox = 3,
  VORRshHintColorPicker = 4,
  VORRshHintTexturePicker = 5,
  VORRshHintComboBox = 6,
  VORRshHintTextField = 7,
  VORRshHintHidden = 8,  ///< not shown
};

#endif  // VORRSH_CXX17
#endif
