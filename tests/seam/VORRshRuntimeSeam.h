// A seam a test program owns between the library and the object-model runtime, whatever that
// runtime is. Linked into a program, it takes the place of the runtime's AddDictionary,
// VORFillDictionary, VORMetaClass::SetFWname, fct_RetrieveMetaObject, RemoveSubscriberCallbacks
// and VORFatalError (ELF symbol interposition), notes each call with the module it came from, and
// hands it on to the runtime unchanged. The failed-check report is also written, before the
// runtime's own, as one line of the seam's format (FatalReport), so that a death test matches
// what was handed to the runtime, not how the runtime prints it.
#ifndef VORRshRuntimeSeam_h
#define VORRshRuntimeSeam_h

#include "VORRshRuntimeBinding.h"

#include <string>
#include <vector>

namespace seam {

/// True where the seam stands between the library and the runtime (ELF programs); elsewhere
/// nothing is recorded and the runtime is called directly.
bool Active();

/// One call the seam saw, in order.
struct Call {
  enum Op { AddDictionary, FillDictionary, SetFWname, RetrieveMetaObject, RemoveSubscribers };
  Op Operation;
  bool FromLibrary;       ///< made from outside the runtime: by the library, or the test itself
  GUID ClassId{};         ///< filings: the identifier given
  GUID ClassKind{};       ///< filings: the kind identifier given
  std::string Name;       ///< filings: class name; SetFWname: the framework; requests: class name
  std::string Accessor;   ///< AddDictionary: the accessor name; requests: the second name
  std::string Framework;  ///< requests: the framework name
  VORMetaClass* MetaObject;  ///< filings and SetFWname: the descriptor; requests: the result
  VORMetaClass* Base;        ///< requests: the base descriptor
  int TypeOfClass;           ///< requests: the ENUMTypeOfClass value
  int Size;                  ///< requests: the class size
  int Flags[3];              ///< AddDictionary: the three ints
  bool NullsAsGiven;         ///< AddDictionary / VORFillDictionary: every reserved pointer null
  const void* First;         ///< RemoveSubscriberCallbacks: the subscriber
  const void* Second;        ///< RemoveSubscriberCallbacks: the publisher
};

/// Every call seen so far, in order.
std::vector<Call> Calls();

/// The calls of one operation made from outside the runtime, in order: the library's, where the
/// test has not called the runtime itself.
std::vector<Call> LibraryCalls(Call::Op iOperation);

/// The line the seam writes for a VORFatalError call: message, the three texts, source unit and
/// line, in the seam's own format, as a death-test pattern matching it literally.
std::string FatalReport(const std::string& iMessage, const std::string& iSourceUnit, int iLine);

/// The exit status of a process whose runtime's VORFatalError returned to the seam.
inline constexpr int kFatalReportReturned = 86;

}  // namespace seam

#endif
