// The object model: root objects, handles, descriptors, the dictionary, descriptors by name,
// the dynamic cast, notifications and their subscribers, and the fatal report.
#include "VOROMEvents.h"
#include "VOROMFatal.h"
#include "VOROMMeta.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

// Gives objects their reference counts, identity and class descriptors, and carries notifications
// from publishers to subscribers. Named makes one descriptor per name; the constructor links it
// into a list of descriptors, while lookup by name works only after AddDictionary or
// VORFillDictionary has filed it. An object's queries answer for the root first and then pass to
// its delegate, and VORSysDynamicCast builds on them before falling back to the descriptor's chain
// of names. Subscriptions sit in a table keyed by publisher; publishing copies the matching ones
// under the lock and calls them with it released. The shared tables are created on first use,
// never freed, and each has its own mutex.
GUID CLSID_VORMetaClass = {
    0x5a1e0c93, 0x2b7d, 0x4c11, {0x9e, 0x40, 0x71, 0x0d, 0x3a, 0x62, 0xc8, 0x15}};
GUID CLSID_VORBaseUnknown = {
    0x0b3f6e21, 0x94a2, 0x4d7e, {0x8c, 0x19, 0x5f, 0x20, 0xe6, 0x7b, 0x31, 0xa4}};

namespace {

const GUID kUnknownId = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// Stands for "no identifier": a descriptor constructed without one gets this value, and
// VORSysDynamicCast then skips the query by identifier.
const GUID kNoId = {};

// Copies the terminator too, so "abc" takes 4 bytes. The caller owns the result and must free it
// with delete[]; null stays null.
char* CopyText(const char* iText) {
  if (iText == nullptr) return nullptr;
  const std::size_t length = std::strlen(iText) + 1;
  char* copy = new char[length];
  std::memcpy(copy, iText, length);
  return copy;
}

// An identifier for a class known only by name: 128 bits folded from the name.
GUID NameId(const char* iName) {
  // Two running values are updated with each byte in different ways, so the result depends on the
  // order of the characters. The same name gives the same identifier on each call. iName must not
  // be null.
  std::uint64_t low = 1469598103934665603ULL, high = 1099511628211ULL;
  for (const char* c = iName; *c; ++c) {
    low = (low ^ static_cast<unsigned char>(*c)) * 1099511628211ULL;
    high =
        (high + static_cast<unsigned char>(*c)) * 6364136223846793005ULL + 1442695040888963407ULL;
  }
  GUID id;
  id.Data1 = static_cast<std::uint32_t>(low);
  id.Data2 = static_cast<std::uint16_t>(low >> 32);
  // Keeps 12 bits of the value and fixes the top four: 0xABCD becomes 0x0BCD, then 0x8BCD.
  id.Data3 = static_cast<std::uint16_t>(0x8000 | ((low >> 48) & 0x0fff));
  for (int i = 0; i < 8; ++i) id.Data4[i] = static_cast<std::uint8_t>(high >> (8 * i));
  return id;
}

// Mixes all the fields of the identifier, so identifiers with equal fields hash alike, as the map
// requires of IdHash and IdSame together.
struct IdHash {
  std::size_t operator()(const GUID& iId) const noexcept {
    std::size_t value = iId.Data1 ^ (std::size_t(iId.Data2) << 16) ^ (std::size_t(iId.Data3) << 32);
    for (std::uint8_t byte : iId.Data4) value = value * 131 + byte;
    return value;
  }
};
struct IdSame {
  bool operator()(const GUID& iLeft, const GUID& iRight) const noexcept {
    return VOROMSameId(iLeft, iRight);
  }
};

// The dictionary: entries hashed by identifier, and the last descriptor filed under each name.
struct Dictionary {
  std::mutex lock;
  std::unordered_multimap<GUID, VORMetaClass*, IdHash, IdSame> byId;
  // The two ways of filing treat a taken name differently: AddDictionary replaces the entry,
  // VORFillDictionary leaves it.
  std::unordered_map<std::string, VORMetaClass*> byName;
};
Dictionary& TheDictionary() {
  static Dictionary* dictionary = new Dictionary;  // outlives every module's static objects
  return *dictionary;
}

struct NamedClasses {
  std::mutex lock;
  std::unordered_map<std::string, VORMetaClass*> known;
};
NamedClasses& TheNamedClasses() {
  static NamedClasses* named = new NamedClasses;
  return *named;
}

// Returns the descriptor already known under iName, or makes one. The first request settles
// identifier, kind, base and framework; on later requests these arguments are ignored. Without iId
// the identifier is derived from the name.
VORMetaClass* Named(const char* iName, const GUID* iId, ENUMTypeOfClass iKind, VORMetaClass* iBase,
                    const char* iFramework) {
  NamedClasses& named = TheNamedClasses();
  // Held through creation so that two threads asking for a new name cannot both make a descriptor.
  // The mutex is not recursive: nothing called from here may come back to Named.
  std::lock_guard<std::mutex> guard(named.lock);
  auto found = named.known.find(iName);
  if (found != named.known.end()) return found->second;
  const GUID id = iId ? *iId : NameId(iName);
  void* storage = VORMetaClass::operator new(sizeof(VORMetaClass));
  if (storage == nullptr) throw std::bad_alloc();
  VORMetaClass* meta;
  try {
    // The class's own operator new hides the placement form, so the global one is named
    // explicitly.
    meta = ::new (storage) VORMetaClass(&id, iName, iBase, nullptr, iKind);
  } catch (...) {
    // The constructor links the descriptor into the list only after its last step that can throw,
    // so no list entry refers to the storage freed here.
    VORMetaClass::operator delete(storage);
    throw;
  }
  // From here the descriptor is in the list of descriptors, and stays there whatever follows.
  if (iFramework) meta->SetFWname(iFramework);
  named.known.emplace(iName, meta);
  return meta;
}

// Holds plain pointers without taking references: the subscriber and the data must stay valid for
// as long as the callback may use them. The event name is a copy of its own.
struct Subscription {
  VOROMAdviseId id;
  VORBaseUnknown* subscriber;
  std::string event;
  VOROMCallback callback;
  void* data;
};
struct Subscriptions {
  std::mutex lock;
  std::unordered_map<VORBaseUnknown*, std::vector<Subscription>> byPublisher;
  // One counter serves all publishers, so an id identifies a subscription by itself. It is raised
  // before use, making 1 the first id.
  VOROMAdviseId lastId = 0;
};
Subscriptions& TheSubscriptions() {
  static Subscriptions* subscriptions = new Subscriptions;
  return *subscriptions;
}

}  // namespace

bool VOROMSameId(const GUID& iLeft, const GUID& iRight) noexcept {
#if defined(VOROM_BROKEN_IDENTIFIER)
  // Broken on purpose: the last eight bytes are not compared.
  return iLeft.Data1 == iRight.Data1 && iLeft.Data2 == iRight.Data2 && iLeft.Data3 == iRight.Data3;
#endif
  return iLeft.Data1 == iRight.Data1 && iLeft.Data2 == iRight.Data2 &&
         iLeft.Data3 == iRight.Data3 && std::memcmp(iLeft.Data4, iRight.Data4, 8) == 0;
}

// --- the root ---------------------------------------------------------------------------------

VORBaseUnknown::VORBaseUnknown() noexcept = default;
// The count and delegate take their initial values instead of the source's: copying an object with
// three references yields one with a single reference, since nobody holds the copy yet.
VORBaseUnknown::VORBaseUnknown(const VORBaseUnknown&) noexcept : IDispatch() {}
// Copies nothing, because the count describes who holds this object; overwriting it would free the
// object too early or never.
VORBaseUnknown& VORBaseUnknown::operator=(const VORBaseUnknown&) noexcept { return *this; }
VORBaseUnknown::~VORBaseUnknown() = default;

// A success comes with a reference the caller must release. Unknown identifiers travel along the
// delegates, so a chain of delegates must not lead back to its start, or the query would recurse
// without end.
HRESULT VORBaseUnknown::QueryInterface(REFIID iid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  if (VOROMSameId(iid, CLSID_VORBaseUnknown) || VOROMSameId(iid, kUnknownId)) {
    AddRef();
    *ppv = this;
    return S_OK;
  }
  if (delegate_ != nullptr) return delegate_->QueryInterface(iid, ppv);
  *ppv = nullptr;
  return E_NOINTERFACE;
}
ULONG VORBaseUnknown::AddRef() {
  // Relaxed order is enough: whoever adds a reference already has one, so the object cannot vanish
  // meanwhile.
  return static_cast<ULONG>(__atomic_add_fetch(&count_, 1, __ATOMIC_RELAXED));
}
ULONG VORBaseUnknown::Release() {
  // Acquire-release order makes what other threads wrote before their own Release visible to the
  // thread that deletes. The result is kept in a local because count_ no longer exists after the
  // deletion.
  const std::int64_t left = __atomic_sub_fetch(&count_, 1, __ATOMIC_ACQ_REL);
#if defined(VOROM_BROKEN_CRASH)
  if (left == 1) delete this;  // broken on purpose: freed one reference early
#endif
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}
HRESULT VORBaseUnknown::GetTypeInfoCount(UINT* pctinfo) {
  if (pctinfo) *pctinfo = 0;
  return E_NOTIMPL;
}
HRESULT VORBaseUnknown::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT VORBaseUnknown::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT VORBaseUnknown::Invoke(DISPID, REFIID, LCID, unsigned short, DISPPARAMS*, VARIANT*,
                               EXCEPINFO*, UINT*) {
  return E_NOTIMPL;
}
HRESULT VORBaseUnknown::QueryInterface(const char* iName, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  if (iName != nullptr && std::strcmp(iName, "VORBaseUnknown") == 0) {
    AddRef();
    *ppv = this;
    return S_OK;
  }
  if (delegate_ != nullptr) return delegate_->QueryInterface(iName, ppv);
  *ppv = nullptr;
  return E_NOINTERFACE;
}
VORMetaClass* VORBaseUnknown::GetMetaObject() const { return MetaObject(); }
// Goes through the virtual GetMetaObject, so a derived class that overrides just that also changes
// the answers of IsA and IsAKindOf.
const char* VORBaseUnknown::IsA() const { return GetMetaObject()->ClassLabel(); }
int VORBaseUnknown::IsAKindOf(const char* iName) const { return GetMetaObject()->IsAKindOf(iName); }
VORBaseUnknown* VORBaseUnknown::GetImpl(int) const { return delegate_; }
// The delegate is not counted, so whoever sets it must keep it alive while queries can still reach
// it, or set null first.
void VORBaseUnknown::SetImpl(VORBaseUnknown* iImpl) { delegate_ = iImpl; }
int VORBaseUnknown::IsNull() const { return 0; }
// Two pointers are equal when both objects answer the root identifier with the same address, which
// also covers classes that override QueryInterface to present another identity. Both answers
// arrive counted and are released before returning.
int VORBaseUnknown::IsEqual(VORBaseUnknown* iOther) const {
  if (iOther == nullptr) return 0;
  void* mine = nullptr;
  void* theirs = nullptr;
  auto* self = const_cast<VORBaseUnknown*>(this);
  const bool same = self->QueryInterface(CLSID_VORBaseUnknown, &mine) >= 0 &&
                    iOther->QueryInterface(CLSID_VORBaseUnknown, &theirs) >= 0 && mine == theirs;
  if (mine) static_cast<IUnknown*>(mine)->Release();
  if (theirs) static_cast<IUnknown*>(theirs)->Release();
  return same ? 1 : 0;
}
HRESULT VORBaseUnknown::ChangeComponentState(int, int iTo) {
  lifeState_ = static_cast<unsigned int>(iTo);
  return S_OK;
}
void* VORBaseUnknown::operator new(std::size_t iSize) { return ::operator new(iSize); }
void VORBaseUnknown::operator delete(void* iStorage) noexcept { ::operator delete(iStorage); }
VORMetaClass* VORBaseUnknown::MetaObject() {
  static VORMetaClass* const meta =
      Named("VORBaseUnknown", &CLSID_VORBaseUnknown, OMKindNamed, nullptr, "ObjectModel");
  return meta;
}

// Replaces the held object with the query's answer; a null object or a refused query leaves the
// handle empty.
void VORBaseUnknown_var::CastTo(IUnknown* iObject, const GUID& iIID) {
  void* found = nullptr;
  if (iObject != nullptr && iObject->QueryInterface(iIID, &found) < 0) found = nullptr;
  VORBaseUnknown* old = held_;
  // The query has already counted the answer, so there is no Take here. The casts are unchecked:
  // iIID must stand for something whose pointer really is a VORBaseUnknown.
  held_ = static_cast<VORBaseUnknown*>(static_cast<IDispatch*>(static_cast<IUnknown*>(found)));
  // Dropped last because the old object may be the one just queried, kept alive only by this
  // handle.
  Drop(old);
}

// --- descriptors ------------------------------------------------------------------------------

struct VORMetaClass::Record {
  GUID id;
  char* name;
  char* framework;
};

namespace {
std::atomic<VORMetaClass*> gNewestDescriptor{nullptr};
}  // namespace

void* VORMetaClass::operator new(std::size_t iSize) {
  if (void* storage = std::malloc(iSize)) return storage;
  throw std::bad_alloc();
}
void VORMetaClass::operator delete(void* iStorage) noexcept { std::free(iStorage); }

VORMetaClass::VORMetaClass(const GUID* iId, const char* iName, VORMetaClass* iBase,
                           VORMetaClass* iOther, ENUMTypeOfClass iKind)
    : kind_(iKind),
      record_(new Record{iId ? *iId : kNoId, nullptr, nullptr}),
      parent_(iBase),
      extra_(iOther),
      previous_(nullptr) {
  try {
    record_->name = CopyText(iName ? iName : "");
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the record has to be
    // freed by hand.
    delete record_;
    throw;
  }
  // Linking comes last, so a thread that reads the head sees a finished descriptor; the release
  // order here pairs with the acquire in VOROMNewestDescriptor.
  previous_ = gNewestDescriptor.load(std::memory_order_relaxed);
  // A failed exchange stores the current head in previous_, so the loop needs no body. If the head
  // was A and another thread puts C there first, previous_ becomes C and the next try links in
  // front of C.
  while (!gNewestDescriptor.compare_exchange_weak(previous_, this, std::memory_order_release,
                                                  std::memory_order_relaxed)) {
  }
}
VORMetaClass* VOROMNewestDescriptor() noexcept {
  return gNewestDescriptor.load(std::memory_order_acquire);
}
VORMetaClass::~VORMetaClass() {
  delete[] record_->name;
  delete[] record_->framework;
  delete record_;
}
const GUID& VORMetaClass::Identifier() const noexcept { return record_->id; }
const char* VORMetaClass::ClassLabel() const noexcept { return record_->name; }
const char* VORMetaClass::FrameworkLabel() const noexcept { return record_->framework; }
void VORMetaClass::SetFWname(const char* iFramework) {
#if defined(VOROM_BROKEN_FRAMEWORK_NAME)
  return;  // broken on purpose: the name is dropped
#endif
  // Copied before the old text is freed, so passing the current label works and a failed
  // allocation keeps the old one. Null clears the name. Pointers obtained earlier from
  // FrameworkLabel become invalid.
  char* copy = CopyText(iFramework);
  delete[] record_->framework;
  record_->framework = copy;
}
// Compares the class's own name, then each base along parent_, and finally asks the extra_ of the
// starting descriptor, which searches its own chain the same way. A null name matches nothing.
int VORMetaClass::IsAKindOf(const char* iName) const {
  if (iName == nullptr) return 0;
  for (const VORMetaClass* meta = this; meta != nullptr; meta = meta->parent_)
    if (std::strcmp(meta->record_->name, iName) == 0) return 1;
  return extra_ != nullptr ? extra_->IsAKindOf(iName) : 0;
}

HRESULT AddDictionary(const GUID* iId, const GUID*, const char* iName, const char*, void*,
                      VORMetaClass* iMeta, void*, void*, int, int, int, void*) {
  if (iId == nullptr || iMeta == nullptr) return E_POINTER;
  Dictionary& dictionary = TheDictionary();
  std::lock_guard<std::mutex> guard(dictionary.lock);
#if defined(VOROM_BROKEN_DICTIONARY)
  dictionary.byName.clear();  // broken on purpose: each filing replaces the ones before
#endif
  // byId accepts several descriptors for one identifier, so filing the same one twice adds a
  // second entry.
  dictionary.byId.emplace(*iId, iMeta);
  // A name already present is redirected to the new descriptor. Without iName the descriptor's own
  // label is the key.
  dictionary.byName[iName ? iName : iMeta->ClassLabel()] = iMeta;
  return S_OK;
}

VORFillDictionary::VORFillDictionary(const GUID& iId, const GUID&, VORMetaClass* iMeta, void*) {
  if (iMeta == nullptr) return;
  Dictionary& dictionary = TheDictionary();
  std::lock_guard<std::mutex> guard(dictionary.lock);
#if defined(VOROM_BROKEN_DICTIONARY)
  dictionary.byName.clear();  // broken on purpose: each filing replaces the ones before
#endif
  dictionary.byId.emplace(iId, iMeta);
  // Unlike the assignment in AddDictionary, emplace leaves a name that is already present with its
  // earlier descriptor.
  dictionary.byName.emplace(iMeta->ClassLabel(), iMeta);
}

VORMetaClass* VOROMLookUp(const char* iName) {
  if (iName == nullptr) return nullptr;
  Dictionary& dictionary = TheDictionary();
  std::lock_guard<std::mutex> guard(dictionary.lock);
  auto found = dictionary.byName.find(iName);
  return found == dictionary.byName.end() ? nullptr : found->second;
}

VORMetaClass* fct_RetrieveMetaObject(const char* iName, ENUMTypeOfClass iKind, VORMetaClass* iBase,
                                     const char*, const char* iFramework, int) {
#if defined(VOROM_BROKEN_RETRIEVE)
  // Broken on purpose: a new descriptor on every request.
  const GUID id = NameId(iName ? iName : "");
  auto* made = new VORMetaClass(&id, iName ? iName : "", iBase, nullptr, iKind);
  if (iFramework) made->SetFWname(iFramework);
  return made;
#endif
  // Passing no identifier makes Named derive it from the name. Repeated requests for a name return
  // the same descriptor, and a null name is treated as the empty one.
  return Named(iName ? iName : "", nullptr, iKind, iBase, iFramework);
}

// Tries the identifier, then the class name, then the object's descriptor. Every successful path
// hands the caller one reference to release; null means no match and nothing to release.
VORBaseUnknown* VORSysDynamicCast(VORMetaClass* iMeta, VORBaseUnknown* iObject,
                                  const char* iTypeName) {
#if defined(VOROM_BROKEN_HANG)
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));  // broken on purpose: no return
#endif
  if (iObject == nullptr) return nullptr;
  void* found = nullptr;
  if (iMeta != nullptr && !VOROMSameId(iMeta->Identifier(), kNoId) &&
      iObject->QueryInterface(iMeta->Identifier(), &found) >= 0 && found != nullptr) {
#if defined(VOROM_BROKEN_CAST)
    static_cast<IUnknown*>(found)->Release();  // broken on purpose: no reference for the caller
#elif defined(VOROM_BROKEN_CAST_REFERENCE)
    static_cast<IUnknown*>(found)->AddRef();  // broken on purpose: a reference too many
#endif
    return static_cast<VORBaseUnknown*>(static_cast<IDispatch*>(static_cast<IUnknown*>(found)));
  }
  // An explicit type name takes precedence over the descriptor's label, so a cast can work from a
  // name alone when iMeta is null.
  const char* name = iTypeName ? iTypeName : (iMeta ? iMeta->ClassLabel() : nullptr);
  if (name == nullptr) return nullptr;
  // Cleared because the query by identifier may have failed and still left a value behind.
  found = nullptr;
  if (iObject->QueryInterface(name, &found) >= 0 && found != nullptr)
    return static_cast<VORBaseUnknown*>(found);
  if (iObject->IsAKindOf(name)) {
    // IsAKindOf counts nothing, so the reference that a query would have taken is added here.
    iObject->AddRef();
    return iObject;
  }
  return nullptr;
}

// --- notifications ----------------------------------------------------------------------------

VORNotification::VORNotification(int) {}
VORNotification::VORNotification(const VORNotification& iSource) : VORBaseUnknown(iSource) {}
VORNotification& VORNotification::operator=(const VORNotification& iSource) {
  VORBaseUnknown::operator=(iSource);
  return *this;
}
VORNotification::~VORNotification() = default;
// The base's descriptor is obtained as an argument, before Named takes its lock; asking for it
// inside would lock the same mutex twice.
VORMetaClass* VORNotification::MetaObject() {
  static VORMetaClass* const meta =
      Named("VORNotification", nullptr, OMKindNamed, VORBaseUnknown::MetaObject(), "ObjectModel");
  return meta;
}

// Does not look for duplicates: the same arguments given twice yield two ids and two calls per
// event. Neither object is counted, and the entry stays until it is removed by id or by
// subscriber.
VOROMAdviseId VOROMAdvise(VORBaseUnknown* iSubscriber, VORBaseUnknown* iPublisher,
                          const char* iEvent, VOROMCallback iCallback, void* iData) {
  Subscriptions& all = TheSubscriptions();
  std::lock_guard<std::mutex> guard(all.lock);
  all.byPublisher[iPublisher].push_back(
      {++all.lastId, iSubscriber, iEvent ? iEvent : "", iCallback, iData});
  return all.lastId;
}

void VOROMSubscribe(VORBaseUnknown* iSubscriber, VORBaseUnknown* iPublisher, const char* iEvent,
                    VOROMCallback iCallback, void* iData) {
  VOROMAdvise(iSubscriber, iPublisher, iEvent, iCallback, iData);
}

// The publisher must be the one given to VOROMAdvise, since only its list is searched; an unknown
// publisher or id changes nothing.
void VOROMUnadvise(VORBaseUnknown* iPublisher, VOROMAdviseId iId) {
  Subscriptions& all = TheSubscriptions();
  std::lock_guard<std::mutex> guard(all.lock);
  auto found = all.byPublisher.find(iPublisher);
  if (found == all.byPublisher.end()) return;
  std::erase_if(found->second, [&](const Subscription& s) { return s.id == iId; });
  // Empty lists are erased so that the table does not keep addresses of publishers without
  // subscriptions.
  if (found->second.empty()) all.byPublisher.erase(found);
}

// Drops the subscriber's entries on this one publisher, whatever their event; its subscriptions to
// others remain.
void RemoveSubscriberCallbacks(VORBaseUnknown* iSubscriber, VORBaseUnknown* iPublisher) {
  Subscriptions& all = TheSubscriptions();
  std::lock_guard<std::mutex> guard(all.lock);
  auto found = all.byPublisher.find(iPublisher);
  if (found == all.byPublisher.end()) return;
  std::vector<Subscription>& list = found->second;
#if defined(VOROM_BROKEN_REMOVE)
  return;  // broken on purpose: nothing is removed
#endif
  std::erase_if(list, [&](const Subscription& s) { return s.subscriber == iSubscriber; });
  if (list.empty()) all.byPublisher.erase(found);
}

void VOROMForEachSubscription(VORBaseUnknown* iPublisher, VOROMSubscriptionVisitor iVisitor,
                              void* iContext) {
  // Visits a copy with the lock released, so the visitor may itself add or remove subscriptions.
  // Such changes do not alter the current walk, and the event text passed on lasts only for that
  // call.
  std::vector<Subscription> found;
  {
    Subscriptions& all = TheSubscriptions();
    std::lock_guard<std::mutex> guard(all.lock);
    auto at = all.byPublisher.find(iPublisher);
    if (at != all.byPublisher.end()) found = at->second;
  }
  for (const Subscription& s : found)
    iVisitor(iContext, s.subscriber, s.event.c_str(), s.callback, s.data);
}

// Calls matching callbacks in the order they subscribed and returns how many ran. Those added
// during the dispatch wait for the next event, and a null event matches none.
int VOROMPublish(VORBaseUnknown* iPublisher, const char* iEvent, VORNotification* iNotification) {
  std::vector<Subscription> due;
  {
    Subscriptions& all = TheSubscriptions();
    std::lock_guard<std::mutex> guard(all.lock);
#if defined(VOROM_BROKEN_DISPATCH_ELSEWHERE)
    // Broken on purpose: the event's callbacks on every publisher are raised.
    for (const auto& [publisher, list] : all.byPublisher)
      for (const Subscription& s : list)
        if (iEvent != nullptr && s.event == iEvent) due.push_back(s);
#else
    auto found = all.byPublisher.find(iPublisher);
    if (found != all.byPublisher.end())
      for (const Subscription& s : found->second)
        if (iEvent != nullptr && s.event == iEvent) due.push_back(s);
#endif
  }
#if defined(VOROM_BROKEN_DISPATCH)
  iNotification = nullptr;  // broken on purpose: the callbacks get no notification
#endif
  // Each callback is called only while it is still subscribed: an earlier one may have removed
  // it, or freed its subscriber.
  int called = 0;
  for (const Subscription& s : due) {
    {
      Subscriptions& all = TheSubscriptions();
      std::lock_guard<std::mutex> guard(all.lock);
      // Ids are unique across publishers, so finding the id anywhere is enough. If ids 4 and 5 are
      // due and the callback of 4 removes 5, then 5 is skipped and the result is 1.
      const bool subscribed =
          std::any_of(all.byPublisher.begin(), all.byPublisher.end(), [&](const auto& iEntry) {
            return std::any_of(iEntry.second.begin(), iEntry.second.end(),
                               [&](const Subscription& t) { return t.id == s.id; });
          });
      if (!subscribed) continue;
    }
    ++called;
    // Called outside the locked block because the mutex is not recursive: a callback that
    // subscribes, unsubscribes or publishes takes the same lock.
    s.callback(iPublisher, iEvent, iNotification, s.data);
  }
  return called;
}

// --- the fatal report -------------------------------------------------------------------------

void VORFatalError(const char* iMessage, const char* iText1, const char* iText2, const char* iText3,
                   const char* iSource, int iLine) {
  // The number in parentheses is whatever the caller passes as iLine; the collections pass their
  // size.
  std::fprintf(stderr, "[object model] stopped at %s(%d): %s\n", iSource ? iSource : "-", iLine,
               iMessage ? iMessage : "");
  for (const char* text : {iText1, iText2, iText3})
    if (text) std::fprintf(stderr, "[object model]   %s\n", text);
  // Flushed by hand because std::_Exit need not write out buffered streams.
  std::fflush(stderr);
#if defined(VOROM_BROKEN_FATAL)
  return;  // broken on purpose: the report returns
#endif
  // Ends the process with status 70 without running static destructors or atexit handlers, which
  // might otherwise work on broken state. Callers rely on not coming back: the collections index
  // their block right after a failed check.
  std::_Exit(70);
}
