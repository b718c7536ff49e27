#include "VORRshReaderParameterCollectionByTag.h"

#include "VORRshParameterCollectionWalk.h"
#include "VORRshRuntimeBinding.h"

namespace {

using Tag = VORRshReaderParameterCollectionByTag::Tag;
using Selection = VORRshReaderParameterCollectionByTag::Selection;

/// The name that files a parameter without a private side under TagTextureMultiplier.
constexpr const char* kTextureMultiplierName = "texture_multiplier";

/// The one candidate for which `iQualifies` holds, asked in order; null when none does, and null
/// as soon as a second one does (the rest are not asked).
template <class Qualifies>
VORIRshParameter_var TheOnlyQualifying(const Selection& iCandidates, Qualifies&& iQualifies) {
  VORIRshParameter_var held;
  for (const VORIRshParameter_var& candidate : iCandidates) {
    if (!iQualifies(candidate)) continue;
    if (held) return {};
    held = candidate;
  }
  return held;
}

}  // namespace

VORRshReaderParameterCollectionByTag& VORRshReaderParameterCollectionByTag::operator=(
    const VORRshReaderParameterCollectionByTag&) = default;

VORRshReaderParameterCollectionByTag& VORRshReaderParameterCollectionByTag::operator=(
    VORRshReaderParameterCollectionByTag&&) = default;

VORRshParameterTagTable VORRshReaderParameterCollectionByTag::operator()(
    const VORIRshShader& iShader) const {
  Table table;
  VORRshDetail::ForEachParameter(iShader, [&table](VORIRshParameter& iParameter) {
    const VORIRshParameterPrivate_var privateSide(static_cast<VORBaseUnknown*>(&iParameter));
    if (privateSide) {
      // One entry per reported tag, each after the entries already under that tag.
      const VORRawCollint tags = privateSide->GetTags();
      const int count = tags.Size();
      for (int position = 1; position <= count; ++position)
        table.emplace(static_cast<Tag>(tags[position]), &iParameter);
      return;
    }
    // Without a private side only the name can file the parameter. The result code is not
    // looked at: the string, created empty, decides as GetName leaves it.
    VORString name;
    static_cast<void>(iParameter.GetName(name));
    if (name == kTextureMultiplierName)
      table.emplace(VORIRshParameterPrivate::TagTextureMultiplier, &iParameter);
  });
  return table;
}

Selection VORRshReaderParameterCollectionByTag::operator()(const Table& iTable,
                                                           const Tag& iTag) const {
  Selection selection;
  const auto [first, last] = iTable.equal_range(iTag);
  for (auto entry = first; entry != last; ++entry) selection.push_back(entry->second);
  return selection;
}

Selection VORRshReaderParameterCollectionByTag::operator()(const Table& iTable,
                                                           const Tag& iFirstTag,
                                                           const Tag& iSecondTag) const {
  const Selection candidates = (*this)(iTable, iFirstTag);
  Selection selection;
  for (const VORIRshParameter_var& candidate : candidates) {
    const VORIRshParameterPrivate_var privateSide(candidate);
    if (privateSide && privateSide->MatchesTag(iSecondTag) >= 0) selection.push_back(candidate);
  }
  return selection;
}

VORIRshParameter_var VORRshReaderParameterCollectionByTag::only(const Table& iTable,
                                                                const Tag& iTag) const {
  const Selection candidates = (*this)(iTable, iTag);
  return TheOnlyQualifying(candidates, [&candidates](const VORIRshParameter_var& iCandidate) {
    const VORIRshParameterPrivate_var privateSide(iCandidate);
    // A single reported tag qualifies, whichever it is; a parameter without a private side
    // qualifies only when it is the tag's sole candidate.
    return privateSide ? privateSide->GetTags().Size() == 1 : candidates.size() == 1;
  });
}

VORIRshParameter_var VORRshReaderParameterCollectionByTag::only(const Table& iTable,
                                                                const Tag& iFirstTag,
                                                                const Tag& iSecondTag) const {
  const Selection candidates = (*this)(iTable, iFirstTag);
  return TheOnlyQualifying(candidates, [&iSecondTag](const VORIRshParameter_var& iCandidate) {
    const VORIRshParameterPrivate_var privateSide(iCandidate);
    if (!privateSide) return false;
    // The tag list alone decides: two entries, one of them the second tag.
    const VORRawCollint tags = privateSide->GetTags();
    return tags.Size() == 2 && tags.Locate(static_cast<int>(iSecondTag), 1) > 0;
  });
}

VORIRshParameter_var VORRshReaderParameterCollectionByTag::unique(const Table& iTable,
                                                                  const Tag& iTag) const {
  const Selection candidates = (*this)(iTable, iTag);
  if (candidates.size() != 1) return {};
  return candidates.front();
}
