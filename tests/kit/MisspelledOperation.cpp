// An operation named by member pointer: built as spelled right with the suites, and built by
// the test Kit.MisspelledOperationFailsToCompile with a misspelled name, which must not compile.
#include "VORTestKit.h"

int CountSetModified(const vortest::FakeObject& iObject) {
  return iObject.CallCount(&VORIRshShader::VORTEST_OPERATION);
}
