#!/usr/bin/env python3
"""Holds every program and DLL of a Microsoft-ABI build to the export tables of the real Windows
and Visual C++ run-time DLLs, which Wine is more lenient than: Wine's DLLs export more than
Windows' do (Wine's ucrtbase also exports vcruntime140's C++ run-time), so a binary that runs
under Wine can be one the Windows loader refuses.

Each name a binary imports from a DLL that the build did not make must be one that DLL exports on
Windows, and must be bound where Visual C++ binds it:

- the C++ run-time (exceptions, RTTI, `_purecall`, `__std_*`, `__C_specific_handler`, `mem*` ...)
  to vcruntime140.dll;
- the C run-time to the UCRT, here its one DLL ucrtbase.dll, and only its public functions: those
  of the api-ms-win-crt-* API sets that Visual C++'s ucrt.lib binds to, not of the private set
  that only the run-time's own DLLs use;
- the STL to msvcp140.dll;
- the system's functions to their DLLs (kernel32, user32, ole32 ...).

The reference tables are mingw-w64's import libraries, which are made from the real DLLs' export
tables (Debian mingw-w64-x86-64-dev): libucrtbase.a, libucrt.a (the API sets), libkernel32.a, ...,
and libvcruntime140_app.a for vcruntime140.dll, whose export set it has. No table of msvcp140.dll's
exports exists there: its imports are checked as far as the pinned STL's sources tell, that each is
a name in namespace std or a C function the STL's sources export, that none is one of the C or C++
run-time's, and that none belongs to the STL's satellite DLL msvcp140_atomic_wait.dll.

    check-imports.py --readobj llvm-readobj --nm llvm-nm --mingw-lib <dir> --stl <STL checkout>
                     [--debug-exports <sysroot's debug/<dll>d.exports>...]
                     --require VORRshItf.dll [--require ...] <build tree>...

A Debug binary (/MDd) imports the Debug run-time DLLs, ucrtbased, vcruntime140d and msvcp140d, of
which no table exists: its imports are held to the release DLLs' tables and the Debug-only names
the sysroot's stand-ins export (cmake/msvc/debug).
"""

import argparse
import os
import re
import subprocess
import sys

# The DLLs that have a table of their own other than lib<name>.a.
TABLES = {"vcruntime140.dll": "libvcruntime140_app.a"}
STL_DLL = "msvcp140.dll"
CXX_RUNTIME_DLL = "vcruntime140.dll"
C_RUNTIME_DLL = "ucrtbase.dll"
# The API sets whose functions only the run-time's own DLLs are to import.
PRIVATE_API_SET = "api-ms-win-crt-private-l1-1-0"
# The sysroot stands in for Visual C++'s files, its Debug run-time DLLs among them: not shipped.
SKIPPED_FOLDERS = {"CMakeFiles", "msvc-sysroot", "wineprefix"}
# The Debug run-time DLLs (/MDd) export what their release DLLs do, and the Debug-only names of the
# sysroot's lists (--debug-exports): a Debug binary's imports are checked against those.
DEBUG_DLLS = {"ucrtbased.dll": C_RUNTIME_DLL, "vcruntime140d.dll": CXX_RUNTIME_DLL,
              "msvcp140d.dll": STL_DLL}
# The Windows version that brought kernel32's functions newer than Windows XP, for the note of
# which Windows a shipped DLL needs (functions not named here are XP's or older).
KERNEL32_SINCE = {
    **dict.fromkeys(["AcquireSRWLockExclusive", "AcquireSRWLockShared", "ReleaseSRWLockExclusive",
                     "ReleaseSRWLockShared", "InitializeSRWLock", "SleepConditionVariableSRW",
                     "SleepConditionVariableCS", "WakeAllConditionVariable", "WakeConditionVariable",
                     "InitializeConditionVariable", "GetTickCount64", "InitOnceExecuteOnce",
                     "InitOnceBeginInitialize", "InitOnceComplete", "FlsAlloc", "FlsGetValue",
                     "FlsSetValue", "FlsFree", "InitializeCriticalSectionEx", "CreateEventExW",
                     "CreateSemaphoreExW", "GetFileInformationByHandleEx", "GetLocaleInfoEx",
                     "LCMapStringEx", "CompareStringEx", "GetCurrentProcessorNumber"], "Vista"),
    **dict.fromkeys(["TryAcquireSRWLockExclusive", "TryAcquireSRWLockShared",
                     "SetDefaultDllDirectories", "AddDllDirectory"], "7"),
    **dict.fromkeys(["GetSystemTimePreciseAsFileTime", "GetCurrentThreadStackLimits",
                     "WaitOnAddress", "WakeByAddressAll", "WakeByAddressSingle",
                     "CreateFile2"], "8"),
    **dict.fromkeys(["SetThreadDescription", "GetThreadDescription"], "10"),
}
WINDOWS_ORDER = ["Vista", "7", "8", "10"]


def run(command):
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        sys.stderr.write(result.stdout + result.stderr)
        sys.exit("check-imports: failed: " + " ".join(command))
    return result.stdout


def binaries(trees):
    found = []
    for tree in trees:
        for folder, subfolders, files in os.walk(tree):
            subfolders[:] = sorted(d for d in subfolders if d not in SKIPPED_FOLDERS)
            found += [os.path.join(folder, f) for f in sorted(files)
                      if f.lower().endswith((".dll", ".exe"))]
    return found


def imports(readobj, binary):
    """{dll (lower case): [name...]} of the import and delay-import tables."""
    table, dll = {}, None
    for line in run([readobj, "--coff-imports", binary]).splitlines():
        line = line.strip()
        if line.startswith("Name: "):
            dll = line[len("Name: "):].strip().lower()
            table.setdefault(dll, [])
        elif line.startswith("Symbol: ") and dll is not None:
            name = re.sub(r"\s*\(\d+\)$", "", line[len("Symbol: "):]).strip()
            table[dll].append(name if name else "<by ordinal>")
    return table


def import_library_names(nm, library):
    """{name: member} of an import library's __imp_ symbols."""
    names = {}
    for line in run([nm, "-A", library]).splitlines():
        match = re.match(r".*:([^:]+): +\S* +I __imp_(\S+)$", line)
        if match:
            names[match.group(2)] = match.group(1)
    return names


class Reference:
    def __init__(self, nm, mingw_lib):
        self.nm, self.mingw_lib, self.cache = nm, mingw_lib, {}
        # Member names of libucrt.a name their API set: libapi-ms-win-crt-stdio-l1-1-0s00012.o.
        self.api_sets = {name: re.sub(r"^lib|s\d+\.o$", "", member) for name, member in
                         import_library_names(nm, os.path.join(mingw_lib, "libucrt.a")).items()}

    def exports(self, dll):
        """The real DLL's exported names, or None when there is no table of them."""
        if dll not in self.cache:
            library = os.path.join(self.mingw_lib, TABLES.get(dll, "lib" + dll[:-len(".dll")] + ".a"))
            self.cache[dll] = set(import_library_names(self.nm, library)) \
                if os.path.exists(library) else None
        return self.cache[dll]


def stl_exports(stl):
    """C functions the STL exports (its headers declare them with its export macro, its sources
    define them), and the names of its atomic-wait satellite DLL."""
    def text(folder):
        for parent, _, files in os.walk(os.path.join(stl, "stl", folder)):
            for source in sorted(files):
                with open(os.path.join(parent, source), encoding="utf-8", errors="replace") as f:
                    yield f.read()
    declared, defined = set(), set()
    for header in text("inc"):
        declared.update(re.findall(r"_CRTIMP2(?:_PURE|_IMPORT)?\b[^;{}()]*?\b(_\w+)\s*\(", header))
    for source in text("src"):
        defined.update(re.findall(r"\b(_\w+)\s*\(", source))
    with open(os.path.join(stl, "stl", "src", "msvcp_atomic_wait.src"), encoding="utf-8") as f:
        satellite = set(re.findall(r"^\s+(\w+)\s*$", f.read(), re.M))
    return (declared & defined) - satellite, satellite


def is_stl_name(name, stl_functions):
    return "@std@@" in name or name in stl_functions


def debug_exports(files):
    """{Debug DLL: names it exports beyond its release DLL} from the sysroot's lists, whose lines
    are <name> or <name>=<function>, # for comments."""
    names = {}
    for path in files:
        dll = os.path.basename(path)[:-len(".exports")].lower() + ".dll"
        with open(path, encoding="utf-8") as f:
            names[dll] = {line.split("=")[0].strip() for line in f
                          if line.strip() and not line.startswith("#")}
    return names


def check(dll, name, reference, stl_functions, satellite, debug_only):
    """What is wrong with importing name from dll, or None."""
    if dll in DEBUG_DLLS:
        if name in debug_only.get(dll, set()):
            return None
        dll = DEBUG_DLLS[dll]
    vcruntime = reference.exports(CXX_RUNTIME_DLL)
    if dll == STL_DLL:
        if name in satellite:
            return "msvcp140_atomic_wait.dll exports it, not msvcp140.dll"
        if name in vcruntime or name in reference.exports(C_RUNTIME_DLL):
            return "the C or C++ run-time's, which Visual C++ binds to vcruntime140 or the UCRT"
        if not is_stl_name(name, stl_functions):
            return "not a name of the STL's (namespace std, or a C function its sources export)"
        return None
    exports = reference.exports(dll)
    if exports is None:
        return "no reference table of this DLL's exports"
    if name not in exports:
        if is_stl_name(name, stl_functions):
            return "the STL's, which Visual C++ binds to msvcp140.dll; and the real DLL does not export it"
        if dll == C_RUNTIME_DLL and name in vcruntime:
            return "the real ucrtbase.dll does not export it: Visual C++ binds it to vcruntime140.dll"
        return "the real DLL does not export it"
    if dll == C_RUNTIME_DLL:
        if name in vcruntime:
            return "Visual C++ binds it to vcruntime140.dll"
        api_set = reference.api_sets.get(name)
        if api_set is None or api_set == PRIVATE_API_SET:
            return "not a public function of the UCRT (no API set of Visual C++'s ucrt.lib has it)"
    elif dll != CXX_RUNTIME_DLL and name in vcruntime:
        return "Visual C++ binds it to vcruntime140.dll"
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--readobj", required=True)
    parser.add_argument("--nm", required=True)
    parser.add_argument("--mingw-lib", required=True)
    parser.add_argument("--stl", required=True)
    parser.add_argument("--require", action="append", default=[],
                        help="a binary that must be among those found")
    parser.add_argument("--debug-exports", action="append", default=[],
                        help="a list of what a Debug run-time DLL exports beyond its release one")
    parser.add_argument("trees", nargs="+")
    arguments = parser.parse_args()

    reference = Reference(arguments.nm, arguments.mingw_lib)
    for dll in (CXX_RUNTIME_DLL, C_RUNTIME_DLL):
        if not reference.exports(dll):
            sys.exit(f"check-imports: no table of {dll}'s exports in {arguments.mingw_lib}")
    stl_functions, satellite = stl_exports(arguments.stl)
    debug_only = debug_exports(arguments.debug_exports)

    found = binaries(arguments.trees)
    built = {os.path.basename(b).lower() for b in found}
    missing = [r for r in arguments.require if r.lower() not in built]
    if missing:
        sys.exit("check-imports: not found in the build: " + ", ".join(missing))

    required = {r.lower() for r in arguments.require}
    faults, dlls, count = [], set(), 0
    for binary in found:
        table = imports(arguments.readobj, binary)
        if os.path.basename(binary).lower() in required:
            print(f"check-imports: {os.path.basename(binary)} imports from: "
                  + ", ".join(sorted(set(table) - built)))
            since = {n: KERNEL32_SINCE[n] for n in table.get("kernel32.dll", []) if n in KERNEL32_SINCE}
            if since:
                newest = max(since.values(), key=WINDOWS_ORDER.index)
                print(f"check-imports:   kernel32 of Windows {newest}: "
                      + ", ".join(sorted(n for n, v in since.items() if v == newest)))
        for dll, names in table.items():
            if dll in built:
                continue  # the build's own DLLs
            dlls.add(dll)
            for name in names:
                count += 1
                fault = check(dll, name, reference, stl_functions, satellite, debug_only)
                if fault:
                    faults.append(f"{os.path.relpath(binary)}: {name} from {dll}: {fault}")

    print(f"check-imports: {count} imports of {len(found)} binaries from: {', '.join(sorted(dlls))}")
    print("check-imports: msvcp140.dll has no reference table of its exports; its imports were "
          "checked against the pinned STL's sources only")
    if faults:
        print("\n".join(faults))
        sys.exit(f"check-imports: {len(faults)} imports the real DLLs do not give as bound")
    print("check-imports: every import is exported by the real DLL it is bound to")


if __name__ == "__main__":
    main()
