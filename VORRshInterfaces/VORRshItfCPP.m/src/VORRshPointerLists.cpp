// The lists of bare parameter pointers: typed faces that hand every operation to the runtime's
// pointer collection, element pointers passed as untyped pointers.
#include "VORListPtrVORIRshParameter.h"
#include "VORListPtrVORIRshParameterPrivate.h"

/// Defines a pointer list declared with VORRSH_DECLARE_POINTER_LIST.
#define VORRSH_DEFINE_POINTER_LIST(List, Itf)                                                      \
  List::List(int iInitialAllocation) : VORRawCollPV(iInitialAllocation) {}                         \
  List::List(const List& iSource) : VORRawCollPV(iSource) {}                                       \
  List::List(Itf** iArray, int iCount) : VORRawCollPV(reinterpret_cast<void**>(iArray), iCount) {} \
  List::~List() = default;                                                                         \
  List& List::operator=(const List& iSource) {                                                     \
    if (this != &iSource) VORRawCollPV::operator=(iSource);                                        \
    return *this;                                                                                  \
  }                                                                                                \
  int List::operator==(const List& iOther) const {                                                 \
    return VORRawCollPV::operator!=(iOther) == 0 ? 1 : 0;                                          \
  }                                                                                                \
  int List::operator!=(const List& iOther) const { return VORRawCollPV::operator!=(iOther); }      \
  Itf*& List::operator[](int iPos) {                                                               \
    return reinterpret_cast<Itf*&>(VORRawCollPV::operator[](iPos));                                \
  }                                                                                                \
  Itf* List::operator[](int iPos) const {                                                          \
    return static_cast<Itf*>(VORRawCollPV::operator[](iPos));                                      \
  }                                                                                                \
  int List::Size() const { return VORRawCollPV::Size(); }                                          \
  void List::Size(int iSize) { VORRawCollPV::Size(iSize, nullptr); }                               \
  int List::Append(Itf* iPointer) { return VORRawCollPV::Append(iPointer); }                       \
  int List::Append(const List& iOther) { return VORRawCollPV::Append(iOther); }                    \
  int List::InsertAt(int iPos, Itf* iPointer) { return VORRawCollPV::InsertAt(iPos, iPointer); }   \
  int List::Locate(Itf* iPointer, int iStart) const {                                              \
    return VORRawCollPV::Locate(iPointer, iStart);                                                 \
  }                                                                                                \
  int List::NbOccur(Itf* iPointer) { return VORRawCollPV::NbOccur(iPointer); }                     \
  int List::Remove(const List& iOther) { return VORRawCollPV::Remove(iOther); }                    \
  void List::RemoveAll(VORCollec::MemoryHandling iMemory) { VORRawCollPV::RemoveAll(iMemory); }    \
  int List::RemoveDuplicates(List* ioReceiver) {                                                   \
    return VORRawCollPV::RemoveDuplicates(ioReceiver);                                             \
  }                                                                                                \
  int List::RemoveNulls() { return VORRawCollPV::RemoveNulls(); }                                  \
  void List::RemovePosition(int iPos) { VORRawCollPV::RemovePosition(iPos); }                      \
  int List::RemovePosition(int iPos, unsigned int iCount) {                                        \
    return VORRawCollPV::RemovePosition(iPos, iCount);                                             \
  }                                                                                                \
  int List::RemoveValue(Itf* iPointer) { return VORRawCollPV::RemoveValue(iPointer); }             \
  void List::Swap(int iPos1, int iPos2) { VORRawCollPV::Swap(iPos1, iPos2); }                      \
  void List::FillArray(Itf** oArray, int iCount) const {                                           \
    VORRawCollPV::FillArray(reinterpret_cast<void**>(oArray), iCount);                             \
  }                                                                                                \
  /* The caller's function takes two elements; the collection calls it with two elements. */       \
  void List::QuickSort(int (*iCompare)(Itf*, Itf*)) {                                              \
    VORRawCollPV::QuickSort(reinterpret_cast<VORRshRuntime::RawCompare>(iCompare));                \
  }                                                                                                \
  int List::Compare(const List& iFirst, const List& iSecond, int (*iCompare)(Itf*, Itf*)) {        \
    return VORRawCollPV::Compare(iFirst, iSecond,                                                  \
                                 reinterpret_cast<VORRshRuntime::RawCompare>(iCompare));           \
  }                                                                                                \
  void List::Intersection(const List& iFirst, const List& iSecond, List& ioResult) {               \
    VORRawCollPV::Intersection(iFirst, iSecond, ioResult);                                         \
  }

// Each expansion defines one typed list, and none of the forwarders takes or gives back a
// reference, so whoever fills a list must keep its parameters alive while the list is in use.
// Elements go in as untyped pointers and come back through a plain cast that adjusts no address,
// so a pointer must be stored as exactly the interface type it is read as. Equality is derived
// from the collection's inequality: a result of 0 there gives 1 here, and any other result gives
// 0. Assigning a list to itself leaves it untouched, and resizing passes null as the fill value.
VORRSH_DEFINE_POINTER_LIST(VORListPtrVORIRshParameter, VORIRshParameter)
VORRSH_DEFINE_POINTER_LIST(VORListPtrVORIRshParameterPrivate, VORIRshParameterPrivate)
