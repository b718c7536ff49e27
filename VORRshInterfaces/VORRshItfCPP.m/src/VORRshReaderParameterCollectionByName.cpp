#include "VORRshReaderParameterCollectionByName.h"

#include "VORRshParameterCollectionWalk.h"
#include "VORRshRuntimeBinding.h"

VORRshReaderParameterCollectionByName& VORRshReaderParameterCollectionByName::operator=(
    const VORRshReaderParameterCollectionByName&) = default;

VORRshReaderParameterCollectionByName& VORRshReaderParameterCollectionByName::operator=(
    VORRshReaderParameterCollectionByName&&) = default;

VORRshParameterNameTable VORRshReaderParameterCollectionByName::operator()(
    const VORIRshShader& iShader) const {
  Table table;
  VORRshDetail::ForEachParameter(iShader, [&table](VORIRshParameter& iParameter) {
    VORString name;
    if (iParameter.GetName(name) < 0) return;
    // The key ends at the name's first NUL byte. A name already held keeps its earlier
    // parameter, and no handle is made for the later one.
    table.try_emplace(std::string(name.ConvertToChar()), &iParameter);
  });
  return table;
}

VORIRshParameter_var VORRshReaderParameterCollectionByName::operator()(
    const Table& iTable, const char* const iName) const {
  if (!iName) return {};
  const auto found = iTable.find(std::string(iName));
  if (found == iTable.end()) return {};
  return found->second;
}
