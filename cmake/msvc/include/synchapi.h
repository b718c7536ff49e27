// Wine's <synchapi.h> needs the base types that the SDK's brings in by itself.
#pragma once
#include <windows.h>
#include_next <synchapi.h>
