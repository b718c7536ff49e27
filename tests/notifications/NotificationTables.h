// What the notification suite shares: counted stand-ins for the objects notifications refer to,
// the table of the sixteen notification classes, the table of the eleven events, and a way to
// run checks in a process where no descriptor of them exists yet.
#ifndef NotificationTables_h
#define NotificationTables_h

#include "VORRshModelNotificationConnectedParameterChanged.h"
#include "VORRshModelNotificationParameterBoolean1Changed.h"
#include "VORRshModelNotificationParameterConnectionChanged.h"
#include "VORRshModelNotificationParameterIntegral1Changed.h"
#include "VORRshModelNotificationParameterIntegral2Changed.h"
#include "VORRshModelNotificationParameterIntegral3Changed.h"
#include "VORRshModelNotificationParameterIntegral4Changed.h"
#include "VORRshModelNotificationParameterPLMDocumentChanged.h"
#include "VORRshModelNotificationParameterScalar1Changed.h"
#include "VORRshModelNotificationParameterScalar2Changed.h"
#include "VORRshModelNotificationParameterScalar3Changed.h"
#include "VORRshModelNotificationParameterScalar4Changed.h"
#include "VORRshModelNotificationParameterShaderChanged.h"
#include "VORRshModelNotificationParameterTextChanged.h"
#include "VORRshModelNotificationShaderParameterChanged.h"
#include "VORRshParameterPublisherEvents.h"
#include "VORRshShaderPublisherEvents.h"
#include "VORRshUINotificationForwardedRenderRequest.h"
#include "VORTestKit.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <vector>

namespace vortest {

/// An object of class `Base` that counts every reference taken or given back and every query,
/// and records its destruction; it never deletes itself, the test owns it.
template <class Base>
class Counted : public Base {
public:
  using Base::Base;
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
  ~Counted() override {
    if (Destroyed) *Destroyed = true;
  }
  using Base::QueryInterface;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** ppv) override {
    ++Queries;
    if (ppv) *ppv = nullptr;
    return E_NOINTERFACE;
  }
  HRESULT QueryInterface(const char*, void** ppv) override {
    ++Queries;
    if (ppv) *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++AddRefs); }
  ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(++Releases); }

  /// True when nothing was counted, queried or destroyed.
  bool Untouched() const { return AddRefs == 0 && Releases == 0 && Queries == 0 && !destroyed; }

  long AddRefs = 0;
  long Releases = 0;
  long Queries = 0;
  /// Set to true by the destructor when not null.
  bool* Destroyed = &destroyed;

private:
  bool destroyed = false;
};

/// The objects a notification of any class can be built over.
struct Referents {
  FakeObject ParameterObject;
  FakeObject ShaderObject;
  VORIRshParameter& Parameter = ParameterObject.Serve<VORIRshParameter>();
  VORIRshShader& Shader = ShaderObject.Serve<VORIRshShader>();
  Counted<VORIPLMDmtDocument> Document;
  Counted<VORIAlgSubstanceGraphInput> GraphInput;
  Counted<VORNotification> Notification{0};

  /// True when no reference, query or call reached any of them.
  bool Untouched() const {
    return ParameterObject.AddRefCount() == 0 && ParameterObject.Refs() == 0 &&
           ParameterObject.QueryCount() == 0 && ParameterObject.Calls().empty() &&
           ShaderObject.AddRefCount() == 0 && ShaderObject.Refs() == 0 &&
           ShaderObject.QueryCount() == 0 && ShaderObject.Calls().empty() && Document.Untouched() &&
           GraphInput.Untouched() && Notification.Untouched();
  }
};

/// Gives back the reference a new notification was created with, which deletes it.
struct Releaser {
  void operator()(VORBaseUnknown* iObject) const { iObject->Release(); }
};
using NotificationPtr = std::unique_ptr<VORNotification, Releaser>;

/// One notification class: its name as written, its class-level members, and a way to create an
/// instance over `Referents` (one reference, owned by the caller).
struct NotificationClass {
  const char* Name;
  VORMetaClass* (*MetaObject)();
  const GUID& (*ClassId)();
  const char* (*ClassName)();
  VORBaseUnknown* (*CreateItself)();
  VORNotification* (*Create)(Referents& r);
};

#define VORTEST_NOTIFICATION_CLASS(Cls, ...)                                                 \
  NotificationClass {                                                                        \
#Cls, &Cls::MetaObject, &Cls::ClassId, &Cls::ClassName, &Cls::CreateItself,                \
        [](Referents & r) -> VORNotification* {                                                \
          (void)r;                                                                             \
          return new Cls(__VA_ARGS__);                                                         \
        } \
  }

/// The sixteen notification classes.
inline const std::vector<NotificationClass>& NotificationClasses() {
  static const std::vector<NotificationClass> classes = {
      VORTEST_NOTIFICATION_CLASS(VORRshModelNotificationParameterBoolean1Changed, false, true),
      VORTEST_NOTIFICATION_CLASS(VORRshModelNotificationParameterIntegral1Changed, 1, 2),
      VORTEST_NOTIFICATION_CLASS(VORRshModelNotificationParameterIntegral2Changed, 1, 2, 3, 4),
      VORTEST_NOTIFICATION_CLASS(VORRshModelNotificationParameterIntegral3Changed, 1, 2, 3, 4, 5,
                                 6),
      VORTEST_NOTIFICATION_CLASS(VORRshModelNotificationParameterIntegral4Changed, 1, 2, 3, 4, 5, 6,
                                 7, 8),
      VORTEST_NOTIFICATION_CLASS(VORRshModelNotificationParameterScalar1Changed, 1.f, 2.f),
      VORTEST_NOTIFICATION_CLASS(VORRshModelNotificationParameterScalar2Changed, 1.f, 2.f, 3.f,
                                 4.f),
      VORTEST_NOTIFICATION_CLASS(VORRshModelNotificationParameterScalar3Changed, 1.f, 2.f, 3.f, 4.f,
                                 5.f, 6.f),
      VORTEST_NOTIFICATION_CLASS(VORRshModelNotificationParameterScalar4Changed, 1.f, 2.f, 3.f, 4.f,
                                 5.f, 6.f, 7.f, 8.f),
      VORTEST_NOTIFICATION_CLASS(VORRshModelNotificationParameterTextChanged,
                                 VORUnicodeString("before"), VORUnicodeString("after")),
      VORTEST_NOTIFICATION_CLASS(VORRshModelNotificationParameterConnectionChanged, &r.Shader,
                                 nullptr),
      VORTEST_NOTIFICATION_CLASS(VORRshModelNotificationParameterPLMDocumentChanged, nullptr,
                                 &r.Document),
      VORTEST_NOTIFICATION_CLASS(VORRshModelNotificationConnectedParameterChanged, r.Parameter,
                                 r.Parameter, &r.Notification),
      VORTEST_NOTIFICATION_CLASS(VORRshModelNotificationParameterShaderChanged, r.Shader,
                                 &r.Notification),
      VORTEST_NOTIFICATION_CLASS(VORRshModelNotificationShaderParameterChanged, r.Parameter,
                                 &r.Notification),
      VORTEST_NOTIFICATION_CLASS(VORRshUINotificationForwardedRenderRequest, r.GraphInput),
  };
  return classes;
}

inline void PrintTo(const NotificationClass& iClass, std::ostream* oStream) {
  *oStream << iClass.Name;
}

/// One event: the name its operation must return, and the operation.
struct PublisherEvent {
  const char* Name;
  const char* (*Operation)();
};

/// The eleven events, each with its name written out.
inline const std::vector<PublisherEvent>& PublisherEvents() {
  using P = VORRshParameterPublisherEvents;
  using S = VORRshShaderPublisherEvents;
  static const std::vector<PublisherEvent> events = {
      {"VORRshParameterPublisherEventsRIDOVODUVOZIZ_USAGE_UPDATEDEvt",
       &P::RIDOVODUVOZIZ_USAGE_UPDATED},
      {"VORRshParameterPublisherEventsVALUE_UPDATEDEvt", &P::VALUE_UPDATED},
      {"VORRshParameterPublisherEventsCONNECTION_UPDATEDEvt", &P::CONNECTION_UPDATED},
      {"VORRshParameterPublisherEventsCONNECTION_PARAMETER_VALUE_UPDATEDEvt",
       &P::CONNECTION_PARAMETER_VALUE_UPDATED},
      {"VORRshParameterPublisherEventsCONNECTION_PARAMETER_CONNECTION_UPDATEDEvt",
       &P::CONNECTION_PARAMETER_CONNECTION_UPDATED},
      {"VORRshParameterPublisherEventsFORWARD_PARAMETER_VALUE_UPDATEDEvt",
       &P::FORWARD_PARAMETER_VALUE_UPDATED},
      {"VORRshParameterPublisherEventsFORWARD_PARAMETER_CONNECTION_UPDATEDEvt",
       &P::FORWARD_PARAMETER_CONNECTION_UPDATED},
      {"VORRshShaderPublisherEventsPARAMETER_VALUE_UPDATEDEvt", &S::PARAMETER_VALUE_UPDATED},
      {"VORRshShaderPublisherEventsPARAMETER_CONNECTION_UPDATEDEvt",
       &S::PARAMETER_CONNECTION_UPDATED},
      {"VORRshShaderPublisherEventsFORWARDED_PARAMETER_VALUE_UPDATEDEvt",
       &S::FORWARDED_PARAMETER_VALUE_UPDATED},
      {"VORRshShaderPublisherEventsFORWARDED_PARAMETER_CONNECTION_UPDATEDEvt",
       &S::FORWARDED_PARAMETER_CONNECTION_UPDATED},
  };
  return events;
}

inline void PrintTo(const PublisherEvent& iEvent, std::ostream* oStream) {
  *oStream << iEvent.Name;
}

/// Writes the current test's failures on the error output, where the parent of a fresh process
/// (below) shows them; returns the exit code that reports them, 0 when there were none.
inline int ReportFailuresOnErrorOutput() {
  const testing::TestResult* result =
      testing::UnitTest::GetInstance()->current_test_info()->result();
  int failures = 0;
  for (int i = 0; i < result->total_part_count(); ++i) {
    const testing::TestPartResult& part = result->GetTestPartResult(i);
    if (!part.failed()) continue;
    ++failures;
    std::fprintf(stderr, "%s:%d: %s\n", part.file_name() ? part.file_name() : "?",
                 part.line_number(), part.message());
  }
  std::fflush(stderr);
  return failures ? 1 : 0;
}

/// Runs `iChecks` (gtest assertions) in a new process of this test program, started afresh,
/// where no notification or event descriptor exists yet whatever ran before in this one; fails
/// with the new process's findings when a check failed there.
template <class Checks>
void ExpectInFreshProcess(Checks iChecks) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        iChecks();
        std::exit(ReportFailuresOnErrorOutput());
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace vortest

#endif
