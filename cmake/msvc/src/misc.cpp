// The remaining data a module of the Microsoft ABI expects from the static runtime.
extern "C" {
// The instruction-set level the STL may rely on without asking the processor: the baseline.
int __isa_available = 0;
// Marks that the module uses floating point.
int _fltused = 0x9875;
}
