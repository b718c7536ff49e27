// Wine's <synchapi.h> needs the base types that the SDK's brings in by itself, so <windows.h>
// comes first.
#pragma once
#include <windows.h>

#include_next <synchapi.h>
