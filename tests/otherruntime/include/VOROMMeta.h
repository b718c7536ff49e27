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

/// A class descriptor; the identifier and the name are kept in a record of their own.
class VOROM_API VORMetaClass {
public:
  /// Storage for a descriptor, or null.
  static void* operator new(std::size_t iSize) noexcept;
  /// Gives the storage back.
  static void operator delete(void* iStorage) noexcept;
  /// A descriptor (identifier and name copied).
  VORMetaClass(const GUID* iId, const char* iName, VORMetaClass* iBase, VORMetaClass* iOther,
               ENUMTypeOfClass iKind);
  VORMetaClass(const VORMetaClass&) = delete;
  VORMetaClass& operator=(const VORMetaClass&) = delete;
  /// Frees the record.
  ~VORMetaClass();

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

private:
  struct Record;
  ENUMTypeOfClass kind_;
  Record* record_;
  VORMetaClass* parent_;
  VORMetaClass* extra_;
};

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
