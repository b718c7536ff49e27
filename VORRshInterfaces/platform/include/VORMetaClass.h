/// \file
/// Class descriptors, the dictionary and the object model's dynamic cast.
#ifndef VORMetaClass_h
#define VORMetaClass_h

#include "VORBaseUnknown.h"

#include <cstddef>

/// What a class descriptor describes.
enum ENUMTypeOfClass : int {
  VORTypeImplementation = 1,  ///< a class known by name (notifications, events, the shader factory)
  VORTypeExtension = 2,       ///< an extension of another class
  VORTypeDataExtension = 4,   ///< an extension that holds data
  VORTypeInterface = 8,       ///< an abstract interface with an identifier
};

/// Descriptor of one class of the object model: its identifier, name, bases and framework.
/// Descriptors are created once per class and live until the process ends.
class VOR_RUNTIME_API VORMetaClass {
public:
  /// Storage for a descriptor; yields null, rather than throwing, when none is available.
  static void* operator new(std::size_t iSize) noexcept;
  /// Gives a descriptor's storage back.
  static void operator delete(void* iStorage) noexcept;

  /// A descriptor of the class `iName` with the identifier `*iClassId` (null gives the all-zero
  /// identifier), a base descriptor, an optional second descriptor and the kind of class. The
  /// identifier and the name are copied: the descriptor outlives the module that created it.
  VORMetaClass(const GUID* iClassId, const char* iName, VORMetaClass* iBase,
               VORMetaClass* iSecondBase, ENUMTypeOfClass iType);
  /// Not copyable: a class has one descriptor.
  VORMetaClass(const VORMetaClass&) = delete;
  /// Not assignable: a class has one descriptor.
  VORMetaClass& operator=(const VORMetaClass&) = delete;
  /// Frees the copied names. The runtime never destroys a descriptor it handed out.
  ~VORMetaClass();

  /// The class identifier.
  const GUID& GetClassId() const noexcept;
  /// The class name.
  const char* GetName() const noexcept;
  /// The base descriptor, or null for the root.
  VORMetaClass* GetBase() const noexcept;
  /// The kind of class.
  ENUMTypeOfClass GetTypeOfClass() const noexcept;
  /// Attaches the name of the framework the class belongs to (copied).
  void SetFWname(const char* iFrameworkName);
  /// The framework name, or an empty text when none was attached.
  const char* GetFWname() const noexcept;
  /// Non-zero when this class, or one of its bases, bears the name.
  int IsAKindOf(const char* iClassName) const;

private:
  GUID _ClassId;
  char* _Name;
  VORMetaClass* _Base;
  VORMetaClass* _SecondBase;
  ENUMTypeOfClass _Type;
  char* _FWname = nullptr;
};

/// Files a descriptor in the object model's dictionary under its identifier and class name, which
/// the dictionary copies. Returns a result code, negative on failure; throws std::bad_alloc, filing
/// nothing, when memory runs out. Takes no ownership of the descriptor.
VOR_RUNTIME_API HRESULT AddDictionary(const GUID* iClassId, const GUID* iKind,
                                      const char* iClassName, const char* iAccessorName,
                                      void* iReserved1, VORMetaClass* iMetaObject, void* iReserved2,
                                      void* iReserved3, int iFlag1, int iFlag2, int iFlag3,
                                      void* iReserved4);

/// A static registration record: constructing one files the descriptor under the identifier in
/// the dictionary. Nothing happens at destruction.
class VOR_RUNTIME_API VORFillDictionary {
public:
  /// Files `iMetaObject` in the dictionary under copies of `iClassId` and `iKind`; `iExtra` is
  /// reserved. Takes no ownership: the descriptor must live until the process ends.
  VORFillDictionary(const GUID& iClassId, const GUID& iKind, VORMetaClass* iMetaObject,
                    void* iExtra);
};

/// The one descriptor of the class named `iClassName`, created on the first request with the
/// kind, base descriptor, second base name, framework name and instance size given; later
/// requests return the same descriptor. Never null; safe when many threads ask at once. Throws
/// std::bad_alloc when memory runs out, keeping nothing, so that the next request starts afresh.
VOR_RUNTIME_API VORMetaClass* fct_RetrieveMetaObject(const char* iClassName, ENUMTypeOfClass iType,
                                                     VORMetaClass* iBase,
                                                     const char* iSecondBaseName,
                                                     const char* iFrameworkName, int iInstanceSize);

/// `iObject`'s implementation of the type described by `iMetaObject` (named `iTypeName`), with
/// one reference for the caller, or null when the object is null or lacks the type.
VOR_RUNTIME_API VORBaseUnknown* VORSysDynamicCast(VORMetaClass* iMetaObject,
                                                  VORBaseUnknown* iObject, const char* iTypeName);

#endif
