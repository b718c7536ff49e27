// What the entry points of a program and of a DLL share (initializers.cpp, module_exit.cpp).
#pragma once

// Runs the module's C initializers, then its C++ dynamic initializers; false when a C
// initializer failed.
bool vorr_run_initializers();

// Makes atexit register into the module's own table (a DLL's, run when it is unloaded) instead of
// the UCRT's (a program's, run in exit()); false when the table cannot be set up.
bool vorr_use_module_exit_table();

// Runs and empties the module's own table.
void vorr_run_module_exit_table();
