// The SDK's spelling of the Windows header; Wine's is lower case.
#pragma once
#include <windows.h>
