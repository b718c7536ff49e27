/// \file
/// The out-parameter proxy of the framework's handles.
#ifndef VORRshPutProxy_h
#define VORRshPutProxy_h

/// The out-parameter that a handle's Put() gives: it lends an empty slot, which converts to
/// `Itf*&` and to `Itf**` for the operation to write into. The handle keeps its reference while
/// the operation runs; at the end of the full expression it adopts what was written WITHOUT
/// AddRef (the reference the operation handed over), and only then gives its former reference
/// back. So `shader->Clone(shader.Put())` runs Clone on an object that is still held.
///
/// It serves only as an operation's out-argument, and what else the language lets us refuse does
/// not compile: a framework handle made or assigned from it (the handles delete those
/// constructors and assignments), a proxy kept in a variable and passed later (the conversions
/// serve a temporary only), and, as a warning, a proxy discarded (`[[nodiscard]]`). A discarding
/// cast, `(void)h.Put();`, cannot be refused: it empties the handle, giving its reference back.
template <class Handle, class Itf>
class [[nodiscard]] VORRshPutProxy {
public:
  /// Lends an empty slot for `ioHandle`, which keeps what it holds until the proxy ends.
  explicit VORRshPutProxy(Handle& ioHandle) noexcept : _Handle(ioHandle) {}
  VORRshPutProxy(const VORRshPutProxy&) = delete;
  VORRshPutProxy& operator=(const VORRshPutProxy&) = delete;
  /// The handle adopts what the operation wrote (null when it wrote nothing), without AddRef,
  /// then releases its former interface.
  ~VORRshPutProxy() { _Handle.Attach(_Received); }
  /// The slot the operation writes into, as a reference; only of the temporary Put() gives.
  operator Itf*&() && noexcept { return _Received; }
  /// The slot the operation writes into, as a pointer; only of the temporary Put() gives.
  operator Itf**() && noexcept { return &_Received; }

private:
  Handle& _Handle;
  Itf* _Received = nullptr;
};

#endif
