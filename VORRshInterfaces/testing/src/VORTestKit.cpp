/*
 * Supports fake objects for tests: it turns type names and texts into readable form, records and
 * counts calls, answers QueryInterface, and reports objects that are destroyed. An operation on a
 * fake goes through Record to the owning object's call list, which the counting methods read
 * afterwards. Objects that hold one another keep two mirrored lists, _Held and _Holders, which
 * Hold fills and the destructor unwinds. Notices of destruction go through one process-wide list
 * of watchers guarded by a mutex, so a watcher must register first and unregister before it goes.
 */
#include "VORTestKit.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>

#if defined(__has_include)
#  if __has_include(<cxxabi.h>)
#    include <cxxabi.h>
#    define VORTEST_HAS_CXXABI 1
#  endif
#endif
#ifndef VORTEST_HAS_CXXABI
#  define VORTEST_HAS_CXXABI 0
#endif

namespace vortest {

namespace {
// Removes the first `iItem` from `ioItems`, if any.
void Forget(std::vector<FakeObject*>& ioItems, const FakeObject* iItem) {
  auto found = std::find(ioItems.begin(), ioItems.end(), iItem);
  if (found != ioItems.end()) ioItems.erase(found);
}
}  // namespace

namespace {
// A decorated name of Microsoft's C++ ABI for a class, struct or enumeration in namespaces or
// classes ("?AVWatcher@?A0x1234ABCD@vortest@@"), written as its undecorated name
// ("class vortest::`anonymous namespace'::Watcher"); any other text as it is.
std::string Undecorated(const std::string& iName) {
  std::string_view rest = iName;
  // Drops the dot that raw type names may carry, so ".?AVWatcher@@" is read like "?AVWatcher@@".
  if (!rest.empty() && rest.front() == '.') rest.remove_prefix(1);
  std::string keyword;
  for (const auto& [prefix, word] : {std::pair<std::string_view, const char*>{"?AV", "class "},
                                     {"?AU", "struct "},
                                     {"?AW4", "enum "}}) {
    if (rest.substr(0, prefix.size()) == prefix) {
      keyword = word;
      rest.remove_prefix(prefix.size());
      break;
    }
  }
  if (keyword.empty()) return iName;
  // The names, innermost first, each ended by '@'; the list ended by one more.
  std::vector<std::string> scopes;
  // "Watcher@?A0x1234ABCD@vortest@@" gives Watcher, the anonymous namespace and vortest, and
  // leaves a lone "@" in rest.
  while (!rest.empty() && rest.front() != '@') {
    const auto end = rest.find('@');
    if (end == std::string_view::npos) return iName;
    const std::string_view part = rest.substr(0, end);
    // Has to come before the test for a leading '?', which would otherwise reject anonymous
    // namespaces.
    if (part.substr(0, 4) == "?A0x") {
      scopes.emplace_back("`anonymous namespace'");
    } else if (part.empty() || part.front() == '?' ||
               (part.front() >= '0' && part.front() <= '9')) {
      return iName;  // a template, an operator or a back reference: not read here
    } else {
      scopes.emplace_back(part);
    }
    rest.remove_prefix(end + 1);
  }
  // Text after the closing '@', a missing '@' or an empty list means the name was not fully
  // understood, so the input is returned unchanged.
  if (rest != "@" || scopes.empty()) return iName;
  std::string text = keyword;
  for (auto scope = scopes.rbegin(); scope != scopes.rend(); ++scope)
    text += *scope + (scope + 1 != scopes.rend() ? "::" : "");
  return text;
}
}  // namespace

std::string TypeName(const std::type_info& iType) {
  const char* name = iType.name();
#if VORTEST_HAS_CXXABI
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so std::free must release it, not delete.
  std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
  if (status == 0 && readable) return readable.get();
#endif
  // Microsoft's names: "class `anonymous namespace'::Watcher", "class A<struct B>": the keywords
  // go, and the anonymous namespace is written as the Itanium demangler writes it. A run-time
  // that leaves a class name decorated ("?AVWatcher@?A0x1234ABCD@@", as Wine's does for an
  // unnamed namespace) has it read here when it is a class in namespaces.
  std::string text = Undecorated(name);
  const auto replaceAll = [&text](std::string_view iFrom, std::string_view iTo) {
    // The search resumes after the inserted text, so a replacement that contained iFrom could not
    // loop forever.
    for (auto at = text.find(iFrom); at != std::string::npos;
         at = text.find(iFrom, at + iTo.size()))
      text.replace(at, iFrom.size(), iTo);
  };
  replaceAll("`anonymous namespace'", "(anonymous namespace)");
  for (const char* keyword : {"class ", "struct ", "enum "}) {
    const std::string_view word = keyword;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
      // A keyword counts only at the start or after '<', ',' or a space. In "A<class Subclass *>"
      // the first "class " goes, while the one ending "Subclass " stays because 'b' precedes it.
      if (at == 0 || text[at - 1] == '<' || text[at - 1] == ',' || text[at - 1] == ' ')
        text.erase(at, word.size());
      else
        at += word.size();
    }
  }
  return text;
}

// typeid reads the run-time type from the object itself, so iObject must still be alive.
std::string ClassOf(const VORBaseUnknown& iObject) { return TypeName(typeid(iObject)); }

std::string QuotedText(const VORString& iText) {
  return "\"" + std::string(iText.ConvertToChar()) + "\"";
}

std::string QuotedText(const VORUnicodeString& iText) {
  // UTF-16 to UTF-8; a lone surrogate as U+FFFD.
  const std::u16string units = VORRshRuntime::UnicodeTextOf(iText);
  std::string text = "\"";
  for (std::size_t at = 0; at < units.size(); ++at) {
    char32_t c = units[at];
    if (c >= 0xD800 && c < 0xDC00 && at + 1 < units.size() && units[at + 1] >= 0xDC00 &&
        units[at + 1] < 0xE000) {
      // Joins a surrogate pair and steps over its second unit: D83D DE00 gives 0x10000 + 0xF400 +
      // 0x200 = U+1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (units[++at] - 0xDC00);
    } else if (c >= 0xD800 && c < 0xE000) {
      // Only this unit is replaced; the one after it is still read on its own in the next round.
      c = 0xFFFD;
    }
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      // Two bytes: U+00E9 becomes C3 A9.
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      text += static_cast<char>(0xE0 | (c >> 12));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      // Four bytes: U+1F600 becomes F0 9F 98 80.
      text += static_cast<char>(0xF0 | (c >> 18));
      text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text + "\"";
}

// Always answers E_NOTIMPL, so an operation without behaviour of its own can return this result
// directly; the fakes below ignore it and return their own.
HRESULT Facet::Record(const char* iInterface, const char* iOperation,
                      std::vector<std::string> iArguments) const {
  _Owner.RecordCall(iInterface, iOperation, std::move(iArguments));
  return E_NOTIMPL;
}

// Names are compared as text, not by address, so equal names from different string literals match.
// Arguments must agree in number, order and text.
bool operator==(const Call& iLeft, const Call& iRight) {
  return std::string_view(iLeft.Interface) == iRight.Interface &&
         std::string_view(iLeft.Operation) == iRight.Operation &&
         iLeft.Arguments == iRight.Arguments;
}

void PrintTo(const Call& iCall, std::ostream* oStream) {
  *oStream << iCall.Interface << "::" << iCall.Operation << "(";
  for (std::size_t i = 0; i < iCall.Arguments.size(); ++i)
    *oStream << (i ? ", " : "") << iCall.Arguments[i];
  *oStream << ")";
}

int FakeObject::CallCount(const Call& iCall) const {
  return static_cast<int>(std::count(_Calls.begin(), _Calls.end(), iCall));
}

namespace {
// Who is told of the objects that go (the fake event publishers alive), with their handlers.
struct GoneWatchers {
  std::mutex Lock;
  std::vector<std::pair<void*, GoneHandler>> Watchers;
};
GoneWatchers& TheGoneWatchers() {
  static auto* watchers = new GoneWatchers;  // never destroyed: objects may go at exit
  return *watchers;
}
}  // namespace

// The watcher is not owned and duplicates are not merged: one registered twice is told twice,
// until a single UnwatchGone removes both entries.
void WatchGone(void* iWatcher, GoneHandler iHandler) {
  GoneWatchers& watchers = TheGoneWatchers();
  const std::lock_guard<std::mutex> lock(watchers.Lock);
  watchers.Watchers.emplace_back(iWatcher, iHandler);
}

// Waits for any NoteGone in progress, so once this returns no handler is running for iWatcher.
// Calling it from a handler would deadlock, as the mutex is not recursive.
void UnwatchGone(void* iWatcher) {
  GoneWatchers& watchers = TheGoneWatchers();
  const std::lock_guard<std::mutex> lock(watchers.Lock);
  auto& all = watchers.Watchers;
  all.erase(std::remove_if(all.begin(), all.end(),
                           [&](const auto& iEntry) { return iEntry.first == iWatcher; }),
            all.end());
}

// Handlers run with the registry locked, so they must not call back into these three functions.
// FakeEventPublisher's handler takes its own lock inside this one; code holding that lock must
// therefore not enter here.
void NoteGone(const void* iBegin, std::size_t iSize, const char* iClass) {
  // Under the lock: a watcher that UnwatchGone removed, and that may be gone, is never told.
  GoneWatchers& all = TheGoneWatchers();
  const std::lock_guard<std::mutex> lock(all.Lock);
  for (const auto& [watcher, handler] : all.Watchers)
    handler(watcher, static_cast<const char*>(iBegin), iSize, iClass);
}

KitCounted::~KitCounted() {
  // Class and range come from stored fields because the run-time type in this destructor is no
  // more than KitCounted. A null _Class sends no notice.
  if (_Class) NoteGone(_Begin, _Size, _Class);
}

FakeObject::~FakeObject() {
  // Give back what this object holds, then tell its holders that it is gone.
  for (FakeObject* held : _Held) {
    // Must precede Release: if that destroys the held object, its destructor would otherwise find
    // this holder and erase from _Held during this loop. An object held twice has two entries, and
    // each round removes one.
    Forget(held->_Holders, this);
    held->Release();
  }
  // Without this, a surviving holder would later release a destroyed object.
  for (FakeObject* holder : _Holders) Forget(holder->_Held, this);
}

void FakeObject::Hold(FakeObject& iObject) {
  // Reserving first means the second push_back cannot throw, so a failed allocation leaves both
  // lists in agreement and no reference taken.
  _Held.reserve(_Held.size() + 1);
  iObject._Holders.push_back(this);
  _Held.push_back(&iObject);
  iObject.AddRef();
}

Facet* FakeObject::FindFacet(const GUID& iId) const {
  for (const auto& [id, facet] : _ByIID)
    if (VORRshRuntime::IsEqualId(id, iId)) return facet;
  return nullptr;
}

HRESULT FakeObject::QueryInterface(REFIID iid, void** ppv) {
  // Counted before any check, so failed queries count too.
  CountQuery();
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  // Both base identifiers yield the same pointer, as COM requires for comparing object identity.
  if (VORRshRuntime::IsEqualId(iid, CLSID_VORBaseUnknown) ||
      VORRshRuntime::IsEqualId(iid, kIIDUnknown)) {
    *ppv = static_cast<VORBaseUnknown*>(this);
  } else {
    Facet* facet = FindFacet(iid);
    if (!facet) return E_NOINTERFACE;
    *ppv = facet->Interface();
  }
  // Reached only on success. The reference is taken on the whole object, whichever facet was
  // handed out, and the caller must release it.
  AddRef();
  return S_OK;
}

ULONG FakeObject::AddRef() { return TakeReference(); }

ULONG FakeObject::Release() { return GiveReferenceBack(); }

// Ignores arguments, unlike CallCount with a Call.
int FakeObject::CountCalls(const char* iInterface, const char* iOperation) const {
  return static_cast<int>(std::count_if(_Calls.begin(), _Calls.end(), [&](const Call& iCall) {
    return std::string_view(iCall.Interface) == iInterface &&
           std::string_view(iCall.Operation) == iOperation;
  }));
}

HRESULT Fake<VORIRshParameter>::GetName(VORString& oName) const {
  Record(&Served::GetName);
  // Runs before Name and NameResult are read, so changes the hook makes to them affect this very
  // call.
  if (BeforeGetName) BeforeGetName();
  if (NameResult >= 0 || WritesNameOnFailure)
    VORRshRuntime::AssignText(oName, Name.data(), static_cast<int>(Name.size()));
  return NameResult;
}

HRESULT Fake<VORIRshParameterPrivate>::MatchesTag(const Tag& iTag) const {
  Record(&Served::MatchesTag, iTag);
  // A Matches function, when set, replaces the Tags list entirely.
  const bool matches =
      Matches ? Matches(iTag)
              : std::find(Tags.begin(), Tags.end(), static_cast<int>(iTag)) != Tags.end();
  return matches ? S_OK : E_FAIL;
}

VORRawCollint Fake<VORIRshParameterPrivate>::GetTags() const {
  Record(&Served::GetTags);
  return VORRshRuntime::MakeIntCollection(Tags.data(), static_cast<int>(Tags.size()));
}

HRESULT Fake<VORIRshShader>::GetParameters(VORRawCollPV** oParameters) const {
  Record(&Served::GetParameters);
  // The collection and the result are independent: a test can pair a failure with a collection, or
  // a success with oParameters left untouched.
  if (HandsOutCollection) {
    // Owned here until release, so an exception while appending does not leak it; afterwards the
    // caller owns it.
    auto collection = std::make_unique<CountedCollection>(&CollectionsDeleted);
    for (VORBaseUnknown* element : Parameters) collection->Append(element);
    *oParameters = collection.release();
    ++CollectionsHandedOut;
  }
  return ParametersResult;
}

std::unique_ptr<FakeObject> MakeParameter(const std::string& iName, std::vector<int> iTags,
                                          bool iWithPrivate) {
  auto object = std::make_unique<FakeObject>();
  object->Serve<VORIRshParameter>().Name = iName;
  // Without the private side, iTags is ignored.
  if (iWithPrivate) object->Serve<VORIRshParameterPrivate>().Tags = std::move(iTags);
  return object;
}

std::unique_ptr<FakeObject> MakeShader(const std::vector<FakeObject*>& iParameters) {
  auto object = std::make_unique<FakeObject>();
  Fake<VORIRshShader>& shader = object->Serve<VORIRshShader>();
  shader.Parameters.assign(iParameters.begin(), iParameters.end());
  // One reference per entry, given back when the shader is destroyed. Entries must not be null,
  // and a parameter listed twice is held twice.
  for (FakeObject* parameter : iParameters) object->Hold(*parameter);
  return object;
}

}  // namespace vortest
