/// \file
/// Reads a shader's parameters into a table keyed by tag, and selects parameters from such a table.
#ifndef VORRshReaderParameterCollectionByTag_h
#define VORRshReaderParameterCollectionByTag_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORIRshParameter.h"
#  include "VORIRshParameterPrivate.h"
#  include "VORIRshShader.h"
#  include "VORRshItfExport.h"

#  include <map>
#  include <vector>

/// A shader's parameters by tag, ascending by the tag's signed value. A parameter stands once
/// under each tag it reported, twice when it reported a tag twice; within a tag, entries keep the
/// order of the shader's collection. Each entry holds one reference on its parameter, given back
/// when the table is destroyed.
using VORRshParameterTagTable = std::multimap<VORIRshParameterPrivate::Tag, VORIRshParameter_var>;

/// Turns a shader's parameter collection into a tag table and selects parameters from it. The
/// reader keeps nothing between calls and never changes a table; what it returns belongs to the
/// caller, each handle holding its own reference.
///
/// A null handle from `only` or `unique` means either that nothing matched or that more than one
/// parameter did.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): exported as declared.
class VORRSHITF_API VORRshReaderParameterCollectionByTag {
public:
  /// A parameter's role, as its private side reports it.
  using Tag = VORIRshParameterPrivate::Tag;
  /// The tag table the reader builds and searches.
  using Table = VORRshParameterTagTable;
  /// Parameters selected from a table, in table order; each handle holds its own reference.
  using Selection = std::vector<VORIRshParameter_var>;

  /// A reader; it holds no data.
  VORRshReaderParameterCollectionByTag() noexcept = default;
  /// Another reader; nothing is copied.
  VORRshReaderParameterCollectionByTag(const VORRshReaderParameterCollectionByTag&) noexcept =
      default;
  /// Does nothing: the reader holds no data. Returns this reader.
  VORRshReaderParameterCollectionByTag& operator=(
      const VORRshReaderParameterCollectionByTag& iSource);
  /// Does nothing: the reader holds no data. Returns this reader.
  VORRshReaderParameterCollectionByTag& operator=(VORRshReaderParameterCollectionByTag&& iSource);

  /// A table of the shader's parameters under the tags their private side reports. A parameter
  /// without a private side stands under TagTextureMultiplier (20) when its name is
  /// "texture_multiplier", and is left out otherwise; a private side reporting no tag leaves the
  /// parameter out whatever its name. Elements that are not parameters, and everything when the
  /// shader cannot list its parameters, are left out without report. The collection the shader
  /// hands out is deleted on every path.
  [[nodiscard]] Table operator()(const VORIRshShader& iShader) const;

  /// Every parameter under `iTag`, in table order (twice when it stands twice). Calls no
  /// parameter.
  [[nodiscard]] Selection operator()(const Table& iTable, const Tag& iTag) const;

  /// The parameters under `iFirstTag` whose private side answers MatchesTag for `iSecondTag`
  /// without failure, in table order. A parameter without a private side never passes.
  [[nodiscard]] Selection operator()(const Table& iTable, const Tag& iFirstTag,
                                     const Tag& iSecondTag) const;

  /// The one parameter under `iTag` whose current tag list has exactly one entry (which is not
  /// compared with `iTag`); a parameter without a private side counts when it stands alone under
  /// the tag. Null when none or several qualify; stops asking at the second one.
  [[nodiscard]] VORIRshParameter_var only(const Table& iTable, const Tag& iTag) const;

  /// The one parameter under `iFirstTag` whose current tag list has exactly two entries, one of
  /// them `iSecondTag`. A parameter without a private side never qualifies. Null when none or
  /// several qualify; stops asking at the second one.
  [[nodiscard]] VORIRshParameter_var only(const Table& iTable, const Tag& iFirstTag,
                                          const Tag& iSecondTag) const;

  /// The parameter under `iTag` when it is the tag's only entry, else null (also when one
  /// parameter stands twice under the tag). Calls no parameter.
  [[nodiscard]] VORIRshParameter_var unique(const Table& iTable, const Tag& iTag) const;
};

#endif  // VORRSH_CXX17
#endif
