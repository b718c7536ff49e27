// terminate and its handler, declared by <eh.h>.
#pragma once
#include <eh.h>
