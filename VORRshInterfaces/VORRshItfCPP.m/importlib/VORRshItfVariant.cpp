// The object that each variant's import library carries: its record of the run-time library and
// _ITERATOR_DEBUG_LEVEL the variant was built with (internal/VORRshVariant.h), loaded into every
// module that includes the headers. Compiled without the STL's own records, so that a mismatch is
// reported once, by this record.
#include "internal/VORRshVariant.h"

extern "C" int VORRshItfVariant = 0;
