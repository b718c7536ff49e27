// The ways a runtime may call back into the framework while it files or names a descriptor that
// the framework is creating: the filing hands it the class name, the accessor name "MetaObject"
// and the descriptor.
#ifndef CallBacks_h
#define CallBacks_h

#include <ostream>

namespace vortest {

enum class CallBack {
  ClassNameWhileFiling,      // asks the class's ClassName() from AddDictionary
  AccessorWhileFiling,       // calls the accessor it was given, the class's MetaObject()
  WalkWhileFiling,           // calls the accessor of every registered class
  ClassNameWhileNaming,      // asks the class's ClassName() from SetFWname
  ClassNameFromJoinedThread  // asks ClassName() from a thread that AddDictionary joins
};

struct CallBackCase {
  const char* Name;
  CallBack Way;
};

inline constexpr CallBackCase kCallBacks[] = {
    {"ClassNameWhileFiling", CallBack::ClassNameWhileFiling},
    {"AccessorWhileFiling", CallBack::AccessorWhileFiling},
    {"WalkWhileFiling", CallBack::WalkWhileFiling},
    {"ClassNameWhileNaming", CallBack::ClassNameWhileNaming},
    {"ClassNameFromJoinedThread", CallBack::ClassNameFromJoinedThread},
};

/// Failures name the case.
inline void PrintTo(const CallBackCase& iCase, std::ostream* oStream) { *oStream << iCase.Name; }

}  // namespace vortest

#endif
