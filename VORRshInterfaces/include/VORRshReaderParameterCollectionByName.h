/// \file
/// Reads a shader's parameters into a table keyed by name, and finds parameters in such a table.
#ifndef VORRshReaderParameterCollectionByName_h
#define VORRshReaderParameterCollectionByName_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORIRshParameter.h"
#  include "VORIRshShader.h"
#  include "VORRshItfExport.h"

#  include <map>
#  include <string>

/// A shader's parameters by name. The key holds the name's bytes up to its first NUL; keys are
/// ordered byte by byte as unsigned values, a name before every longer one that begins with it.
/// Each entry holds one reference on its parameter, given back when the table is destroyed.
using VORRshParameterNameTable = std::map<std::string, VORIRshParameter_var>;

/// Turns a shader's parameter collection into a name table and looks parameters up in it. The
/// reader keeps nothing between calls; tables belong to the caller.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): exported as declared.
class VORRSHITF_API VORRshReaderParameterCollectionByName {
public:
  /// The name table the reader builds and searches.
  using Table = VORRshParameterNameTable;

  /// A reader; it holds no data.
  VORRshReaderParameterCollectionByName() noexcept = default;
  /// Another reader; nothing is copied.
  VORRshReaderParameterCollectionByName(const VORRshReaderParameterCollectionByName&) noexcept =
      default;
  /// Does nothing: the reader holds no data. Returns this reader.
  VORRshReaderParameterCollectionByName& operator=(
      const VORRshReaderParameterCollectionByName& iSource);
  /// Does nothing: the reader holds no data. Returns this reader.
  VORRshReaderParameterCollectionByName& operator=(VORRshReaderParameterCollectionByName&& iSource);

  /// A table of the shader's parameters under their names, each holding its own reference. When
  /// several parameters share a name, the first in the shader's collection owns it. Elements that
  /// are not parameters, parameters whose name cannot be read, and everything when the shader
  /// cannot list its parameters, are left out without report. The collection the shader hands out
  /// is deleted on every path.
  [[nodiscard]] Table operator()(const VORIRshShader& iShader) const;

  /// A new handle (one more reference) on the parameter stored under `iName`, up to its first NUL
  /// byte, or a null handle when the table holds no such name or `iName` is null. The table is
  /// not changed.
  [[nodiscard]] VORIRshParameter_var operator()(const Table& iTable, const char* const iName) const;
};

#endif  // VORRSH_CXX17
#endif
