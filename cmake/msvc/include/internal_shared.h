// What the STL's separately compiled sources take from the runtime's internal header: nothing
// beyond the public declarations they include themselves.
#pragma once
#include <vcruntime.h>
