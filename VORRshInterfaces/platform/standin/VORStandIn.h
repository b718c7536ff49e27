// What the stand-in runtime shows of itself to tests and to the example host: the dictionary's
// entries, the descriptors known by name, and failure injection. A real host runtime offers
// none of this; nothing in the library uses it.
#ifndef VORStandIn_h
#define VORStandIn_h

#include "VORMetaClass.h"

#include <string>
#include <vector>

namespace VORStandIn {

/// How an entry reached the dictionary.
enum class FilingSource { AddDictionary, FillDictionary };

/// One entry of the dictionary, in filing order.
struct DictionaryEntry {
  GUID ClassId;
  GUID Kind;
  std::string ClassName;     ///< the class name given (for a record, the descriptor's name)
  std::string AccessorName;  ///< "MetaObject" for AddDictionary; empty for a record
  VORMetaClass* MetaObject;
  FilingSource Source;
};

/// A copy of the dictionary's entries in filing order.
VOR_RUNTIME_API std::vector<DictionaryEntry> DictionaryEntries();

/// The descriptor that `fct_RetrieveMetaObject` keeps for the class name, or null when none has
/// been requested yet. Creates nothing.
VOR_RUNTIME_API VORMetaClass* FindMetaObject(const char* iClassName);

/// Makes the next `iCount` requests for descriptor storage (`VORMetaClass::operator new`) yield
/// nothing.
VOR_RUNTIME_API void FailDescriptorAllocations(int iCount);

/// The number of callbacks registered on `iPublisher`, from every subscriber.
VOR_RUNTIME_API int CallbackCount(VORBaseUnknown* iPublisher);

/// Formats an identifier in its registry text form, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
VOR_RUNTIME_API std::string FormatGUID(const GUID& iId);

}  // namespace VORStandIn

#endif
