/// \file
/// Class descriptors, the dictionary, descriptors by name and the dynamic cast.
#ifndef VOROMMeta_h
#define VOROMMeta_h

#include "VOROMObject.h"

/// The kind of class a descriptor describes.
enum ENUMTypeOfClass : int {
  OMKindNamed = 1,      ///< known by name
  OMKindExtension = 2,  ///< extends another class
  OMKindInterface = 8,  ///< an interface with an identifier
};

/// A class descriptor; the identifier and the name are kept in a record of their own. Every
/// descriptor made is linked into the model's list of descriptors for the life of the process,
/// so none is ever destroyed.
class VOROM_API VORMetaClass {
public:
  /// Storage for a descriptor; throws std::bad_alloc when there is none.
  static void* operator new(std::size_t iSize);
  /// Gives the storage back.
  static void operator delete(void* iStorage) noexcept;
  /// A descriptor (identifier and name copied), linked into the list of descriptors.
  VORMetaClass(const GUID* iId, const char* iName, VORMetaClass* iBase, VORMetaClass* iOther,
               ENUMTypeOfClass iKind);
  VORMetaClass(const VORMetaClass&) = delete;
  VORMetaClass& operator=(const VORMetaClass&) = delete;

  /// The identifier.
  const GUID& Identifier() const noexcept;
  /// The class name.
  const char* ClassLabel() const noexcept;
  /// The framework name, or null.
  const char* FrameworkLabel() const noexcept;
  /// The base descriptor.
  VORMetaClass* Parent() const noexcept { return parent_; }
  /// The kind of class.
  ENUMTypeOfClass Kind() const noexcept { return kind_; }
  /// Attaches the framework name.
  void SetFWname(const char* iFramework);
  /// Non-zero when the class or a base bears the name.
  int IsAKindOf(const char* iName) const;

  /// The descriptor made before this one, or null: the list of descriptors, newest first.
  VORMetaClass* Previous() const noexcept { return previous_; }

private:
  // Never destroyed: the list holds every descriptor made.
  ~VORMetaClass();

  struct Record;
  ENUMTypeOfClass kind_;
  Record* record_;
  VORMetaClass* parent_;
  VORMetaClass* extra_;
  VORMetaClass* previous_;
};

/// The newest descriptor made, the head of the list of descriptors (Previous() goes on).
VOROM_API VORMetaClass* VOROMNewestDescriptor() noexcept;

/// Files a descriptor in the dictionary.
VOROM_API HRESULT AddDictionary(const GUID* iId, const GUID* iKind, const char* iName,
                                const char* iAccessor, void* iR1, VORMetaClass* iMeta, void* iR2,
                                void* iR3, int iF1, int iF2, int iF3, void* iR4);

/// A static record that files a descriptor.
class VOROM_API VORFillDictionary {
public:
  /// Files `iMeta` under `iId`.
  VORFillDictionary(const GUID& iId, const GUID& iKind, VORMetaClass* iMeta, void* iExtra);
};

/// The one descriptor for a class name.
VOROM_API VORMetaClass* fct_RetrieveMetaObject(const char* iName, ENUMTypeOfClass iKind,
                                               VORMetaClass* iBase, const char* iOtherName,
                                               const char* iFramework, int iSize);

/// The object's implementation of the type, with one reference, or null.
VOROM_API VORBaseUnknown* VORSysDynamicCast(VORMetaClass* iMeta, VORBaseUnknown* iObject,
                                            const char* iTypeName);

/// The descriptor filed in the dictionary under a class name, or null.
VOROM_API VORMetaClass* VOROMLookUp(const char* iName);

#endif
