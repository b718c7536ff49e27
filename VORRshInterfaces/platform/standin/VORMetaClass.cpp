/*
 * Provides the runtime class descriptors, the registries that hold them and the cast that uses
 * them. A descriptor carries an identifier, a name and links to its bases, which IsAKindOf
 * follows. Classes known only by name get one shared descriptor on first request, with an
 * identifier computed from the name; dictionary filings are collected in a separate list. Each
 * registry has its own mutex, taken by the functions that read or change it. The VORStandIn
 * functions expose this state and can make descriptor allocations fail on purpose.
 */
#include "VORMetaClass.h"

#include "VORStandIn.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

namespace {

// Null is copied as an empty text, so the result is never null and a descriptor's name can go to
// strcmp unchecked. The caller releases it with delete[].
char* CopyText(const char* iText) {
  const std::size_t length = iText ? std::strlen(iText) : 0;
  char* copy = new char[length + 1];
  if (length) std::memcpy(copy, iText, length);
  copy[length] = '\0';
  return copy;
}

constexpr GUID kNullGUID = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// How many of the coming descriptor allocations are still to fail; set by
// FailDescriptorAllocations and used up in VORMetaClass::operator new.
std::atomic<int> gFailingAllocations{0};

// The dictionary and the by-name descriptors live until the process ends: descriptors are never
// freed, and the registries are never destroyed, so no static destructor can outlive them.
struct Dictionary {
  std::mutex Lock;
  std::vector<VORStandIn::DictionaryEntry> Entries;
};

Dictionary& TheDictionary() {
  // Created on the first call, so filings made by static initializers find it ready whatever order
  // those run in.
  static auto* const dictionary = new Dictionary;
  return *dictionary;
}

struct NamedClasses {
  std::mutex Lock;
  // The transparent comparison lets find take a plain C string without building a std::string.
  std::map<std::string, VORMetaClass*, std::less<>> ByName;
};

NamedClasses& TheNamedClasses() {
  static auto* const classes = new NamedClasses;
  return *classes;
}

// The identifier the runtime gives a class known by name: a stable function of the name.
GUID IdentifierOfName(const char* iName) {
  // Two 64-bit hashes run over the same bytes from different starts, and the second also mixes in
  // bits of the first. Nothing but the name enters, so a class gets the same identifier in every
  // run.
  std::uint64_t low = 0xcbf29ce484222325ULL;
  std::uint64_t high = 0x84222325cbf29ce4ULL;
  for (const auto* p = reinterpret_cast<const unsigned char*>(iName); *p; ++p) {
    low = (low ^ *p) * 0x100000001b3ULL;
    high = (high ^ *p) * 0x100000001b3ULL ^ (low >> 29);
  }
  GUID id{};
  id.Data1 = static_cast<std::uint32_t>(high >> 32);
  id.Data2 = static_cast<std::uint16_t>(high >> 16);
  // Data3 keeps 12 bits of the hash beneath a fixed top digit: 0x3ABC becomes 0x8ABC. Data4[0]
  // below likewise keeps 6 bits under the fixed top bits 10, so 0xD7 becomes 0x97. These are the
  // version and variant places of a UUID.
  id.Data3 = static_cast<std::uint16_t>((high & 0x0FFF) | 0x8000);
  for (int i = 0; i < 8; ++i) id.Data4[i] = static_cast<std::uint8_t>(low >> (8 * i));
  id.Data4[0] = static_cast<std::uint8_t>((id.Data4[0] & 0x3F) | 0x80);
  return id;
}

}  // namespace

// Being noexcept, it may return null, and a new expression then yields null without running the
// constructor; callers must test for that.
void* VORMetaClass::operator new(std::size_t iSize) noexcept {
  int failing = gFailingAllocations.load(std::memory_order_relaxed);
  while (failing > 0) {
    // Each simulated failure uses up one count. When another thread got there first, the exchange
    // reloads failing and the loop tests it again. A count of 2 makes two allocations fail and
    // lets the third through.
    if (gFailingAllocations.compare_exchange_weak(failing, failing - 1)) return nullptr;
  }
  return std::malloc(iSize);
}

void VORMetaClass::operator delete(void* iStorage) noexcept { std::free(iStorage); }

// The identifier and the name are copied, so the caller's may go away afterwards. The bases are
// kept as plain pointers that the destructor leaves alone, and so must outlive this descriptor.
VORMetaClass::VORMetaClass(const GUID* iClassId, const char* iName, VORMetaClass* iBase,
                           VORMetaClass* iSecondBase, ENUMTypeOfClass iType)
    : _ClassId(iClassId ? *iClassId : kNullGUID),
      _Name(CopyText(iName)),
      _Base(iBase),
      _SecondBase(iSecondBase),
      _Type(iType) {}

VORMetaClass::~VORMetaClass() {
  delete[] _Name;
  delete[] _FWname;
}

const GUID& VORMetaClass::GetClassId() const noexcept { return _ClassId; }

const char* VORMetaClass::GetName() const noexcept { return _Name; }

VORMetaClass* VORMetaClass::GetBase() const noexcept { return _Base; }

ENUMTypeOfClass VORMetaClass::GetTypeOfClass() const noexcept { return _Type; }

void VORMetaClass::SetFWname(const char* iFrameworkName) {
  // Copied before the old text is deleted, so the current framework name may itself be passed in,
  // and a failed allocation keeps the old one. Pointers from an earlier GetFWname end here.
  char* copy = CopyText(iFrameworkName);
  delete[] _FWname;
  _FWname = copy;
}

const char* VORMetaClass::GetFWname() const noexcept { return _FWname ? _FWname : ""; }

// The class counts as a kind of itself. The loop climbs the first bases, and the recursion covers
// the whole ancestry of a second base met on the way.
int VORMetaClass::IsAKindOf(const char* iClassName) const {
  if (!iClassName) return 0;
  for (const VORMetaClass* m = this; m; m = m->_Base) {
    if (std::strcmp(m->_Name, iClassName) == 0) return 1;
    if (m->_SecondBase && m->_SecondBase->IsAKindOf(iClassName)) return 1;
  }
  return 0;
}

// Filings are appended without looking for an earlier one, so filing a class twice gives two
// entries. The unnamed parameters are ignored.
HRESULT AddDictionary(const GUID* iClassId, const GUID* iKind, const char* iClassName,
                      const char* iAccessorName, void*, VORMetaClass* iMetaObject, void*, void*,
                      int, int, int, void*) {
  if (!iClassId || !iKind || !iClassName) return E_INVALIDARG;
  Dictionary& dictionary = TheDictionary();
  std::lock_guard<std::mutex> guard(dictionary.Lock);
  dictionary.Entries.push_back({*iClassId, *iKind, iClassName, iAccessorName ? iAccessorName : "",
                                iMetaObject, VORStandIn::FilingSource::AddDictionary});
  return S_OK;
}

// Constructing the object does the filing; the name comes from the descriptor, or is empty when
// there is none.
VORFillDictionary::VORFillDictionary(const GUID& iClassId, const GUID& iKind,
                                     VORMetaClass* iMetaObject, void*) {
  Dictionary& dictionary = TheDictionary();
  std::lock_guard<std::mutex> guard(dictionary.Lock);
  dictionary.Entries.push_back({iClassId, iKind, iMetaObject ? iMetaObject->GetName() : "", "",
                                iMetaObject, VORStandIn::FilingSource::FillDictionary});
}

VORMetaClass* fct_RetrieveMetaObject(const char* iClassName, ENUMTypeOfClass iType,
                                     VORMetaClass* iBase, const char*, const char* iFrameworkName,
                                     int) {
  const char* name = iClassName ? iClassName : "";
  NamedClasses& classes = TheNamedClasses();
  // Held from the search to the insertion, so two threads asking for the same new name cannot make
  // two descriptors.
  std::lock_guard<std::mutex> guard(classes.Lock);
  auto found = classes.ByName.find(name);
  // The first request settles type, base and framework; those given with later requests for the
  // same name are ignored.
  if (found != classes.ByName.end()) return found->second;

  // The descriptor is made whole (named, tagged with its framework) before it is kept: when any
  // step runs out of memory nothing is kept, and the next request starts afresh.
  const GUID id = IdentifierOfName(name);
  std::unique_ptr<VORMetaClass> created(new VORMetaClass(&id, name, iBase, nullptr, iType));
  if (!created) throw std::bad_alloc();
  created->SetFWname(iFrameworkName);
  classes.ByName.emplace(name, created.get());
  // Ownership is given up only after the map holds the pointer; had emplace thrown, created would
  // still free the descriptor.
  return created.release();
}

// Asks by identifier when the descriptor has one, and otherwise by type name; a refusal by
// identifier is not tried again by name. On success the result carries the reference that
// QueryInterface took, which the caller must release.
VORBaseUnknown* VORSysDynamicCast(VORMetaClass* iMetaObject, VORBaseUnknown* iObject,
                                  const char* iTypeName) {
  if (!iObject) return nullptr;
  void* out = nullptr;
  HRESULT result = E_NOINTERFACE;
  if (iMetaObject && !VORIsEqualGUID(iMetaObject->GetClassId(), kNullGUID))
    result = iObject->QueryInterface(iMetaObject->GetClassId(), &out);
  else if (iTypeName)
    result = iObject->QueryInterface(iTypeName, &out);
  return result >= 0 ? static_cast<VORBaseUnknown*>(out) : nullptr;
}

namespace VORStandIn {

std::vector<DictionaryEntry> DictionaryEntries() {
  Dictionary& dictionary = TheDictionary();
  std::lock_guard<std::mutex> guard(dictionary.Lock);
  // Returns a copy made under the lock, so the caller can go through it while others are filing.
  return dictionary.Entries;
}

// Looks up without creating, and knows only the descriptors that fct_RetrieveMetaObject made.
VORMetaClass* FindMetaObject(const char* iClassName) {
  NamedClasses& classes = TheNamedClasses();
  std::lock_guard<std::mutex> guard(classes.Lock);
  auto found = classes.ByName.find(iClassName ? iClassName : "");
  return found == classes.ByName.end() ? nullptr : found->second;
}

void FailDescriptorAllocations(int iCount) {
  gFailingAllocations.store(iCount > 0 ? iCount : 0, std::memory_order_relaxed);
}

std::string FormatGUID(const GUID& iId) {
  // Two braces, 32 hexadecimal digits and 4 hyphens make 38 characters, plus the closing null.
  char text[39];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(iId.Data1), iId.Data2, iId.Data3, iId.Data4[0], iId.Data4[1],
                iId.Data4[2], iId.Data4[3], iId.Data4[4], iId.Data4[5], iId.Data4[6], iId.Data4[7]);
  return text;
}

}  // namespace VORStandIn
