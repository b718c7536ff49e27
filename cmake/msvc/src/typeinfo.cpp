// The static part of type_info: its destructor and vftable, which every RTTI descriptor the
// compiler emits points at, and the list of undecorated names that type_info::name() fills and
// the module's unloading frees.
#include <vcruntime_typeinfo.h>

extern "C" {
struct __declspec(align(16)) __type_info_node {
  void* _Header[2];
};
__type_info_node __type_info_root_node = {};

// type_info objects are the compiler's and never deleted: the deleting destructor does nothing.
void* __cdecl vorr_type_info_deleting_destructor(void* self, unsigned int) { return self; }
extern void* const vorr_type_info_vftable[1] __asm__("??_7type_info@@6B@") = {
    reinterpret_cast<void*>(&vorr_type_info_deleting_destructor)};
}

type_info::~type_info() noexcept {}
