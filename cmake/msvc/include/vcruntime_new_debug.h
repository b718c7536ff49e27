// The debug forms of new that <crtdbg.h> names; this runtime has no debug heap of its own.
#pragma once
#include <vcruntime_new.h>
